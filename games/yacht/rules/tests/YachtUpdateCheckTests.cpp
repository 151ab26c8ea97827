/*
 * Checks the rules that decide whether an update may be applied to the real state, mostly from the
 * `midTurn` position: round 3, seat 1, dice 3 3 3 5 5, two throws left. `refusal` and
 * `markRefusal` give a value when the update is turned down and nothing when it fits, so
 * `EXPECT_FALSE` there means accepted. `isTurnCurrentOrLater` and `isValidScoreData` work the
 * other way round and return true for acceptable data. Most refused cases start from an acceptable
 * update and spoil part of it.
 */
#include "games/yacht/rules/YachtUpdateCheck.hpp"
#include "games/yacht/rules/tests/YachtMidTurn.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace yacht {
namespace {

using testing::midTurn;
using Update = YachtStateUpdateMessageData;
using Turn = YachtGameStateData::TurnData;

// The defaults describe a proper mark from `midTurn`: seat 1 marks, and the turn goes to seat 0 in
// round 4 with three fresh throws. Cases override just what they want to spoil.
Update::markScore markOf(std::map<std::string, std::int64_t> scores, std::optional<YachtCategory> latest,
                         Turn turn = {12, 4, 2, 0, 3, 3}, std::int64_t seat = 1) {
    return Update::markScore{turn, {seat, latest, std::move(scores)}};
}

TEST(YachtUpdateCheck, TurnOrderIsRoundSeatThenThrowsUsed) {
    const auto real = midTurn(); // (3, 1, one throw used)
    struct Case {
        Turn turn;
        bool acceptable;
    };
    // Round is compared first, then seat, then throws used, which is throws per turn minus throws
    // left. The real position is (3, 1, 1). The fourth row is (3, 0, 3): its three used throws
    // don't help, because seat 0 comes before seat 1. Match length and throws per turn must be
    // equal.
    const std::vector<Case> cases = {
        {{12, 3, 2, 1, 3, 2}, true},  // the same turn
        {{12, 3, 2, 1, 3, 1}, true},  // one more throw used
        {{12, 3, 2, 1, 3, 3}, false}, // fewer throws used
        {{12, 3, 2, 0, 3, 0}, false}, // an earlier seat of the round, even with no throws left
        {{12, 4, 2, 0, 3, 3}, true},  // a later round
        {{12, 2, 2, 1, 3, 0}, false}, // an earlier round
        {{10, 4, 2, 0, 3, 3}, false}, // another match length
        {{12, 4, 2, 0, 4, 3}, false}, // another number of throws
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YachtUpdateCheck::isTurnCurrentOrLater(real, c.turn), c.acceptable) << c.turn.description();
    }
}

