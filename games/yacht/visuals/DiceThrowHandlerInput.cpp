// The local half of the dice throw handler: hover, pick-up, hold, throw, put-down and lock taps,
// and another device's hold mirrored through the pick-up synchroniser.
#include "games/yacht/visuals/DiceMath.hpp"
#include "games/yacht/visuals/DicePlacement.hpp"
#include "games/yacht/visuals/DiceThrowHandler.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/entities/EntityRaycast.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/input/DiceCollisionDefinitions.hpp"
#include "platform/input/DiceParameters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yacht {

namespace {

// The throw speed a fling gives per metre per second of the hand.
constexpr float throwVelocityScale = 2.7f;
// How far (per unit of throw vector) a die travels from where it is let go.
constexpr float throwReach = 0.3f;

// Directions and distances here are measured in the table plane, so the height is dropped before
// any length is taken.
host::Vec3 flat(host::Vec3 v) {
    return {v.x, 0.0f, v.z};
}

void logDice(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::dice);
}

} // namespace

// One gate for hover, pick-up, lock changes and throwFromTable. A throw must be left, the game
// must still run, and neither canStartLocalInteraction nor the pause flag may object.
bool DiceThrowHandler::mayStartLocalInteraction() const {
    const auto& engine = *setup_.engine;
    return engine.throwsLeft() > 0 && !engine.isGameOver() && canStartLocalInteraction() &&
           !diceInteractionsPaused_;
}

// Entering a phase also stamps the time that stepPhase or advancePutDown later measures against,
// so phase_ should change through here rather than by assignment. Picking up hands each die's pose
// and face to its tracker, and putting down hands over the pose to travel back from.
void DiceThrowHandler::setDicePhase(DicePhase phase, bool broadcast) {
    phase_ = phase;
    const auto* root = setup_.rootEntity.get();
    (void)root;
    if (phase == DicePhase::pickingUpLocal) {
        timeWhenDicePickedUp_ = now();
        for (const auto& die : dice_)
            die->trackedPosition->start(*die->entity, die->currentResult());
    } else if (phase == DicePhase::puttingDownLocal) {
        timeWhenDicePutDown_ = now();
        for (const auto& die : dice_)
            die->trackedPosition->end(*die->entity);
    } else if (phase == DicePhase::holding) {
        timeWhenDiceHoldStarted_ = now();
    }
    // Only idle and holding go out to the network. Passing broadcast for pickingUpLocal or
    // puttingDownLocal therefore sends nothing, and those two phases stay local.
    if (broadcast && (phase == DicePhase::idle || phase == DicePhase::holding)) {
        setup_.networkSender.sendThrowPhase(phase);
    }
}

platform::InputHoverResult DiceThrowHandler::hoverResult(const platform::EntityPtr& entity) {
    auto die = dieWithEntity(entity);
    if (!mayStartLocalInteraction() || !die || isMoving(die))
        return platform::InputHoverResult::pass();
    return platform::InputHoverResult::hover({entity});
}

// Answering this query already changes state: a successful answer moves the phase to
// pickingUpLocal and names the leader. A locked die cannot be grabbed, but grabbing a free one
// takes all the unlocked dice along.
platform::InputDicePickupResult DiceThrowHandler::dicePickupResult(const platform::EntityPtr& entity) {
    auto die = dieWithEntity(entity);
    if (!mayStartLocalInteraction() || !die || setup_.engine->isDieLocked(die->networkId) || isMoving(die)) {
        return platform::InputDicePickupResult::pass();
    }
    setDicePhase(DicePhase::pickingUpLocal, true);
    diceLeader_ = die;
    return platform::InputDicePickupResult::pickup(die, unlockedDice(), setup_.diceAssets, setup_.pickUpMode);
}

// Stricter than hovering: a lock tap also needs an empty action queue and the idle phase, so a
// lock cannot flip while dice are held or a throw is waiting to play. The throws-left test is left
// to requestLockChange.
platform::InputPressUpResult DiceThrowHandler::pressUpResult(const platform::EntityPtr& entity) {
    auto die = dieWithEntity(entity);
    if (!queued_.empty() || phase_ != DicePhase::idle || !setup_.engine->canLocalPlayerAct() ||
        diceInteractionsPaused_ || !die || isMoving(die)) {
        return platform::InputPressUpResult::pass();
    }
    requestLockChange(die, !setup_.engine->isDieLocked(die->networkId));
    return platform::InputPressUpResult::press({entity});
}

// Sends the wanted lock together with the die's present face and changes nothing on the die here.
void DiceThrowHandler::requestLockChange(const std::shared_ptr<platform::Dice>& die, bool locked) {
    if (!mayStartLocalInteraction())
        return;
    setup_.networkSender.sendDiceState({{die->networkId, setup_.engine->dieResult(die->networkId), locked}});
}

