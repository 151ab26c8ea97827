#include "tools/bgtrainer/CountedBoard.hpp"

#include "games/backgammon/rules/BackgammonSearchBoard.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace bgtrainer {

using namespace backgammon;

namespace {

// A place on the board as the move tree names it: a point 0..23, or the mover's bar or nest.
constexpr int barPlace = 24;
constexpr int nestPlace = 25;

struct Move {
    int from = 0;
    int to = 0;
    int die = 0; // index into the mover's four dice
};

// The dice still to play on a path, in the order of the game's die ids; 0 when used or absent.
using Dice = std::array<int, 4>;

class MoveTree {
public:
    MoveTree(BackgammonColor mover) : light_(mover == BackgammonColor::light), seat_(seatIndex(mover)) {}

    // The moves a tree node of `board` gets as children, in the order the game's tree adds them.
    std::vector<Move> moves(const CountedBoard& board, const Dice& dice) const {
        std::vector<Move> out;
        const auto add = [&](int from, int to, int die) {
            for (const auto& move : out) {
                if (move.from == from && move.to == to)
                    return;
            }
            out.push_back({from, to, die});
        };
        const bool onBar = board.bar[seat_] > 0;
        const bool mayBearOff = !onBar && canBearOff(board);
        int farthest = -1; // the owned point farthest from home decides the bear-offs of larger dice
        for (int p = 0; p < 24; ++p) {
            if (owned(board, p) && (farthest < 0 || light_))
                farthest = p;
        }
        for (int die = 0; die < 4; ++die) {
            const int d = dice[static_cast<std::size_t>(die)];
            if (d == 0)
                continue;
            if (onBar) {
                const int entry = light_ ? 24 - d : d - 1;
                if (!blocked(board, entry))
                    add(barPlace, entry, die);
                continue;
            }
            for (int p = 0; p < 24; ++p) {
                if (!owned(board, p))
                    continue;
                const int t = p + (light_ ? -d : d);
                if (t >= 0 && t <= 23) {
                    if (!blocked(board, t))
                        add(p, t, die);
                } else if (mayBearOff && (t == (light_ ? -1 : 24) || farthest == p)) {
                    add(p, nestPlace, die);
                }
            }
        }
        return out;
    }

    CountedBoard played(CountedBoard board, const Move& move) const {
        const int sign = light_ ? 1 : -1;
        if (move.from == barPlace)
            --board.bar[seat_];
        else
            board.points[static_cast<std::size_t>(move.from)] =
                static_cast<std::int8_t>(board.points[static_cast<std::size_t>(move.from)] - sign);
        if (move.to == nestPlace) {
            ++board.nest[seat_];
            return board;
        }
        auto& target = board.points[static_cast<std::size_t>(move.to)];
        if (target == -sign) { // a lone opposing piece goes to its bar
            target = 0;
            ++board.bar[static_cast<std::size_t>(1 - seat_)];
        }
        target = static_cast<std::int8_t>(target + sign);
        return board;
    }

    // Appends the final boards below a node of `board` in the order the game's tree lists them
    // (children last to first, depth first); returns the node's height.
    int collect(const CountedBoard& board, const Dice& dice, std::vector<CountedBoard>& out) const {
        const auto children = moves(board, dice);
        if (children.empty()) {
            out.push_back(board);
            return 0;
        }
        int height = 0;
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            auto rest = dice;
            rest[static_cast<std::size_t>(child->die)] = 0;
            height = std::max(height, 1 + collect(played(board, *child), rest, out));
        }
        return height;
    }

