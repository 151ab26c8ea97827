#include "games/backgammon/rules/BackgammonAvailableActions.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonLookAheadSearch.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace backgammon {
namespace {

using testing::makeBoard;
constexpr auto L = BackgammonColor::light;
constexpr auto D = BackgammonColor::dark;

std::set<std::vector<int>> asSet(const std::vector<BackgammonSearchBoard>& boards) {
    std::set<std::vector<int>> set;
    for (const auto& b : boards) {
        std::vector<int> cells(b.points.begin(), b.points.end());
        cells.insert(cells.end(), {b.bar[0], b.bar[1], b.off[0], b.off[1]});
        set.insert(cells);
    }
    return set;
}

// The boards the game's own move tree leaves, reduced to search boards.
std::vector<BackgammonSearchBoard> gameFinals(const BackgammonBoardState& board, BackgammonColor mover,
                                              int d1, int d2) {
    std::vector<BackgammonSearchBoard> finals;
    const BackgammonAvailableActions actions(BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board));
    for (const auto& final : actions.allFinalBoardStates())
        finals.push_back(BackgammonSearchBoard::of(final.board));
    return finals;
}

// Boards met in play: the game's first final board of each roll, walked through a few games,
// plus positions chosen for the awkward rules (bar entry, bear-off with larger dice, one die
// playable only).
std::vector<BackgammonBoardState> boardsToCheck() {
    std::vector<BackgammonBoardState> boards{
        BackgammonBoardState::start(),
        makeBoard({.light = {{6, 4}, {8, 3}, {13, 5}, {24, 1}},
                   .dark = {{1, 3}, {19, 3}, {20, 2}, {21, 2}, {12, 5}},
                   .lightBar = 2}),
        makeBoard(
            {.light = {{1, 2}, {2, 2}, {3, 3}, {4, 2}, {5, 2}, {6, 2}}, .dark = {{24, 15}}, .lightNest = 2}),
        makeBoard({.light = {{2, 1}, {4, 2}}, .dark = {{24, 13}, {20, 2}}, .lightNest = 12}),
        makeBoard({.light = {{6, 14}}, .dark = {{19, 2}, {20, 2}, {1, 11}}, .lightBar = 1}),
        makeBoard({.light = {{13, 2}, {8, 2}, {6, 2}}, .dark = {{12, 2}, {17, 2}, {19, 2}}}),
        makeBoard({.light = {{24, 2}, {13, 13}},
                   .dark = {{18, 2}, {17, 2}, {16, 2}, {15, 2}, {14, 2}, {19, 2}, {1, 3}}}),
        makeBoard({.light = {{1, 1}}, .dark = {{24, 1}}, .lightNest = 14, .darkNest = 14}),
        makeBoard({.light = {{7, 1}, {3, 2}}, .dark = {{20, 2}, {1, 1}}, .lightNest = 12, .darkNest = 12}),
    };
    for (std::int64_t seed = 1; seed <= 3; ++seed) {
        auto state = BackgammonGameState({}, {}, BackgammonMatchScore::one, {}, seed).startRound(true);
        for (int step = 0; step < 400 && state.endingReason == BackgammonEndingReason::none; ++step) {
            if (state.canRollDice()) {
                state = state.rollDice();
                continue;
            }
            const auto& finals = state.possibleMoves.allFinalBoardStates();
            if (!finals.empty()) {
                const auto sequence =
                    finals[static_cast<std::size_t>(step) % finals.size()].sequences.front();
                for (const auto& action : sequence)
                    state = state.applying(action);
                if (step % 4 == 0)
                    boards.push_back(state.board);
            }
            if (state.endingReason == BackgammonEndingReason::none)
                state = state.finishTurn();
        }
    }
    return boards;
}

// The search's own move generator leaves exactly the boards the game's move tree leaves, for
// both colours and every roll.
TEST(BackgammonSearchBoard, FinalBoardsMatchTheGamesMoveTree) {
    const auto boards = boardsToCheck();
    ASSERT_GT(boards.size(), 60u);
    for (std::size_t b = 0; b < boards.size(); ++b) {
        for (const auto mover : {L, D}) {
            for (int i = 1; i <= 6; ++i) {
                for (int j = i; j <= 6; ++j) {
                    const auto expected = gameFinals(boards[b], mover, i, j);
                    const auto actual = finalSearchBoards(BackgammonSearchBoard::of(boards[b]), mover, i, j);
                    EXPECT_EQ(actual.size(), asSet(actual).size()) << "each board once";
                    ASSERT_EQ(asSet(actual), asSet(expected))
                        << "board " << b << " " << caseName(mover) << " " << i << "-" << j << "\n"
                        << boards[b].asciiBoard(false, true, {});
                }
            }
        }
    }
}

