/*
 * Finds the user's locale in the environment and puts questions about an identifier to ICU's C
 * interface. The constructor stores the identifier unchecked, and each query hands it to ICU
 * afresh, so a failure shows up in the answer and not at construction.
 */
#include "host/text/Locale.hpp"

#include <unicode/uloc.h>

#include <cstdlib>

namespace host {

namespace {

// "sv_SE.UTF-8@euro" -> "sv_SE"; empty, "C" and "POSIX" give nothing.
std::string fromEnvironmentValue(const char* value) {
    if (value == nullptr) {
        return {};
    }
    std::string text(value);
    // The cut comes before the comparison below, so "C.UTF-8" is also treated as "C". Without a
    // dot or an at sign the whole value stays.
    text = text.substr(0, text.find_first_of(".@"));
    if (text == "C" || text == "POSIX") {
        return {};
    }
    return text;
}

} // namespace

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {}

std::optional<Locale> Locale::fromEnvironment() {
    for (const char* name : {"PLAYDEN_LOCALE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string identifier = fromEnvironmentValue(std::getenv(name));
        // A variable that names no locale does not end the search: LC_ALL=C with LANG=fr_FR gives
        // "fr_FR".
        if (!identifier.empty()) {
            return Locale(identifier);
        }
    }
    return std::nullopt;
}

Locale Locale::current() {
    return fromEnvironment().value_or(Locale("en_US"));
}

std::string Locale::languageCode() const {
    char language[ULOC_LANG_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = uloc_getLanguage(identifier_.c_str(), language, sizeof language, &status);
    // An identifier without a language has length 0 and gives the same empty string as a failure.
    if (U_FAILURE(status) || length <= 0) {
        return {};
    }
    return std::string(language, static_cast<std::size_t>(length));
}

// Vertical scripts and ICU failures both become left to right here; characterOrientation keeps
// them apart.
WritingDirection Locale::characterDirection() const {
    return characterOrientation().direction.value_or(WritingDirection::leftToRight);
}

Locale::CharacterOrientation Locale::characterOrientation() const {
    UErrorCode status = U_ZERO_ERROR;
    // Adding likely subtags finds the script ("ar" -> "ar_Arab_EG"), which decides the direction.
    const ULayoutType layout = uloc_getCharacterOrientation(identifier_.c_str(), &status);
    if (U_FAILURE(status))
        return {std::nullopt, "unknown"};
    switch (layout) {
    case ULOC_LAYOUT_LTR:
        return {WritingDirection::leftToRight, "leftToRight"};
    case ULOC_LAYOUT_RTL:
        return {WritingDirection::rightToLeft, "rightToLeft"};
    case ULOC_LAYOUT_TTB:
        return {std::nullopt, "topToBottom"};
    case ULOC_LAYOUT_BTT:
        return {std::nullopt, "bottomToTop"};
    default:
        return {std::nullopt, "unknown"};
    }
}

} // namespace host
