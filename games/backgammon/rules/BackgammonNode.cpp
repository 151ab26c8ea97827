/*
 * Implements place conversion, tree measures, text output and leaf collection for the move tree.
 * Places gain a stack index only when turned back into full positions, so pip arithmetic can reuse
 * the position scale. The tree functions recurse through children and leave the nodes unchanged.
 * Leaf collection shares one path and one board index across the whole walk, and the chains it
 * returns point into the tree itself.
 */
#include "games/backgammon/rules/BackgammonNode.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

#include <algorithm>
#include <unordered_map>

namespace backgammon {

BackgammonNodePosition BackgammonNodePosition::of(const BackgammonPosition& position) {
    // The cast relies on both Kind enums listing board, bar and nest in the same order; reordering
    // one alone would change places silently.
    return {static_cast<Kind>(position.kind()), position.placeByte()};
}

BackgammonPosition BackgammonNodePosition::at(std::int64_t index) const {
    switch (kind) {
    case Kind::board:
        return BackgammonPosition::board(point(), index);
    case Kind::bar:
        return BackgammonPosition::bar({color()}, index);
    case Kind::nest:
        return BackgammonPosition::nest({color()}, index);
    }
    return {};
}

std::string BackgammonNodePosition::debugDescription() const {
    switch (kind) {
    case Kind::board:
        return std::to_string(place);
    case Kind::bar:
        return "bar";
    case Kind::nest:
        return "nest";
    }
    return {};
}

std::optional<int> BackgammonNodeMove::pipDistance() const {
    if (kind != Kind::move) {
        return std::nullopt;
    }
    // Bar and nest count as 0 or 25, so light entering from the bar on point20 gives 25 - 20 = 5.
    // Bearing off from point3 gives 3, whichever die was used.
    return std::abs(from.pointNumber() - to.pointNumber());
}

std::string BackgammonNodeMove::debugDescription() const {
    if (kind == Kind::diceroll) {
        return "Roll: " + roll.debugDescription();
    }
    return "Move: " + from.debugDescription() + "-" + to.debugDescription();
}

int BackgammonNode::height() const {
    // Starting at -1 makes a leaf 0 high; a root with one level of moves is 1.
    int best = -1;
    for (const auto& child : children) {
        best = std::max(best, child.height());
    }
    return best + 1;
}

int BackgammonNode::nodeCount() const {
    return 1 + descendantCount();
}

int BackgammonNode::descendantCount() const {
    int count = 0;
    for (const auto& child : children) {
        count += child.nodeCount();
    }
    return count;
}

std::string BackgammonNode::debugDescription() const {
    auto text = move.debugDescription();
    if (children.empty()) {
        return text;
    }
    text += " {\n";
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto child = children[i].debugDescription();
        std::size_t start = 0;
        // Each line of the child's text is indented separately, so deeper levels gain three more
        // spaces at every ancestor.
        while (true) {
            const auto end = child.find('\n', start);
            text += "   " + child.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (end == std::string::npos)
                break;
            text += "\n";
            start = end + 1;
        }
        text += "\n";
    }
    return text + "}";
}

namespace {
void collectLeaves(const BackgammonNode& node, BackgammonNode::Chain& path,
                   std::vector<BackgammonNode::FinalBoard>& out,
                   std::unordered_map<BackgammonBoardState, std::size_t>& index) {
    if (!node.move.isMove()) {
        fatalError("a dice roll cannot stand inside a move sequence");
    }
    path.push_back(&node);
    if (node.children.empty()) {
        // Move orders that end on equal boards share one entry: the first arrival stores the next
        // free slot of out, later ones only add their path.
        const auto [it, inserted] = index.try_emplace(node.boardState, out.size());
        if (inserted) {
            out.push_back({node.boardState, {}});
        }
        out[it->second].paths.push_back(path);
    } else {
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            collectLeaves(*child, path, out, index);
        }
    }
    // Undo the push so that siblings start from the same prefix; stored paths are copies and keep
    // theirs.
    path.pop_back();
}

void collectDice(const BackgammonNode& node, std::vector<BackgammonDiceId>& out) {
    for (const auto& child : node.children) {
        out.push_back(child.move.withDie);
        collectDice(child, out);
    }
}
} // namespace

// The chains hold raw node pointers, so the tree must outlive the result and its child vectors
// must not change. Pass skipRoot as true for a roll root, which otherwise ends in fatalError; a
// childless root then gives an empty result.
std::vector<BackgammonNode::FinalBoard> BackgammonNode::finalBoardStates(bool skipRoot) const {
    std::vector<FinalBoard> out;
    std::unordered_map<BackgammonBoardState, std::size_t> index;
    Chain path;
    if (skipRoot) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            collectLeaves(*child, path, out, index);
        }
    } else {
        collectLeaves(*this, path, out, index);
    }
    return out;
}

std::vector<BackgammonDiceId> BackgammonNode::usedDice(bool skipRoot) const {
    std::vector<BackgammonDiceId> out;
    // A roll has no die of its own, so for a roll root both values of skipRoot give the same list.
    if (!skipRoot && move.isMove()) {
        out.push_back(move.withDie);
    }
    collectDice(*this, out);
    return out;
}

} // namespace backgammon
