/*
 * Creates dice pickup sessions and reports the end of dice pickups and selections to the
 * coordinator, the handler and the listener. Unlike in the card sessions, both the handler and the
 * listener are told whether the dice were dropped or cancelled. A pickup tells them one at a time,
 * listener before handler, while a selection leaves the calls to tellEnded.
 */
#include "platform/input/DiceInputSessions.hpp"

#include "host/async/MainLoop.hpp"

namespace platform {

std::shared_ptr<DicePickupSessionImpl>
DicePickupSessionImpl::make(const std::vector<std::shared_ptr<Dice>>& dice,
                            const std::shared_ptr<Dice>& leader,
                            std::shared_ptr<const DiceAssetManifest> assets, DicePickUpMode pickUpMode,
                            const CoordinatorPtr& coordinator, std::shared_ptr<DiceInputListener> listener,
                            const std::shared_ptr<DiceInputHandler>& handler, InputSource source) {
    EntityList entities;
    std::vector<std::shared_ptr<DiceTrackedPosition>> positions;
    std::int64_t leaderIndex = -1;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        entities.push_back(dice[i]->entity);
        // Kept in step with the entities, so one index names the same die in both lists.
        positions.push_back(dice[i]->trackedPosition);
        // Dice compare by network id and the first match wins: a leader with id 5 among dice 3, 5
        // and 8 gives index 1. A null or absent leader falls back to 0 below.
        if (leaderIndex < 0 && leader && *dice[i] == *leader)
            leaderIndex = static_cast<std::int64_t>(i);
    }
    std::shared_ptr<DicePickupSessionImpl> session(
        new DicePickupSessionImpl({std::move(entities), coordinator, listener, handler}));
    session->positions_ = std::move(positions);
    session->leaderIndex_ = leaderIndex < 0 ? 0 : leaderIndex;
    session->assets_ = std::move(assets);
    session->pickUpMode_ = pickUpMode;
    session->inputSource = source;
    session->startTime_ = host::MainLoop::current().now();
    return session;
}

void DicePickupSessionImpl::drop() {
    finish(true);
}
void DicePickupSessionImpl::cancel() {
    finish(false);
}

void DicePickupSessionImpl::finish(bool dropped) {
    auto self = this->self();
    if (auto coordinator = parts_.coordinator.lock())
        coordinator->endPickupSession(self);
    // Locked before the listener is told, so the handler stays alive even if the listener releases
    // it.
    auto handler = parts_.handler.lock();
    if (dropped) {
        if (auto listener = parts_.listener.lock())
            listener->pickupDropped(self);
        if (handler)
            handler->pickupDropped(self);
    } else {
        if (auto listener = parts_.listener.lock())
            listener->pickupCancelled(self);
        if (handler)
            handler->pickupCancelled(self);
    }
}

void DiceSelectSession::drop() {
    finish(true);
}
void DiceSelectSession::cancel() {
    finish(false);
}

void DiceSelectSession::finish(bool dropped) {
    auto session = self();
    // The callbacks share the local session by reference, so they must run before finish returns.
    parts_.tellEnded([&](auto& coordinator) { coordinator.endSelectionSession(session); },
                     [&](auto& handler) {
                         dropped ? handler.selectionDropped(session) : handler.selectionCancelled(session);
                     },
                     [&](auto& listener) {
                         dropped ? listener.selectionDropped(session) : listener.selectionCancelled(session);
                     });
}

} // namespace platform
