#pragma once

#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace hearts {

// The name of hearts' resource bundle inside the resources folder.
inline constexpr std::string_view heartsBundleName = "Hearts_Hearts.bundle";

// Hearts' 2D pictures, one constant per image of its bundle. A picture missing from the bundle
// is drawn as nothing and logged once; `bitmap()` answers nothing for it.
namespace HeartsAssets {
// The icon, the game box and the main menu's covers.
inline constexpr ui::GameMenuPictures menu{heartsBundleName};

inline const std::vector<ui::ImageAsset>& all() {
    static const std::vector<ui::ImageAsset> assets = menu.all();
    return assets;
}
} // namespace HeartsAssets

} // namespace hearts
