/*
 * Compares the text logDescription gives for each listed dice action with an exact string, so a
 * change of wording, punctuation or number format fails here.
 */
#include "games/yacht/visuals/DiceThrowHandler.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using Action = DiceActionType;

TEST(DiceActionLog, EveryActionIsDescribedAsTheQueueLogsIt) {
    // Id 3 stands before id 0, yet the expected texts start with ID0, so the description has to
    // order dice by id. The flag picks the letter: {3, 6, true} reads "ID3 (6 L)".
    const std::vector<DiceGameStateData::DiceStateData> states{{3, 6, true}, {0, 2, false}};
    // The number beside the action appears only in the wait texts, with one decimal at least: 1.0
    // gives "1.0s", 2.25 gives "2.25s".
    const struct {
        DiceActionType action;
        std::string text;
    } cases[] = {
        {{Action::spawnDice{}, 0.0}, "Spawn Dice"},
        {{Action::lockDice{states}, 0.1}, "Lock Dice (ID0 (2 U), ID3 (6 L))"},
        {{Action::botShakeDice{}, 0.2}, "Bot Shake Dice"},
        {{Action::throwDice{"r1-s0-t2", {}}, 1.0}, "Throw Dice (ID \"r1-s0-t2\")"},
        {{Action::alignDiceToResult{states, {}, false}, 0.3}, "Align Dice (to result: ID0 (2 U), ID3 (6 L))"},
        {{Action::alignDiceToResult{{}, {}, false}, 0.3}, "Align Dice (to result: )"},
        {{Action::alignDiceAsDisplayed{}, 0.3}, "Align Dice (as displayed)"},
        {{Action::attachDiceWhileChangingTurn{2}, 0.5}, "Attach Dice While Changing Turn"},
        {{Action::reportDiceResults{}, 0.05}, "Report Result"},
        {{Action::confirmDice{3}, 0.0}, "Confirm Dice (Player Slot 3)"},
        {{Action::wait{}, 0.0}, "Wait (0.0s)"},
        {{Action::wait{}, 1.0}, "Wait (1.0s)"},
        {{Action::wait{}, 0.3}, "Wait (0.3s)"},
        {{Action::wait{}, 2.25}, "Wait (2.25s)"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(logDescription(entry.action), entry.text);
}

} // namespace
} // namespace yacht
