/*
 * Generates the boards a roll can lead to, on a compact board of signed counts. finalSearchBoards
 * turns the board into the mover's frame, lets playRest try the dice recursively through playDie,
 * then filters the collected leaves by the rules on dice use and converts the survivors back with
 * boardOf. Working in the mover's frame means the move rules are written once, for one direction.
 */
#include "games/backgammon/rules/BackgammonSearchBoard.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace backgammon {

namespace {

// The board as the mover sees it: index 0 is the mover's 1-point, it moves towards 0 and
// enters from the bar (index 24) at 24 - die; the opponent's pieces in the same frame.
struct MoverFrame {
    // The bar shares the array with the points, so entering is an ordinary move from 24: a 3 lands
    // on 24 - 3 = 21.
    std::array<std::int8_t, 25> own{};
    std::array<std::int8_t, 24> opponent{};
    std::int8_t opponentBar = 0;
    std::int8_t ownOff = 0;
};

// The mapping is its own inverse, so frameOf and boardOf both use it: dark's frame index 0 is raw
// index 23, and raw 23 leads back to 0.
int rawIndex(BackgammonColor mover, int frameIndex) {
    return mover == BackgammonColor::light ? frameIndex : 23 - frameIndex;
}

MoverFrame frameOf(const BackgammonSearchBoard& board, BackgammonColor mover) {
    const int sign = mover == BackgammonColor::light ? 1 : -1;
    MoverFrame frame;
    for (int i = 0; i < 24; ++i) {
        const int n = board.points[static_cast<std::size_t>(rawIndex(mover, i))] * sign;
        // The sign makes the mover's pieces positive, so of the two clamped counts at most one is
        // above zero.
        frame.own[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(std::max(n, 0));
        frame.opponent[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(std::max(-n, 0));
    }
    frame.own[24] = board.bar[BackgammonSearchBoard::index(mover)];
    frame.opponentBar = board.bar[BackgammonSearchBoard::index(opponent(mover))];
    frame.ownOff = board.off[BackgammonSearchBoard::index(mover)];
    return frame;
}

BackgammonSearchBoard boardOf(const MoverFrame& frame, BackgammonColor mover,
                              const BackgammonSearchBoard& before) {
    const int sign = mover == BackgammonColor::light ? 1 : -1;
    // Starting from the old board keeps the opponent's borne-off count, which the frame does not
    // carry and a move cannot change.
    BackgammonSearchBoard board = before;
    for (int i = 0; i < 24; ++i) {
        const int n = frame.own[static_cast<std::size_t>(i)] - frame.opponent[static_cast<std::size_t>(i)];
        board.points[static_cast<std::size_t>(rawIndex(mover, i))] = static_cast<std::int8_t>(n * sign);
    }
    board.bar[BackgammonSearchBoard::index(mover)] = frame.own[24];
    board.bar[BackgammonSearchBoard::index(opponent(mover))] = frame.opponentBar;
    board.off[BackgammonSearchBoard::index(mover)] = frame.ownOff;
    return board;
}

// Whether the mover may play the die from `from`, and if so the frame after it.
bool playDie(const MoverFrame& frame, int from, int die, MoverFrame& after) {
    const int to = from - die;
    if (to >= 0) {
        if (frame.opponent[static_cast<std::size_t>(to)] >= 2)
            return false;
        after = frame;
        --after.own[static_cast<std::size_t>(from)];
        ++after.own[static_cast<std::size_t>(to)];
        // A single opposing piece is hit and goes to its bar; two or more have already blocked the
        // move above.
        if (after.opponent[static_cast<std::size_t>(to)] == 1) {
            after.opponent[static_cast<std::size_t>(to)] = 0;
            ++after.opponentBar;
        }
        return true;
    }
    // Bearing off: every piece home, and a larger die than needed only from the rearmost point.
    for (int i = 6; i <= 24; ++i) {
        // Index 24 is included, so a piece on the bar prevents bearing off too.
        if (frame.own[static_cast<std::size_t>(i)] > 0)
            return false;
    }
    // A `to` of -1 is an exact roll and needs no further check. From index 3 a 6 gives -3, which
    // is allowed only while indexes 4 and 5 are empty.
    if (to < -1) {
        for (int i = from + 1; i < 6; ++i) {
            if (frame.own[static_cast<std::size_t>(i)] > 0)
                return false;
        }
    }
    after = frame;
    --after.own[static_cast<std::size_t>(from)];
    ++after.ownOff;
    return true;
}

// The end of one line of play; firstDie stays 0 when no die could be played.
struct Leaf {
    MoverFrame frame;
    int diceUsed = 0;
    int firstDie = 0;
};

// Plays the dice from `used` on. With doubles the sources are taken from the highest down (a
// move never makes a higher source playable), which reaches every board once per order of
// equal dice instead of once per permutation.
void playRest(const MoverFrame& frame, const std::array<int, 4>& dice, int count, int used, int firstDie,
              int highestSource, std::vector<Leaf>& leaves) {
    bool moved = false;
    // With the fifteenth piece off the game is over, so remaining dice are not tried.
    if (used < count && frame.ownOff < 15) {
        const int die = dice[static_cast<std::size_t>(used)];
        // While a piece is on the bar, 24 is the only source; the cap at 23 otherwise keeps the
        // loop on the points.
        const int top = frame.own[24] > 0 ? 24 : std::min(highestSource, 23);
        const int bottom = frame.own[24] > 0 ? 24 : 0;
        MoverFrame after;
        for (int from = top; from >= bottom; --from) {
            if (frame.own[static_cast<std::size_t>(from)] == 0 || !playDie(frame, from, die, after))
                continue;
            moved = true;
            const bool doubles = count == 4;
            // Different dice reset the limit to 24, because the second die may well be played from
            // a higher point than the first.
            playRest(after, dice, count, used + 1, used == 0 ? die : firstDie, doubles ? from : 24, leaves);
        }
    }
    // A position becomes a leaf only when nothing more can be played from it, so a line that stops
    // early is recorded with the number of dice it did use.
    if (!moved)
        leaves.push_back({frame, used, firstDie});
}

} // namespace

BackgammonSearchBoard BackgammonSearchBoard::of(const BackgammonBoardState& board) {
    BackgammonSearchBoard search;
    for (int p = 0; p < 24; ++p) {
        const auto& stack = board.point(p);
        // Light minus dark gives the signed count: three dark pieces become -3.
        search.points[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(
            stack.count(BackgammonColor::light) - stack.count(BackgammonColor::dark));
    }
    search.bar = {static_cast<std::int8_t>(board.lightBar().size()),
                  static_cast<std::int8_t>(board.darkBar().size())};
    search.off = {static_cast<std::int8_t>(board.lightNest().size()),
                  static_cast<std::int8_t>(board.darkNest().size())};
    return search;
}

BackgammonEncoding BackgammonSearchBoard::encoding(BackgammonColor sideToMove) const {
    BackgammonEncoding x{};
    for (std::size_t p = 0; p < 24; ++p) {
        encodePoint(x, p, points[p]);
    }
    encodeOffBoard(x, {bar[0], bar[1]}, {off[0], off[1]}, sideToMove);
    return x;
}

std::size_t BackgammonSearchBoardHash::operator()(const BackgammonSearchBoard& board) const noexcept {
    // 24 + 2 + 2 bytes leave no padding, so equal boards have equal bytes. The copy fills 28 of
    // the 32 bytes in `words`, and the last four stay zero.
    static_assert(sizeof(BackgammonSearchBoard) == 28);
    std::uint64_t words[4] = {};
    std::memcpy(words, &board, sizeof board);
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (const auto word : words) {
        h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 31;
    }
    return static_cast<std::size_t>(h);
}

std::vector<BackgammonSearchBoard> finalSearchBoards(const BackgammonSearchBoard& board,
                                                     BackgammonColor mover, int dice1, int dice2) {
    const auto frame = frameOf(board, mover);
    std::vector<Leaf> leaves;
    if (dice1 == dice2) {
        playRest(frame, {dice1, dice1, dice1, dice1}, 4, 0, 0, 24, leaves);
    } else {
        // Both orders are tried, since one may be blocked where the other is not, and the order
        // decides which die counts as the first.
        playRest(frame, {dice1, dice2, 0, 0}, 2, 0, 0, 24, leaves);
        playRest(frame, {dice2, dice1, 0, 0}, 2, 0, 0, 24, leaves);
    }
    int mostUsed = 0;
    for (const auto& leaf : leaves)
        mostUsed = std::max(mostUsed, leaf.diceUsed);
    // No die could be played, so the leaves hold just the unchanged board; the empty result tells
    // the caller that the turn is lost.
    if (mostUsed == 0)
        return {};
    // When only one of two different dice can be played, the larger must be if it can.
    const int larger = std::max(dice1, dice2);
    // With a 6 and a 3 of which just one can be played, a leaf that started with the 6 rules out
    // those that started with the 3. If two dice can be played, the order does not matter.
    const bool largerPlayable =
        dice1 != dice2 && mostUsed == 1 && std::any_of(leaves.begin(), leaves.end(), [&](const Leaf& leaf) {
            return leaf.diceUsed == 1 && leaf.firstDie == larger;
        });
    std::vector<BackgammonSearchBoard> finals;
    std::unordered_set<BackgammonSearchBoard, BackgammonSearchBoardHash> seen;
    for (const auto& leaf : leaves) {
        if (leaf.diceUsed != mostUsed || (largerPlayable && leaf.firstDie != larger))
            continue;
        const auto final = boardOf(leaf.frame, mover, board);
        // Playing 6 then 3 often ends on the same board as 3 then 6; the set drops the repeat
        // while the vector keeps the order of discovery.
        if (seen.insert(final).second)
            finals.push_back(final);
    }
    return finals;
}

} // namespace backgammon
