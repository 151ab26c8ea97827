// The move tree checked against a plain second generator written straight from the rules of the
// game: every order of the dice, the most dice that can be played, the larger die when only one
// can be, entering from the bar first, and bearing off only with every piece at home.
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <vector>

namespace backgammon {
namespace {

// A board seen from the side to move: own[k] pieces k pips from home (25 the bar, 0 borne off),
// other[k] the other side's pieces on the same point, other[25] the other side's bar.
struct MoverView {
    std::array<int, 26> own{};
    std::array<int, 26> other{};
    friend auto operator<=>(const MoverView&, const MoverView&) = default;
};

int pipsFromHome(BackgammonColor mover, int rawPoint) {
    return mover == BackgammonColor::light ? rawPoint + 1 : 24 - rawPoint;
}

MoverView viewOf(const BackgammonBoardState& board, BackgammonColor mover) {
    const auto opponent = mover == BackgammonColor::light ? BackgammonColor::dark : BackgammonColor::light;
    MoverView view;
    for (int raw = 0; raw < 24; ++raw) {
        const int k = pipsFromHome(mover, raw);
        view.own[static_cast<std::size_t>(k)] = board.point(raw).count(mover);
        view.other[static_cast<std::size_t>(k)] = board.point(raw).count(opponent);
    }
    view.own[25] = board.bar(mover).size();
    view.own[0] = board.nest(mover).size();
    view.other[25] = board.bar(opponent).size();
    return view;
}

bool allHome(const MoverView& v) {
    for (int k = 7; k <= 25; ++k)
        if (v.own[static_cast<std::size_t>(k)] > 0)
            return false;
    return true;
}

// Every single move of one die, by the rules as a player reads them.
std::vector<MoverView> singleMoves(const MoverView& v, int die) {
    std::vector<MoverView> out;
    const auto land = [&](MoverView next, int from, int to) {
        next.own[static_cast<std::size_t>(from)]--;
        if (to > 0 && next.other[static_cast<std::size_t>(to)] == 1) {
            next.other[static_cast<std::size_t>(to)] = 0;
            next.other[25]++;
        }
        next.own[static_cast<std::size_t>(to)]++;
        out.push_back(next);
    };
    if (v.own[25] > 0) {
        const int to = 25 - die;
        if (v.other[static_cast<std::size_t>(to)] < 2)
            land(v, 25, to);
        return out;
    }
    for (int from = 1; from <= 24; ++from) {
        if (v.own[static_cast<std::size_t>(from)] == 0)
            continue;
        const int to = from - die;
        if (to >= 1) {
            if (v.other[static_cast<std::size_t>(to)] < 2)
                land(v, from, to);
            continue;
        }
        if (!allHome(v))
            continue;
        bool fartherPiece = false;
        for (int k = from + 1; k <= 6; ++k)
            fartherPiece = fartherPiece || v.own[static_cast<std::size_t>(k)] > 0;
        if (to == 0 || !fartherPiece)
            land(v, from, 0);
    }
    return out;
}

struct Outcome {
    MoverView board;
    int diceUsed = 0;
    int firstDie = 0;
};

void playOn(const MoverView& v, std::vector<int> dice, int used, int firstDie, std::vector<Outcome>& out) {
    bool moved = false;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        if (i > 0 && dice[i] == dice[i - 1])
            continue;
        auto rest = dice;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        for (const auto& next : singleMoves(v, dice[i])) {
            moved = true;
            playOn(next, rest, used + 1, used == 0 ? dice[i] : firstDie, out);
        }
    }
    if (!moved)
        out.push_back({v, used, firstDie});
}

// The boards a player may leave after the roll.
std::set<MoverView> referenceFinalBoards(const MoverView& start, int dice1, int dice2) {
    std::vector<int> dice = dice1 == dice2 ? std::vector<int>(4, dice1) : std::vector<int>{dice1, dice2};
    std::sort(dice.begin(), dice.end());
    std::vector<Outcome> outcomes;
    playOn(start, dice, 0, 0, outcomes);
    int most = 0;
    for (const auto& o : outcomes)
        most = std::max(most, o.diceUsed);
    const int larger = std::max(dice1, dice2);
    const bool largerPlayable = std::any_of(outcomes.begin(), outcomes.end(), [&](const Outcome& o) {
        return o.diceUsed == 1 && o.firstDie == larger;
    });
    std::set<MoverView> boards;
    for (const auto& o : outcomes) {
        if (o.diceUsed != most)
            continue;
        if (most == 1 && dice1 != dice2 && largerPlayable && o.firstDie != larger)
            continue;
        boards.insert(o.board);
    }
    return boards;
}

std::set<MoverView> treeFinalBoards(const BackgammonNode& tree, BackgammonColor mover) {
    std::set<MoverView> boards;
    for (const auto& final : tree.finalBoardStates(true))
        boards.insert(viewOf(final.board, mover));
    if (boards.empty())
        boards.insert(viewOf(tree.boardState, mover));
    return boards;
}

std::string describe(const BackgammonBoardState& board, BackgammonColor mover, int dice1, int dice2) {
    return std::string(caseName(mover)) + " rolls " + std::to_string(dice1) + "-" + std::to_string(dice2) +
           "\n" + board.asciiBoard(false, true, BackgammonDoublingCube{});
}

// Boards where the rarer rules decide, each tried with all 21 rolls.
TEST(BackgammonMoveReference, EdgeBoardsLeaveExactlyTheBoardsTheRulesAllow) {
    using testing::makeBoard;
    constexpr auto L = BackgammonColor::light;
    constexpr auto D = BackgammonColor::dark;
    const std::vector<std::pair<BackgammonColor, BackgammonBoardState>> cases{
        // Only one die can be played, and which one depends on the roll.
        {L, makeBoard({.light = {{24, 1}, {1, 14}},
                       .dark = {{20, 2}, {16, 2}, {12, 2}, {14, 2}, {10, 2}, {2, 5}}})},
        {D, makeBoard(
                {.light = {{5, 2}, {9, 2}, {13, 2}, {11, 2}, {15, 2}, {23, 5}}, .dark = {{1, 1}, {24, 14}}})},
        // Bearing off: larger dice from the farthest point, exact dice from anywhere.
        {L, makeBoard({.light = {{2, 1}, {1, 1}}, .dark = {{24, 15}}, .lightNest = 13})},
        {L, makeBoard({.light = {{6, 1}, {5, 2}, {3, 3}, {1, 2}}, .dark = {{24, 15}}, .lightNest = 7})},
        {D, makeBoard({.light = {{1, 15}}, .dark = {{19, 1}, {22, 2}, {24, 3}}, .darkNest = 9})},
        // A piece coming home during the roll lets the rest of the roll bear off.
        {L, makeBoard({.light = {{8, 1}, {6, 4}, {4, 4}, {2, 3}}, .dark = {{24, 15}}, .lightNest = 3})},
        // Two pieces on the bar against a board with one entry point left open.
        {L, makeBoard({.light = {{6, 5}, {8, 3}, {13, 5}},
                       .dark = {{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {1, 5}},
                       .lightBar = 2})},
        {D, makeBoard({.light = {{2, 2}, {3, 2}, {4, 2}, {6, 2}, {7, 2}, {24, 5}},
                       .dark = {{19, 5}, {12, 8}},
                       .darkBar = 2})},
        // Blots to hit on the way, and a prime to get past.
        {L, makeBoard({.light = {{24, 2}, {13, 4}, {8, 3}, {6, 6}},
                       .dark = {{18, 1}, {17, 2}, {16, 2}, {15, 2}, {14, 2}, {11, 1}, {1, 5}}})},
    };
    for (const auto& [mover, board] : cases) {
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, a, b, board);
                EXPECT_EQ(treeFinalBoards(tree, mover), referenceFinalBoards(viewOf(board, mover), a, b))
                    << describe(board, mover, a, b);
            }
        }
    }
}

