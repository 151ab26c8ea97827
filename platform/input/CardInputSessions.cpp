/*
 * Creates the card hover, pickup and selection sessions and reports their end. A make function
 * bundles the entities, coordinator, listener and handler into the session's parts; an ending call
 * hands tellEnded one callback for each of the last three. Drop and cancel share a finish method,
 * and the difference between them reaches only the listener.
 */
#include "platform/input/CardInputSessions.hpp"

namespace platform {

std::shared_ptr<CardHoverSessionImpl>
CardHoverSessionImpl::make(EntityList entities, const CoordinatorPtr& coordinator,
                           std::shared_ptr<CardInputListener> listener,
                           const std::shared_ptr<CardInputHandler>& handler, InputSource source) {
    return std::shared_ptr<CardHoverSessionImpl>(
        new CardHoverSessionImpl({std::move(entities), coordinator, listener, handler}, source));
}

void CardHoverSessionImpl::end() {
    // Holds the session for the whole call, even if the coordinator lets go of it. This needs a
    // session already owned by a shared pointer, as make returns; otherwise shared_from_this
    // throws.
    auto self = std::static_pointer_cast<CardHoverSessionImpl>(shared_from_this());
    parts_.tellEnded([&](auto& coordinator) { coordinator.endHoverSession(self); },
                     [&](auto& handler) { handler.hoverEnded(self); },
                     [&](auto& listener) { listener.hoverEnded(self); });
}

std::shared_ptr<CardPickupSessionImpl>
CardPickupSessionImpl::make(EntityList entities, const CoordinatorPtr& coordinator,
                            std::shared_ptr<CardInputListener> listener,
                            const std::shared_ptr<CardInputHandler>& handler, host::Vec3 pivotPoint,
                            float groundY, InputSource source) {
    // Uses new because the constructor is private and std::make_shared could not call it.
    return std::shared_ptr<CardPickupSessionImpl>(new CardPickupSessionImpl(
        {std::move(entities), coordinator, listener, handler}, pivotPoint, groundY, source));
}

void CardPickupSessionImpl::drop() {
    finish(true);
}
void CardPickupSessionImpl::cancel() {
    finish(false);
}

void CardPickupSessionImpl::finish(bool dropped) {
    auto self = std::static_pointer_cast<CardPickupSessionImpl>(shared_from_this());
    // The coordinator and handler hear the same thing either way; dropped picks only the
    // listener's call, so drop() ends in pickupDropped and cancel() in pickupCancelled.
    parts_.tellEnded(
        [&](auto& coordinator) { coordinator.endPickupSession(self); },
        [&](auto& handler) { handler.pickupEnded(self); },
        [&](auto& listener) { dropped ? listener.pickupDropped(self) : listener.pickupCancelled(self); });
}

std::shared_ptr<CardSelectionSession>
CardSelectionSession::make(EntityList entities, const CoordinatorPtr& coordinator,
                           std::shared_ptr<CardInputListener> listener,
                           const std::shared_ptr<CardInputHandler>& handler) {
    return std::shared_ptr<CardSelectionSession>(
        new CardSelectionSession({std::move(entities), coordinator, listener, handler}));
}

void CardSelectionSession::drop() {
    finish(true);
}
void CardSelectionSession::cancel() {
    finish(false);
}

void CardSelectionSession::finish(bool dropped) {
    // The callbacks capture this pointer by reference, so they must run before the method returns.
    auto self = std::static_pointer_cast<CardSelectionSession>(shared_from_this());
    parts_.tellEnded([&](auto& coordinator) { coordinator.endSelectionSession(self); },
                     [&](auto& handler) { handler.selectionEnded(self); },
                     [&](auto& listener) {
                         dropped ? listener.selectionDropped(self) : listener.selectionCancelled(self);
                     });
}

} // namespace platform
