/*
 * Turns a deck theme into its preview picture, scaled to fit a 64 by 64 frame with 6 of padding
 * and tagged with an accessibility identifier built from the theme's case name.
 */
#include "games/cards/screens/DeckThemePreview.hpp"

#include "games/cards/screens/CardUIAssets.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Views.hpp"

#include <string>

namespace cards {

using namespace host::ui;

ui::ImageAsset previewAsset(CardAssetDatabase::Theme theme) {
    return {previewImage(theme), cardsBundleName};
}

View DeckThemePreview(CardAssetDatabase::Theme theme) {
    return previewAsset(theme)
        .image()
        .resizable()
        .scaledToFit()
        .frame(64, 64)
        .padding(6)
        .accessibilityIdentifier("cards.theme." + std::string(caseName(theme)));
}

} // namespace cards
