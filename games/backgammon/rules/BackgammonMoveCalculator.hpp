#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "games/backgammon/rules/BackgammonNode.hpp"
#include "games/backgammon/rules/BackgammonRounds.hpp"

#include <array>
#include <optional>
#include <vector>

namespace backgammon {

// The dice still to play on a path of the tree: a value per die id, 0 when used or absent.
struct BackgammonRemainingDice {
    std::array<std::int8_t, 8> values{};
    bool empty() const;
    int value(BackgammonDiceId id) const { return values[static_cast<std::size_t>(id)]; }
    BackgammonRemainingDice without(BackgammonDiceId id) const;
    // X1 -> dice1, X2 -> dice2; all four of the colour -> dice1 on a double.
    static BackgammonRemainingDice forRoll(BackgammonColor color, int dice1, int dice2);
};

// The rules beside the move tree: building and trimming it, turning its nodes into move
// actions, and how a round ended.
struct BackgammonMoveCalculator {
    BackgammonGameConfiguration config;

    // Every way the colour can play the roll on the board, untrimmed. Dice are 1 to 6.
    static BackgammonNode buildMoveTree(BackgammonColor color, int dice1, int dice2,
                                        const BackgammonBoardState& board);
    static void expandNode(BackgammonColor color, const BackgammonRemainingDice& remaining,
                           BackgammonNode& node);
    // Only the first moves after which the most dice can be played, then the larger-die rule.
    static BackgammonNode keepLongestSequences(BackgammonNode tree);
    // When only one die can be played in all and both have moves, only the larger die's remain.
    static BackgammonNode keepLargerDie(BackgammonNode tree);
    // The trimmed tree of a roll, as the game plays it.
    static BackgammonNode legalMoveTree(BackgammonColor color, int dice1, int dice2,
                                        const BackgammonBoardState& board) {
        return keepLongestSequences(buildMoveTree(color, dice1, dice2, board));
    }

    // The action of a move node played on `board`, which then becomes the board after it.
    static BackgammonMoveAction nodeMoveToAction(const BackgammonNode& node,
                                                 std::optional<std::int64_t> fromOrderOverride,
                                                 BackgammonBoardState& board, BackgammonDiceId usingDie);
    // The colour of the pieces moving from a place: the bar's colour, or the colour of the point's
    // pieces; none (and a log line naming the caller) for an empty or mixed point.
    static std::optional<BackgammonColor> moverColor(const BackgammonBoardState& board,
                                                     const BackgammonNodePosition& from, const char* caller);
    // Whether a move of that colour onto `to` hits a lone opposing piece on `board`.
    static bool moveHits(const BackgammonBoardState& board, std::optional<BackgammonColor> mover,
                         const BackgammonNodePosition& from, const BackgammonNodePosition& to);

    static BackgammonEndingReason getEndingReason(const BackgammonBoardState& board,
                                                  const std::vector<BackgammonAction>& actions);
};

} // namespace backgammon
