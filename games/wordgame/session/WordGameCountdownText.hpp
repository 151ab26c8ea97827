#pragma once

#include "host/text/Locale.hpp"

#include <optional>
#include <string>

namespace wordgame {

// The end-of-day countdown as the locale writes a time left: the interval in the locale's
// abbreviated units (whole seconds, rounded down) inside its time-remaining phrase, "59s
// remaining" in English, "Noch 59 Sek." in German. The string tables speak English and German
// only, so every other language gets the English phrase, as the rest of the interface does.
// Nothing when the interval cannot be written (not finite, beyond a century).
std::optional<std::string> countdownText(const host::Locale& locale, double remainingSeconds);

} // namespace wordgame
