/*
 * Drives a YachtHints through scripted throws and pad openings, and compares the key of its
 * message after each step. The table of cases covers how an open pad hides the throw hint and how
 * closing it brings the right one back. A last sequence looks at the message's arguments instead
 * of its key.
 */
#include "games/yacht/session/YachtHints.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace yacht {
namespace {

// Each case plays its steps on a new turn and reads the hint after each step.
TEST(YachtHints, TheHintFollowsTheThrowsAndThePad) {
    using Step = std::function<void(YachtHints&)>;
    const Step open = [](YachtHints& h) {
        h.openScoresheet();
    };
    const Step close = [](YachtHints& h) {
        h.closeScoresheet();
    };
    auto left = [](std::int64_t n) {
        return Step([n](YachtHints& h) { h.setRollsLeft(n); });
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Read by the index of the step, so it needs one entry for each step.
        std::vector<std::string> keys; // after each step
    };
    const std::vector<Case> cases{
        {"the pad before the first throw", {open, close}, {"Yacht.Hint.PickUpDice", "Yacht.Hint.PickUpDice"}},
        {"the pad after a throw",
         {left(2), open, close},
         {"Yacht.Hint.RollsLeft", "Yacht.Hint.SelectScore", "Yacht.Hint.RollsLeft"}},
        {"a throw while the pad is open",
         {left(2), open, left(1), close},
         {"Yacht.Hint.RollsLeft", "Yacht.Hint.SelectScore", "Yacht.Hint.SelectScore",
          "Yacht.Hint.RollsLeft"}},
        {"the last throw",
         {left(2), left(1), left(0)},
         {"Yacht.Hint.RollsLeft", "Yacht.Hint.RollsLeft", "Yacht.Hint.OpenScoresheet"}},
        {"opening twice keeps what came before",
         {left(0), open, open, close},
         {"Yacht.Hint.OpenScoresheet", "Yacht.Hint.SelectScore", "Yacht.Hint.SelectScore",
          "Yacht.Hint.OpenScoresheet"}},
    };
    for (const auto& c : cases) {
        YachtHints hints;
        // Leaves a count of 1 behind, so the check after turnStarted shows that a new turn drops
        // it and asks to pick up the dice.
        hints.setRollsLeft(1); // the turn before
        hints.turnStarted();
        EXPECT_EQ(hints.message().key, "Yacht.Hint.PickUpDice") << c.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i](hints);
            EXPECT_EQ(hints.message().key, c.keys[i]) << c.name << ", step " << i;
        }
    }
    YachtHints hints;
    hints.setRollsLeft(1);
    hints.openScoresheet();
    // The count falls from 1 to 0 while the pad is open. Closing must therefore show the hint for
    // no rolls left, which takes no argument, and not the count from before the pad was opened.
    hints.setRollsLeft(0);
    hints.closeScoresheet();
    ASSERT_EQ(hints.message().arguments.size(), 0u);
    hints.setRollsLeft(2);
    EXPECT_EQ(hints.message().arguments.size(), 1u) << "the count is the text's argument";
}

} // namespace
} // namespace yacht
