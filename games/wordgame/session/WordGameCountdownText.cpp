/*
 * Wraps the locale's written duration in a German or an English phrase, and returns nothing when
 * the formatter gives no duration.
 */
#include "games/wordgame/session/WordGameCountdownText.hpp"

#include "host/text/LocaleFormatter.hpp"

namespace wordgame {

std::optional<std::string> countdownText(const host::Locale& locale, double remainingSeconds) {
    auto interval = host::LocaleFormatter::duration(locale, remainingSeconds);
    if (!interval)
        return std::nullopt;
    if (locale.languageCode() == "de")
        return "Noch " + *interval;
    return *interval + " remaining";
}

} // namespace wordgame
