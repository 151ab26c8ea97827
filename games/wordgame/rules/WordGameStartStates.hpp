#pragma once

// The state a day's puzzle starts from, in the creation message of its language. Every
// language starts its puzzle list on the origin day and repeats it after its last puzzle. The
// puzzle itself is handed in as its stored row (the stats part reads the shipped database).

#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgamecore/StartStates.hpp"

#include "host/json/Date.hpp"

#include <array>
#include <cstdint>

namespace wordgame {

struct WordGameStartStates {
    // 2024-12-16 in GMT-8: every language shows its puzzle 0.
    static constexpr std::int64_t originDay = 20073;
    // Hints unlock 5, 11 and 18 hours into the day.
    static constexpr std::array<std::int64_t, 3> hintRevealOffsets{18000, 39600, 64800};

    // The puzzle of the day among `count`: days before the origin count backwards from the end
    // of the list, so every day has a puzzle. Throws PuzzleDatabaseError when count is not positive.
    static std::int64_t puzzleIndex(std::int64_t dayNumber, std::int64_t count);
    static std::array<host::Date, 3> hintRevealTimes(std::int64_t dayNumber);

    // The day's fresh state of the given puzzle row (the row of puzzleIndex for the day).
    static CreateMessage startState(Language language, std::int64_t dayNumber,
                                    const wordgamecore::StoredPuzzle& puzzle);
};

} // namespace wordgame