TEST(BackgammonSearchBoard, EncodingIsTheBoardsEncoding) {
    for (const auto& board : boardsToCheck()) {
        for (const auto side : {L, D})
            EXPECT_EQ(BackgammonSearchBoard::of(board).encoding(side), encodeBoard(board, side));
    }
}

// A network whose score rises with light's pieces borne off (unit 97) and falls with dark's
// (unit 195): it tells boards apart without being symmetric in any simple way.
std::shared_ptr<const TDGammon> bearOffNetwork() {
    host::DenseNetwork::Layer layer{
        198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {0.1f}};
    layer.weights[97] = 3.0f;
    layer.weights[195] = -2.0f;
    layer.weights[0] = 0.7f;
    layer.weights[98 + 4 * 23] = -0.4f;
    return std::make_shared<const TDGammon>(host::DenseNetwork({layer}));
}

// The look-ahead, unfiltered, against an expectimax written out over the game's own states:
// light's chance after each roll and best reply, at one and at two plies.
float referenceValue(const TDGammon& network, const BackgammonGameState& state, int plies) {
    const auto roller = state.currentTurn;
    if (state.board.isLightNestFull())
        return 1.0f;
    if (state.board.isDarkNestFull())
        return 0.0f;
    if (plies == 0)
        return network.evaluate({encodeBoard(state.board, roller)}).front();
    float sum = 0.0f;
    for (int i = 1; i <= 6; ++i) {
        for (int j = i; j <= 6; ++j) {
            const auto rolled = state.applyingRoll(i, j);
            std::vector<BackgammonBoardState> finals;
            for (const auto& final : rolled.possibleMoves.allFinalBoardStates())
                finals.push_back(final.board);
            if (finals.empty())
                finals.push_back(state.board);
            float best = roller == L ? -1.0f : 2.0f;
            for (const auto& board : finals) {
                auto next = state;
                next.board = board;
                next.currentTurn = opponent(roller);
                const float value = referenceValue(network, next, plies - 1);
                best = roller == L ? std::max(best, value) : std::min(best, value);
            }
            sum += (i == j ? 1.0f : 2.0f) * best;
        }
    }
    return sum / 36.0f;
}

TEST(BackgammonLookAheadSearch, UnfilteredValuesAreTheExpectimaxOverTheGamesMoves) {
    const auto network = bearOffNetwork();
    BackgammonGameState state({}, {}, BackgammonMatchScore::one, {}, 4);
    state.board =
        makeBoard({.light = {{7, 1}, {3, 2}}, .dark = {{20, 2}, {1, 1}}, .lightNest = 12, .darkNest = 12});
    state.currentTurn = D;
    BackgammonLookAheadSearch search(*network, {100, 100, 10.0f, 100, 10.0f});
    const auto board = BackgammonSearchBoard::of(state.board);
    EXPECT_NEAR(search.onePly(board, D), referenceValue(*network, state, 1), 1e-5f);
    EXPECT_NEAR(search.twoPly(board, D), referenceValue(*network, state, 2), 1e-5f);
    EXPECT_GT(search.cache().size(), 0u);
}

// A side that bears off its last piece has won: nothing after it is looked at or rated.
TEST(BackgammonLookAheadSearch, ABoardWithEveryPieceOffIsDecided) {
    BackgammonLookAheadSearch search(*bearOffNetwork());
    const auto lastPiece = BackgammonSearchBoard::of(
        makeBoard({.light = {{1, 1}}, .dark = {{24, 1}}, .lightNest = 14, .darkNest = 14}));
    EXPECT_FLOAT_EQ(search.onePly(lastPiece, L), 1.0f);
    EXPECT_FLOAT_EQ(search.twoPly(lastPiece, D), 0.0f);
    EXPECT_EQ(search.cache().size(), 0u);
}

// A network blind to shots: it rates each side's pieces by how far they have come and pieces on
// the bar as a loss, but not a blot within the other side's reach.
std::shared_ptr<const TDGammon> shotBlindNetwork() {
    host::DenseNetwork::Layer layer{
        198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {0.0f}};
    layer.weights[96] = -2.0f; // light's bar
    layer.weights[194] = 2.0f; // dark's bar
    layer.weights[97] = 4.0f;  // light's pieces off
    layer.weights[195] = -4.0f;
    for (std::size_t p = 0; p < 24; ++p) {
        layer.weights[4 * p] = 0.2f * static_cast<float>(23 - p);
        layer.weights[98 + 4 * p] = -0.2f * static_cast<float>(p);
    }
    return std::make_shared<const TDGammon>(host::DenseNetwork({layer}));
}

