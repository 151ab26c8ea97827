#include "games/backgammon/session/BackgammonGameInstance.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"
#include "games/backgammon/rules/BackgammonMatchReferee.hpp"
#include "games/backgammon/session/substates/BackgammonSubstates.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>

// The instance as the table's listener: what this device's player may touch, what a press or a
// drop asks the arbitrator for, and the glows and the hint that show it.
namespace backgammon {

namespace {

using Update = BackgammonStateUpdateMessageData;
using Referee = BackgammonMatchReferee;

// The phases in which the player on turn may touch the table.
bool isWaitingPhase(BackgammonVisualSubstateType::Case kind) {
    using Case = BackgammonVisualSubstateType::Case;
    return kind == Case::waitForMove || kind == Case::waitForRollDice || kind == Case::waitForSubmit;
}

// "a -> b, c -> d": each move's places in their debug text.
std::string describeMoves(const std::vector<BackgammonMoveAction>& moves) {
    std::string text;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        text +=
            (i == 0 ? "" : ", ") + moves[i].from.debugDescription() + " -> " + moves[i].to.debugDescription();
    }
    return text;
}

} // namespace

// MARK: - Local input

void BackgammonGameInstance::sendRequest(const BackgammonStateUpdateMessageData& update) {
    awaitingExecution_ = true;
    awaitingSince_ = time_;
    selected_.reset();
    refreshHighlights();
    auto& sender = deps_.networkSender;
    std::visit(platform::overloaded{
                   [&](const Update::move& action) { sender.tryMove(action._0, action.isDrag); },
                   [&](const Update::rollDice&) { sender.tryRollDice(); },
                   [&](const Update::undo&) { sender.tryUndo(); },
                   [&](const Update::confirm& action) { sender.tryConfirm(action.turn); },
                   [&](const Update::pass& action) { sender.tryPass(action.turn); },
                   [&](const Update::requestDouble& action) { sender.tryRequestDoubling(action.requester); },
                   [&](const Update::doubleAccept& action) { sender.tryAcceptDouble(action.requester); },
                   [&](const Update::doubleReject& action) { sender.tryRejectDouble(action.requester); },
                   // An empty action and a drop are not asked for.
                   [](const auto&) {
                   }},
               update.value);
}

bool BackgammonGameInstance::localOnTurnInWaitingPhase() const {
    return isPlaying() && !awaitingExecution_ && isLocal(state_.currentTurn) &&
           !Referee::isDoublePending(state_) && isWaitingPhase(visual_->subState().type().kind());
}

bool BackgammonGameInstance::localTakesInput() const {
    return localOnTurnInWaitingPhase() && visual_->animator().isIdle();
}

bool BackgammonGameInstance::takesMoves() const {
    const auto* phase = dynamic_cast<const BackgammonWaitForMoveVisualSubstate*>(&visual_->subState());
    return localOnTurnInWaitingPhase() && phase && phase->listener()->takesInput();
}

std::optional<BackgammonPosition>
BackgammonGameInstance::positionOfMovablePiece(BackgammonPieceId piece) const {
    // Any checker of a stack moves, not only the top one: the legal-move tables hold every
    // checker's exact place.
    const auto position = state_.positionOfPiece(piece);
    if (!position || position->position.kind() == BackgammonPosition::Kind::nest) {
        return std::nullopt;
    }
    return position->position;
}

std::vector<BackgammonPosition> BackgammonGameInstance::destinationsOf(BackgammonPieceId piece) const {
    const auto from = positionOfMovablePiece(piece);
    if (!from) {
        return {};
    }
    const auto& table = state_.possibleMoves.possibleMovePositions();
    const auto found = table.find(*from);
    if (found == table.end()) {
        return {};
    }
    std::vector<BackgammonPosition> places;
    for (const auto& to : found->second) {
        const BackgammonPosition place = to.withIndex(0);
        if (std::find(places.begin(), places.end(), place) == places.end()) {
            places.push_back(place);
        }
    }
    return places;
}

std::vector<BackgammonPosition>
BackgammonGameInstance::singleMoveDestinationsOf(BackgammonPieceId piece) const {
    const auto from = positionOfMovablePiece(piece);
    if (!from) {
        return {};
    }
    const auto& table = state_.possibleMoves.possibleSingleMovePositions();
    const auto found = table.find(*from);
    if (found == table.end()) {
        return {};
    }
    std::vector<BackgammonPosition> places;
    for (const auto& to : found->second) {
        places.push_back(to.withIndex(0));
    }
    return places;
}

