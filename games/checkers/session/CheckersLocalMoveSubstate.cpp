#include "games/checkers/session/CheckersLocalMoveSubstate.hpp"

#include "games/checkers/session/CheckersHints.hpp"

#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace checkers {

namespace {

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::checkers);
}

void addOnce(std::vector<CheckersPosition>& squares, const CheckersPosition& square) {
    if (std::find(squares.begin(), squares.end(), square) == squares.end())
        squares.push_back(square);
}

} // namespace

CheckersPieceInputListener::CheckersPieceInputListener(std::shared_ptr<CheckersTable> table,
                                                       CheckersNetworkSender<Checkers> networkSender,
                                                       CheckersHintboxes hintboxes,
                                                       platform::GamePlayerSlots<Checkers> playerSlots,
                                                       CheckersGameState state)
    : table_(std::move(table)), networkSender_(std::move(networkSender)), hintboxes_(std::move(hintboxes)),
      playerSlots_(std::move(playerSlots)), state_(std::move(state)),
      possibleMoves_(state_.possiblePieceMoves()) {}

void CheckersPieceInputListener::start() {
    table_->setSquareListener(weak_from_this());
    isStarted_ = true;
    showChoosePieceHints();
    showHighlights();
}

void CheckersPieceInputListener::stop() {
    // A piece still held is let go where it is now, which may send a move of this state; the
    // match refuses it if it is no longer legal.
    if (pickedUp_)
        table_->cancelCarry();
    pickedUp_.reset();
    if (selected_) {
        log("dropped selection");
        selected_.reset();
    }
    table_->showHighlights({});
    // The table keeps its weak hold on this listener, which takes nothing from now on: a substate
    // made since may have given the table its own listener already.
    isStarted_ = false;
}

std::vector<CheckersPosition> CheckersPieceInputListener::movablePiecePositions() const {
    std::vector<CheckersPosition> squares;
    if (pickedUp_ || selected_)
        return squares;
    for (const CheckersPieceMove& move : possibleMoves_)
        addOnce(squares, move.from);
    return squares;
}

std::vector<CheckersPosition> CheckersPieceInputListener::targetPositions() const {
    std::vector<CheckersPosition> squares;
    const auto& held = pickedUp_ ? pickedUp_ : selected_;
    if (!held)
        return squares;
    for (const CheckersPieceMove& move : possibleMoves_) {
        if (move.from == *held)
            squares.push_back(move.to);
    }
    return squares;
}

bool CheckersPieceInputListener::hasMoveFrom(const CheckersPosition& square) const {
    return std::any_of(possibleMoves_.begin(), possibleMoves_.end(),
                       [&](const CheckersPieceMove& move) { return move.from == square; });
}

bool CheckersPieceInputListener::acceptsSquare(const CheckersPosition& square) const {
    if (!takesInput())
        return false;
    if (hasMoveFrom(square))
        return true;
    const auto targets = selected_ ? targetPositions() : std::vector<CheckersPosition>{};
    return std::find(targets.begin(), targets.end(), square) != targets.end();
}

void CheckersPieceInputListener::squarePressed(const CheckersPosition& square) {
    if (!takesInput())
        return;
    if (selected_ && state_.legalMove(selected_->x, selected_->y, square.x, square.y)) {
        sendMove(*selected_, square);
        return;
    }
    if (hasMoveFrom(square)) {
        // A tap on the selected piece puts it down again; on another piece selects that one.
        if (selected_ == square) {
            log("dropped selection");
            selected_.reset();
        } else {
            log("selected");
            selected_ = square;
        }
        showHints();
        showHighlights();
        return;
    }
    table_->warnAt(square);
}

bool CheckersPieceInputListener::acceptsPickup(const CheckersPosition& square) const {
    return takesInput() && hasMoveFrom(square);
}

void CheckersPieceInputListener::piecePickedUp(const CheckersPosition& square) {
    if (!acceptsPickup(square))
        return;
    // A new drag ends the selection first.
    selected_.reset();
    pickedUp_ = square;
    showChooseTargetHints();
    showHighlights();
}

