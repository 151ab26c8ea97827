/*
 * Checks the bot from the outside: a match record goes in, and the tests look at the move that
 * comes back, the log lines and the corner switch. running() wraps a record in creation data and
 * executed() unwraps the answer, so that a test can compare plain updates. Two kinds of pass must
 * be kept apart: Update::pass is an update sent for a seat that cannot move, while isPass() is
 * expected where there is nothing to send. A calculator remembers the corner switch between calls,
 * so tests that depend on it start with a new one.
 */
#include "games/reversi/rules/ReversiBotCalculator.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using platform::EmberwickAIConfiguration;
using Move = ReversiBotCalculator::Move;
using Update = ReversiStateUpdateMessageData;

const host::UUID matchId = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

// The opening placements go in first because a record without them does not replay; `extra` holds
// just the moves after them.
ReversiGameCreationData running(std::vector<PlayerMoveData> extra = {}) {
    ReversiNetworkedData data{{openingMoves.begin(), openingMoves.end()}};
    data.moves.insert(data.moves.end(), extra.begin(), extra.end());
    return {ReversiGameCreationData::runningGame{data, matchId}};
}

// nullopt stands for a move that carries no update, so a comparison with an Update fails instead
// of dereferencing null.
std::optional<Update> executed(const Move& move) {
    if (const Update* data = move.data())
        return *data;
    return std::nullopt;
}

const Update placeNineteen{Update::placeDisk{0, 19}};

TEST(ReversiBotCalculator, EveryDifficultyOpensOnNineteen) {
    for (const auto& difficulty : EmberwickAIConfiguration::allCases()) {
        const ReversiBotCalculator bot{ReversiGameConfiguration{}};
        EXPECT_EQ(executed(bot.decide(0, running(), difficulty)), placeNineteen) << difficulty.identifier();
    }
}

TEST(ReversiBotCalculator, MediumLogsWhetherItLeads) {
    const ReversiBotCalculator bot{ReversiGameConfiguration{}};
    // The capture keeps its lines until the sink is cleared. Without the clearing below, the first
    // decision's line would also satisfy the second check.
    host::ScopedLogCapture capture;
    bot.decide(0, running(), EmberwickAIConfiguration::medium());
    // The opening stands at 2 to 2, so a tie counts as not leading.
    EXPECT_TRUE(capture.contains("[REVERSI MEDIUM BOT] LOOSING - Going Harder"));
    // White behind by 1 to 4.
    capture.sink().clear();
    // After 19 black has 4 discs and white 1, so white is 3 behind.
    bot.decide(1, running({{0, 19}}), EmberwickAIConfiguration::medium());
    EXPECT_TRUE(capture.contains("[REVERSI MEDIUM BOT] LOOSING - Going Harder"));
    // Black ahead and to move.
    capture.sink().clear();
    // The moves leave black on 19, 20, 21, 28 and 35 and white on 18, 27 and 36: black leads 5 to
    // 3.
    bot.decide(0, running({{0, 19}, {1, 20}, {0, 21}, {1, 18}}), EmberwickAIConfiguration::medium());
    EXPECT_TRUE(capture.contains("[REVERSI MEDIUM BOT] LEADING - Going Easy"));
}

