#pragma once

#include <string>
#include <string_view>

namespace host {

enum class WritingDirection { leftToRight, rightToLeft };

// A locale named by its identifier ("en_US", "de_DE", "ar"), answered by ICU.
class Locale {
public:
    explicit Locale(std::string identifier);

    // The user's locale: $PLAYDEN_LOCALE, else $LC_ALL, else $LANG ("sv_SE.UTF-8" gives
    // "sv_SE"); "en_US" when none is set or the value is "C" or "POSIX".
    static Locale current();

    const std::string& identifier() const { return identifier_; }
    // The language code: "de" for "de_CH".
    std::string languageCode() const;
    // The direction of the locale's script: right to left for Arabic, Hebrew, Persian, Urdu...
    WritingDirection characterDirection() const;

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string identifier_;
};

} // namespace host
