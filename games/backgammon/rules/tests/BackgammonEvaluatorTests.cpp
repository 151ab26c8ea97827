#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonMLBot.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace backgammon {
namespace {

constexpr auto L = BackgammonColor::light;
constexpr auto D = BackgammonColor::dark;

// One side's pieces on the 24 points from (point, count) pairs; every other point empty.
std::array<int, 24> pointCounts(const std::vector<std::pair<int, int>>& stacks) {
    std::array<int, 24> counts{};
    for (const auto& [point, count] : stacks)
        counts[static_cast<std::size_t>(point)] = count;
    return counts;
}

// A side-to-move network with random weights, large enough to rate every position differently.
host::DenseNetwork randomWeights(unsigned seed,
                                 int inputs = static_cast<int>(BackgammonEvaluatorInputs::count)) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> weight(-0.5f, 0.5f);
    host::DenseNetwork::Layer hidden{inputs, 8, host::DenseNetwork::Activation::sigmoid, {}, {}};
    host::DenseNetwork::Layer output{8, 1, host::DenseNetwork::Activation::sigmoid, {}, {}};
    for (auto* layer : {&hidden, &output}) {
        layer->weights.resize(static_cast<std::size_t>(layer->inputs * layer->outputs));
        for (auto& w : layer->weights)
            w = weight(random);
        layer->biases.resize(static_cast<std::size_t>(layer->outputs));
        for (auto& b : layer->biases)
            b = weight(random);
    }
    return host::DenseNetwork({hidden, output});
}

std::shared_ptr<const TDGammon> randomSideToMoveNetwork(unsigned seed) {
    return std::make_shared<const TDGammon>(randomWeights(seed));
}

// Boards met in random play from the start, each with the colour to move next.
std::vector<std::pair<BackgammonBoardState, BackgammonColor>> playedBoards(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> die(1, 6);
    std::vector<std::pair<BackgammonBoardState, BackgammonColor>> boards;
    auto board = BackgammonBoardState::start();
    auto mover = L;
    while (static_cast<int>(boards.size()) < count) {
        const auto finals = BackgammonMoveCalculator::legalMoveTree(mover, die(random), die(random), board)
                                .finalBoardStates(true);
        if (!finals.empty()) {
            board = finals[std::uniform_int_distribution<std::size_t>(0, finals.size() - 1)(random)].board;
        }
        mover = opponent(mover);
        if (board.nest(L).size() == 15 || board.nest(D).size() == 15) {
            board = BackgammonBoardState::start();
            continue;
        }
        boards.emplace_back(board, mover);
    }
    return boards;
}

// The board with the colours exchanged: light's pieces on point p become dark's on 25 - p.
BackgammonBoardState mirrored(const BackgammonBoardState& board) {
    auto points = BackgammonBoardState::emptyPoints();
    int nextLight = 0, nextDark = 15;
    const auto piece = [&](BackgammonColor c) {
        return BackgammonPiece{static_cast<BackgammonPieceId>(c == L ? nextLight++ : nextDark++), c};
    };
    for (int p = 0; p < 24; ++p) {
        const auto& stack = board.point(p);
        for (int i = 0; i < stack.size(); ++i)
            points[static_cast<std::size_t>(23 - p)].push(piece(opponent(*stack.color())));
    }
    BackgammonStack stacks[4];
    const BackgammonStack* from[4] = {&board.darkBar(), &board.lightBar(), &board.darkNest(),
                                      &board.lightNest()};
    const BackgammonColor colors[4] = {L, D, L, D};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < from[k]->size(); ++i)
            stacks[k].push(piece(colors[k]));
    return BackgammonBoardState(points, stacks[2], stacks[3], stacks[0], stacks[1]);
}

TEST(BackgammonPositionEncoding, MirroringExchangesTheColoursAndTheDirection) {
    const auto start = BackgammonBoardState::start();
    EXPECT_EQ(mirroredEncoding(encodeBoard(start, L)), encodeBoard(start, D));
    for (const auto& [board, turn] : playedBoards(3, 60)) {
        const auto x = encodeBoard(board, turn);
        EXPECT_EQ(mirroredEncoding(x), encodeBoard(mirrored(board), opponent(turn)));
        EXPECT_EQ(mirroredEncoding(mirroredEncoding(x)), x);
    }
}