void DiceThrowHandler::pickupStarted(const std::shared_ptr<platform::DicePickupSession>& session) {
    pickupSessions_.push_back(session);
    const auto& entities = session->entities();
    // A negative index would turn into a huge unsigned value, so the size test below rejects it
    // along with indices past the end. The session is recorded before that test, which lets
    // dropPickupSessions cancel it even when no leader was found.
    const auto index = static_cast<std::size_t>(session->leaderIndex());
    auto leader = index < entities.size() ? dieWithEntity(entities[index]) : nullptr;
    if (!leader)
        return;
    if (setup_.pickupSynchronizer)
        setup_.pickupSynchronizer->requestStartOwnership({leader->networkId});
    play(setup_.diceAssets->dicePickUpAudio(), *leader);
}

// A let-go ends in one of three ways: before the hold has begun the dice are put back, over the
// table they are thrown, and anywhere else they are released and a put-down is sent.
void DiceThrowHandler::pickupDropped(const std::shared_ptr<platform::DicePickupSession>& session) {
    std::erase(pickupSessions_, session);
    // The phase stays pickingUpLocal until stepPhase has seen pickUpDuration pass, so a quick grab
    // and release is a put-down and never costs a throw. The faces are restored first, because
    // entering puttingDownLocal hands each entity to its tracker as it then stands.
    if (phase_ == DicePhase::pickingUpLocal) {
        releaseDice();
        setDicePhase(DicePhase::puttingDownLocal, true);
        return;
    }
    if (!setup_.engine->canLocalPlayerAct())
        return;
    if (!diceLeader_) {
        logDice("Attempted to roll without a leader die - returning to holding phase");
        setDicePhase(DicePhase::holding, true);
        return;
    }
    const auto* root = setup_.rootEntity.get();
    // The ray looks for the table top straight below the leader, up to 10 units down. Only the
    // hit's horizontal distance from the origin counts: a hit at x 0.3 and z 0.4 is 0.5 out
    // whatever its height, and is thrown if tableRadius is at least that.
    const auto hits = platform::raycastInDirection(
        *setup_.rootEntity, rootPosition(*diceLeader_), host::Vec3(0.0f, -1.0f, 0.0f), 10.0f,
        platform::DiceCollisionDefinitions::Groups::tableTop(), root, false);
    const bool overTable = !hits.empty() && glm::length(flat(hits.front().position)) <= setup_.tableRadius;
    if (overTable) {
        if (setup_.pickupSynchronizer)
            setup_.pickupSynchronizer->requestStopOwnership({diceLeader_->networkId});
        throwLocally(diceLeader_, unlockedDice());
    } else {
        releaseDice();
        setup_.networkSender.sendPutDownDice(setup_.engine->displayedDice(),
                                             toTablePosition(seatLocalPositionForDiceAlignment));
    }
}

void DiceThrowHandler::pickupCancelled(const std::shared_ptr<platform::DicePickupSession>& session) {
    std::erase(pickupSessions_, session);
    setDicePhase(DicePhase::puttingDownLocal, true);
}

// While dice are in the hand no new hover is taken up, so held dice are not enlarged. hoverEnded
// may still run for such a session: erasing it does nothing and the scale simply becomes 1.
void DiceThrowHandler::hoverStarted(const std::shared_ptr<platform::DiceHoverSession>& session) {
    if (!pickupSessions_.empty())
        return;
    hoverSessions_.push_back(session);
    for (const auto& entity : session->entities())
        entity->setScale(platform::DiceParameters::hoverScale);
}

void DiceThrowHandler::hoverEnded(const std::shared_ptr<platform::DiceHoverSession>& session) {
    std::erase(hoverSessions_, session);
    for (const auto& entity : session->entities())
        entity->setScale(host::Vec3(1.0f));
}

void DiceThrowHandler::hoverCancelled(const std::shared_ptr<platform::DiceHoverSession>& session) {
    hoverEnded(session);
}

// The first id that belongs to one of these dice becomes the leader, which stepPhase needs before
// it can move a mirrored hold. Ids of other objects are skipped.
void DiceThrowHandler::startedSynchronization(const std::vector<std::int64_t>& objects) {
    for (std::int64_t id : objects) {
        if (auto die = dieWithId(id)) {
            diceLeader_ = die;
            return;
        }
    }
}

// One id of a die in the list is enough to clear the leader, whether or not it is the leader's
// own. An empty list leaves it in place.
void DiceThrowHandler::stoppedSynchronization(const std::vector<std::int64_t>& objects) {
    if (std::any_of(objects.begin(), objects.end(),
                    [&](std::int64_t id) { return dieWithId(id) != nullptr; })) {
        diceLeader_.reset();
    }
}

