/*
 * Builds the tree of plays for a roll, prunes it by the rules on using the dice, turns chosen
 * nodes into move actions and reads from the log how a game ended. Each tree node holds the board
 * after its move, so a path from the root is a sequence of moves with all its positions.
 * buildMoveTree leaves the tree unpruned; keepLongestSequences is a separate step on its result
 * and finishes with keepLargerDie. Colour sets the direction throughout: light moves towards index
 * 0, dark towards index 23.
 */
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

#include <algorithm>

namespace backgammon {

// Zero marks a slot as used or never filled, so a die that can still be played must have a nonzero
// value.
bool BackgammonRemainingDice::empty() const {
    return std::all_of(values.begin(), values.end(), [](std::int8_t v) { return v == 0; });
}

BackgammonRemainingDice BackgammonRemainingDice::without(BackgammonDiceId id) const {
    auto next = *this;
    next.values[static_cast<std::size_t>(id)] = 0;
    return next;
}

// Light's dice take slots 0 to 3 and dark's 4 to 7, matching the numeric dice ids used as indices.
// Light's 6-4 fills slots 0 and 1 with 6 and 4; dark's 3-3 fills slots 4 to 7 with 3, one for each
// of the four moves of a double.
BackgammonRemainingDice BackgammonRemainingDice::forRoll(BackgammonColor color, int dice1, int dice2) {
    BackgammonRemainingDice dice;
    const std::size_t base = color == BackgammonColor::light ? 0 : 4;
    dice.values[base] = static_cast<std::int8_t>(dice1);
    dice.values[base + 1] = static_cast<std::int8_t>(dice1 == dice2 ? dice1 : dice2);
    if (dice1 == dice2) {
        dice.values[base + 2] = static_cast<std::int8_t>(dice1);
        dice.values[base + 3] = static_cast<std::int8_t>(dice1);
    }
    return dice;
}

// The root stands for the roll itself and holds the board before any move; moves start with its
// children.
BackgammonNode BackgammonMoveCalculator::buildMoveTree(BackgammonColor color, int dice1, int dice2,
                                                       const BackgammonBoardState& board) {
    BackgammonNode root{BackgammonNodeMove::diceroll({dice1, dice2}), board, {}};
    expandNode(color, BackgammonRemainingDice::forRoll(color, dice1, dice2), root);
    return root;
}

// Tries each die still left on each owned point and recurses with that die used up. A branch ends
// when the dice run out or none of them can be played, so branches may differ in length. The depth
// is at most four, reached with a double.
void BackgammonMoveCalculator::expandNode(BackgammonColor color, const BackgammonRemainingDice& remaining,
                                          BackgammonNode& node) {
    if (remaining.empty()) {
        return;
    }
    const auto& board = node.boardState;
    const bool light = color == BackgammonColor::light;
    const int direction = light ? -1 : 1;
    const int pastHome = light ? -1 : 24;
    const auto owned = board.ownedPoints(color);
    const bool onBar = !board.bar(color).empty();
    const bool mayBearOff = !onBar && board.canBearOff(color);
    // The owned point farthest from home decides which bear-offs a larger die may make.
    const int farthest = owned.empty() ? -1 : (light ? rawValue(owned.back()) : rawValue(owned.front()));

    const auto addChild = [&](BackgammonNodePosition from, BackgammonNodePosition to, BackgammonDiceId die) {
        // The same step is added once per node. With a double all four dice give the same steps,
        // and without this test each level would repeat them for every die left.
        for (const auto& child : node.children) {
            if (child.move.from == from && child.move.to == to) {
                return;
            }
        }
        BackgammonNode child{BackgammonNodeMove::move(from, to, die), board, {}};
        auto& childBoard = child.boardState;
        const auto source = from.at(0);
        const auto& stack = childBoard.stackAt(source);
        // Takes the top piece of the stack. The stack cannot be empty, as addChild is called only
        // for owned points or for a bar with pieces on it.
        const auto piece = childBoard.removePiece(source.withIndex(stack.size() - 1));
        childBoard.placePiece(piece, to.at(0));
        // The child is expanded while still a local and only then moved into the vector, so growth
        // of the children cannot invalidate the node being worked on.
        expandNode(color, remaining.without(die), child);
        node.children.push_back(std::move(child));
    };

    for (const auto die : allDiceIds) {
        const int d = remaining.value(die);
        if (d == 0) {
            continue;
        }
        if (onBar) {
            // Entry counts from the far end of the board: with a 6, light enters at index 18 and
            // dark at index 5.
            const int entry = light ? 24 - d : d - 1;
            const auto target = static_cast<BackgammonBoardPosition>(entry);
            if (!board.isBlocked(target, color)) {
                addChild(BackgammonNodePosition::bar(color), BackgammonNodePosition::board(target), die);
            }
            // While a piece is on the bar, entering is the only move, so the owned points are
            // skipped even when this die is blocked.
            continue;
        }
        for (const auto point : owned) {
            const int i = rawValue(point);
            const int t = i + direction * d;
            if (t >= 0 && t <= 23) {
                const auto target = static_cast<BackgammonBoardPosition>(t);
                if (!board.isBlocked(target, color)) {
                    addChild(BackgammonNodePosition::board(point), BackgammonNodePosition::board(target),
                             die);
                }
            } else if (mayBearOff && (t == pastHome || farthest == i)) {
                addChild(BackgammonNodePosition::board(point), BackgammonNodePosition::nest(color), die);
            }
        }
    }
}

// Keeps the first moves that can lead to a play of full length. In a tree of height 2, a child of
// height 1 stays and one of height 0 goes, since it would waste a die that could be played.
BackgammonNode BackgammonMoveCalculator::keepLongestSequences(BackgammonNode tree) {
    const int h = tree.height();
    std::vector<BackgammonNode> kept;
    kept.reserve(tree.children.size());
    for (auto& child : tree.children) {
        if (child.height() >= h - 1) {
            kept.push_back(std::move(child));
        }
    }
    tree.children = std::move(kept);
    return keepLargerDie(std::move(tree));
}

// Applies when just one die can be played and either would do: the moves of the smaller are
// removed. It compares the pip distances of the first move found for each die, so distances of 6
// and 4 leave only the moves of the 6. If only one die has moves, or the distances are equal, the
// tree stays as it is.
BackgammonNode BackgammonMoveCalculator::keepLargerDie(BackgammonNode tree) {
    if (tree.children.empty() || tree.height() != 1 || !tree.children.front().move.isMove()) {
        return tree;
    }
    const auto color = colorOf(tree.children.front().move.withDie);
    const auto first = color == BackgammonColor::light ? BackgammonDiceId::light1 : BackgammonDiceId::dark1;
    const auto second = color == BackgammonColor::light ? BackgammonDiceId::light2 : BackgammonDiceId::dark2;
    const BackgammonNode* firstOfA = nullptr;
    const BackgammonNode* firstOfB = nullptr;
    for (const auto& child : tree.children) {
        if (child.move.withDie == first && !firstOfA)
            firstOfA = &child;
        if (child.move.withDie == second && !firstOfB)
            firstOfB = &child;
    }
    if (!firstOfA || !firstOfB) {
        return tree;
    }
    const int a = *firstOfA->move.pipDistance();
    const int b = *firstOfB->move.pipDistance();
    if (a == b) {
        return tree;
    }
    const auto smaller = a < b ? first : second;
    // Distances and choice are settled before this erase, because it invalidates the two child
    // pointers.
    std::erase_if(tree.children, [&](const BackgammonNode& child) { return child.move.withDie == smaller; });
    return tree;
}

// On the bar the position itself tells the colour; on the board the piece standing there does, so
// the board must be the one before the move. An empty source point is logged and yields none,
// which moveHits treats as no hit.
std::optional<BackgammonColor> BackgammonMoveCalculator::moverColor(const BackgammonBoardState& board,
                                                                    const BackgammonNodePosition& from,
                                                                    const char* caller) {
    if (from.kind == BackgammonNodePosition::Kind::bar) {
        return from.color();
    }
    if (from.kind == BackgammonNodePosition::Kind::nest) {
        return std::nullopt;
    }
    const auto color = board.point(from.point()).color();
    if (!color) {
        logGameMessage(std::string(caller) +
                       ": There are no pieces at the source position, so no capture can happen");
    }
    return color;
}

// Does not count the pieces on the target: any opposing colour there is a hit, so the move must
// already be known to be legal. An empty target has no colour and is no hit.
bool BackgammonMoveCalculator::moveHits(const BackgammonBoardState& board,
                                        std::optional<BackgammonColor> mover,
                                        const BackgammonNodePosition& from,
                                        const BackgammonNodePosition& to) {
    if (!mover || from.kind == BackgammonNodePosition::Kind::nest ||
        to.kind != BackgammonNodePosition::Kind::board) {
        return false;
    }
    const auto target = board.point(to.point()).color();
    return target && *target != *mover;
}

// Expects the board as it was before the node's move and replaces it with the node's board at the
// end, so a path is converted by calling this from parent to child with the same board variable.
BackgammonMoveAction BackgammonMoveCalculator::nodeMoveToAction(const BackgammonNode& node,
                                                                std::optional<std::int64_t> fromOrderOverride,
                                                                BackgammonBoardState& board,
                                                                BackgammonDiceId usingDie) {
    if (!node.move.isMove()) {
        fatalError("a dice roll cannot be turned into a move action");
    }
    const auto& move = node.move;
    const int sourceCount = board.stackAt(move.from.at(0)).size();
    // The top piece moves unless the caller names another index: a stack of 3 gives index 2.
    const std::int64_t sourceIndex =
        fromOrderOverride ? *fromOrderOverride : (sourceCount < 2 ? 0 : sourceCount - 1);
    const std::int64_t targetCount = board.stackAt(move.to.at(0)).size();
    const bool hits = moveHits(board, moverColor(board, move.from, "nodeMoveToAction"), move.from, move.to);
    const auto from = move.from.at(sourceIndex);
    // A hit lands in the slot of the piece it hits, so one opposing piece gives index 0. Otherwise
    // the piece goes on top: two pieces already there give index 2.
    const auto to = move.to.at(hits ? targetCount - 1 : targetCount);
    board = node.boardState;
    return hits ? BackgammonMoveAction::moveAndCapture(from, to, usingDie)
                : BackgammonMoveAction::move(from, to, usingDie);
}

// Looks only at the last action. A rejected double forfeits for the side that refused it, the
// opponent of the requester. Otherwise a result is read from the board only after a pass, so a
// full nest alone does not end the game.
BackgammonEndingReason
BackgammonMoveCalculator::getEndingReason(const BackgammonBoardState& board,
                                          const std::vector<BackgammonAction>& actions) {
    if (actions.empty()) {
        logGameMessage("No moves in list so there cant be an ending reason");
        return BackgammonEndingReason::none;
    }
    const auto& last = actions.back();
    if (last.kind == BackgammonAction::Kind::doublingRejected) {
        return last.requester == BackgammonColor::dark ? BackgammonEndingReason::lightForfeitedByCube
                                                       : BackgammonEndingReason::darkForfeitedByCube;
    }
    if (last.kind != BackgammonAction::Kind::pass) {
        return BackgammonEndingReason::none;
    }
    // The order matters: a board that meets a gammon test also meets the single-game test of the
    // same colour, so the narrower results have to be checked first.
    if (board.isLightBackgammon())
        return BackgammonEndingReason::lightBackgammon;
    if (board.isDarkBackgammon())
        return BackgammonEndingReason::darkBackgammon;
    if (board.isLightNestFull() && board.darkNest().empty())
        return BackgammonEndingReason::lightGammon;
    if (board.isDarkNestFull() && board.lightNest().empty())
        return BackgammonEndingReason::darkGammon;
    if (board.isLightNestFull())
        return BackgammonEndingReason::lightSingleGame;
    if (board.isDarkNestFull())
        return BackgammonEndingReason::darkSingleGame;
    return BackgammonEndingReason::none;
}

} // namespace backgammon
