#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonNode.hpp"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace backgammon {

// The legal moves of the current roll in every shape the game asks for, built from the
// trimmed move tree. The tree is shared, so re-rooting after a move copies nothing.
class BackgammonAvailableActions {
public:
    struct FromTo {
        BackgammonPosition from;
        BackgammonPosition to;
        friend bool operator==(const FromTo&, const FromTo&) = default;
    };
    struct FromToHash {
        std::size_t operator()(const FromTo& v) const noexcept {
            const std::hash<BackgammonPosition> h;
            return h(v.from) * 31u ^ h(v.to);
        }
    };
    using MoveSequence = std::vector<BackgammonMoveAction>;
    // A board at the end of a move sequence and the sequences that end there, in walk order.
    struct FinalBoard {
        BackgammonBoardState board;
        std::vector<MoveSequence> sequences;
    };
    using PositionTable = std::unordered_map<BackgammonPosition, std::vector<BackgammonPosition>>;
    using MoveTable = std::unordered_map<FromTo, std::vector<MoveSequence>, FromToHash>;

    // Without a tree: nothing can be played.
    BackgammonAvailableActions();
    // From a tree root (the roll, or the child standing for the move just played); the root
    // itself takes part in no sequence.
    explicit BackgammonAvailableActions(std::shared_ptr<const BackgammonNode> node, bool skipRoot = true);
    explicit BackgammonAvailableActions(BackgammonNode node)
        : BackgammonAvailableActions(std::make_shared<const BackgammonNode>(std::move(node))) {}

    const BackgammonNode* node() const { return node_.get(); }
    // The number of move nodes in the tree; 0 when nothing is left to play.
    int count() const { return count_; }
    // The legal first moves, one per child of the root.
    const std::vector<BackgammonMoveAction>& moves() const { return moves_; }
    // The dice used by at least one move of the tree.
    const std::unordered_set<BackgammonDiceId>& allDice() const { return allDice_; }

    // The following tables are made as the actions are (each once, safely from any thread) and
    // shared by copies: the queries are look-ups.
    const std::vector<FinalBoard>& allFinalBoardStates() const;
    const PositionTable& possibleSingleMovePositions() const;
    const PositionTable& possibleMovePositions() const;
    const MoveTable& allMoves() const;

    // The move lists taking the piece at `from` to the place of `to` (its index ignored).
    std::vector<MoveSequence> moveSequencesFrom(const BackgammonPosition& from,
                                                const BackgammonPosition& to) const;

    // The actions left after a move between the two places: the first child of the root that
    // makes it becomes the root; without one, actions without a tree.
    BackgammonAvailableActions afterMove(const BackgammonNodePosition& from,
                                         const BackgammonNodePosition& to) const;

    friend bool operator==(const BackgammonAvailableActions& a, const BackgammonAvailableActions& b);

private:
    struct ChainTables;
    struct Tables;
    const ChainTables& chainTables() const;

    std::shared_ptr<const BackgammonNode> node_;
    int count_ = 0;
    std::vector<BackgammonMoveAction> moves_;
    std::unordered_set<BackgammonDiceId> allDice_;
    std::shared_ptr<Tables> tables_;
};

} // namespace backgammon
