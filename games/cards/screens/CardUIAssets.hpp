#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "uicomponents/UIAssets.hpp"

#include <string_view>
#include <vector>

namespace cards {

// The name of the card layer's 2D resource bundle inside the resources folder.
inline constexpr std::string_view cardsBundleName = "Cards_Cards.bundle";

// The card layer's 2D pictures: one preview per deck theme, for the deck choice of a card game's
// configuration. A picture missing from the bundle is drawn as nothing and logged once.
namespace CardUIAssets::Themes {
inline constexpr ui::ImageAsset artsy{"Themes/Artsy", cardsBundleName};
inline constexpr ui::ImageAsset bold{"Themes/Bold", cardsBundleName};
inline constexpr ui::ImageAsset classic{"Themes/Classic", cardsBundleName};
// The preview of the thick bold deck: there is no picture named after that theme.
inline constexpr ui::ImageAsset large{"Themes/Large", cardsBundleName};
inline constexpr ui::ImageAsset simple{"Themes/Simple", cardsBundleName};

inline const std::vector<ui::ImageAsset>& all() {
    static const std::vector<ui::ImageAsset> assets = {artsy, bold, classic, large, simple};
    return assets;
}
} // namespace CardUIAssets::Themes

// The preview picture of a deck theme (its name is the theme's preview image name).
ui::ImageAsset previewAsset(CardAssetDatabase::Theme theme);

} // namespace cards
