#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace backgammon {
namespace {

constexpr auto L = BackgammonColor::light;
constexpr auto D = BackgammonColor::dark;

// A network whose score rises with the light pieces on point1 (unit 0): enough to tell boards apart.
std::shared_ptr<const TDGammon> pointOneNetwork()
{
    host::DenseNetwork::Layer layer{198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {0.0f}};
    layer.weights[0] = 2.0f;
    return std::make_shared<const TDGammon>(host::DenseNetwork({layer}));
}

BackgammonGameConfiguration cubeConfig()
{
    BackgammonGameConfiguration c;
    c.doublingCube = BackgammonDoublingCubeUse::enabled;
    return c;
}

TEST(BackgammonMLBot, OnePlyExpectationKeepsTheOpponentsBestReply)
{
    BackgammonMLBot bot(pointOneNetwork(), 1);
    const auto high = testing::makeBoard({.light = {{1, 1}}});
    const auto low = testing::makeBoard({.light = {{2, 1}}});
    BackgammonMLBot::Batch batch{{{high, {}, D, {1, 2}}, {low, {}, D, {1, 2}}, {high, {}, D, {3, 3}}}, L};
    const auto values = bot.evaluateBatches({batch}, BackgammonMLBot::Aggregation::onePlyExpectation);
    ASSERT_EQ(values.size(), 1u);
    const float lowScore = 0.5f; // sigmoid(0)
    const float highScore = 1.0f / (1.0f + std::exp(-2.0f));
    EXPECT_NEAR(values[0], (2.0f * lowScore + highScore) / 36.0f, 1e-6f);
}

TEST(BackgammonMLBot, DuplicatesAndCacheHitsAreRatedOnce)
{
    BackgammonMLBot bot(pointOneNetwork(), 1);
    const auto board = testing::makeBoard({.light = {{1, 2}}});
    BackgammonMLBot::Batch batch{{{board, {}, L, {0, 0}}, {board, {}, L, {0, 0}}}, L};
    const auto first = bot.evaluateBatches({batch}, BackgammonMLBot::Aggregation::itemScores);
    EXPECT_EQ(bot.transpositionTableSize(), 1u);
    const auto again = bot.evaluateBatches({batch}, BackgammonMLBot::Aggregation::itemScores);
    EXPECT_EQ(first, again);
    EXPECT_FLOAT_EQ(first[0], first[1]);
}

TEST(BackgammonMLBot, ConcurrentDecisionsShareTheCacheSafely)
{
    BackgammonMLBot bot(pointOneNetwork(), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&bot, t] {
            for (int n = 0; n < 20; ++n) {
                const auto board = testing::makeBoard({.light = {{1 + (t * 20 + n) % 15, 1 + n % 3}}});
                bot.evaluateBatches({BackgammonMLBot::Batch{{{board, {}, L, {0, 0}}}, L}}, BackgammonMLBot::Aggregation::batchAverage);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_LE(bot.transpositionTableSize(), 45u);
    EXPECT_GT(bot.transpositionTableSize(), 0u);
}

TEST(BackgammonMLBot, MistakeChanceByRollsInTheRound)
{
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(9), 0.2f);
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(10), 0.1f);
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(29), 0.1f);
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(30), 0.05f);
}

TEST(BackgammonMLBot, RaceIsPlayedByTheAutomaticBearOff)
{
    BackgammonMLBot bot(pointOneNetwork(), 1);
    BackgammonGameState s({}, {}, BackgammonMatchScore::one, {}, 4);
    s.board = testing::makeBoard({.light = {{6, 5}, {5, 5}, {2, 5}}, .dark = {{24, 15}}});
    s.currentTurn = L;
    s = s.applyingRoll(6, 5);
    const auto move = bot.chooseMoveOnePly(s, L);
    ASSERT_FALSE(move.empty());
    EXPECT_EQ(move.front().from.point(), BackgammonBoardPosition::point6);
    EXPECT_EQ(move.front().to.kind(), BackgammonPosition::Kind::nest);
    EXPECT_EQ(bot.transpositionTableSize(), 0u);
}

TEST(BackgammonBotCalculator, DecisionsFollowTheLog)
{
    BackgammonBotCalculator calculator(cubeConfig(), std::make_shared<BackgammonMLBot>(pointOneNetwork(), 3));
    auto s = BackgammonGameState({}, cubeConfig(), BackgammonMatchScore::three, {}, 17).startRound(true);
    const auto onTurn = s.currentTurn;
    using Kind = BackgammonBotDecision::Kind;
    EXPECT_EQ(calculator.computeMove(seatIndex(opponent(onTurn)), s, BackgammonBotDifficulty::hard).kind, Kind::pass);
    const auto move = calculator.computeMove(seatIndex(onTurn), s, BackgammonBotDifficulty::hard);
    ASSERT_EQ(move.kind, Kind::move);
    for (const auto& a : move.moves) s = s.applying(a);
    EXPECT_EQ(s.possibleMoves.count(), 0);
    EXPECT_EQ(calculator.computeMove(seatIndex(onTurn), s, BackgammonBotDifficulty::hard).kind, Kind::confirm);
    s = s.finishTurn();
    const auto next = s.currentTurn;
    EXPECT_EQ(calculator.computeMove(seatIndex(next), s, BackgammonBotDifficulty::easy).kind, Kind::rollDice);
    const auto offered = s.requestDouble(next);
    EXPECT_EQ(calculator.computeMove(seatIndex(next), offered, BackgammonBotDifficulty::hard).kind, Kind::pass);
    const auto answer = calculator.computeMove(seatIndex(opponent(next)), offered, BackgammonBotDifficulty::hard);
    EXPECT_TRUE(answer.kind == Kind::doubleAccept || answer.kind == Kind::doubleReject);
    EXPECT_EQ(answer.color, next);
    EXPECT_EQ(calculator.computeMove(seatIndex(next), offered.acceptDouble(next), BackgammonBotDifficulty::hard).kind, Kind::rollDice);
    const auto dropped = offered.rejectDouble(next);
    EXPECT_EQ(calculator.computeMove(0, dropped, BackgammonBotDifficulty::hard).kind, Kind::pass);
    EXPECT_EQ(calculator.computeMove(1, dropped, BackgammonBotDifficulty::hard).kind, Kind::pass);
    EXPECT_EQ(calculator.computeMove(7, s, BackgammonBotDifficulty::hard).kind, Kind::pass);
}

TEST(BackgammonBotCalculator, RollWithoutMoveIsConfirmed)
{
    BackgammonBotCalculator calculator({}, std::make_shared<BackgammonMLBot>(pointOneNetwork(), 3));
    BackgammonGameState s({}, {}, BackgammonMatchScore::one, {}, 4);
    s.board = testing::makeBoard({.light = {{6, 14}}, .dark = {{19, 2}, {20, 2}, {1, 11}}, .lightBar = 1});
    s.currentTurn = L;
    s = s.applyingRoll(6, 5);
    EXPECT_EQ(calculator.computeMove(0, s, BackgammonBotDifficulty::medium).kind, BackgammonBotDecision::Kind::confirm);
}

} // namespace
} // namespace backgammon