    // Pips a move covers, on the scale the game's tree measures the larger-die rule with.
    int pips(const Move& move) const {
        const auto number = [&](int place) {
            if (place == barPlace)
                return light_ ? 25 : 0;
            if (place == nestPlace)
                return light_ ? 0 : 25;
            return place + 1;
        };
        return std::abs(number(move.from) - number(move.to));
    }

private:
    bool owned(const CountedBoard& board, int p) const {
        const int n = board.points[static_cast<std::size_t>(p)];
        return light_ ? n > 0 : n < 0;
    }
    bool blocked(const CountedBoard& board, int p) const {
        const int n = board.points[static_cast<std::size_t>(p)];
        return light_ ? n <= -2 : n >= 2;
    }
    bool canBearOff(const CountedBoard& board) const {
        int home = board.nest[seat_];
        for (int p = light_ ? 0 : 18, end = p + 6; p < end; ++p) {
            if (owned(board, p))
                home += std::abs(board.points[static_cast<std::size_t>(p)]);
        }
        return home == 15;
    }

    bool light_;
    std::size_t seat_;
};

struct CountedBoardHash {
    std::size_t operator()(const CountedBoard& board) const noexcept {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(&board), sizeof board));
    }
};
static_assert(sizeof(CountedBoard) == 28, "hashed as bytes: no padding");

} // namespace

CountedBoard CountedBoard::of(const BackgammonBoardState& board) {
    CountedBoard counted;
    for (int p = 0; p < 24; ++p) {
        const auto& stack = board.point(p);
        const auto color = stack.color();
        if (!color)
            continue; // empty, or mixed colours, which no real board has
        counted.points[static_cast<std::size_t>(p)] =
            static_cast<std::int8_t>(*color == BackgammonColor::light ? stack.size() : -stack.size());
    }
    for (const auto color : allColors) {
        counted.bar[static_cast<std::size_t>(seatIndex(color))] =
            static_cast<std::int8_t>(board.bar(color).size());
        counted.nest[static_cast<std::size_t>(seatIndex(color))] =
            static_cast<std::int8_t>(board.nest(color).size());
    }
    return counted;
}

// The same counts as the game's search board, whose encoding this is.
BackgammonEncoding CountedBoard::encoding(BackgammonColor turn) const {
    return BackgammonSearchBoard{points, bar, nest}.encoding(turn);
}

std::vector<CountedBoard> CountedBoard::finalPositions(BackgammonColor mover, int dice1, int dice2) const {
    const MoveTree tree(mover);
    const bool doubles = dice1 == dice2;
    const Dice dice{dice1, dice2, doubles ? dice1 : 0, doubles ? dice1 : 0};
    const auto roots = tree.moves(*this, dice);
    // Each first move with the final boards below it and its height; the tree keeps only the
    // first moves after which the most dice can be played.
    struct Branch {
        Move move;
        int height = 0;
        std::vector<CountedBoard> finals;
    };
    std::vector<Branch> branches(roots.size());
    int highest = -1;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        auto rest = dice;
        rest[static_cast<std::size_t>(roots[i].die)] = 0;
        branches[i].move = roots[i];
        branches[i].height = tree.collect(tree.played(*this, roots[i]), rest, branches[i].finals);
        highest = std::max(highest, branches[i].height);
    }
    std::erase_if(branches, [&](const Branch& branch) { return branch.height < highest; });
    // When only one die can be played and both could be, only the larger one's moves remain.
    if (highest == 0) {
        const auto firstOf = [&](int die) {
            return std::find_if(branches.begin(), branches.end(),
                                [&](const Branch& b) { return b.move.die == die; });
        };
        const auto first = firstOf(0), second = firstOf(1);
        if (first != branches.end() && second != branches.end()) {
            const int a = tree.pips(first->move), b = tree.pips(second->move);
            if (a != b) {
                const int smaller = a < b ? 0 : 1;
                std::erase_if(branches, [&](const Branch& branch) { return branch.move.die == smaller; });
            }
        }
    }
    std::vector<CountedBoard> out;
    std::unordered_set<CountedBoard, CountedBoardHash> seen;
    for (auto branch = branches.rbegin(); branch != branches.rend(); ++branch) {
        for (const auto& final : branch->finals) {
            if (seen.insert(final).second)
                out.push_back(final);
        }
    }
    return out;
}

} // namespace bgtrainer
