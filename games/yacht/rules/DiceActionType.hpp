#pragma once

#include "games/yacht/rules/DiceGameStateData.hpp"

#include <string>
#include <variant>
#include <vector>

namespace yacht {

// One timed action of the dice handler's queue, played one after the other on its update.
struct DiceActionType {
    struct spawnDice {};
    struct lockDice {
        std::vector<DiceGameStateData::DiceStateData> dice;
    };
    // The held dice circle above the align point before a bot's throw.
    struct botShakeDice {
        std::int64_t leaderId = 0;
        std::vector<std::int64_t> diceIds;
        float shakeLoopCount = 1;
        float shakeAngleOffset = 0;
    };
    struct throwDice {
        std::string identity;
        std::vector<DiceGameStateData::DiceThrowData> throwData;
    };
    struct alignDiceToResult {
        std::vector<DiceGameStateData::DiceStateData> dice;
        TablePosition position{};
        bool respawn = false;
    };
    struct alignDiceAsDisplayed {
        TablePosition towards{};
        bool isRespawn = false;
    };
    struct attachDiceWhileChangingTurn {
        std::int64_t nextPlayerSlot = 0;
    };
    struct reportDiceResults {
        DiceGameStateData::DiceResultData result;
        TablePosition position{};
    };
    struct confirmDice {
        std::int64_t playerSlot = 0;
    };
    struct wait {};

    std::variant<spawnDice, lockDice, botShakeDice, throwDice, alignDiceToResult, alignDiceAsDisplayed,
                 attachDiceWhileChangingTurn, reportDiceResults, confirmDice, wait>
        action;
    double duration = 0;
};

} // namespace yacht
