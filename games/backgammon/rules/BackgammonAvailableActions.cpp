/*
 * Turns a shared tree of legal moves into look-up tables for the pieces, places and final boards
 * of a roll. The constructor checks the root's children, lists them as first moves and then fills
 * every table, so later queries only read. allFinalBoardStates() follows whole paths through the
 * tree, while chainTables() follows one piece at a time and feeds the position and move queries.
 * Copies share both the tree and the tables; afterMove() instead builds a new object, with its own
 * tables, around a child of the root.
 */
#include "games/backgammon/rules/BackgammonAvailableActions.hpp"

#include "games/backgammon/rules/BackgammonComputedOnce.hpp"
#include "games/backgammon/rules/BackgammonLog.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"

namespace backgammon {

// All three are filled in one pass of chainTables(). singleMovePositions gets one entry per chain,
// not per distinct target: a first move with one continuation makes two chains and so lists the
// same target twice.
struct BackgammonAvailableActions::ChainTables {
    PositionTable singleMovePositions;
    PositionTable movePositions;
    MoveTable allMoves;
};

struct BackgammonAvailableActions::Tables {
    BackgammonComputedOnce<std::vector<FinalBoard>> finalBoards;
    BackgammonComputedOnce<ChainTables> chains;
};

namespace {

using Link = BackgammonNode::BackgammonNodeChainLink;
using Chain = std::vector<const BackgammonNode*>;

// Every chain of one piece: a first move and each continuation by the same piece, each
// prefix a chain of its own. Children are walked from the last to the first.
void extendChains(const BackgammonNode& node, const Chain& chain, std::vector<Chain>& out) {
    // A child that starts elsewhere than the last link ended is skipped with its whole subtree: 24
    // to 20 followed by 13 to 10 ends the chain at 20, whatever comes after.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (child->move.from == chain.back()->move.to) {
            auto longer = chain;
            longer.push_back(&*child);
            out.push_back(longer);
            extendChains(*child, longer, out);
        }
    }
}

} // namespace

BackgammonAvailableActions::BackgammonAvailableActions() : tables_(std::make_shared<Tables>()) {}

BackgammonAvailableActions::BackgammonAvailableActions(std::shared_ptr<const BackgammonNode> node,
                                                       bool skipRoot)
    : node_(std::move(node)), tables_(std::make_shared<Tables>()) {
    // Without a tree the object equals a default one: count 0, no moves, and queries that answer
    // with empty tables.
    if (!node_) {
        return;
    }
    if (!skipRoot) {
        // Every caller plays from a root that stands for what has already happened.
        fatalError("available actions are always built with the root left out");
    }
    count_ = node_->descendantCount();
    moves_.reserve(node_->children.size());
    for (const auto& child : node_->children) {
        if (!child.move.isMove()) {
            fatalError("a dice roll cannot be a child in the move tree");
        }
        auto board = node_->boardState;
        moves_.push_back(
            BackgammonMoveCalculator::nodeMoveToAction(child, std::nullopt, board, child.move.withDie));
    }
    for (const auto die : node_->usedDice(true)) {
        allDice_.insert(die);
    }
    // The tables are made here, once for the tree; copies share them.
    allFinalBoardStates();
    // These three read the same ChainTables, so the first call does the work for all of them.
    possibleSingleMovePositions();
    possibleMovePositions();
    allMoves();
}

// The returned reference points into tables_ and lives as long as any copy that shares them.
const std::vector<BackgammonAvailableActions::FinalBoard>&
BackgammonAvailableActions::allFinalBoardStates() const {
    return tables_->finalBoards.get([&] {
        std::vector<FinalBoard> finalBoards;
        if (!node_) {
            return finalBoards;
        }
        for (const auto& final : node_->finalBoardStates(true)) {
            FinalBoard entry{final.board, {}};
            entry.sequences.reserve(final.paths.size());
            for (const auto& path : final.paths) {
                // One board copy is handed through the steps of a path in order, and the next path
                // starts over from the root's board.
                auto board = node_->boardState;
                MoveSequence sequence;
                sequence.reserve(path.size());
                for (const auto* step : path) {
                    sequence.push_back(BackgammonMoveCalculator::nodeMoveToAction(*step, std::nullopt, board,
                                                                                  step->move.withDie));
                }
                entry.sequences.push_back(std::move(sequence));
            }
            finalBoards.push_back(std::move(entry));
        }
        return finalBoards;
    });
}

