#include "games/backgammon/rules/BackgammonBearoffTable.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace backgammon {
namespace {

using Home = BackgammonBearoffTable::Home;

TEST(BackgammonBearoffTable, EveryHomeBoardHasItsOwnPlace) {
    EXPECT_EQ(BackgammonBearoffTable::positionCount(), 54264u); // 21 choose 6
    std::set<std::size_t> seen;
    Home home{};
    // All boards of up to 4 pieces, and a few full ones.
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; a + b <= 4; ++b)
            for (int f = 0; a + b + f <= 4; ++f) {
                home = {a, b, 0, 0, 0, f};
                const auto index = BackgammonBearoffTable::indexOf(home);
                EXPECT_LT(index, BackgammonBearoffTable::positionCount());
                EXPECT_TRUE(seen.insert(index).second);
            }
    EXPECT_EQ(BackgammonBearoffTable::indexOf({0, 0, 0, 0, 0, 0}), 0u);
    EXPECT_EQ(BackgammonBearoffTable::indexOf({0, 0, 0, 0, 0, 15}), 15u); // ranked by the 1-point first
    EXPECT_EQ(BackgammonBearoffTable::indexOf({15, 0, 0, 0, 0, 0}),
              BackgammonBearoffTable::positionCount() - 1);
}

// Odds worked out by hand: one piece on the 6-point is off in one roll unless the roll sums to
// less than six without a double that covers it (1-1, 1-2, 1-3, 1-4, 2-3: 9 of 36).
TEST(BackgammonBearoffTable, KnownOddsOfSmallBearOffs) {
    const auto shipped = BackgammonShippedEvaluator::bearoffTable();
    ASSERT_TRUE(shipped) << "the bear-off table is among the resources";
    const auto& table = *shipped;
    struct Case {
        const char* name;
        Home home;
        std::vector<std::pair<int, float>> rolls; // (n, chance of finishing with the n-th roll)
        float expected;
    };
    const std::vector<Case> cases{
        {"nothing left", {0, 0, 0, 0, 0, 0}, {{0, 1.0f}}, 0.0f},
        {"one on the 1-point", {1, 0, 0, 0, 0, 0}, {{1, 1.0f}}, 1.0f},
        {"two on the 1-point", {2, 0, 0, 0, 0, 0}, {{1, 1.0f}}, 1.0f},
        {"one on the 6-point", {0, 0, 0, 0, 0, 1}, {{1, 27.0f / 36.0f}, {2, 9.0f / 36.0f}}, 1.25f},
        // A double takes four off, any other roll two: done with the second roll when either
        // of the first two is a double (1/6 + 5/6 * 1/6), else with the third.
        {"five on the 1-point",
         {5, 0, 0, 0, 0, 0},
         {{1, 0.0f}, {2, 11.0f / 36.0f}, {3, 25.0f / 36.0f}},
         97.0f / 36.0f},
    };
    for (const auto& c : cases) {
        for (const auto& [n, chance] : c.rolls)
            EXPECT_NEAR(table.finishesWithRoll(c.home, n), chance, 2e-5f) << c.name << " roll " << n;
        EXPECT_NEAR(table.expectedRolls(c.home), c.expected, 1e-3f) << c.name;
    }
    // The side on roll with one piece on its 6-point against one that finishes next roll: it wins
    // only by bearing off now.
    EXPECT_NEAR(table.moverWinChance({0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0}), 0.75f, 1e-4f);
    EXPECT_NEAR(table.moverWinChance({1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 15}), 1.0f, 1e-4f);
}

TEST(BackgammonBearoffTable, AFileRoundTripsAndDamageIsRefused) {
    const auto shipped = BackgammonShippedEvaluator::bearoffTable();
    ASSERT_TRUE(shipped) << "the bear-off table is among the resources";
    const auto& table = *shipped;
    const auto bytes = table.serialize();
    const auto again = BackgammonBearoffTable::fromBytes(bytes);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->serialize(), bytes);
    std::string error;
    EXPECT_FALSE(BackgammonBearoffTable::fromBytes({bytes.begin(), bytes.end() - 1}, &error));
    EXPECT_FALSE(error.empty());
    auto wrongMagic = bytes;
    wrongMagic[0] = 'X';
    EXPECT_FALSE(BackgammonBearoffTable::fromBytes(wrongMagic));
    auto badRow = bytes;
    badRow[5] = 40; // a row starting past the last roll
    EXPECT_FALSE(BackgammonBearoffTable::fromBytes(badRow));
}

