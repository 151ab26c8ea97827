#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"
#include "games/backgammon/visuals/BackgammonTableMeasures.hpp"

#include <algorithm>

// The table under the pointer: what a hover, a press, a pick-up, a drag and a drop on its
// pieces, places, dice and cube mean, told to the listener.
namespace backgammon {

using namespace measures;

std::optional<BackgammonPieceId> BackgammonBoardPresentation::pieceOf(const host::Entity& entity) const {
    for (int i = 0; i < pieceIdCount; ++i) {
        if (pieces_[static_cast<std::size_t>(i)].get() == &entity) {
            return static_cast<BackgammonPieceId>(i);
        }
    }
    return std::nullopt;
}

const BackgammonPlaceGlow* BackgammonBoardPresentation::targetOf(const host::Entity& entity) const {
    for (const auto& target : targets_) {
        if (target.root().get() == &entity) {
            return &target;
        }
    }
    return nullptr;
}

std::optional<BackgammonPosition> BackgammonBoardPresentation::placeOf(const host::Entity& entity) const {
    if (const auto* target = targetOf(entity)) {
        return target->place();
    }
    if (const auto id = pieceOf(entity)) {
        return restingPlaces_[static_cast<std::size_t>(*id)].withIndex(0);
    }
    return std::nullopt;
}

// Every checker of a stack a move may start from stands for itself: the rules' moves start from
// any checker of the stack, and the ones above it close up when it has gone.
std::optional<BackgammonPieceId>
BackgammonBoardPresentation::movableCheckerOf(const host::Entity& entity) const {
    const auto id = pieceOf(entity);
    if (!id || restingPlaces_[static_cast<std::size_t>(*id)].kind() == BackgammonPosition::Kind::nest) {
        return std::nullopt;
    }
    return id;
}

bool BackgammonBoardPresentation::isPieceEntity(const host::Entity& entity) const {
    return pieceOf(entity).has_value();
}

bool BackgammonBoardPresentation::isPlaceEntity(const host::Entity& entity) const {
    return targetOf(entity) != nullptr;
}

BackgammonBoardPresentation::PressAnswer BackgammonBoardPresentation::pressAnswer(const host::Entity& entity,
                                                                                  bool choosing) const {
    const auto listener = listener_.lock();
    const auto top = movableCheckerOf(entity);
    const auto place = placeOf(entity);
    if (!listener || !top || !place) {
        return PressAnswer::pass;
    }
    // With a piece chosen: a piece standing where it may go (its own checkers or a blot to hit),
    // or on the chosen piece's own point, takes the press.
    if (choosing && (listener->acceptsPlace(*place) || isOnSelectedPoint(*top))) {
        return PressAnswer::press;
    }
    return listener->acceptsPiece(*top) ? PressAnswer::select : PressAnswer::pass;
}

void BackgammonBoardPresentation::choose(const host::Entity& entity) {
    const auto listener = listener_.lock();
    if (const auto top = movableCheckerOf(entity); listener && top && listener->acceptsPiece(*top)) {
        listener->piecePressed(*top);
    }
}

void BackgammonBoardPresentation::choiceLetGo() {
    if (const auto listener = listener_.lock()) {
        listener->selectionCleared();
    }
}

void BackgammonBoardPresentation::pressedWhileChoosing(const host::Entity& entity) {
    const auto listener = listener_.lock();
    const auto place = placeOf(entity);
    if (listener && highlights_.selected && place && listener->acceptsPlace(*place)) {
        listener->placePressed(*place);
    }
}

void BackgammonBoardPresentation::showHighlights(const BackgammonTurnHighlights& highlights) {
    highlights_ = highlights;
    if (heldPiece_ && highlights_.selected == heldPiece_) {
        heldReach_ = highlights_.destinations;
    }
    // The game let the chosen piece go (its move was sent, the phase ended): so does the input.
    if (!highlights_.selected && cancelSelection_) {
        cancelSelection_();
    }
    refreshGlows();
}

bool BackgammonBoardPresentation::hovers(const host::Entity& entity) const {
    const auto listener = listener_.lock();
    if (!listener) {
        return false;
    }
    if (const auto top = movableCheckerOf(entity);
        top && (listener->acceptsPiece(*top) || isOnSelectedPoint(*top))) {
        return true;
    }
    if (const auto place = placeOf(entity); place && listener->acceptsPlace(*place)) {
        return true;
    }
    return false;
}

void BackgammonBoardPresentation::setHovered(const host::Entity& entity, bool hovered) {
    const auto listener = listener_.lock();
    // A checker that may move is hovered itself; a place a held or chosen piece may reach stands
    // for that place.
    const auto place = placeOf(entity);
    const auto top = movableCheckerOf(entity);
    if (!(place && listener && listener->acceptsPlace(*place)) && top && listener &&
        listener->acceptsPiece(*top)) {
        hoveredPiece_ = hovered ? top : std::nullopt;
    }
    refreshGlows();
}

void BackgammonBoardPresentation::pressed(const host::Entity& entity) {
    auto listener = listener_.lock();
    if (!listener) {
        return;
    }
    // A piece is chosen, and a piece or a place pressed with one chosen, through the input's
    // sessions (choose, pressedWhileChoosing); a press here is on a place. The dice and the cube
    // have listeners of their own while a roll is awaited (BackgammonRollInputListeners).
    if (const auto* target = targetOf(entity); target && listener->acceptsPlace(target->place())) {
        listener->placePressed(target->place());
    }
}

std::shared_ptr<BackgammonPhaseInputListener>
BackgammonBoardPresentation::makeDiceInputListener(const BackgammonGameState& state) {
    std::vector<BackgammonListenedDie> dice;
    for (const auto& die : dice_) {
        dice.push_back({die->id(), die->root()});
    }
    std::vector<std::shared_ptr<host::Entity>> points;
    for (const auto& target : targets_) {
        if (target.place().kind() == BackgammonPosition::Kind::board) {
            points.push_back(target.root());
        }
    }
    return std::make_shared<BackgammonDiceInputListener>(
        services_.inputCoordinator, assets_.layout, listener_, services_.pickupSynchronizer,
        std::move(points), seatIsLocal(), state, std::move(dice),
        [this](std::optional<BackgammonColor> roller) {
            rollerDice_ = roller;
            refreshTints();
        });
}

std::shared_ptr<BackgammonPhaseInputListener>
BackgammonBoardPresentation::makeDoublingCubeInputListener(const BackgammonGameState& state) {
    BackgammonListenedCube cube{cube_, [this](BackgammonCubeHighlightState next) {
                                    cubeHighlight_.next = next;
                                    updateHighlight(cubeHighlight_, *cubeTint_, *cube_);
                                }};
    return std::make_shared<BackgammonDoublingCubeInputListener>(services_.inputCoordinator, listener_,
                                                                 seatIsLocal(), state, std::move(cube));
}

BackgammonSeatIsLocal BackgammonBoardPresentation::seatIsLocal() const {
    return [weak = listener_](BackgammonColor color) {
        const auto listener = weak.lock();
        return listener && listener->isLocalSeat(color);
    };
}

bool BackgammonBoardPresentation::isOnSelectedPoint(BackgammonPieceId id) const {
    return highlights_.selected && restingPlaces_[static_cast<std::size_t>(id)].samePlace(
                                       restingPlaces_[static_cast<std::size_t>(*highlights_.selected)]);
}

std::shared_ptr<host::Entity> BackgammonBoardPresentation::pieceToPickUp(const host::Entity& entity) const {
    const auto top = movableCheckerOf(entity);
    const auto listener = listener_.lock();
    if (!top || !listener || !listener->acceptsPiece(*top)) {
        return nullptr;
    }
    return piece(*top);
}

bool BackgammonBoardPresentation::picksUp(const host::Entity& entity) const {
    return pieceToPickUp(entity) != nullptr;
}

void BackgammonBoardPresentation::pickedUp(const host::Entity& entity) {
    // An older drag still open ends first, as a drop where its piece is.
    if (heldPiece_ && heldPiece_ != pieceOf(entity)) {
        dropped(*piece(*heldPiece_));
    }
    heldPiece_ = pieceOf(entity);
    heldReach_ = heldPiece_ && highlights_.selected == heldPiece_ ? highlights_.destinations
                                                                  : std::vector<BackgammonPosition>{};
    dropTarget_.reset();
    hoveredPiece_.reset();
    if (heldPiece_ && services_.pickupSynchronizer) {
        services_.pickupSynchronizer->requestStartOwnership({static_cast<std::int64_t>(*heldPiece_)});
    }
    if (auto listener = listener_.lock(); listener && heldPiece_) {
        // Picking lights where the piece may go, as a press does.
        if (highlights_.selected != heldPiece_) {
            listener->piecePressed(*heldPiece_);
        }
    }
    refreshGlows();
}

void BackgammonBoardPresentation::heldMoved(const host::Entity& entity) {
    if (!heldPiece_ || pieceOf(entity) != heldPiece_) {
        return;
    }
    const auto under = dropTargetAt(*heldPiece_, entity.position());
    if (under == dropTarget_) {
        return;
    }
    dropTarget_ = under;
    lightDiceForDrop();
    refreshGlows();
}

void BackgammonBoardPresentation::lightDiceForDrop() {
    litDice_.fill(false);
    const auto listener = listener_.lock();
    if (!listener || !heldPiece_ || !dropTarget_) {
        return;
    }
    for (const BackgammonDiceId id : listener->diceForDrop(*heldPiece_, *dropTarget_)) {
        visualDie(id);
        litDice_[static_cast<std::size_t>(seatIndex(colorOf(id)) * 4 + dieIndex(id))] = true;
    }
}

BackgammonVisualDie& BackgammonBoardPresentation::visualDie(BackgammonDiceId id) const {
    const auto index = static_cast<std::size_t>(id);
    if (index >= dice_.size() || !dice_[index] || dice_[index]->id() != id) {
        fatalError("dice with id " + std::string(caseName(id)) + " does not have a visual dice");
    }
    return *dice_[index];
}

void BackgammonBoardPresentation::cancelHeldPiece() {
    if (heldPiece_ && cancelHeld_) {
        cancelHeld_();
    }
}

void BackgammonBoardPresentation::dropped(const host::Entity& entity) {
    const auto id = heldPiece_;
    if (id && pieceOf(entity) == id) {
        letGo(*id, dropTargetAt(*id, entity.position()));
    }
}

// A cancelled drag ends as a drop where the piece is: over a place it may go its move is sent.
void BackgammonBoardPresentation::pickupCancelled(const host::Entity& entity) {
    dropped(entity);
}

void BackgammonBoardPresentation::letGo(BackgammonPieceId id,
                                        const std::optional<BackgammonPosition>& place) {
    // Told first, while the piece is still held; then the hold ends.
    logGameMessage("droped pickup");
    heldPiece_.reset();
    heldReach_.clear();
    dropTarget_.reset();
    litDice_.fill(false);
    // Released before the move or the drop leaves, so that every device has the piece where it
    // was let go when either arrives.
    if (services_.pickupSynchronizer) {
        services_.pickupSynchronizer->requestStopOwnership({static_cast<std::int64_t>(id)});
    }
    auto listener = listener_.lock();
    if (!listener || !listener->pieceDropped(id, place)) {
        sendHome(id);
    }
    refreshGlows();
}

} // namespace backgammon
