#include "games/wordgame/rules/WordGameStartStates.hpp"

#include "games/wordgamecore/StartState.hpp"
#include "games/wordgamecore/StartStates.hpp"

#include "platform/foundation/DailyPeriods.hpp"

namespace wordgame {

std::int64_t WordGameStartStates::puzzleIndex(std::int64_t dayNumber, std::int64_t count) {
    if (count <= 0)
        throw wordgamecore::PuzzleDatabaseError("The puzzle database has no puzzles for this language");
    // Far from any real day number; guards the subtraction all the same.
    std::int64_t offset = 0;
    if (__builtin_sub_overflow(dayNumber, originDay, &offset))
        offset = dayNumber % count - originDay % count;
    const std::int64_t remainder = offset % count;
    return remainder < 0 ? remainder + count : remainder;
}

std::array<host::Date, 3> WordGameStartStates::hintRevealTimes(std::int64_t dayNumber) {
    const host::Date start = platform::DailyPeriods::dayStart(dayNumber);
    return {start.addingTimeInterval(static_cast<double>(hintRevealOffsets[0])),
            start.addingTimeInterval(static_cast<double>(hintRevealOffsets[1])),
            start.addingTimeInterval(static_cast<double>(hintRevealOffsets[2]))};
}

CreateMessage WordGameStartStates::startState(Language language, std::int64_t dayNumber) {
    return startState(language, dayNumber, wordgamecore::StartStates::databaseFile());
}

CreateMessage WordGameStartStates::startState(Language language, std::int64_t dayNumber,
                                              const std::filesystem::path& database) {
    using namespace wordgamecore;
    const LetterLanguage letters = letterLanguage(language);
    const std::int64_t index = puzzleIndex(dayNumber, StartStates::puzzleCount(letters, database));
    const auto reveals = hintRevealTimes(dayNumber);
    return withLetterType(letters, [&](auto sample) {
        using L = decltype(sample);
        WordConfiguration<L> puzzle;
        try {
            puzzle = StartStates::loadPuzzle<L>(index, database);
        } catch (const std::exception& e) {
            throw PuzzleDatabaseError("Could not load word configuration for index " + std::to_string(index) +
                                      ": " + e.what());
        }
        return CreateMessage::of(freshState(puzzle, std::vector<host::Date>(reveals.begin(), reveals.end())));
    });
}

} // namespace wordgame