TEST(YachtUpdateCheck, MarkFillsOneNewCategoryWithTheRealDiceForTheSeatOnTurn) {
    const auto real = midTurn();
    const std::map<std::string, std::int64_t> kept{{"ones", 2}};
    auto with = [&](std::string key, std::int64_t points) {
        auto scores = kept;
        scores[key] = points;
        return scores;
    };
    EXPECT_FALSE(
        YachtUpdateCheck::markRefusal(real, markOf(with("fullHouse", 25), YachtCategory::fullHouse)));
    // The latest category may be missing, since the new one shows from comparing the sheets. If it
    // is given, it must be the category that was filled.
    EXPECT_FALSE(YachtUpdateCheck::markRefusal(real, markOf(with("fives", 10), std::nullopt)));
    EXPECT_FALSE(YachtUpdateCheck::markRefusal(
        real, markOf(with("yacht", 0), YachtCategory::yacht))); // automatic zero

    struct Case {
        const char* name;
        Update::markScore mark;
    };
    // Choice is worth 3 + 3 + 3 + 5 + 5 = 19 here, so the rows giving it 19 have the right points
    // and are refused for something else. A mark must carry the kept ones unchanged and add
    // exactly one category. Round 13 is out of range, while 12 is the value a match reaches after
    // its last mark.
    const std::vector<Case> refused = {
        {"points the dice do not give", markOf(with("fullHouse", 24), YachtCategory::fullHouse)},
        {"points of other dice", markOf(with("yacht", 50), YachtCategory::yacht)},
        {"seat out of turn", markOf({{"choice", 19}}, YachtCategory::choice, {12, 4, 2, 0, 3, 3}, 0)},
        {"seat without a sheet", markOf({{"choice", 19}}, YachtCategory::choice, {12, 4, 2, 0, 3, 3}, 2)},
        {"two new categories", markOf({{"ones", 2}, {"choice", 19}, {"fives", 10}}, YachtCategory::choice)},
        {"no new category", markOf(kept, YachtCategory::ones)},
        {"a filled category changed", markOf({{"ones", 3}, {"choice", 19}}, YachtCategory::choice)},
        {"a filled category dropped", markOf({{"choice", 19}}, YachtCategory::choice)},
        {"key naming no category", markOf(with("bonus", 35), std::nullopt)},
        {"negative points", markOf(with("choice", -19), YachtCategory::choice)},
        {"latest category not the marked", markOf(with("choice", 19), YachtCategory::fives)},
        {"turn not handed on", markOf(with("choice", 19), YachtCategory::choice, {12, 3, 2, 1, 3, 3})},
        {"round past the last", markOf(with("choice", 19), YachtCategory::choice, {12, 13, 2, 0, 3, 3})},
        {"current player outside the seats",
         markOf(with("choice", 19), YachtCategory::choice, {12, 4, 2, 2, 3, 3})},
        {"throws left outside", markOf(with("choice", 19), YachtCategory::choice, {12, 4, 2, 0, 3, 4})},
        {"an older round", markOf(with("choice", 19), YachtCategory::choice, {12, 2, 2, 0, 3, 3})},
    };
    for (const auto& c : refused) {
        EXPECT_TRUE(YachtUpdateCheck::markRefusal(real, c.mark)) << c.name;
    }

    auto over = real;
    // Round 12 of 12 means the match is over, so no further mark is accepted, even with correct
    // points.
    over.currentRound = 12;
    EXPECT_TRUE(YachtUpdateCheck::markRefusal(
        over, markOf(with("choice", 19), YachtCategory::choice, {12, 13, 2, 0, 3, 3})));
}

TEST(YachtUpdateCheck, ThrowsUseOneThrowOfTheCurrentTurnWithDiceInRange) {
    const auto real = midTurn();
    const YachtTableContext table;
    auto begin = [](std::vector<DiceGameStateData::DiceThrowData> dice, Turn turn) {
        return Update{Update::beginThrow{std::move(dice), turn, {0, 0, -0.35f}, false}};
    };
    // The real turn with one more throw used: throws left go from 2 to 1.
    const Turn next{12, 3, 2, 1, 3, 1};
    EXPECT_FALSE(
        YachtUpdateCheck::refusal(real, begin({{1, 6, {0.1f, 0, 0}}, {4, 2, {0, 0, 0}}}, next), table));
    // Die ids run from 0 to 4 and faces from 1 to 6. Die 0 is locked in `midTurn`, so throwing it
    // is refused even with a valid face. The last four rows have valid dice and a wrong turn.
    const std::vector<std::pair<const char*, Update>> refused = {
        {"die id outside", begin({{5, 6, {0, 0, 0}}}, next)},
        {"die id repeated", begin({{1, 6, {0, 0, 0}}, {1, 2, {0, 0, 0}}}, next)},
        {"result outside", begin({{1, 7, {0, 0, 0}}}, next)},
        {"result zero", begin({{1, 0, {0, 0, 0}}}, next)},
        {"position not finite", begin({{1, 6, {INFINITY, 0, 0}}}, next)},
        {"locked die thrown", begin({{0, 6, {0, 0, 0}}}, next)},
        {"throw not used", begin({{1, 6, {0, 0, 0}}}, {12, 3, 2, 1, 3, 2})},
        {"two throws used", begin({{1, 6, {0, 0, 0}}}, {12, 3, 2, 1, 3, 0})},
        {"another seat", begin({{1, 6, {0, 0, 0}}}, {12, 3, 2, 0, 3, 1})},
        {"throws left negative", begin({{1, 6, {0, 0, 0}}}, {12, 3, 2, 1, 3, -1})},
    };
    for (const auto& [name, update] : refused) {
        EXPECT_TRUE(YachtUpdateCheck::refusal(real, update, table)) << name;
    }
    auto noThrows = real;
    // The proposed turn also says 0 throws left, so its range is fine, but there is no throw left
    // to use.
    noThrows.currentThrowsLeft = 0;
    EXPECT_TRUE(YachtUpdateCheck::refusal(noThrows, begin({{1, 6, {0, 0, 0}}}, {12, 3, 2, 1, 3, 0}), table));
}

