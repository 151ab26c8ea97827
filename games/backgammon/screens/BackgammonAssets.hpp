#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace backgammon {

// The name of backgammon's resource bundle inside the resources folder.
inline constexpr std::string_view backgammonBundleName = "Backgammon_Backgammon.bundle";

// Backgammon's 2D pictures, one constant per image of its bundle. Every view that shows one
// names it here.
namespace BackgammonAssets {
// The icon, the game box and the main menu's covers.
inline constexpr ui::GameMenuPictures menu{backgammonBundleName};

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    return menu.all();
}
} // namespace BackgammonAssets

} // namespace backgammon