void DiceThrowHandler::cancelledSynchronization(const std::vector<std::int64_t>& objects) {
    stoppedSynchronization(objects);
}

// Gives up ownership of the leader and shows each die, locked ones included, with the face its
// tracker holds as startResult. Positions are not touched; advancePutDown moves the dice back.
void DiceThrowHandler::releaseDice() {
    if (diceLeader_ && setup_.pickupSynchronizer)
        setup_.pickupSynchronizer->requestStopOwnership({diceLeader_->networkId});
    for (const auto& die : dice_)
        die->setResult(die->trackedPosition->startResult, setup_.rootEntity.get());
}

void DiceThrowHandler::dropPickupSessions() {
    // The loop runs over a copy because cancelling a session can lead back into pickupCancelled,
    // which erases from pickupSessions_ and would invalidate the iteration.
    const auto sessions = pickupSessions_;
    for (const auto& session : sessions)
        session->cancel();
}

// Decides the whole throw before anything moves: for each die a velocity, a free resting place
// reached by that velocity, and a face. The animation only has to arrive at these values. With a
// fling the velocity aims at that point; without one it comes from the tracked movement of the
// hand.
std::vector<DiceGameStateData::DiceThrowData>
DiceThrowHandler::planThrow(const std::shared_ptr<platform::Dice>& leader,
                            const std::vector<std::shared_ptr<platform::Dice>>& dice,
                            std::optional<host::Vec3> fling) {
    const host::Vec3 seat = seatLocalPositionForDiceAlignment;
    // A die exactly at the seat keeps the zero vector, since normalising it would divide by zero.
    // The turn below tests for that case.
    const auto directionOf = [&](const platform::Dice& die) {
        const host::Vec3 d = flat(rootPosition(die)) - seat;
        return glm::length(d) > 0.0f ? glm::normalize(d) : d;
    };
    const host::Vec3 leaderDirection = directionOf(*leader);
    std::vector<host::Vec3> placed;
    std::vector<DiceGameStateData::DiceThrowData> throwData;
    const std::optional<DiceKeepOut> keepOut = setup_.keepOut ? setup_.keepOut() : std::nullopt;
    for (const auto& die : dice) {
        const host::Vec3 direction = directionOf(*die);
        // Each die's velocity is turned by the angle between its own direction and the leader's,
        // as seen from the seat. A die lying 10 degrees to the right of the leader flies 10
        // degrees further right, so the dice fan out.
        const host::Quat turn =
            die == leader || glm::length(leaderDirection) == 0.0f || glm::length(direction) == 0.0f
                ? host::identityQuat()
                : shortestArc(leaderDirection, direction);
        const host::Vec3 at = rootPosition(*die);
        // The division by throwReach cancels the multiplication in candidate below, so fling is a
        // target point and not a speed. For a die at x 0.1 and a target at 0.25 the velocity is
        // 0.15 / 0.3 = 0.5, and 0.1 + 0.3 * 0.5 is 0.25 again. spread then scatters the dice
        // around it.
        host::Vec3 velocity = fling ? spread((*fling - flat(at)) / throwReach)
                                    : turn * die->trackedPosition->velocity() * throwVelocityScale;
        // A still hand gives zero and bad tracking can give NaN or infinity; neither yields a
        // direction. The replacement has length 0.5 and a random heading, which carries the die
        // less than 0.15 sideways.
        if (!std::isfinite(glm::length(velocity)) || glm::length(velocity) == 0.0f) {
            std::uniform_real_distribution<float> unit(0.0f, 1.0f);
            const float a = 2.0f * std::numbers::pi_v<float> * unit(random_);
            const float r = 0.5f + 0.5f * unit(random_), h = 0.4f + 0.4f * unit(random_);
            velocity = 0.5f * glm::normalize(host::Vec3(r * std::cos(a), h, r * std::sin(a)));
        }
        const host::Vec3 candidate(at.x + throwReach * velocity.x, 0.0f, at.z + throwReach * velocity.z);
        const host::Vec3 rest =
            DicePlacement::place(candidate, flat(velocity), placed, setup_.tableRadius, keepOut);
        // Recorded before the next die is placed, because place is given the spots already taken.
        placed.push_back(rest);
        const auto result = std::uniform_int_distribution<std::int64_t>(1, 6)(random_);
        throwData.push_back({die->networkId, result, toTablePosition(rest)});
    }
    return throwData;
}

