#pragma once

#include "platform/contract/DiceTheme.hpp"
#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace yacht {

// The name of yacht's resource bundle inside the resources folder.
inline constexpr std::string_view yachtBundleName = "Yacht_Yacht.bundle";

// Yacht's 2D pictures, one constant per image of its bundle. A picture missing from the bundle
// is drawn as nothing and logged once; `bitmap()` answers nothing for it.
namespace YachtAssets {
// The icon, the game box and the main menu's covers.
inline constexpr ui::GameMenuPictures menu{yachtBundleName};
// The previews of the four dice looks in the theme picker.
namespace Themes {
inline constexpr ui::ImageAsset classic{"Themes/Classic", yachtBundleName};
inline constexpr ui::ImageAsset gold{"Themes/Gold", yachtBundleName};
inline constexpr ui::ImageAsset red{"Themes/Red", yachtBundleName};
inline constexpr ui::ImageAsset wood{"Themes/Wood", yachtBundleName};
} // namespace Themes

inline const std::vector<ui::ImageAsset>& all() {
    static const std::vector<ui::ImageAsset> assets = [] {
        std::vector<ui::ImageAsset> pictures = menu.all();
        pictures.insert(pictures.end(), {Themes::classic, Themes::gold, Themes::red, Themes::wood});
        return pictures;
    }();
    return assets;
}
} // namespace YachtAssets

// The picture of a dice look in the theme picker (the wood-and-gold dice show "Themes/Wood").
inline ui::ImageAsset themeImage(platform::DiceTheme theme) {
    switch (theme) {
    case platform::DiceTheme::classic:
        return YachtAssets::Themes::classic;
    case platform::DiceTheme::woodGold:
        return YachtAssets::Themes::wood;
    case platform::DiceTheme::gold:
        return YachtAssets::Themes::gold;
    case platform::DiceTheme::red:
        return YachtAssets::Themes::red;
    }
    return YachtAssets::Themes::classic;
}

} // namespace yacht