// With every piece home the evaluator answers from the table, exactly and alike for a position
// and its mirror; in contact the network still answers.
TEST(BackgammonBearoffTable, TheEvaluatorUsesItForBearOffsOnly) {
    const TDGammon& committed = *BackgammonShippedEvaluator::evaluator();
    ASSERT_TRUE(committed.isLoaded());
    const auto shipped = BackgammonShippedEvaluator::bearoffTable();
    ASSERT_TRUE(shipped) << "the bear-off table is among the resources";
    const auto& table = *shipped;
    const auto bearOff = testing::makeBoard(
        {.light = {{6, 2}, {2, 1}}, .dark = {{24, 3}, {19, 1}}, .lightNest = 12, .darkNest = 11});
    const auto scores = committed.evaluate({encodeBoard(bearOff, BackgammonColor::light),
                                            encodeBoard(bearOff, BackgammonColor::dark),
                                            mirroredEncoding(encodeBoard(bearOff, BackgammonColor::light))});
    const float lightOnRoll = table.moverWinChance({0, 1, 0, 0, 0, 2}, {3, 0, 0, 0, 0, 1});
    const float darkOnRoll = table.moverWinChance({3, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 2});
    EXPECT_NEAR(scores[0], lightOnRoll, 1e-6f);
    EXPECT_NEAR(scores[1], 1.0f - darkOnRoll, 1e-6f);
    EXPECT_EQ(scores[2], 1.0f - scores[0]);

    // Dark still has a piece in light's home: contact, the network's answer.
    const auto contact = testing::makeBoard(
        {.light = {{6, 2}, {2, 1}}, .dark = {{1, 1}, {19, 3}}, .lightNest = 12, .darkNest = 11});
    const TDGammon withoutTable(
        *host::DenseNetwork::load(*BackgammonShippedEvaluator::networkPath()).network);
    EXPECT_EQ(committed.evaluate({encodeBoard(contact, BackgammonColor::light)}),
              withoutTable.evaluate({encodeBoard(contact, BackgammonColor::light)}));
}

// A network of the evaluator's shape that rates every position `logit` for the side to move.
host::DenseNetwork constantNetwork(float logit,
                                   int inputs = static_cast<int>(BackgammonEvaluatorInputs::count)) {
    host::DenseNetwork::Layer layer{inputs,
                                    1,
                                    host::DenseNetwork::Activation::sigmoid,
                                    std::vector<float>(static_cast<std::size_t>(inputs), 0.0f),
                                    {logit}};
    return host::DenseNetwork({layer});
}

// A race network rates the races with a piece still outside a home board; the table keeps the
// bear-offs and the contact network the rest, and mirrors still read p and 1 - p.
TEST(BackgammonBearoffTable, ARaceNetworkRatesTheRacesTheTableDoesNot) {
    const auto table = BackgammonShippedEvaluator::bearoffTable();
    ASSERT_TRUE(table);
    const float contactChance = 0.5f;
    const float raceChance = 1.0f / (1.0f + std::exp(-2.0f));
    // The race network may read the basic inputs or all of them, whatever the contact network reads.
    const int basic = static_cast<int>(BackgammonEvaluatorInputs::basicCount);
    const TDGammon evaluators[] = {TDGammon(constantNetwork(0.0f), table, constantNetwork(2.0f)),
                                   TDGammon(constantNetwork(0.0f), table, constantNetwork(2.0f, basic)),
                                   TDGammon(constantNetwork(0.0f, basic), table, constantNetwork(2.0f))};

    struct Case {
        const char* name;
        BackgammonBoardState board;
        float lightOnRollChance; // light's chance with light to move
    };
    const Case cases[] = {
        {"contact",
         testing::makeBoard(
             {.light = {{6, 2}, {20, 1}}, .dark = {{1, 1}, {19, 3}}, .lightNest = 12, .darkNest = 11}),
         contactChance},
        {"race with a piece outside",
         testing::makeBoard(
             {.light = {{6, 2}, {9, 1}}, .dark = {{16, 1}, {19, 3}}, .lightNest = 12, .darkNest = 11}),
         raceChance},
        {"every piece home",
         testing::makeBoard(
             {.light = {{6, 2}, {2, 1}}, .dark = {{24, 3}, {19, 1}}, .lightNest = 12, .darkNest = 11}),
         table->moverWinChance({0, 1, 0, 0, 0, 2}, {3, 0, 0, 0, 0, 1})},
    };
    for (const auto& evaluator : evaluators) {
        ASSERT_TRUE(evaluator.hasRaceNetwork());
        for (const auto& c : cases) {
            const auto light = encodeBoard(c.board, BackgammonColor::light);
            const auto scores = evaluator.evaluate({light, mirroredEncoding(light)});
            EXPECT_NEAR(scores[0], c.lightOnRollChance, 1e-6f) << c.name;
            EXPECT_EQ(scores[1], 1.0f - scores[0]) << c.name;
        }
    }

    // A race network of another shape is refused, and the contact network rates races again.
    host::DenseNetwork::Layer odd{
        100, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(100, 1.0f), {0.0f}};
    const TDGammon refused(constantNetwork(0.0f), table, host::DenseNetwork({odd}));
    EXPECT_TRUE(refused.isLoaded());
    EXPECT_FALSE(refused.hasRaceNetwork());
    EXPECT_EQ(refused.evaluate({encodeBoard(cases[1].board, BackgammonColor::light)}),
              std::vector<float>{contactChance});
}

} // namespace
} // namespace backgammon
