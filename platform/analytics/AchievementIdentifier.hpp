#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The game service's achievements. The raw value is the service's identifier (three differ
// from their case names); `units` is how many progress units make 100 percent.
enum class AchievementIdentifier {
    chessWinEasy,
    chessWinEasy10,
    chessEnPassant,
    chessMultiplayerCompleted,
    chessMultiplayerCompleted10,
    klondikeWin,
    klondikeFlipDeck100Times,
    heartsWin,
    heartsShootTheMoon,
    yachtWin,
    yachtRollFiveSixes,
    checkers100Captures,
    checkersDoubleCapture,
    checkersTripleCapture,
    checkersQuadrupleCapture,
    backgammonWin,
    backgammonWin10,
    backgammonHardWin,
    backgammonWinGammon,
    backgammonWinBackgammon,
    backgammonMultiplayerCompleted,
    vantorWin,
    vantor1000Flips,
    vantorCapture10Corners,
    vantorSixfold,
    vantorTwelvefold,
    vantorEighteenfold,
    wordGamePlayEveryDayWeek,
    wordGameCompleted,
    wordGameCompletedWithoutHints,
    wordGamePangram,
    finishAnyGame,
};

inline constexpr std::size_t achievementIdentifierCount = 32;

// Every case, in declaration order.
const std::array<AchievementIdentifier, achievementIdentifierCount>& allAchievementIdentifiers();
std::string_view rawValue(AchievementIdentifier id);
std::string_view caseName(AchievementIdentifier id);
std::optional<AchievementIdentifier> achievementIdentifier(std::string_view raw);
std::int64_t units(AchievementIdentifier id);

} // namespace platform