// Announces the throw and queues it for display here. The turn is a copy with one throw fewer,
// held at zero, so the engine's own count is not changed by this method.
void DiceThrowHandler::throwLocally(const std::shared_ptr<platform::Dice>& leader,
                                    const std::vector<std::shared_ptr<platform::Dice>>& dice,
                                    std::optional<host::Vec3> fling) {
    const auto throwData = planThrow(leader, dice, fling);
    auto turn = setup_.engine->turnData();
    turn.currentThrowsLeft = std::max<std::int64_t>(turn.currentThrowsLeft - 1, 0);
    if (!setup_.engine->canLocalPlayerAct())
        return;
    setup_.networkSender.sendBeginThrow(throwData, turn, toTablePosition(seatLocalPositionForDiceAlignment));
    const std::string id = turn.description();
    // The turn's description serves as the throw's identity. If the same throw is already queued
    // or was the latest one, it is not queued a second time.
    if (id != latestDiceThrowId_ && !hasQueuedThrow(id)) {
        queueDiceAction({DiceActionType::throwDice{id, throwData}, throwDuration});
    }
}

host::Vec3 DiceThrowHandler::spread(host::Vec3 fling) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float angle = 0.3f * unit(random_), scale = 1.0f + 0.2f * unit(random_);
    return axisAngle(host::Vec3(0.0f, 1.0f, 0.0f), angle) * fling * scale;
}

// Throws without a pick-up, and returns false with nothing changed when interaction is barred or
// all dice are locked.
bool DiceThrowHandler::throwFromTable() {
    if (!mayStartLocalInteraction())
        return false;
    auto free = unlockedDice();
    if (free.empty())
        return false;
    // Lifted a little as a hand would, so that the dice drop and hop onto their places.
    const auto* root = setup_.rootEntity.get();
    for (const auto& die : free) {
        // The tracker is reset with the resting pose, before the lift on the next line changes it.
        die->trackedPosition->reset(*die->entity, die->currentResult());
        die->entity->setPosition(rootPosition(*die) + host::Vec3(0.0f, 0.06f, 0.0f), root);
    }
    // Across the table to one side of the pad, where the dice stay in view and off the pad.
    const host::Vec3 seat = flat(seatLocalPositionForDiceAlignment);
    const host::Vec3 towardsSeat =
        glm::length(seat) > 0.0f ? glm::normalize(seat) : host::Vec3(0.0f, 0.0f, 1.0f);
    const host::Vec3 side = glm::cross(towardsSeat, host::Vec3(0.0f, 1.0f, 0.0f));
    // The top bit of the random draw picks the side with even odds.
    const float direction = (random_() >> 63) != 0 ? 1.0f : -1.0f;
    // The third argument is the target point. With the seat along +z, side is -x, so a direction
    // of 1 aims at x -0.25, z 0.06.
    throwLocally(free.front(), free, towardsSeat * 0.06f + side * (direction * 0.25f));
    return true;
}

void DiceThrowHandler::advancePutDown() {
    // Clamped at zero so that a late frame leaves the dice exactly on startPosition instead of
    // carrying them past it. The idle phase is entered only after that last position is written.
    const double remaining = std::max(putDownDuration - (now() - timeWhenDicePutDown_), 0.0);
    for (const auto& die : dice_) {
        const auto& track = *die->trackedPosition;
        die->entity->setPosition(track.startPosition +
                                 static_cast<float>(remaining) * (track.endPosition - track.startPosition));
    }
    if (now() - timeWhenDicePutDown_ >= putDownDuration)
        setDicePhase(DicePhase::idle, true);
}

void DiceThrowHandler::stepPhase(double deltaTime) {
    switch (phase_) {
    case DicePhase::idle:
        break;
    case DicePhase::pickingUpLocal:
        if (now() - timeWhenDicePickedUp_ > pickUpDuration && setup_.engine->canLocalPlayerAct()) {
            setDicePhase(DicePhase::holding, true);
        }
        break;
    case DicePhase::puttingDownLocal:
        advancePutDown();
        break;
    case DicePhase::holding: {
        // The mover below is only for a hold by someone else. When the local player can act, or no
        // leader is known, nothing is moved here.
        if (setup_.engine->canLocalPlayerAct() || !diceLeader_)
            break;
        platform::EntityList entities;
        std::vector<std::shared_ptr<platform::DiceTrackedPosition>> positions;
        std::int64_t leaderIndex = -1;
        for (const auto& die : dice_) {
            if (die->isLocked())
                continue;
            // The index counts within the filtered list, not within dice_. With die 0 locked and
            // die 2 leading, die 1 takes slot 0 and the leader index is 1.
            if (die == diceLeader_)
                leaderIndex = static_cast<std::int64_t>(entities.size());
            entities.push_back(die->entity);
            positions.push_back(die->trackedPosition);
        }
        // Still -1 when the leader itself is locked or not among the dice; then nothing is moved.
        if (leaderIndex >= 0) {
            diceMover_.move(entities, positions, leaderIndex, true, setup_.diceAssets.get(),
                            setup_.pickUpMode, deltaTime, now() - timeWhenDiceHoldStarted_);
        }
        break;
    }
    }
}

} // namespace yacht
