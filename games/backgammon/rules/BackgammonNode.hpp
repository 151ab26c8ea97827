#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "games/backgammon/rules/BackgammonDice.hpp"
#include "games/backgammon/rules/BackgammonHash.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backgammon {

// A place without a stack index.
struct BackgammonNodePosition {
    enum class Kind : std::uint8_t { board, bar, nest };
    Kind kind = Kind::board;
    std::uint8_t place = 0; // the point's raw value, or the colour of a bar or nest

    static BackgammonNodePosition board(BackgammonBoardPosition p) {
        return {Kind::board, static_cast<std::uint8_t>(p)};
    }
    static BackgammonNodePosition bar(BackgammonColor c) { return {Kind::bar, static_cast<std::uint8_t>(c)}; }
    static BackgammonNodePosition nest(BackgammonColor c) {
        return {Kind::nest, static_cast<std::uint8_t>(c)};
    }
    // The place of a piece position.
    static BackgammonNodePosition of(const BackgammonPosition& position);

    BackgammonBoardPosition point() const { return static_cast<BackgammonBoardPosition>(place); }
    BackgammonColor color() const { return static_cast<BackgammonColor>(place); }
    // This place with a stack index.
    BackgammonPosition at(std::int64_t index) const;
    // On the 0..25 scale of BackgammonPosition::pointNumber.
    int pointNumber() const { return at(0).pointNumber(); }
    // "0" for point1 ... "23", "bar" or "nest".
    std::string debugDescription() const;

    friend bool operator==(const BackgammonNodePosition&, const BackgammonNodePosition&) = default;
};

// What a tree node stands for: the roll (root) or one single-piece move.
struct BackgammonNodeMove {
    enum class Kind : std::uint8_t { move, diceroll };
    Kind kind = Kind::diceroll;
    BackgammonNodePosition from;
    BackgammonNodePosition to;
    BackgammonDiceId withDie = BackgammonDiceId::light1;
    BackgammonDiceRoll roll;

    static BackgammonNodeMove move(BackgammonNodePosition from, BackgammonNodePosition to,
                                   BackgammonDiceId die) {
        return {Kind::move, from, to, die, {}};
    }
    static BackgammonNodeMove diceroll(BackgammonDiceRoll roll) { return {Kind::diceroll, {}, {}, {}, roll}; }
    bool isMove() const { return kind == Kind::move; }
    // Pips between the two ends; none for a roll.
    std::optional<int> pipDistance() const;
    std::string debugDescription() const;

    friend bool operator==(const BackgammonNodeMove& a, const BackgammonNodeMove& b) {
        if (a.kind != b.kind)
            return false;
        if (a.kind == Kind::diceroll)
            return a.roll == b.roll;
        return a.from == b.from && a.to == b.to && a.withDie == b.withDie;
    }
};

// One node of the move tree: the root holds the roll and the board before any move; every
// other node one move and the board after it. Paths from the root are move sequences.
struct BackgammonNode {
    struct BackgammonNodeChainStart {
        BackgammonNodePosition position;
        BackgammonBoardState boardState;
        friend bool operator==(const BackgammonNodeChainStart&, const BackgammonNodeChainStart&) = default;
    };
    struct BackgammonNodeChainLink {
        BackgammonNodePosition position;
        BackgammonBoardState boardState;
        BackgammonDiceId die = BackgammonDiceId::light1;
        friend bool operator==(const BackgammonNodeChainLink&, const BackgammonNodeChainLink&) = default;
    };
    using Chain = std::vector<const BackgammonNode*>;

    BackgammonNodeMove move;
    BackgammonBoardState boardState;
    std::vector<BackgammonNode> children;

    int height() const;
    int nodeCount() const;
    int descendantCount() const;
    std::string debugDescription() const;

    // For every leaf board, in the order the walk first reaches it, the node paths (first move
    // to leaf) that end there. The walk visits the last child first.
    struct FinalBoard {
        BackgammonBoardState board;
        std::vector<Chain> paths;
    };
    std::vector<FinalBoard> finalBoardStates(bool skipRoot) const;
    // The die ids of all move nodes below this one (the root left out), repeats included.
    std::vector<BackgammonDiceId> usedDice(bool skipRoot) const;

    friend bool operator==(const BackgammonNode&, const BackgammonNode&) = default;
};

} // namespace backgammon

// The hashes follow the equalities: a place its case and point or colour; a move its case
// number and then every value it compares; a node its move, its board and its children in order.

template <> struct std::hash<backgammon::BackgammonNodePosition> {
    std::size_t operator()(const backgammon::BackgammonNodePosition& p) const noexcept {
        return backgammon::mixHash(static_cast<std::size_t>(p.kind), p.place);
    }
};

template <> struct std::hash<backgammon::BackgammonNodeMove> {
    std::size_t operator()(const backgammon::BackgammonNodeMove& m) const noexcept {
        using backgammon::mixHash;
        std::size_t h = static_cast<std::size_t>(m.kind);
        if (m.kind == backgammon::BackgammonNodeMove::Kind::diceroll)
            return mixHash(h, std::hash<backgammon::BackgammonDiceRoll>{}(m.roll));
        h = mixHash(h, std::hash<backgammon::BackgammonNodePosition>{}(m.from));
        h = mixHash(h, std::hash<backgammon::BackgammonNodePosition>{}(m.to));
        return mixHash(h, static_cast<std::size_t>(m.withDie));
    }
};

template <> struct std::hash<backgammon::BackgammonNode> {
    std::size_t operator()(const backgammon::BackgammonNode& node) const noexcept {
        using backgammon::mixHash;
        std::size_t h = std::hash<backgammon::BackgammonNodeMove>{}(node.move);
        h = mixHash(h, node.boardState.hashValue());
        for (const auto& child : node.children)
            h = mixHash(h, (*this)(child));
        return h;
    }
};

template <> struct std::hash<backgammon::BackgammonNode::BackgammonNodeChainStart> {
    std::size_t operator()(const backgammon::BackgammonNode::BackgammonNodeChainStart& start) const noexcept {
        return backgammon::mixHash(std::hash<backgammon::BackgammonNodePosition>{}(start.position),
                                   start.boardState.hashValue());
    }
};

template <> struct std::hash<backgammon::BackgammonNode::BackgammonNodeChainLink> {
    std::size_t operator()(const backgammon::BackgammonNode::BackgammonNodeChainLink& link) const noexcept {
        using backgammon::mixHash;
        std::size_t h = std::hash<backgammon::BackgammonNodePosition>{}(link.position);
        h = mixHash(h, link.boardState.hashValue());
        return mixHash(h, static_cast<std::size_t>(link.die));
    }
};
