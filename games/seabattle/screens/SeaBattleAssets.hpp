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
inline constexpr ui::ImageAsset icon{"Icon", seaBattleBundleName};
inline constexpr ui::ImageAsset gameBox{"GameBox", seaBattleBundleName};
namespace CoverImages {
// The main menu's cover, its play-against-the-computer page and its play-together page.
inline constexpr ui::ImageAsset coverImage1{"CoverImages/CoverImage1", seaBattleBundleName};
inline constexpr ui::ImageAsset coverImage2{"CoverImages/CoverImage2", seaBattleBundleName};
inline constexpr ui::ImageAsset coverImage3{"CoverImages/CoverImage3", seaBattleBundleName};
} // namespace CoverImages

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    return {icon, gameBox, CoverImages::coverImage1, CoverImages::coverImage2, CoverImages::coverImage3};
}
} // namespace SeaBattleAssets

} // namespace seabattle
