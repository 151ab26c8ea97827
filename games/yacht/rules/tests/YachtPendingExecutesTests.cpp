/*
 * Checks the list of updates that have been carried out but have not yet landed in the real state.
 * `carriedOut` adds to it, `expected` gives the real state as it will stand with the listed
 * updates applied, and `landed` removes what has arrived. Judging a request against `expected`
 * instead of the real state is the point of the list, so the tests compare both answers.
 */
#include "games/yacht/rules/YachtPendingExecutes.hpp"

#include "games/yacht/rules/YachtUpdateCheck.hpp"
#include "games/yacht/rules/tests/YachtMidTurn.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using testing::midTurn;
using Update = YachtStateUpdateMessageData;

// Marks for seat 1 of `midTurn`, starting from the ones it already holds, because a mark has to
// carry the full sheet. The turn moves from round 3, seat 1 to round 4, seat 0.
Update markOf(const YachtGameState& real, YachtCategory category, std::int64_t points) {
    std::map<std::string, std::int64_t> scores{{"ones", 2}};
    scores[std::string(rawValue(category))] = points;
    return {Update::markScore{turnAfterMarking(turnData(real)), {1, category, scores}}};
}

// The free dice thrown onto `face`.
Update throwOnto(const YachtGameState& real, std::int64_t face) {
    // Die 0 is locked in `midTurn` and is therefore left out of the throw. Throws left must drop
    // by exactly one, here from 2 to 1.
    auto turn = turnData(real);
    turn.currentThrowsLeft -= 1;
    return {Update::beginThrow{
        {{1, face, {0, 0, 0}}, {2, face, {0, 0, 0}}, {3, face, {0, 0, 0}}, {4, face, {0, 0, 0}}},
        turn,
        {0, 0, 0.35f},
        false}};
}

// The arbitrator judges a request while its earlier executes are still on their way to it: a
// request that fits the real state may not fit once those have landed, and the other way round.
TEST(YachtPendingExecutes, RequestsAreJudgedAsTheMatchWillStandOnceCarriedOutUpdatesLand) {
    const YachtGameState real = midTurn();
    struct Case {
        const char* name;
        Update carriedOut;
        Update request;
        bool fitsNow;
        bool fitsOnceLanded;
    };
    // In the second case the repeated throw still says one throw left; once the first has landed
    // the real count is 1 too, so the repeat uses no throw and is refused. In the last case the
    // free dice land on 3 beside the locked 3, which turns 3 3 3 5 5 into a yacht worth 50.
    const std::vector<Case> cases = {
        {"the seat marks twice in one turn", markOf(real, YachtCategory::fullHouse, 25),
         markOf(real, YachtCategory::yacht, 0), true, false},
        {"the same throw twice", throwOnto(real, 6), throwOnto(real, 6), true, false},
        {"a lock after the turn went on",
         markOf(real, YachtCategory::fullHouse, 25),
         {Update::diceState{{{1, 3, true}}}},
         true,
         false},
        {"a mark of the dice still flying", throwOnto(real, 3), markOf(real, YachtCategory::yacht, 50), false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The carried-out update must itself be acceptable, otherwise the expected state would
        // rest on something that could not have happened.
        ASSERT_FALSE(YachtUpdateCheck::refusal(real, c.carriedOut, {}));
        YachtPendingExecutes pending;
        pending.carriedOut(c.carriedOut);
        EXPECT_EQ(!YachtUpdateCheck::refusal(real, c.request, {}), c.fitsNow);
        EXPECT_EQ(!YachtUpdateCheck::refusal(pending.expected(real), c.request, {}), c.fitsOnceLanded);
    }
}

TEST(YachtPendingExecutes, AnUpdateThatLandsTakesEverythingCarriedOutBeforeItAlong) {
    const YachtGameState real = midTurn();
    const Update phase{Update::throwPhase{{"holding"}}};
    const Update first = throwOnto(real, 6);
    // Built on the state after the first throw, since that is what the seat sees when it marks.
    const Update second = markOf(stateAfter(real, first), YachtCategory::yacht, 0);
    YachtPendingExecutes pending;
    pending.carriedOut(phase);
    pending.carriedOut(first);
    pending.carriedOut(second);
    EXPECT_EQ(pending.expected(real).currentPlayer, 0);
    EXPECT_EQ(pending.expected(real).scores(1).at(YachtCategory::yacht), 0);

    // The points are right (3 + 3 + 3 + 5 + 5 = 19), but an update that is not in the list must
    // not clear anything.
    pending.landed(markOf(real, YachtCategory::choice, 19)); // never carried out: nothing changes
    EXPECT_EQ(pending.size(), 3u);
    pending.landed(first);
    // Three drop to one: the phase was carried out before the throw and goes with it, while the
    // later mark stays pending.
    EXPECT_EQ(pending.size(), 1u);
    pending.landed(second);
    EXPECT_EQ(pending.size(), 0u);
    EXPECT_EQ(pending.expected(real), real);
}

} // namespace
} // namespace yacht
