#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class WritingDirection { leftToRight, rightToLeft };

// A locale named by its identifier ("en_US", "de_DE", "ar"), answered by ICU.
class Locale {
public:
    explicit Locale(std::string identifier);

    // The one resolver of the user's locale for the whole program: the first of $PLAYDEN_LOCALE,
    // $LC_ALL, $LC_MESSAGES and $LANG that names one ("sv_SE.UTF-8" gives "sv_SE"; empty, "C"
    // and "POSIX" name none). Nothing when none does.
    static std::optional<Locale> fromEnvironment();
    // That locale, else "en_US".
    static Locale current();

    const std::string& identifier() const { return identifier_; }
    // The language code: "de" for "de_CH".
    std::string languageCode() const;
    // The direction of the locale's script: right to left for Arabic, Hebrew, Persian, Urdu...
    WritingDirection characterDirection() const;
    // The same as ICU answers it: `direction` is nothing for a vertical script or when ICU cannot
    // answer, and `name` says what it answered ("leftToRight", "topToBottom", "unknown"...).
    struct CharacterOrientation {
        std::optional<WritingDirection> direction;
        std::string name;
    };
    CharacterOrientation characterOrientation() const;

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string identifier_;
};

} // namespace host
