/*
 * Maps each achievement to its case name, its service identifier and its unit count through one
 * constant table, and maps service identifiers back to achievements. The enumerator's number is
 * the row index, so the rows must stand in the order of the enum's declaration. Nothing here
 * changes at run time, and the returned views and reference stay valid for the whole program.
 */
#include "platform/analytics/AchievementIdentifier.hpp"

namespace platform {

namespace {

struct Entry {
    std::string_view caseName;
    std::string_view raw;
    std::int64_t units;
};

// A new enumerator needs a row at the same position and a higher achievementIdentifierCount. Too
// many rows do not compile, but missing ones at the end would be left with empty names and 0
// units, and swapped ones would silently exchange identifiers.
constexpr std::array<Entry, achievementIdentifierCount> table{{
    {"chessWinEasy", "chessWinEasy", 1},
    {"chessWinEasy10", "chessEasyWin10", 10},
    {"chessEnPassant", "chessEnPassant", 1},
    {"chessMultiplayerCompleted", "chessMultiplayerCompleted", 1},
    {"chessMultiplayerCompleted10", "chessMultiplayerCompleted10", 10},
    {"klondikeWin", "klondikeWin", 1},
    {"klondikeFlipDeck100Times", "klondikeFlipDeck100Times", 100},
    {"heartsWin", "heartsWin", 1},
    {"heartsShootTheMoon", "heartsShootTheMoon", 1},
    {"yachtWin", "yachtWin", 1},
    {"yachtRollFiveSixes", "yachtRollFiveSixes", 1},
    {"checkers100Captures", "checkers100Captures", 100},
    {"checkersDoubleCapture", "checkersDoubleCapture", 1},
    {"checkersTripleCapture", "checkersTripleCapture", 1},
    {"checkersQuadrupleCapture", "checkersQuadrupleCapture", 1},
    {"backgammonWin", "backgammonWin", 1},
    {"backgammonWin10", "backgammonWin10", 10},
    {"backgammonHardWin", "backgammonHardWin", 1},
    {"backgammonWinGammon", "backgammonWinGammon", 1},
    {"backgammonWinBackgammon", "backgammonWinBackgammon", 1},
    {"backgammonMultiplayerCompleted", "backgammonMultiplayerPlayed", 1},
    {"vantorWin", "vantorWin", 1},
    {"vantor1000Flips", "vantor1000Flips", 1000},
    {"vantorCapture10Corners", "vantorCapture10Corners", 10},
    {"vantorSixfold", "vantorSixfold", 1},
    {"vantorTwelvefold", "vantorTwelvefold", 1},
    {"vantorEighteenfold", "vantorEighteenfold", 1},
    {"wordGamePlayEveryDayWeek", "wordGamePlayEveryDayWeek", 1},
    {"wordGameCompleted", "wordGameCompleted", 1},
    {"wordGameCompletedWithoutHints", "wordGameCompletedWithoutHints", 1},
    {"wordGamePangram", "wordGamePangram", 1},
    {"finishAnyGame", "startGame.quindleFTUX", 100},
}};

constexpr std::array<AchievementIdentifier, achievementIdentifierCount> makeAll() {
    std::array<AchievementIdentifier, achievementIdentifierCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The cast is valid because the enumerators have no explicit values and so run from 0
        // without gaps.
        all[i] = static_cast<AchievementIdentifier>(i);
    }
    return all;
}

constexpr auto all = makeAll();

} // namespace

const std::array<AchievementIdentifier, achievementIdentifierCount>& allAchievementIdentifiers() {
    return all;
}
std::string_view rawValue(AchievementIdentifier id) {
    // Indexes without a range check: the id must be a declared enumerator, not a number cast from
    // outside.
    return table[static_cast<std::size_t>(id)].raw;
}
std::string_view caseName(AchievementIdentifier id) {
    return table[static_cast<std::size_t>(id)].caseName;
}
std::int64_t units(AchievementIdentifier id) {
    return table[static_cast<std::size_t>(id)].units;
}

// Matches the service identifier exactly, not the case name: "chessEasyWin10" gives
// chessWinEasy10, while "chessWinEasy10" gives nothing.
std::optional<AchievementIdentifier> achievementIdentifier(std::string_view raw) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].raw == raw) {
            return static_cast<AchievementIdentifier>(i);
        }
    }
    return std::nullopt;
}

} // namespace platform
