#pragma once

// The letter line and word lists of the end-of-day screen and yesterday's answers, drawn in
// the typewriter's face with must-use letters in teal.

#include "games/wordgame/screens/WordGameSummaryText.hpp"

#include "host/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordgame {

// Runs as one text in "Courier New Bold" at `size`; marked runs in teal, underlined when asked.
host::ui::Text markedText(const std::vector<MarkedRun>& runs, double size, bool underlineMarked = false);

// Words joined by ", ": each found word with its must-use letters in teal; with `missed`, the
// words not in it in light red.
host::ui::Text wordList(const std::vector<std::string>& words, const std::vector<std::string>& mustUse,
                        double size, const std::vector<bool>& missed = {});

// The date of a puzzle's day, long style, as the day is counted (GMT-8).
std::string puzzleDateText(std::int64_t dayNumber);

} // namespace wordgame
