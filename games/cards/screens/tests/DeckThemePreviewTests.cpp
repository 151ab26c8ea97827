#include "games/cards/screens/CardUIAssets.hpp"

#include <gtest/gtest.h>

namespace cards {
namespace {

using Theme = CardAssetDatabase::Theme;

// Every deck a player may choose shows a picture that the bundle holds; the thick bold deck
// borrows the name "Large".
TEST(DeckThemePreview, EverySelectableThemeHasItsPictureInTheCardBundle) {
    for (Theme theme : CardAssetDatabase::selectableThemes) {
        const ui::ImageAsset asset = previewAsset(theme);
        SCOPED_TRACE(std::string(asset.name));
        EXPECT_EQ(asset.bundle, cardsBundleName);
        const auto bitmap = asset.bitmap();
        ASSERT_TRUE(bitmap);
    }
    EXPECT_EQ(previewAsset(Theme::thickBold), CardUIAssets::Themes::large);
    for (const auto& asset : CardUIAssets::Themes::all())
        EXPECT_TRUE(asset.bitmap()) << asset.name;
}

} // namespace
} // namespace cards