TEST(BackgammonEvaluator, APositionAndItsMirrorAreRatedPAndOneMinusP) {
    const auto network = randomSideToMoveNetwork(11);
    std::vector<BackgammonEncoding> positions, mirrors;
    for (const auto& [board, turn] : playedBoards(5, 200)) {
        positions.push_back(encodeBoard(board, turn));
        mirrors.push_back(encodeBoard(mirrored(board), opponent(turn)));
        const auto seen = evaluatorInputs(positions.back());
        const auto seenMirror = evaluatorInputs(mirrors.back());
        EXPECT_EQ(seen.values, seenMirror.values);
        EXPECT_NE(seen.lightToMove, seenMirror.lightToMove);
    }
    const auto p = network->evaluate(positions);
    const auto q = network->evaluate(mirrors);
    ASSERT_EQ(p.size(), positions.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(q[i], 1.0f - p[i]) << i;
        EXPECT_EQ(1.0f - q[i], p[i]) << i;
    }
}

TEST(BackgammonEvaluator, BlotExposureCountsTheRollsThatHit) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> own;   // (index, count) in the blot owner's frame
        std::vector<std::pair<int, int>> other; // the other side, in the same frame
        int otherBar;
        int rolls; // of 36
    };
    // Counted by hand: a blot 6 away is hit by 11 rolls with a six, 5-1, 4-2 (two each), 3-3 and 2-2.
    const std::vector<Case> cases{
        {"six away", {{10, 1}}, {{4, 1}}, 0, 17},
        {"eight away", {{10, 1}}, {{2, 1}}, 0, 6},                                  // 6-2, 5-3, 4-4, 2-2
        {"eight away, 2 and 6 blocked", {{10, 1}, {4, 2}, {8, 2}}, {{2, 1}}, 0, 3}, // 5-3, 4-4
        {"one away", {{10, 1}}, {{9, 1}}, 0, 11},
        {"behind the hitter", {{3, 1}}, {{9, 1}}, 0, 0},
        {"no blots", {{10, 2}}, {{4, 1}}, 0, 0},
        {"entering from the bar", {{2, 1}}, {{20, 1}}, 1, 14}, // a three, 2-1, 1-1
        {"two on the bar enter directly", {{2, 1}}, {{20, 1}}, 2, 11},
    };
    for (const auto& c : cases) {
        const auto own = pointCounts(c.own);
        const auto other = pointCounts(c.other);
        EXPECT_FLOAT_EQ(blotExposure(own, other, c.otherBar), static_cast<float>(c.rolls) / 36.0f) << c.name;
    }
}

// Each blot is judged on its own: one in reach beside one out of reach, one shielded by made
// points beside one a combination still reaches.
TEST(BackgammonEvaluator, HittableBlotsNamesEachBlotTheOtherSideReaches) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> own;
        std::vector<std::pair<int, int>> other;
        int otherBar;
        std::vector<int> hittable;
    };
    const std::vector<Case> cases{
        {"one ahead of the hitter, one behind", {{10, 1}, {3, 1}}, {{6, 1}}, 0, {10}},
        {"a made point is no blot", {{10, 2}}, {{6, 1}}, 0, {}},
        {"sixteen away, 4-4 over open points", {{18, 1}}, {{2, 1}}, 0, {18}},
        {"sixteen away, every four-step blocked", {{18, 1}, {6, 2}}, {{2, 1}}, 0, {}},
        {"from the bar only the entry points", {{2, 1}, {9, 1}}, {{20, 1}}, 2, {2}},
    };
    for (const auto& c : cases) {
        const auto own = pointCounts(c.own);
        const auto other = pointCounts(c.other);
        const auto hittable = hittableBlots(own, other, c.otherBar);
        for (int i = 0; i < 24; ++i) {
            const bool expected = std::find(c.hittable.begin(), c.hittable.end(), i) != c.hittable.end();
            EXPECT_EQ(hittable[static_cast<std::size_t>(i)], expected) << c.name << ", index " << i;
        }
    }
}

