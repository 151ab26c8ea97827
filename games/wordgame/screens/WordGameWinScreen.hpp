#pragma once

#include "games/wordgamecore/State.hpp"

#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <cstdint>
#include <memory>

namespace wordgame {

struct WordGame;

// The end of the day's puzzle over the typewriter: the date, the letters with the must-use
// letters in the middle, every found word, words found, hints used and the final score, and
// one button home (it sends `dismissMenu`, then `didPressQuit`). A day that ran out of time is
// headed "Time's up", one with every word found "You win". The shared jingle plays once each
// time it appears (silently skipped, and logged, where it cannot be played).
host::ui::View WordGameWinScreen(const wordgamecore::AllLanguageState& state, std::int64_t dayNumber,
                                 std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);

// The header's message: "Result.WinSoloTitleText", or "WordGame.WinScreen.TimeOver" when the
// day ran out, without a closing "!" (the header adds it).
std::string winScreenTitle(const wordgamecore::AllLanguageState& state);

} // namespace wordgame
