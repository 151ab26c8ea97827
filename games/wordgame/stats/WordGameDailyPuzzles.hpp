#pragma once

// The start state of a day's puzzle read from the puzzle database: the rules' start state of
// the row the day falls on.

#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/rules/Messages.hpp"

#include <cstdint>
#include <filesystem>

namespace wordgame {

struct WordGameDailyPuzzles {
    // Reads the shipped puzzle database; throws wordgamecore::PuzzleDatabaseError when it cannot.
    static CreateMessage startState(Language language, std::int64_t dayNumber);
    static CreateMessage startState(Language language, std::int64_t dayNumber,
                                    const std::filesystem::path& database);
};

} // namespace wordgame