// Dark must come past light's anchor: the reply its zero-ply look rates best runs furthest and
// leaves a blot in reach, which a look a ply deeper avoids. The two-ply value must expect the
// deeper look's replies (as the full look-ahead does), not the blind ones.
TEST(BackgammonLookAheadSearch, RepliesThatWalkIntoAShotAreNotExpected) {
    const auto network = shotBlindNetwork();
    BackgammonGameState state({}, {}, BackgammonMatchScore::one, {}, 4);
    state.board = makeBoard({.light = {{20, 2}}, .dark = {{14, 2}}, .lightNest = 13, .darkNest = 13});
    state.currentTurn = D;
    const auto board = BackgammonSearchBoard::of(state.board);
    const float full = referenceValue(*network, state, 2);
    BackgammonLookAheadSearch blind(*network, {100, 100, 10.0f, 1, 0.04f});
    EXPECT_GT(blind.twoPly(board, D) - full, 0.03f) << "the zero-ply replies alone overrate light";
    BackgammonLookAheadSearch search(*network);
    EXPECT_NEAR(search.twoPly(board, D), full, 0.005f);
}

// Light's choice with the game's filters against the full two-ply look over every candidate and
// reply, with the network blind to shots. On the first board one ply already sees what matters,
// but the opponent's zero-ply replies alone (the filter before) led the search to another move; on
// the last, one ply misses what two see.
TEST(BackgammonLookAheadSearch, ChoosesWhatTheFullTwoPlyLookChooses) {
    struct Case {
        BackgammonBoardState board;
        int die1, die2;
    };
    const std::vector<Case> cases{
        {makeBoard({.light = {{22, 2}, {9, 1}}, .dark = {{12, 2}, {4, 1}}, .lightNest = 12, .darkNest = 12}),
         3, 1},
        {makeBoard({.light = {{22, 2}, {9, 1}}, .dark = {{12, 2}, {4, 1}}, .lightNest = 12, .darkNest = 12}),
         4, 2},
        {makeBoard({.light = {{18, 1}, {16, 1}}, .dark = {{10, 2}}, .lightNest = 13, .darkNest = 13}), 4, 2},
    };
    const auto network = shotBlindNetwork();
    for (const auto& [board, die1, die2] : cases) {
        auto candidates = finalSearchBoards(BackgammonSearchBoard::of(board), L, die1, die2);
        BackgammonLookAheadSearch full(*network, {100, 100, 10.0f, 100, 10.0f});
        const auto zeroPly = full.zeroPly(candidates, D);
        std::vector<std::size_t> order(candidates.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return zeroPly[a] > zeroPly[b]; });
        std::vector<BackgammonSearchBoard> ranked;
        for (const auto i : order)
            ranked.push_back(candidates[i]);
        std::size_t best = 0;
        float bestValue = -1.0f;
        for (std::size_t c = 0; c < ranked.size(); ++c) {
            if (const float value = full.twoPly(ranked[c], D); value > bestValue) {
                bestValue = value;
                best = c;
            }
        }
        BackgammonLookAheadSearch search(*network);
        EXPECT_EQ(search.choose(ranked, L), best) << "roll " << die1 << "-" << die2;
    }
}

TEST(BackgammonSearchCache, StartsAgainWhenFull) {
    BackgammonSearchCache cache(3);
    const auto network = bearOffNetwork();
    std::vector<BackgammonSearchCache::Key> keys;
    for (int n = 1; n <= 2; ++n)
        keys.push_back({BackgammonSearchBoard::of(makeBoard({.light = {{1, n}}, .dark = {{24, 1}}})), L});
    const auto first = cache.scores(keys, *network);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.scores(keys, *network), first);
    keys.push_back({BackgammonSearchBoard::of(makeBoard({.light = {{2, 1}}, .dark = {{24, 1}}})), D});
    keys.push_back({BackgammonSearchBoard::of(makeBoard({.light = {{3, 1}}, .dark = {{24, 1}}})), D});
    const auto more = cache.scores(keys, *network);
    EXPECT_EQ(std::vector<float>(more.begin(), more.begin() + 2), first);
    EXPECT_EQ(cache.size(), 2u) << "emptied, then the two new scores kept";
}

} // namespace
} // namespace backgammon