std::optional<std::vector<BackgammonMoveAction>>
BackgammonGameInstance::sequenceTo(BackgammonPieceId piece, const BackgammonPosition& place) const {
    const auto from = positionOfMovablePiece(piece);
    if (!from) {
        return std::nullopt;
    }
    auto sequences = state_.possibleMoves.moveSequencesFrom(*from, place);
    if (sequences.empty()) {
        return std::nullopt;
    }
    // The last sequence that reaches the place: what a tap or a drop sends, and the dice a held
    // piece lights over it.
    return sequences.back();
}

bool BackgammonGameInstance::acceptsPiece(BackgammonPieceId piece) const {
    return takesMoves() && !state_.canRollDice() && !destinationsOf(piece).empty();
}

void BackgammonGameInstance::piecePressed(BackgammonPieceId piece) {
    // A press on the selected piece, or on another of its point, lets the selection go.
    if (selected_) {
        const auto pressed = state_.positionOfPiece(piece);
        const auto chosen = state_.positionOfPiece(*selected_);
        if (pressed && chosen && pressed->position.samePlace(chosen->position)) {
            selected_.reset();
            refreshHighlights();
            return;
        }
    }
    if (!acceptsPiece(piece)) {
        return;
    }
    // A press always selects: a pick-up that ends where it began is a press as well, and the
    // two must not cancel each other.
    selected_ = piece;
    refreshHighlights();
}

bool BackgammonGameInstance::acceptsPlace(const BackgammonPosition& place) const {
    if (!selected_ || !takesMoves()) {
        return false;
    }
    const auto places = destinationsOf(*selected_);
    return std::any_of(places.begin(), places.end(), [&](const auto& p) { return p.samePlace(place); });
}

void BackgammonGameInstance::placePressed(const BackgammonPosition& place) {
    if (!acceptsPlace(place)) {
        return;
    }
    if (auto sequence = sequenceTo(*selected_, place)) {
        sendRequest({Update::move{*sequence, false}});
    }
}

bool BackgammonGameInstance::pieceDropped(BackgammonPieceId piece,
                                          const std::optional<BackgammonPosition>& place) {
    // The match alone decides, not whether the table still plays: the phase of the move may end,
    // and the table present the match afresh, while the piece is held.
    if (place && localOnTurnInWaitingPhase() && !state_.canRollDice() && !destinationsOf(piece).empty()) {
        if (auto sequence = sequenceTo(piece, *place)) {
            platform::logMessage("about to move piece with: [" + describeMoves(*sequence) + "]",
                                 platform::LogCategory::network);
            platform::logMessage("state is: " + state_.board.asciiBoard(false, true, state_.doublingCube),
                                 platform::LogCategory::network);
            sendRequest({Update::move{*sequence, true}});
            return true;
        }
    }
    // Let go where no move ends: the other devices, which followed the drag, put it back too.
    // Nothing stays chosen: the drag let the selection go when it began.
    if (selected_) {
        selected_.reset();
        refreshHighlights();
    }
    deps_.networkSender.tryDrop({piece});
    return false;
}

void BackgammonGameInstance::selectionCleared() {
    if (selected_) {
        selected_.reset();
        refreshHighlights();
    }
}

namespace {

// The roll phase of this device's player has started its dice listener (from when its dice start
// coming up for the roll until the phase is left).
bool rollPhaseListens(const BackgammonVisualSubstate& phase) {
    const auto* roll = dynamic_cast<const BackgammonWaitForRollDiceVisualSubstate*>(&phase);
    return roll && roll->diceListener() && roll->diceListener()->isStarted();
}

} // namespace

// The dice take a press while they are still coming up for the roll: the throw then follows
// their presentation.
bool BackgammonGameInstance::acceptsDice() const {
    const bool listening =
        localTakesInput() || (localOnTurnInWaitingPhase() && rollPhaseListens(visual_->subState()));
    return listening && state_.canRollDice();
}

void BackgammonGameInstance::dicePressed() {
    sendRequest({Update::rollDice{}});
}

bool BackgammonGameInstance::waitsForConfirmation() const {
    return localTakesInput() && !state_.canRollDice() && state_.possibleMoves.count() == 0;
}

void BackgammonGameInstance::donePressed(BackgammonColor color) {
    // Once: the request on its way puts the button away until the next turn.
    if (waitsForConfirmation() && color == state_.currentTurn) {
        sendRequest({Update::confirm{color}});
    }
}

void BackgammonGameInstance::answerDouble(BackgammonColor requester, bool accept) {
    if (!answersDouble() || state_.moves.back().requester != requester) {
        return;
    }
    sendRequest(accept ? Update{Update::doubleAccept{requester}} : Update{Update::doubleReject{requester}});
}

