#pragma once

#include "host/json/Codable.hpp"
#include "platform/contract/QFString.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace cards {

// The card layer's asset choices. For now it holds the deck themes the player picks from; the
// per-card model lookup joins it with the card catalogue.
struct CardAssetDatabase {
    // A deck theme, stored as case index.
    enum class Theme : std::uint8_t { classic, simple, artsy, bold, thickBold };

    static constexpr std::array<Theme, 5> allThemes = {Theme::classic, Theme::simple, Theme::artsy,
                                                       Theme::bold, Theme::thickBold};

    // What the configuration screens offer: every theme, in case order.
    static constexpr std::array<Theme, 5> selectableThemes = allThemes;

    // The theme with that case index; any other integer is a programming error.
    static Theme initWithId(std::int64_t id);
};

// "classic", "simple", "artsy", "bold", "thick_bold".
std::string_view id(CardAssetDatabase::Theme theme);
// The case name and coding key: "classic" ... "bold", "thickBold".
std::string_view caseName(CardAssetDatabase::Theme theme);
// The display name's localizable key, e.g. "Card.Skin.ThickBold" (bold reads "Card.Skin.ClassicSimple").
platform::QFString title(CardAssetDatabase::Theme theme);
// The preview image's name in the card module's resources, e.g. "Themes/Large" for thickBold.
std::string_view previewImage(CardAssetDatabase::Theme theme);
// The catalogue's theme word in model names: "Classic", "Simple", "Artsy", "ClassicSimple", "ThickBold".
std::string_view catalogueThemeWord(CardAssetDatabase::Theme theme);

// {"thickBold": {}}; reading needs exactly one of the five case keys.
void encodeCoded(host::Encoder& encoder, const CardAssetDatabase::Theme& theme);
void decodeCoded(const host::Decoder& decoder, CardAssetDatabase::Theme& theme);

} // namespace cards