// Corner scoring belongs to the calculator: once an easy computation, or a medium one while
// leading, has switched it off, no later computation of the same calculator scores corners.
TEST(ReversiBotCalculator, CornerScoringOnceSwitchedOffStaysOff) {
    const BoardModel level = *ReversiMatchReferee().ruleKeeper().boardModel;
    // The opening plus black's 19 gives 4 discs to 1. The board is copied because the replayed
    // referee is a temporary that ends with this statement.
    const BoardModel blackLeads =
        *ReversiMatchReferee::replayed({{0, 28}, {1, 27}, {0, 35}, {1, 36}, {0, 19}})
             ->ruleKeeper()
             .boardModel;
    struct Case {
        const char* name;
        std::vector<std::pair<EmberwickAIConfiguration, const BoardModel*>> before;
        bool cornersAfter;
    };
    const std::vector<Case> cases = {
        {"fresh", {}, true},
        {"after hard", {{EmberwickAIConfiguration::hard(), &level}}, true},
        {"after medium behind", {{EmberwickAIConfiguration::medium(), &level}}, true},
        {"after easy", {{EmberwickAIConfiguration::easy(), &level}}, false},
        {"after medium leading", {{EmberwickAIConfiguration::medium(), &blackLeads}}, false},
        {"after easy then hard",
         {{EmberwickAIConfiguration::easy(), &level}, {EmberwickAIConfiguration::hard(), &level}},
         false},
    };
    for (const Case& c : cases) {
        // Each case needs its own calculator; a switch left off by an earlier case would decide
        // the later ones.
        const ReversiBotCalculator bot{ReversiGameConfiguration{}};
        for (const auto& [difficulty, board] : c.before)
            bot.planFor(difficulty, 0, *board);
        // Neither a hard plan nor a medium plan on a level board switches corners off, so both
        // checks see just the effect of `before`.
        EXPECT_EQ(bot.planFor(EmberwickAIConfiguration::hard(), 0, level).useCorners, c.cornersAfter)
            << c.name;
        EXPECT_EQ(bot.planFor(EmberwickAIConfiguration::medium(), 0, level).useCorners, c.cornersAfter)
            << c.name;
    }
    // Through whole decisions too.
    const ReversiBotCalculator bot{ReversiGameConfiguration{}};
    bot.decide(0, running(), EmberwickAIConfiguration::easy());
    EXPECT_FALSE(bot.scoresCorners());
}

TEST(ReversiBotCalculator, PassesOnlyWhenItHasNoMove) {
    const ReversiBotCalculator bot{ReversiGameConfiguration{}};
    const auto hard = EmberwickAIConfiguration::hard();
    // Black has no possible move here and must pass with its own seat.
    const std::vector<PlayerMoveData> blackMustPass = {{0, 19}, {1, 18}, {0, 17}, {1, 9},
                                                       {0, 37}, {1, 16}, {0, 0},  {1, 2}};
    EXPECT_EQ(executed(bot.decide(0, running(blackMustPass), hard)), (Update{Update::pass{0}}));
    // White placed last but black cannot move: the turn is back with white.
    const auto whiteAgain = executed(bot.decide(1, running(blackMustPass), hard));
    // The record has no entry for black's pass, so the skipped turn has to be found from the
    // board. The assert ends the test before an empty optional is dereferenced.
    ASSERT_TRUE(whiteAgain);
    EXPECT_TRUE(std::holds_alternative<Update::placeDisk>(whiteAgain->value));
    // Not its turn, a finished match, new games and broken records: nothing to send.
    EXPECT_TRUE(bot.decide(1, running(), hard).isPass());
    // Black's last move, 29, leaves no white disc, so the match is over and white does not even
    // send a pass.
    const std::vector<PlayerMoveData> wipeOut = {{0, 19}, {1, 18}, {0, 17}, {1, 11}, {0, 4},
                                                 {1, 43}, {0, 51}, {1, 20}, {0, 29}};
    EXPECT_TRUE(bot.decide(1, running(wipeOut), hard).isPass());
    EXPECT_TRUE(bot.decide(0, {ReversiGameCreationData::newGame{matchId}}, hard).isPass());
    EXPECT_TRUE(bot.decide(0, {ReversiGameCreationData::restartGame{matchId}}, hard).isPass());
    host::ScopedLogCapture capture;
    // In the opening, 20 is a possible move for white but not for black, so the replay stops at
    // the first entry after the opening.
    EXPECT_TRUE(bot.decide(0, running({{0, 20}}), hard).isPass());
    EXPECT_TRUE(capture.contains("the match record does not replay"));
    EXPECT_TRUE(bot.decide(5, running(), hard).isPass());
}

TEST(ReversiBotCalculator, AnswersAfterItsPause) {
    const ReversiBotCalculator bot(ReversiGameConfiguration{});
    EXPECT_EQ(executed(bot.decide(0, running(), EmberwickAIConfiguration::hard())), placeNineteen);
    EXPECT_EQ(bot.thinkingTime(), platform::BotThinkingTime::pause(0.6));
}

} // namespace
} // namespace reversi
