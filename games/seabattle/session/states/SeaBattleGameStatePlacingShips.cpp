/*
 * Lets each seat set out its fleet until every board is locked, then moves on to the fight's
 * intro. Drags, turns, random placement and confirmation do not write to the boards here; they
 * send requests, and the boards are read afresh for each decision. Automatic placement is a chain
 * of delayed steps, each sending one ship and queueing the next. `lockRequested_` covers the gap
 * between the local player's request to lock and the board showing it, and freezes that player's
 * moves meanwhile.
 */
#include "games/seabattle/session/states/SeaBattleGameStatePlacingShips.hpp"

#include "games/seabattle/rules/SeaBattleBotLogic.hpp"
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/animation/MetaRigs.hpp"

namespace seabattle {

namespace {

// The pause before each ship of a random placement lands, and before the fleet is confirmed.
constexpr double placementStepSeconds = 0.2;

} // namespace

void SeaBattleGameStatePlacingShips::resetNetworkedData() {
    data().match.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
}

void SeaBattleGameStatePlacingShips::enter(SeaBattleStateEntry) {
    lockRequested_ = false;
    refreshPlacementControls();
    refreshHint();
}

SeaBattleGameState SeaBattleGameStatePlacingShips::update(double) {
    return SeaBattleMatchReferee::isPlacementComplete(data().gameDataNetworked())
               ? SeaBattleGameState::fightIntro
               : state();
}

// Asks for a frame on the same condition that makes `update` leave the state, so a completed
// placement is acted on at once and an unfinished one costs no frames.
host::FrameDue SeaBattleGameStatePlacingShips::secondsUntilDue() const {
    return host::dueWhile(SeaBattleMatchReferee::isPlacementComplete(data().gameDataNetworked()));
}

bool SeaBattleGameStatePlacingShips::botHasAMove(std::int64_t seat) const {
    const auto* board = data().gameDataNetworked().boardForSeat(seat);
    return data().state() == state() && board && !board->shipsLocked;
}

// The hint goes through three stages on a device with a board: place the ships, wait for the other
// player once its own board is locked, then nothing when both are done. A device without a board
// gets none.
std::optional<SeaBattleHint> SeaBattleGameStatePlacingShips::hint() const {
    const auto* board = data().localBoard();
    if (!board)
        return std::nullopt;
    if (!board->shipsLocked)
        return SeaBattleHint{loc::QFString::SeaBattle::Hint::PlaceShips()};
    if (!SeaBattleMatchReferee::isPlacementComplete(data().gameDataNetworked()))
        return SeaBattleHint{loc::QFString::SeaBattle::Hint::WaitingForOtherPlayer()};
    return std::nullopt;
}

bool SeaBattleGameStatePlacingShips::isPlacingLocally() const {
    const auto* board = data().localBoard();
    return data().state() == state() && board && !board->shipsLocked;
}

void SeaBattleGameStatePlacingShips::refreshPlacementControls() {
    const auto* board = data().localBoard();
    const bool placing = isPlacingLocally() && !lockRequested_;
    // Confirm takes five ships on an unlocked board; the random placement fewer than five,
    // locked or not.
    const bool canConfirm = board && !board->shipsLocked && board->hasAllShips();
    const bool canShuffle = board && !board->hasAllShips();
    table().setPlacementControls(placing, canConfirm, canShuffle);
    // A device that only watches sees the near seat's player drag its ships until they are locked.
    const auto* watched = data().localSeat() ? nullptr : data().gameDataNetworked().boardForSeat(0);
    table().setFollowsRemoteDrags(data().state() == state() && watched && !watched->shipsLocked);
}

bool SeaBattleGameStatePlacingShips::mayMoveShips() const {
    return isPlacingLocally() && !lockRequested_;
}

bool SeaBattleGameStatePlacingShips::fitsOwnBoard(SeaBattleShipType type, const SeaBattlePose& pose) const {
    const auto* board = data().localBoard();
    return board && board->canPlaceShip(type, pose, type);
}

void SeaBattleGameStatePlacingShips::shipDropped(SeaBattleShipType type, std::optional<SeaBattlePose> pose) {
    const auto seat = data().localSeat();
    if (!seat)
        return;
    const auto lastKnown = data().shipPose(*seat, type);
    // Dropping off the board counts as a removal only if the boards know the ship there; a ship
    // that was never placed has nothing to remove.
    const bool sends = mayMoveShips() && (pose ? fitsOwnBoard(type, *pose) : lastKnown.has_value());
    // A ship dropped back on its known pose sends nothing and is not marked as refused either.
    // Only a drop with a pose that may not be sent gets the refusal.
    if (sends && pose && pose != lastKnown)
        services_->networkSender.placeShip(*seat, type, *pose);
    else if (sends && !pose)
        services_->networkSender.removeShip(*seat, type);
    // The ship goes back to where the boards have it; the executed update, when it comes,
    // moves it on. A request the arbitrator refuses so leaves nothing out of place.
    table().moveShip(*seat, type, lastKnown, !sends && pose.has_value());
}

void SeaBattleGameStatePlacingShips::shipTurned(SeaBattleShipType type) {
    const auto seat = data().localSeat();
    const auto pose = seat ? data().shipPose(*seat, type) : std::nullopt;
    if (!mayMoveShips() || !pose)
        return;
    // A quarter turn about the anchor cell; one that leaves the board or hits a ship is refused.
    const SeaBattlePose turned{pose->position, nextOrientation(pose->orientation)};
    if (fitsOwnBoard(type, turned)) {
        services_->networkSender.placeShip(*seat, type, turned);
        return;
    }
    // The pose passed is the old one, so the ship stays where it was and only the refusal is
    // shown.
    table().moveShip(*seat, type, pose, true);
}

void SeaBattleGameStatePlacingShips::randomPlacementPressed() {
    const auto seat = data().localSeat();
    // Without the lock, the fleet is filled up but left open, so the player can still rearrange it
    // before confirming.
    if (mayMoveShips() && seat)
        placeRemainingShips(*seat, false);
}

void SeaBattleGameStatePlacingShips::actAutomatically(std::int64_t seat) {
    const auto* board = data().gameDataNetworked().boardForSeat(seat);
    if (data().state() == state() && board && !board->shipsLocked &&
        !(seat == data().localSeat() && lockRequested_))
        placeRemainingShips(seat, true);
}

// Asked again at each delayed step, because the state, the board's lock or the player's own
// confirmation may have changed since the step was queued. A step that no longer applies ends the
// chain.
bool SeaBattleGameStatePlacingShips::mayPlaceFor(std::int64_t seat) const {
    const auto* board = data().gameDataNetworked().boardForSeat(seat);
    return data().state() == state() && board && !board->shipsLocked &&
           !(seat == data().localSeat() && lockRequested_);
}

// Queues a single step rather than the whole fleet, so each ship is chosen against the board of
// that moment. The weak pointer lets a step that outlives this state fall away harmlessly.
void SeaBattleGameStatePlacingShips::placeRemainingShips(std::int64_t seat, bool lock) {
    std::weak_ptr<SeaBattleGameStatePlacingShips> weak = weak_from_this();
    auto next = platform::metaCall([weak, seat, lock] {
        if (auto self = weak.lock())
            self->placeNextShip(seat, lock);
    });
    services_->animator.enqueue(platform::MetaRigList{
        platform::metaInSequence(platform::MetaRigList{platform::metaDelay(placementStepSeconds), next})});
}

// If each request has reached the board by the next step, a fleet lacking two ships takes three
// steps, about 0.6 seconds: two place a ship, and the third finds none left and asks for the lock.
void SeaBattleGameStatePlacingShips::placeNextShip(std::int64_t seat, bool lock) {
    if (!mayPlaceFor(seat))
        return;
    const auto& board = *data().gameDataNetworked().boardForSeat(seat);
    SeaBattleBotRandom random = SeaBattleBotRandom::system();
    const auto ship = SeaBattleBotLogic::tryGetNextShipPlacement(seat, board, random);
    if (ship) {
        services_->networkSender.placeShip(seat, ship->shipType, ship->pose);
        placeRemainingShips(seat, lock);
        return;
    }
    // No further placement can also mean that no ship was found a place, so the full fleet is
    // checked before locking.
    if (lock && board.hasAllShips()) {
        if (seat == data().localSeat()) {
            // Only the local seat raises the flag, since it guards this device's own controls; a
            // bot's lock must not freeze the player's ships.
            lockRequested_ = true;
            refreshPlacementControls();
        }
        services_->networkSender.setBoardShipsLockState(seat, true);
    }
}

void SeaBattleGameStatePlacingShips::confirmPlacementPressed() {
    const auto seat = data().localSeat();
    const auto* board = data().localBoard();
    // `mayMoveShips` has to come first: it is true only when there is a local board, which makes
    // the use of `board` after it valid.
    if (mayMoveShips() && board->hasAllShips()) {
        lockRequested_ = true;
        refreshPlacementControls();
        services_->networkSender.setBoardShipsLockState(*seat, true);
    }
}

} // namespace seabattle