TEST(YachtUpdateCheck, LockChangesFollowTheTurnAndThePhase) {
    auto real = midTurn();
    const auto lock = [](std::int64_t id, std::int64_t result, bool locked) {
        return Update{Update::diceState{{{id, result, locked}}}};
    };
    // Locking and unlocking are both allowed between throws, as long as the face sent is the one
    // the die already shows.
    EXPECT_FALSE(YachtUpdateCheck::refusal(real, lock(1, 3, true), {}));
    EXPECT_FALSE(YachtUpdateCheck::refusal(real, lock(0, 3, false), {}));
    EXPECT_TRUE(YachtUpdateCheck::refusal(real, lock(1, 4, true), {})) << "a face the die does not show";
    EXPECT_TRUE(YachtUpdateCheck::refusal(real, lock(9, 3, true), {})) << "a die id outside 0...4";
    // The two contexts differ only in their second flag, and that flag alone turns the refusal
    // into an acceptance.
    EXPECT_TRUE(YachtUpdateCheck::refusal(real, lock(1, 3, true), {false, false}))
        << "while a person holds the dice";
    EXPECT_FALSE(YachtUpdateCheck::refusal(real, lock(1, 3, true), {false, true}))
        << "a bot may lock any time";
    // Three throws left means that nothing has been thrown this turn, so the faces still belong to
    // the turn before.
    real.currentThrowsLeft = 3;
    EXPECT_TRUE(YachtUpdateCheck::refusal(real, lock(1, 3, true), {})) << "locking before the first throw";
    real.currentThrowsLeft = 0;
    EXPECT_TRUE(YachtUpdateCheck::refusal(real, lock(0, 3, false), {})) << "unlocking with no throws left";
    // The text of a phase is not checked against known names, so code that reads it has to cope
    // with unknown ones.
    EXPECT_FALSE(YachtUpdateCheck::refusal(real, Update{Update::throwPhase{{"nonsense"}}}, {}));
    // Die 2 shows 3, so putting it down as 6 is refused and as 3 accepted. This holds with no
    // throws left, when the lock change above is refused.
    EXPECT_TRUE(YachtUpdateCheck::refusal(real, Update{Update::putDownDice{{{2, 6, false}}, {0, 0, 0}}}, {}));
    EXPECT_FALSE(
        YachtUpdateCheck::refusal(real, Update{Update::putDownDice{{{2, 3, false}}, {0, 0, 0}}}, {}));
}

TEST(YachtUpdateCheck, ScoreDataMayRaiseButNotLower) {
    const auto real = midTurn();
    // Looser than a mark: a filled category may rise, here ones from 2 to 3, and points are not
    // compared with the dice, so choice may be 0 although they give 19.
    EXPECT_TRUE(YachtUpdateCheck::isValidScoreData(real, 1, {{"ones", 3}, {"choice", 0}}));
    EXPECT_FALSE(YachtUpdateCheck::isValidScoreData(real, 1, {{"ones", 1}}));
    EXPECT_FALSE(YachtUpdateCheck::isValidScoreData(real, 1, {{"choice", -1}}));
    EXPECT_FALSE(YachtUpdateCheck::isValidScoreData(real, 1, {{"Choice", 1}}));
    // An empty sheet is no excuse for a seat that doesn't exist: the match has seats 0 and 1 only.
    EXPECT_FALSE(YachtUpdateCheck::isValidScoreData(real, 7, {}));
}

} // namespace
} // namespace yacht
