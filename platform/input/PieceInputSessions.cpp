#include "platform/input/PieceInputSessions.hpp"

#include "platform/foundation/Logging.hpp"

namespace platform {

std::shared_ptr<PieceHoverSessionImpl> PieceHoverSessionImpl::make(EntityList entities,
                                                                   const CoordinatorPtr& coordinator,
                                                                   std::shared_ptr<PieceInputListener> listener,
                                                                   const std::shared_ptr<PieceInputHandler>& handler,
                                                                   InputSource source) {
    return std::shared_ptr<PieceHoverSessionImpl>(
        new PieceHoverSessionImpl({std::move(entities), coordinator, listener, handler}, source));
}

void PieceHoverSessionImpl::end() { finish(true); }
void PieceHoverSessionImpl::cancel() { finish(false); }

void PieceHoverSessionImpl::finish(bool ended) {
    auto self = std::static_pointer_cast<PieceHoverSessionImpl>(shared_from_this());
    if (auto coordinator = parts_.coordinator.lock()) coordinator->endHoverSession(self);
    if (auto handler = parts_.handler.lock()) handler->hoverEnded(self);
    if (ended) {
        if (auto listener = parts_.listener.lock()) listener->hoverEnded(self);
    } else {
        if (auto listener = parts_.listener.lock()) listener->hoverCancelled(self);
    }
}

std::shared_ptr<PiecePickupSession> PiecePickupSession::make(EntityList entities, const CoordinatorPtr& coordinator,
                                                             std::shared_ptr<PieceInputListener> listener,
                                                             const std::shared_ptr<PieceInputHandler>& handler) {
    std::shared_ptr<PiecePickupSession> session(
        new PiecePickupSession({std::move(entities), coordinator, listener, handler}));
    logMessage("[PieceInput] Start pickup", LogCategory::spam);
    return session;
}

void PiecePickupSession::drop() { finish(true); }
void PiecePickupSession::cancel() { finish(false); }

void PiecePickupSession::finish(bool dropped) {
    logMessage(dropped ? "[PieceInput] Drop pickup" : "[PieceInput] Cancel pickup", LogCategory::spam);
    auto self = std::static_pointer_cast<PiecePickupSession>(shared_from_this());
    if (auto coordinator = parts_.coordinator.lock()) coordinator->endPickupSession(self);
    if (auto handler = parts_.handler.lock()) handler->pickupEnded(self);
    if (dropped) {
        if (auto listener = parts_.listener.lock()) listener->pickupDropped(self);
    } else {
        if (auto listener = parts_.listener.lock()) listener->pickupCancelled(self);
    }
}

std::shared_ptr<PieceSelectionSession> PieceSelectionSession::make(EntityList entities,
                                                                   const CoordinatorPtr& coordinator,
                                                                   std::shared_ptr<PieceInputListener> listener,
                                                                   const std::shared_ptr<PieceInputHandler>& handler) {
    std::shared_ptr<PieceSelectionSession> session(
        new PieceSelectionSession({std::move(entities), coordinator, listener, handler}));
    logMessage("Input: start selection", LogCategory::spam);
    return session;
}

void PieceSelectionSession::drop() { finish(true); }
void PieceSelectionSession::cancel() { finish(false); }

void PieceSelectionSession::finish(bool dropped) {
    logMessage(dropped ? "Input: drop selection" : "Input: cancel selection", LogCategory::spam);
    auto self = std::static_pointer_cast<PieceSelectionSession>(shared_from_this());
    if (auto coordinator = parts_.coordinator.lock()) coordinator->endSelectionSession(self);
    if (auto handler = parts_.handler.lock()) handler->selectionEnded(self);
    if (dropped) {
        if (auto listener = parts_.listener.lock()) listener->selectionDropped(self);
    } else {
        if (auto listener = parts_.listener.lock()) listener->selectionCancelled(self);
    }
}

} // namespace platform