const BackgammonAvailableActions::ChainTables& BackgammonAvailableActions::chainTables() const {
    return tables_->chains.get([&] {
        ChainTables tables;
        if (!node_) {
            return tables;
        }
        const auto& root = *node_;
        const auto& rootBoard = root.boardState;
        // Chains grouped by the place their piece starts from, in the order first met.
        std::vector<std::pair<BackgammonNodePosition, std::vector<Chain>>> starts;
        for (auto child = root.children.rbegin(); child != root.children.rend(); ++child) {
            const auto from = child->move.from;
            auto it =
                std::find_if(starts.begin(), starts.end(), [&](const auto& s) { return s.first == from; });
            if (it == starts.end()) {
                starts.push_back({from, {}});
                it = std::prev(starts.end());
            }
            Chain chain{&*child};
            it->second.push_back(chain);
            extendChains(*child, chain, it->second);
        }
        for (const auto& [place, chains] : starts) {
            const int pieces = rootBoard.stackAt(place.at(0)).size();
            const auto mover =
                BackgammonMoveCalculator::moverColor(rootBoard, place, "BackgammonAvailableActions.init");
            // The tree names places, not pieces, so each piece of the starting stack gets all the
            // chains: three pieces on a point give every chain three times, from indices 0, 1 and
            // 2.
            for (int i = 0; i < pieces; ++i) {
                const auto piece = place.at(i);
                std::vector<BackgammonPosition> singles;
                for (const auto& chain : chains) {
                    if (chain.empty()) {
                        fatalError("a chain of moves without links");
                    }
                    const BackgammonBoardState* board = &rootBoard;
                    auto source = piece;
                    MoveSequence actions;
                    BackgammonPosition reached;
                    for (std::size_t k = 0; k < chain.size(); ++k) {
                        const auto& move = chain[k]->move;
                        const std::int64_t count = board->stackAt(move.to.at(0)).size();
                        const bool hits = BackgammonMoveCalculator::moveHits(
                            *board, mover, BackgammonNodePosition::of(source), move.to);
                        // A hit piece leaves its place: landing on one opposing piece gives index
                        // 0, landing on two own pieces gives index 2.
                        const auto target = move.to.at(hits ? count - 1 : count);
                        actions.push_back(
                            hits ? BackgammonMoveAction::moveAndCapture(source, target, move.withDie)
                                 : BackgammonMoveAction::move(source, target, move.withDie));
                        if (k == 0) {
                            singles.push_back(target);
                        }
                        // Uses the size before the hit, unlike target, because moveSequencesFrom()
                        // builds its key from the stack size on the root's board. Hitting a lone
                        // piece gives target index 0 but key index 1.
                        reached = move.to.at(count);
                        source = target;
                        // The next step must see the board this one left, or its count and hit
                        // test would be wrong.
                        board = &chain[k]->boardState;
                    }
                    // Chains with the same ends share a key: a 2 then a 1, and a 1 then a 2,
                    // become two sequences in one entry when the tree holds both.
                    tables.allMoves[FromTo{piece, reached}].push_back(std::move(actions));
                    tables.movePositions[piece].push_back(reached);
                }
                tables.singleMovePositions[piece] = std::move(singles);
            }
        }
        return tables;
    });
}

const BackgammonAvailableActions::PositionTable&
BackgammonAvailableActions::possibleSingleMovePositions() const {
    return chainTables().singleMovePositions;
}

const BackgammonAvailableActions::PositionTable& BackgammonAvailableActions::possibleMovePositions() const {
    return chainTables().movePositions;
}

const BackgammonAvailableActions::MoveTable& BackgammonAvailableActions::allMoves() const {
    return chainTables().allMoves;
}

std::vector<BackgammonAvailableActions::MoveSequence>
BackgammonAvailableActions::moveSequencesFrom(const BackgammonPosition& from,
                                              const BackgammonPosition& to) const {
    if (!node_) {
        return {};
    }
    // The piece's own earlier steps don't touch the last place, so the root's stack size there
    // matches the index stored by chainTables().
    const auto k = node_->boardState.stackAt(to).size();
    const auto& table = allMoves();
    const auto it = table.find(FromTo{from, to.withIndex(k)});
    return it == table.end() ? std::vector<MoveSequence>{} : it->second;
}

BackgammonAvailableActions BackgammonAvailableActions::afterMove(const BackgammonNodePosition& from,
                                                                 const BackgammonNodePosition& to) const {
    if (node_) {
        // Only the places are compared, so of two children that differ just in their die the
        // earlier one is taken.
        for (const auto& child : node_->children) {
            if (child.move.from == from && child.move.to == to) {
                // Shares the tree: the child stays alive as long as its root does.
                return BackgammonAvailableActions(std::shared_ptr<const BackgammonNode>(node_, &child));
            }
        }
    }
    return {};
}

bool operator==(const BackgammonAvailableActions& a, const BackgammonAvailableActions& b) {
    // Every other field is computed from the tree.
    if (!a.node_ || !b.node_) {
        return !a.node_ && !b.node_;
    }
    return a.node_ == b.node_ || *a.node_ == *b.node_;
}

} // namespace backgammon
