/*
 * Turns the end of a round and the occupants of both seats into a set of flags, then reports an
 * achievement for the flags that are set. All judging of colours, endings and bot difficulty
 * happens in make; updateAchievements only reads the result. BackgammonGameInstance chains the two
 * when a round ends, before it settles whether the match goes on.
 */
#include "games/backgammon/session/BackgammonAchievement.hpp"

#include "platform/foundation/Logging.hpp"

namespace backgammon {

BackgammonAchievement BackgammonAchievement::make(const Seats& seats, const BackgammonGameState& endOfRound) {
    BackgammonAchievement facts;
    facts.isPlayingLight = seats.isLocal(0);
    facts.isPlayingDark = seats.isLocal(1);
    facts.aiPlayingLight = seats.isAi(0);
    facts.aiPlayingDark = seats.isAi(1);
    if (facts.aiPlayingLight) {
        facts.aiConfiguration = seats.difficulty(0);
    } else if (facts.aiPlayingDark) {
        facts.aiConfiguration = seats.difficulty(1);
    }
    const BackgammonEndingReason reason = endOfRound.endingReason;
    // Without an ending there is no winner to ask for. Only the seat facts are filled then, and
    // updateAchievements reports nothing.
    if (reason == BackgammonEndingReason::none) {
        return facts;
    }
    const bool lightWon = winner(reason) == BackgammonColor::light;
    // The winning colour's seat decides: after darkGammon with only seat 0 local, lightWon is
    // false, so isPlayingDark is taken and neither the win nor the gammon counts.
    facts.isWinAchievement = lightWon ? facts.isPlayingLight : facts.isPlayingDark;
    facts.isWinGammonAchievement = facts.isWinAchievement && (reason == BackgammonEndingReason::lightGammon ||
                                                              reason == BackgammonEndingReason::darkGammon);
    facts.isWinBackgammonAchievement =
        facts.isWinAchievement && (reason == BackgammonEndingReason::lightBackgammon ||
                                   reason == BackgammonEndingReason::darkBackgammon);
    facts.isWinHardAchievement = (lightWon ? facts.aiPlayingDark : facts.aiPlayingLight) &&
                                 facts.aiConfiguration == platform::EmberwickAIConfiguration::hard();
    facts.isCompletedMultiplayer =
        (facts.isPlayingLight && !facts.aiPlayingDark) || (facts.isPlayingDark && !facts.aiPlayingLight);
    return facts;
}

void BackgammonAchievement::updateAchievements(
    const std::function<void(platform::AchievementIdentifier, std::int64_t)>& report) const {
    using Id = platform::AchievementIdentifier;
    const auto log = [](const char* line) {
        platform::logGameMessage(line, platform::SessionType::backgammon);
    };
    if (isWinAchievement) {
        log("Trying to trigger Win Achievement");
        // One win counts towards both identifiers, and a gammon or backgammon win reports its own
        // on top of these two.
        report(Id::backgammonWin, 1);
        report(Id::backgammonWin10, 1);
    }
    if (isWinGammonAchievement) {
        log("Trying to trigger Gammon Achievement");
        report(Id::backgammonWinGammon, 1);
    }
    if (isWinBackgammonAchievement) {
        log("Trying to trigger Backgammon Achievement");
        report(Id::backgammonWinBackgammon, 1);
    }
    if (isWinHardAchievement) {
        log("Trying to trigger Hard AI Win Achievement");
        report(Id::backgammonHardWin, 1);
    }
    if (isCompletedMultiplayer) {
        log("Trying to trigger Complete MP game Achievement");
        report(Id::backgammonMultiplayerCompleted, 1);
    }
}

} // namespace backgammon