// Counted by hand, in the frame of the escaping piece (it moves towards index 0).
TEST(BackgammonEvaluator, EscapingRollsCountTheRollsThatGetPastEveryBlockAhead) {
    struct Case {
        const char* name;
        int from;
        std::vector<int> blocks; // the other side's made points
        int rolls;               // of 36
    };
    const std::vector<Case> cases{
        {"nothing within 12 pips", 23, {5}, 36},
        // Seven pips or more past the block six away: nine mixed rolls and 4-4, 5-5.
        {"one block six away", 23, {17}, 20},
        // 6-5 is blocked both ways; eight mixed rolls and 4-4 get through.
        {"blocks five and six away", 23, {17, 18}, 17},
        {"a six-prime straight ahead", 17, {11, 12, 13, 14, 15, 16}, 0},
        {"from the bar against a closed board", 24, {18, 19, 20, 21, 22, 23}, 0},
        // From the bar a piece enters at 24 - die; only the 1-point (index 23) is held.
        {"from the bar, one point held", 24, {23}, 36 - 1},
    };
    for (const auto& c : cases) {
        std::array<int, 24> other{};
        for (const int i : c.blocks)
            other[static_cast<std::size_t>(i)] = 2;
        EXPECT_EQ(escapingRolls(c.from, other), c.rolls) << c.name;
    }
}

TEST(BackgammonEvaluator, ExpectedPipLossTakesTheFarthestAdvancedBlotEachRollHits) {
    struct Case {
        const char* name;
        std::vector<int> blots;
        int hitter;
        float pips; // over 36 rolls
    };
    const std::vector<Case> cases{
        {"no blot", {}, 4, 0.0f},
        // 17 rolls hit the blot six away, which goes back 24 - 10 pips.
        {"one blot six away", {10}, 4, 17.0f * 14.0f},
        // 4-4 alone reaches 20 (4 pips lost); it passes 10 untouched.
        {"a second blot sixteen away", {10, 20}, 4, 17.0f * 14.0f + 4.0f},
        // 6-6 hits both 10 and 22; the loss counted is the one at 10.
        {"one roll hitting two", {10, 22}, 4, 17.0f * 14.0f},
    };
    for (const auto& c : cases) {
        std::array<int, 24> own{}, other{};
        for (const int i : c.blots)
            own[static_cast<std::size_t>(i)] = 1;
        other[static_cast<std::size_t>(c.hitter)] = 1;
        EXPECT_FLOAT_EQ(expectedPipLoss(own, other, 0), c.pips / 36.0f) << c.name;
    }
}

TEST(BackgammonEvaluator, TheExtendedFeaturesOfTheStartingPosition) {
    const auto seen = evaluatorInputs(encodeBoard(BackgammonBoardState::start(), D));
    using Inputs = BackgammonEvaluatorInputs;
    // The same for both sides: back men held by blocks 5, 7 and 12 pips ahead; one point of the
    // other's home made; no blot; 152 pips to pass the other's back men; an anchor on the own
    // 24-point; 2 x 18 + 5 x 7 + 3 x 2 pips outside home.
    const std::array<float, Inputs::extendedPerSide> side{0.0f,  1.0f / 36.0f, 0.0f,
                                                          1.52f, 1.0f / 6.0f,  0.77f};
    for (std::size_t k = 0; k < side.size(); ++k) {
        EXPECT_FLOAT_EQ(seen.values[Inputs::basicCount + k], side[k]) << "mover, feature " << k;
        EXPECT_FLOAT_EQ(seen.values[Inputs::basicCount + Inputs::extendedPerSide + k], side[k])
            << "other, feature " << k;
    }
    EXPECT_EQ(seen.values.back(), 0.0f); // level race
    EXPECT_EQ(seen.values[Inputs::contactIndex], 1.0f);
}

// A network of the basic layout reads only its first inputs: it rates every position as the same
// network with the extended inputs weighted 0.
TEST(BackgammonEvaluator, ABasicNetworkRatesAsTheSameNetworkWithZeroExtendedWeights) {
    using Inputs = BackgammonEvaluatorInputs;
    const auto basic = randomWeights(31, static_cast<int>(Inputs::basicCount));
    auto layers = basic.layers();
    layers[0].inputs = static_cast<int>(Inputs::count);
    layers[0].weights.resize(Inputs::count * static_cast<std::size_t>(layers[0].outputs), 0.0f);
    const TDGammon basicEvaluator{basic}, zeroExtended{host::DenseNetwork(layers)};
    ASSERT_TRUE(basicEvaluator.isLoaded());
    ASSERT_TRUE(zeroExtended.isLoaded());
    // Weight on an extended input changes the ratings.
    layers[0].weights[Inputs::basicCount * static_cast<std::size_t>(layers[0].outputs)] = 3.0f;
    const TDGammon weighted{host::DenseNetwork(layers)};

    std::vector<BackgammonEncoding> positions;
    for (const auto& [board, turn] : playedBoards(8, 60))
        positions.push_back(encodeBoard(board, turn));
    const auto expected = basicEvaluator.evaluate(positions);
    EXPECT_EQ(zeroExtended.evaluate(positions), expected);
    EXPECT_NE(weighted.evaluate(positions), expected);
}