void BackgammonGameInstance::backToDoublingPressed() {
    if (!answersDouble() || !deps_.pages) {
        return;
    }
    std::weak_ptr<BackgammonGameInstance> weak = weak_from_this();
    const BackgammonColor requester = state_.moves.back().requester;
    auto answer = [weak, requester](bool accept) {
        if (auto self = weak.lock()) {
            self->answerDouble(requester, accept);
        }
    };
    deps_.pages->showDoubleOffer(
        requester, [answer] { answer(true); }, [answer] { answer(false); });
}

std::vector<BackgammonDiceId> BackgammonGameInstance::diceForDrop(BackgammonPieceId piece,
                                                                  const BackgammonPosition& place) const {
    std::vector<BackgammonDiceId> dice;
    if (!acceptsPiece(piece)) {
        return dice;
    }
    if (const auto sequence = sequenceTo(piece, place)) {
        for (const auto& move : *sequence) {
            dice.push_back(move.withDie);
        }
    }
    return dice;
}

bool BackgammonGameInstance::acceptsCube() const {
    return localTakesInput() && state_.canRequestDouble(state_.currentTurn);
}

// The confirm page's answer holds the instance weakly: a page left open outlives no match.
void BackgammonGameInstance::cubePressed() {
    std::weak_ptr<BackgammonGameInstance> weak = weak_from_this();
    const BackgammonColor requester = state_.currentTurn;
    auto offer = [weak, requester] {
        if (auto self = weak.lock()) {
            self->sendRequest({Update::requestDouble{requester}});
        }
    };
    if (deps_.pages) {
        deps_.pages->confirmDouble(offer);
    }
}

BackgammonTurnHighlights BackgammonGameInstance::currentHighlights() const {
    BackgammonTurnHighlights highlights;
    if (takesMoves()) {
        if (!state_.canRollDice()) {
            for (const auto& placed : state_.board.allPieces()) {
                if (placed.piece.color == state_.currentTurn && acceptsPiece(placed.piece.id)) {
                    highlights.pickable.push_back(placed.piece.id);
                }
            }
        }
        if (selected_ && acceptsPiece(*selected_)) {
            highlights.selected = selected_;
            highlights.destinations = destinationsOf(*selected_);
            highlights.oneDieDestinations = singleMoveDestinationsOf(*selected_);
        }
    }
    highlights.diceActive = acceptsDice();
    highlights.cubeActive = acceptsCube();
    return highlights;
}

void BackgammonGameInstance::refreshHighlightsIfChanged() {
    if (currentHighlights() != highlights_) {
        refreshHighlights();
    }
}

void BackgammonGameInstance::refreshHighlights() {
    highlights_ = currentHighlights();
    if (deps_.table) {
        deps_.table->showHighlights(highlights_);
        deps_.table->showBackToDoublingButton(
            answersDouble() ? std::optional(opponent(state_.moves.back().requester)) : std::nullopt);
    }
    if (deps_.pages) {
        deps_.pages->showHint(currentHint());
    }
    refreshButtons();
}

BackgammonHint BackgammonGameInstance::currentHint() const {
    if (!isPlaying() || !visual_->animator().isIdle()) {
        return BackgammonHint::none;
    }
    if (Referee::isDoublePending(state_)) {
        return answersDouble() ? BackgammonHint::answerDouble : BackgammonHint::opponentsTurn;
    }
    if (!isLocal(state_.currentTurn)) {
        return BackgammonHint::opponentsTurn;
    }
    if (awaitingExecution_) {
        return BackgammonHint::none;
    }
    if (state_.canRollDice()) {
        return BackgammonHint::rollDice;
    }
    if (state_.possibleMoves.count() == 0) {
        const auto turn = state_.currentTurnActions();
        const bool moved = std::any_of(turn.begin(), turn.end(), [](const BackgammonAction& a) {
            return a.kind == BackgammonAction::Kind::move;
        });
        return moved ? BackgammonHint::endTurn : BackgammonHint::noMoves;
    }
    if (selected_) {
        return BackgammonHint::pickPlace;
    }
    return state_.board.bar(state_.currentTurn).empty() ? BackgammonHint::pickPiece
                                                        : BackgammonHint::enterFromBar;
}

bool BackgammonGameInstance::answersDouble() const {
    return isPlaying() && !awaitingExecution_ && Referee::isDoublePending(state_) &&
           isLocal(opponent(state_.moves.back().requester));
}

} // namespace backgammon
