#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace klondike {

// The name of Klondike's resource bundle inside the resources folder.
inline constexpr std::string_view klondikeBundleName = "Klondike_Klondike.bundle";

// Klondike's 2D pictures, one constant per image of its bundle. A picture missing from the bundle
// is logged once and drawn as nothing; `bitmap()` answers nothing for it.
namespace KlondikeAssets {
// The icon: the daily menu, the statistics panel, the win screen's header, the game tile.
inline constexpr ui::ImageAsset icon{"Icon", klondikeBundleName};
// The box in the game list.
inline constexpr ui::ImageAsset gameBox{"GameBox", klondikeBundleName};

namespace CoverImages {
// The main menu's cover, and the head of its play-alone page.
inline constexpr ui::ImageAsset coverImage1{"CoverImages/CoverImage1", klondikeBundleName};
inline constexpr ui::ImageAsset coverImage2{"CoverImages/CoverImage2", klondikeBundleName};
// Shipped in the bundle; no view shows them.
inline constexpr ui::ImageAsset daily{"CoverImages/Daily", klondikeBundleName};
inline constexpr ui::ImageAsset klondike{"CoverImages/Klondike", klondikeBundleName};
} // namespace CoverImages

// Every picture above, for the tool that draws them and the test that finds them.
inline std::vector<ui::ImageAsset> all() {
    return {icon,
            gameBox,
            CoverImages::coverImage1,
            CoverImages::coverImage2,
            CoverImages::daily,
            CoverImages::klondike};
}
} // namespace KlondikeAssets

} // namespace klondike