TEST(BackgammonEvaluator, OlderRawNetworksReadTheSideThatHasJustMoved) {
    host::DenseNetwork::Layer layer{
        198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {0.0f}};
    layer.weights[196] = 3.0f; // light has just moved
    const TDGammon raw{host::DenseNetwork({layer})};
    ASSERT_EQ(raw.kind(), TDGammon::Kind::raw);
    const auto board = BackgammonBoardState::start();
    const auto scores = raw.evaluate({encodeBoard(board, D), encodeBoard(board, L)});
    EXPECT_FLOAT_EQ(scores[0], 1.0f / (1.0f + std::exp(-3.0f)));
    EXPECT_FLOAT_EQ(scores[1], 0.5f);

    host::DenseNetwork::Layer odd{
        100, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(100, 1.0f), {0.0f}};
    const TDGammon refused{host::DenseNetwork({odd})};
    EXPECT_FALSE(refused.isLoaded());
    EXPECT_EQ(refused.evaluate({encodeBoard(board, L)}), std::vector<float>{0.5f});
}

// A state on the board with the colour to move and its roll made.
BackgammonGameState stateWith(const BackgammonBoardState& board, BackgammonColor turn, int d1, int d2) {
    BackgammonGameState state({}, {}, BackgammonMatchScore::one, {}, 1);
    state.board = board;
    state.currentTurn = turn;
    return state.applyingRoll(d1, d2);
}

BackgammonBoardState after(BackgammonGameState state, const std::vector<BackgammonMoveAction>& moves) {
    for (const auto& move : moves)
        state = state.applying(move);
    return state.board;
}

TEST(BackgammonMLBot, MirroredPositionsGetMirroredMoves) {
    const auto network = randomSideToMoveNetwork(23);
    BackgammonMLBot bot(network, 1), mirrorBot(network, 1);
    std::mt19937 random(9);
    std::uniform_int_distribution<int> die(1, 6);
    int compared = 0;
    for (const auto& [board, turn] : playedBoards(17, 40)) {
        if (board.isRace() || compared == 6)
            continue;
        const int d1 = die(random), d2 = die(random);
        const auto state = stateWith(board, turn, d1, d2);
        const auto twin = stateWith(mirrored(board), opponent(turn), d1, d2);
        if (state.possibleMoves.count() < 1)
            continue;
        ++compared;

        const auto ranked = bot.rankedCandidates(state, turn);
        const auto rankedTwin = mirrorBot.rankedCandidates(twin, opponent(turn));
        ASSERT_EQ(ranked.size(), rankedTwin.size());
        for (std::size_t i = 0; i < ranked.size(); ++i)
            EXPECT_EQ(ranked[i].score, rankedTwin[i].score);

        const auto played = after(state, bot.chooseMoveOnePly(state, turn));
        const auto playedTwin = after(twin, mirrorBot.chooseMoveOnePly(twin, opponent(turn)));
        EXPECT_EQ(encodeBoard(mirrored(played), L), encodeBoard(playedTwin, L)) << "roll " << d1 << "-" << d2;
    }
    EXPECT_EQ(compared, 6);
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

TEST(BackgammonEvaluator, TheCommittedNetworkReadsTheSideToMoveAndKnowsAWonRace) {
    const TDGammon& committed = *BackgammonShippedEvaluator::evaluator();
    ASSERT_TRUE(committed.isLoaded());
    ASSERT_EQ(committed.kind(), TDGammon::Kind::sideToMove);
    // Light is home and dark has not left its starting corner: light wins, whoever moves.
    const auto won = testing::makeBoard({.light = {{1, 8}, {2, 7}}, .dark = {{3, 15}}});
    const auto scores =
        committed.evaluate({encodeBoard(won, L), encodeBoard(won, D), encodeBoard(mirrored(won), L)});
    EXPECT_GT(scores[0], 0.95f);
    EXPECT_GT(scores[1], 0.95f);
    EXPECT_EQ(scores[2], 1.0f - scores[1]);
}

} // namespace
} // namespace backgammon
