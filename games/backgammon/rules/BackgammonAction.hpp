#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"
#include "games/backgammon/rules/BackgammonDice.hpp"
#include "games/backgammon/rules/BackgammonPosition.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace backgammon {

// One checker move; `moveAndCapture` also sends the lone opposing checker on `to` to its bar.
struct BackgammonMoveAction {
    enum class Kind : std::uint8_t { move, moveAndCapture };
    Kind kind = Kind::move;
    BackgammonPosition from;
    BackgammonPosition to;
    BackgammonDiceId withDie = BackgammonDiceId::light1;

    static BackgammonMoveAction move(BackgammonPosition from, BackgammonPosition to, BackgammonDiceId die) {
        return {Kind::move, from, to, die};
    }
    static BackgammonMoveAction moveAndCapture(BackgammonPosition from, BackgammonPosition to,
                                               BackgammonDiceId die) {
        return {Kind::moveAndCapture, from, to, die};
    }
    bool isCapture() const { return kind == Kind::moveAndCapture; }

    // ".move(from: ..., to: ..., withDie: .light1)"
    std::string description() const;

    friend bool operator==(const BackgammonMoveAction&, const BackgammonMoveAction&) = default;
};

// One entry of the action log, the match's saved and networked record.
struct BackgammonAction {
    enum class Kind : std::uint8_t {
        move,
        diceroll,
        undo,
        pass,
        doublingRequested,
        doublingAccepted,
        doublingRejected
    };
    Kind kind = Kind::pass;
    BackgammonMoveAction moveAction;                    // move
    BackgammonDiceRoll roll;                            // diceroll
    BackgammonColor requester = BackgammonColor::light; // the three doubling entries

    static BackgammonAction move(const BackgammonMoveAction& m) { return {Kind::move, m, {}, {}}; }
    static BackgammonAction diceroll(BackgammonDiceRoll r) { return {Kind::diceroll, {}, r, {}}; }
    static BackgammonAction undo() { return {Kind::undo, {}, {}, {}}; }
    static BackgammonAction pass() { return {Kind::pass, {}, {}, {}}; }
    static BackgammonAction doublingRequested(BackgammonColor c) {
        return {Kind::doublingRequested, {}, {}, c};
    }
    static BackgammonAction doublingAccepted(BackgammonColor c) {
        return {Kind::doublingAccepted, {}, {}, c};
    }
    static BackgammonAction doublingRejected(BackgammonColor c) {
        return {Kind::doublingRejected, {}, {}, c};
    }

    std::string debugDescription() const;
    std::string description() const;

    friend bool operator==(const BackgammonAction& a, const BackgammonAction& b) {
        if (a.kind != b.kind) {
            return false;
        }
        switch (a.kind) {
        case Kind::move:
            return a.moveAction == b.moveAction;
        case Kind::diceroll:
            return a.roll == b.roll;
        case Kind::undo:
        case Kind::pass:
            return true;
        default:
            return a.requester == b.requester;
        }
    }
};

// The action log's wire form, binding for saved games and every device of a match.
// {"move": {"from": P, "to": P, "withDie": D}}; `from` must be a point or a bar and `to` a point
// or a nest (whether the move is legal is the replay's question).
void encodeCoded(host::Encoder& encoder, const BackgammonMoveAction& action);
void decodeCoded(const host::Decoder& decoder, BackgammonMoveAction& action);
// {"diceroll": {"roll": {...}}}, {"undo": {}}, {"doublingRequested": {"requester": 0}}, ...
void encodeCoded(host::Encoder& encoder, const BackgammonAction& action);
void decodeCoded(const host::Decoder& decoder, BackgammonAction& action);

} // namespace backgammon

// A move hashes its case, its ends and its die; a log entry its case number and then the
// values of that case, as equality compares them.
template <> struct std::hash<backgammon::BackgammonMoveAction> {
    std::size_t operator()(const backgammon::BackgammonMoveAction& move) const noexcept {
        using backgammon::mixHash;
        std::size_t h = mixHash(static_cast<std::size_t>(move.kind),
                                std::hash<backgammon::BackgammonPosition>{}(move.from));
        h = mixHash(h, std::hash<backgammon::BackgammonPosition>{}(move.to));
        return mixHash(h, static_cast<std::size_t>(move.withDie));
    }
};

template <> struct std::hash<backgammon::BackgammonAction> {
    std::size_t operator()(const backgammon::BackgammonAction& action) const noexcept {
        using Kind = backgammon::BackgammonAction::Kind;
        const auto kind = static_cast<std::size_t>(action.kind);
        switch (action.kind) {
        case Kind::move:
            return backgammon::mixHash(kind,
                                       std::hash<backgammon::BackgammonMoveAction>{}(action.moveAction));
        case Kind::diceroll:
            return backgammon::mixHash(kind, std::hash<backgammon::BackgammonDiceRoll>{}(action.roll));
        case Kind::undo:
        case Kind::pass:
            return kind;
        default:
            return backgammon::mixHash(kind, static_cast<std::size_t>(action.requester));
        }
    }
};
