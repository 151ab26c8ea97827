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

inline constexpr ui::ImageAsset gameBox = menu.gameBox();
inline constexpr ui::ImageAsset icon = menu.icon();

// The catalogue folder "CoverImages": the main menu, its play-against-the-computer page and its
// play-together page.
namespace CoverImages {
inline constexpr ui::ImageAsset coverImage1 = menu.menuCover();
inline constexpr ui::ImageAsset coverImage2 = menu.singleplayerCover();
inline constexpr ui::ImageAsset coverImage3 = menu.multiplayerCover();
} // namespace CoverImages

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    return {gameBox, icon, CoverImages::coverImage1, CoverImages::coverImage2, CoverImages::coverImage3};
}
} // namespace SeaBattleAssets

} // namespace seabattle
