/*
 * Translates deck themes to and from the forms used elsewhere: integer ids, names, titles, image
 * paths and coded keys. Most lookups use the theme's numeric value as an index into parallel
 * tables, so those tables must keep the enum's order. Coding goes through the case names rather
 * than the numbers.
 */
#include "games/cards/CardAssetDatabase.hpp"

#include "host/json/CaseCoding.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"

#include <string>

namespace cards {

namespace {
using Theme = CardAssetDatabase::Theme;

// These names are also the coded keys, so changing one changes what can be read back. Value 4
// gives "thickBold" here but "thick_bold" in ids.
constexpr std::array<std::string_view, 5> caseNames = {"classic", "simple", "artsy", "bold", "thickBold"};
constexpr std::array<std::string_view, 5> ids = {"classic", "simple", "artsy", "bold", "thick_bold"};
constexpr std::array<std::string_view, 5> previewImages = {"Themes/Classic", "Themes/Simple", "Themes/Artsy",
                                                           "Themes/Bold", "Themes/Large"};
constexpr std::array<std::string_view, 5> themeWords = {"Classic", "Simple", "Artsy", "ClassicSimple",
                                                        "ThickBold"};

// Does no range check: the theme must be one of the five cases.
std::size_t indexOf(Theme theme) {
    return static_cast<std::size_t>(theme);
}
} // namespace

Theme CardAssetDatabase::initWithId(std::int64_t id) {
    // Checked before the cast because Theme is stored in eight bits: 256 would otherwise wrap to 0
    // and pass as classic.
    if (id < 0 || id > 4) {
        platform::fatalError("Unable to convert id " + std::to_string(id) + " to CardAssetDatabase.Theme");
    }
    return static_cast<Theme>(id);
}

std::string_view id(Theme theme) {
    return ids[indexOf(theme)];
}

std::string_view caseName(Theme theme) {
    return caseNames[indexOf(theme)];
}

platform::QFString title(Theme theme) {
    switch (theme) {
    case Theme::classic:
        return loc::QFString::Card::Skin::Classic();
    case Theme::simple:
        return loc::QFString::Card::Skin::Simple();
    case Theme::artsy:
        return loc::QFString::Card::Skin::Artsy();
    case Theme::bold:
        return loc::QFString::Card::Skin::ClassicSimple();
    case Theme::thickBold:
        return loc::QFString::Card::Skin::ThickBold();
    }
    // Reached only by a value outside the five cases, since each of them returns above.
    return loc::QFString::Card::Skin::Classic();
}

std::string_view previewImage(Theme theme) {
    return previewImages[indexOf(theme)];
}

std::string_view catalogueThemeWord(Theme theme) {
    return themeWords[indexOf(theme)];
}

void encodeCoded(host::Encoder& encoder, const Theme& theme) {
    host::encodeCaseKey(encoder, caseName(theme)).keyed();
}

void decodeCoded(const host::Decoder& decoder, Theme& theme) {
    // The position in caseNames doubles as the enum value: "bold" gives 3, which is Theme::bold.
    const std::size_t index = host::decodeCaseIndex(decoder, caseNames, "Theme");
    host::caseDecoder(decoder, caseNames[index]).keyed();
    theme = static_cast<Theme>(index);
}

} // namespace cards
