#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace seabattle {

// The name of the sea battle's resource bundle inside the resources folder.
inline constexpr std::string_view seaBattleBundleName = "SeaBattle_SeaBattle.bundle";

// The sea battle's 2D pictures, one constant per image of its bundle. Every view that shows one
// names it here.
namespace SeaBattleAssets {
// The icon, the game box and the main menu's covers.
inline constexpr ui::GameMenuPictures menu{seaBattleBundleName};

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    return menu.all();
}
} // namespace SeaBattleAssets

} // namespace seabattle