bool CheckersPieceInputListener::pieceDropped(const CheckersPosition& from,
                                              const std::optional<CheckersPosition>& to) {
    log("droped pickup");
    const bool wasCarried = pickedUp_ == from;
    pickedUp_.reset();
    if (!takesInput() || !wasCarried || !to) {
        // Off the board: no move, the piece goes home.
        showHighlights();
        return false;
    }
    // The piece stays where it was let go when some piece may move there; it goes home otherwise.
    const bool stays = std::any_of(possibleMoves_.begin(), possibleMoves_.end(),
                                   [&](const CheckersPieceMove& move) { return move.to == *to; });
    // The move is sent whatever the square: the match refuses one that is not legal.
    sendMove(from, *to);
    if (!moveSent_) {
        showChoosePieceHints();
        showHighlights();
    }
    return stays;
}

void CheckersPieceInputListener::sendMove(const CheckersPosition& from, const CheckersPosition& to) {
    // Until the execution of a legal move comes back, the squares stay dark.
    if (state_.legalMove(from.x, from.y, to.x, to.y)) {
        moveSent_ = true;
        table_->showHighlights({});
    }
    networkSender_.move(from.x, from.y, to.x, to.y);
}

void CheckersPieceInputListener::showChoosePieceHints() {
    showHints();
}

void CheckersPieceInputListener::showChooseTargetHints() {
    showHints();
}

void CheckersPieceInputListener::showHints() {
    CheckersSeatHolder holders[2];
    for (int seat = 0; seat < 2; ++seat)
        holders[seat] = playerSlots_.isLocalPlayerSlot(seat) ? CheckersSeatHolder::localPlayer
                                                             : CheckersSeatHolder::other;
    const auto& held = pickedUp_ ? pickedUp_ : selected_;
    for (int seat = 0; seat < 2; ++seat) {
        // Only the seat to move is told what to do; the other seat's box clears.
        CheckersHint hint = seat == checkers::seat(state_.currentTurn())
                                ? checkersHintFor(state_, seat, holders, held)
                                : CheckersHint{};
        auto& box = hintboxes_[seat];
        box.header = std::move(hint.header);
        box.message = std::move(hint.message);
        box.refresh();
    }
}

void CheckersPieceInputListener::showHighlights() {
    if (!takesInput())
        return;
    CheckersTurnHighlights highlights;
    for (const CheckersPieceMove& move : possibleMoves_)
        addOnce(highlights.pickable, move.from);
    highlights.selected = pickedUp_ ? pickedUp_ : selected_;
    if (highlights.selected)
        highlights.destinations = targetPositions();
    table_->showHighlights(highlights);
}

CheckersShowAllAvailableMovesForLocalPlayerVisualSubstate::
    CheckersShowAllAvailableMovesForLocalPlayerVisualSubstate(
        platform::MetaAnimator& animator, std::shared_ptr<CheckersTable> table,
        const platform::GamePlayerSlots<Checkers>& playerSlots, CheckersNetworkSender<Checkers> networkSender,
        const CheckersGameState& state, const CheckersHintboxes& hintboxes)
    : listener_(std::make_shared<CheckersPieceInputListener>(std::move(table), std::move(networkSender),
                                                             hintboxes, playerSlots, state)),
      gameState_(state), animator_(animator) {
    const int toMove = seat(state.currentTurn());
    animator_.enqueue(
        platform::MetaRigList{platform::metaCall([listener = listener_] { listener->start(); }),
                              platform::metaCall([playerSlots, toMove] { playerSlots.startTurn(toMove); })});
}

void CheckersShowAllAvailableMovesForLocalPlayerVisualSubstate::exit() {
    animator_.enqueue(
        platform::MetaRigList{platform::metaCall([listener = listener_] { listener->stop(); })});
}

} // namespace checkers
