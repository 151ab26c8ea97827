/*
 * Picks the puzzle number of a day, works out when its hints open and builds the state a stored
 * puzzle starts from. startState takes a row that has already been looked up, so the caller must
 * use puzzleIndex for the same day first.
 */
#include "games/wordgame/rules/WordGameStartStates.hpp"

#include "games/wordgamecore/StartState.hpp"

#include "platform/foundation/DailyPeriods.hpp"

namespace wordgame {

std::int64_t WordGameStartStates::puzzleIndex(std::int64_t dayNumber, std::int64_t count) {
    if (count <= 0)
        throw wordgamecore::PuzzleDatabaseError("The puzzle database has no puzzles for this language");
    // Far from any real day number; guards the subtraction all the same.
    std::int64_t offset = 0;
    // When the difference does not fit, as with INT64_MIN, both terms are reduced first, which
    // leaves the same remainder modulo count.
    if (__builtin_sub_overflow(dayNumber, originDay, &offset))
        offset = dayNumber % count - originDay % count;
    // A C++ remainder takes the sign of the dividend: day 20072 with 366 puzzles gives -1, which
    // becomes 365.
    const std::int64_t remainder = offset % count;
    return remainder < 0 ? remainder + count : remainder;
}

std::array<host::Date, 3> WordGameStartStates::hintRevealTimes(std::int64_t dayNumber) {
    const host::Date start = platform::DailyPeriods::dayStart(dayNumber);
    return {start.addingTimeInterval(static_cast<double>(hintRevealOffsets[0])),
            start.addingTimeInterval(static_cast<double>(hintRevealOffsets[1])),
            start.addingTimeInterval(static_cast<double>(hintRevealOffsets[2]))};
}

CreateMessage WordGameStartStates::startState(Language language, std::int64_t dayNumber,
                                              const wordgamecore::StoredPuzzle& puzzle) {
    using namespace wordgamecore;
    const auto reveals = hintRevealTimes(dayNumber);
    // The sample serves for its type alone, which selects the letter type the row is read with.
    return withLetterType(letterLanguage(language), [&](auto sample) {
        using L = decltype(sample);
        return CreateMessage::of(freshState(StartStates::readPuzzle<L>(puzzle),
                                            std::vector<host::Date>(reveals.begin(), reveals.end())));
    });
}

} // namespace wordgame