// Positions come from games played at random with the tree's own choices; each turn's roll is
// checked against the second generator, and every twenty-fifth position is also tried with all 21 rolls.
TEST(BackgammonMoveReference, TheTreeLeavesExactlyTheBoardsTheRulesAllow) {
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> die(1, 6);
    int positions = 0;
    for (int game = 0; game < 12; ++game) {
        auto board = BackgammonBoardState::start();
        auto mover = game % 2 == 0 ? BackgammonColor::light : BackgammonColor::dark;
        for (int turn = 0; turn < 400 && !board.isLightNestFull() && !board.isDarkNestFull(); ++turn) {
            const auto check = [&](int dice1, int dice2) {
                const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, dice1, dice2, board);
                ASSERT_EQ(treeFinalBoards(tree, mover),
                          referenceFinalBoards(viewOf(board, mover), dice1, dice2))
                    << describe(board, mover, dice1, dice2);
            };
            if (++positions % 25 == 0) {
                for (int a = 1; a <= 6; ++a)
                    for (int b = a; b <= 6; ++b)
                        check(b, a);
            }
            const int dice1 = die(random);
            const int dice2 = die(random);
            check(dice1, dice2);
            if (::testing::Test::HasFatalFailure())
                return;
            const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, dice1, dice2, board);
            const auto finals = tree.finalBoardStates(true);
            if (!finals.empty())
                board =
                    finals[std::uniform_int_distribution<std::size_t>(0, finals.size() - 1)(random)].board;
            mover = mover == BackgammonColor::light ? BackgammonColor::dark : BackgammonColor::light;
        }
    }
    EXPECT_GT(positions, 400);
}

} // namespace
} // namespace backgammon
