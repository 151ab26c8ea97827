#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's language and its reading direction. The language comes from the environment's
// locale (LC_ALL, then LC_MESSAGES, then LANG), as the desktop sets it.
struct QFLocale {
    enum class ReadingDirection { leftToRight, rightToLeft };

    // "en", "ar", ... A locale without a language ("C", "POSIX", unset) reads as "en", with a
    // log line: the environment is outside input, not a broken invariant.
    static std::string currentLanguageCode();
    static bool isArabic();
    static ReadingDirection writingDirection();
    // 1 for left-to-right, -1 for right-to-left.
    static float directionSign();

    // The language part of a locale name such as "ar_EG.UTF-8"; nothing for "C" or "POSIX".
    static std::optional<std::string> languageCodeOf(std::string_view localeName);
    // The direction of a language; an unknown answer is logged and read as left-to-right.
    static ReadingDirection writingDirection(std::string_view languageCode);
    static float directionSign(std::string_view languageCode);
};

} // namespace platform
