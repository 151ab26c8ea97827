/*
 * Reduces the environment's locale name to a lowercase language code and asks the host's locale
 * data which way that language is written. The overloads without an argument resolve the current
 * language first and then go through the ones taking a code, so both agree. No result is kept here
 * between calls. A missing language or an unknown direction is not an error for callers: it is
 * logged and replaced by English or left-to-right.
 */
#include "platform/foundation/QFLocale.hpp"

#include "host/text/Locale.hpp"

#include "platform/foundation/Logging.hpp"

#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

// The ICU answer for the language, or nothing for an answer that is neither direction.
std::optional<QFLocale::ReadingDirection> icuDirection(std::string_view languageCode) {
    const auto orientation = host::Locale(std::string(languageCode)).characterOrientation();
    if (orientation.direction == host::WritingDirection::leftToRight) {
        return QFLocale::ReadingDirection::leftToRight;
    }
    if (orientation.direction == host::WritingDirection::rightToLeft) {
        return QFLocale::ReadingDirection::rightToLeft;
    }
    logMessage("Unhandled characterDirection found: " + orientation.name + ". Will default to .leftToRight!",
               LogCategory::spam);
    // Nothing is returned here; writingDirection puts left-to-right in its place.
    return std::nullopt;
}

} // namespace

std::optional<std::string> QFLocale::languageCodeOf(std::string_view localeName) {
    // Without a separator the search gives npos and substr keeps the whole name, so "ar" and
    // "ar_EG.UTF-8" both give "ar".
    const auto end = localeName.find_first_of("_.@-");
    const auto language = localeName.substr(0, end);
    if (language.empty() || language == "C" || language == "POSIX") {
        return std::nullopt;
    }
    for (const char c : language) {
        // The cast is needed because isalpha is undefined for a negative char, which a non-ASCII
        // byte can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    std::string lower(language);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string QFLocale::currentLanguageCode() {
    // One resolver for the whole program: the text layer's current locale.
    if (const auto locale = host::Locale::fromEnvironment()) {
        if (auto code = languageCodeOf(locale->identifier())) {
            return *code;
        }
    }
    // The locale comes from outside (LANG=C names no language): said, and English serves.
    logMessage("Failed to figure out current languageCode; using en", LogCategory::spam);
    return "en";
}

bool QFLocale::isArabic() {
    return currentLanguageCode() == "ar";
}

QFLocale::ReadingDirection QFLocale::writingDirection(std::string_view languageCode) {
    return icuDirection(languageCode).value_or(ReadingDirection::leftToRight);
}

float QFLocale::directionSign(std::string_view languageCode) {
    return writingDirection(languageCode) == ReadingDirection::rightToLeft ? -1.0f : 1.0f;
}

QFLocale::ReadingDirection QFLocale::writingDirection() {
    return writingDirection(currentLanguageCode());
}

float QFLocale::directionSign() {
    return directionSign(currentLanguageCode());
}

} // namespace platform
