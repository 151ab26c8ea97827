/*
 * Turns a logged action into text in two forms: a short one for reading and a longer one that
 * spells out the case with its values. Both switch on `kind` and read just the field that belongs
 * to that case, since the factories leave the others at their defaults.
 */
#include "games/backgammon/rules/BackgammonAction.hpp"

namespace backgammon {

std::string BackgammonMoveAction::description() const {
    return std::string(kind == Kind::move ? ".move(from: " : ".moveAndCapture(from: ") + from.description() +
           ", to: " + to.description() + ", withDie: ." + std::string(caseName(withDie)) + ")";
}

// The short move text leaves out the die and the capture, so a hit and a plain move between the
// same places read alike.
std::string BackgammonAction::debugDescription() const {
    switch (kind) {
    case Kind::move:
        return "Move: " + moveAction.from.debugDescription() + "-" + moveAction.to.debugDescription();
    case Kind::diceroll:
        return "Roll: " + roll.debugDescription();
    case Kind::undo:
        return "Undo";
    case Kind::pass:
        return "Pass";
    case Kind::doublingRequested:
        return "Doubling requested, requester: " + std::string(caseName(requester));
    case Kind::doublingAccepted:
        return "Doubling Accepted, requester: " + std::string(caseName(requester));
    case Kind::doublingRejected:
        return "Doubling Rejected, requester: " + std::string(caseName(requester));
    }
    // Reached only when `kind` holds a value outside the enumerators; the text is then empty.
    return {};
}

std::string BackgammonAction::description() const {
    switch (kind) {
    case Kind::move:
        // The nested text brings its own case and leading dot, so a capture reads
        // "BackgammonAction.move(.moveAndCapture(from: ..., to: ..., withDie: .light1))".
        return "BackgammonAction.move(" + moveAction.description() + ")";
    case Kind::diceroll:
        return "BackgammonAction.diceroll(roll: " + roll.description() + ")";
    case Kind::undo:
        return "BackgammonAction.undo";
    case Kind::pass:
        return "BackgammonAction.pass";
    case Kind::doublingRequested:
        return "BackgammonAction.doublingRequested(requester: ." + std::string(caseName(requester)) + ")";
    case Kind::doublingAccepted:
        return "BackgammonAction.doublingAccepted(requester: ." + std::string(caseName(requester)) + ")";
    case Kind::doublingRejected:
        return "BackgammonAction.doublingRejected(requester: ." + std::string(caseName(requester)) + ")";
    }
    return {};
}

} // namespace backgammon
