#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"

#include "platform/analytics/AchievementIdentifier.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <functional>

namespace backgammon {

// The facts of a finished round that earn achievements, seen from this device. Seat 0 plays
// light, seat 1 dark.
struct BackgammonAchievement {
    bool isWinAchievement = false;
    bool isWinGammonAchievement = false;
    bool isWinBackgammonAchievement = false;
    // The losing colour's seat is a bot at the hard difficulty.
    bool isWinHardAchievement = false;
    // This device's player finished a round against someone who is not a bot.
    bool isCompletedMultiplayer = false;
    bool isPlayingLight = false;
    bool isPlayingDark = false;
    bool aiPlayingLight = false;
    bool aiPlayingDark = false;
    // Seat 0's difficulty when it is a bot, else seat 1's, else easy.
    platform::EmberwickAIConfiguration aiConfiguration = platform::EmberwickAIConfiguration::easy();

    // What the seats are: whether each is this device's player, whether each is a bot, and a
    // bot seat's difficulty.
    struct Seats {
        std::function<bool(std::int64_t)> isLocal;
        std::function<bool(std::int64_t)> isAi;
        std::function<platform::EmberwickAIConfiguration(std::int64_t)> difficulty;
    };

    static BackgammonAchievement make(const Seats& seats, const BackgammonGameState& endOfRound);

    // Reports every earned achievement with the value 1, in a fixed order, each after its line
    // in the game log. `report` is the achievement manager's.
    void updateAchievements(
        const std::function<void(platform::AchievementIdentifier, std::int64_t)>& report) const;
};

} // namespace backgammon
