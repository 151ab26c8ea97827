#include "platform/input/PieceInputSessions.hpp"

#include "platform/foundation/Logging.hpp"

namespace platform {

std::shared_ptr<PieceHoverSessionImpl>
PieceHoverSessionImpl::make(EntityList entities, const CoordinatorPtr& coordinator,
                            std::shared_ptr<PieceInputListener> listener,
                            const std::shared_ptr<PieceInputHandler>& handler, InputSource source) {
    return std::shared_ptr<PieceHoverSessionImpl>(
        new PieceHoverSessionImpl({std::move(entities), coordinator, listener, handler}, source));
}

void PieceHoverSessionImpl::end() {
    finish(true);
}
void PieceHoverSessionImpl::cancel() {
    finish(false);
}

void PieceHoverSessionImpl::finish(bool ended) {
    auto self = std::static_pointer_cast<PieceHoverSessionImpl>(shared_from_this());
    parts_.tellEnded(
        [&](auto& coordinator) { coordinator.endHoverSession(self); },
        [&](auto& handler) { handler.hoverEnded(self); },
        [&](auto& listener) { ended ? listener.hoverEnded(self) : listener.hoverCancelled(self); });
}

std::shared_ptr<PiecePickupSession>
PiecePickupSession::make(EntityList entities, const CoordinatorPtr& coordinator,
                         std::shared_ptr<PieceInputListener> listener,
                         const std::shared_ptr<PieceInputHandler>& handler) {
    std::shared_ptr<PiecePickupSession> session(
        new PiecePickupSession({std::move(entities), coordinator, listener, handler}));
    logMessage("[PieceInput] Start pickup", LogCategory::spam);
    return session;
}

void PiecePickupSession::drop() {
    finish(true);
}
void PiecePickupSession::cancel() {
    finish(false);
}

void PiecePickupSession::finish(bool dropped) {
    logMessage(dropped ? "[PieceInput] Drop pickup" : "[PieceInput] Cancel pickup", LogCategory::spam);
    auto self = std::static_pointer_cast<PiecePickupSession>(shared_from_this());
    parts_.tellEnded(
        [&](auto& coordinator) { coordinator.endPickupSession(self); },
        [&](auto& handler) { handler.pickupEnded(self); },
        [&](auto& listener) { dropped ? listener.pickupDropped(self) : listener.pickupCancelled(self); });
}

std::shared_ptr<PieceSelectionSession>
PieceSelectionSession::make(EntityList entities, const CoordinatorPtr& coordinator,
                            std::shared_ptr<PieceInputListener> listener,
                            const std::shared_ptr<PieceInputHandler>& handler) {
    std::shared_ptr<PieceSelectionSession> session(
        new PieceSelectionSession({std::move(entities), coordinator, listener, handler}));
    logMessage("Input: start selection", LogCategory::spam);
    return session;
}

void PieceSelectionSession::drop() {
    finish(true);
}
void PieceSelectionSession::cancel() {
    finish(false);
}

void PieceSelectionSession::finish(bool dropped) {
    logMessage(dropped ? "Input: drop selection" : "Input: cancel selection", LogCategory::spam);
    auto self = std::static_pointer_cast<PieceSelectionSession>(shared_from_this());
    parts_.tellEnded([&](auto& coordinator) { coordinator.endSelectionSession(self); },
                     [&](auto& handler) { handler.selectionEnded(self); },
                     [&](auto& listener) {
                         dropped ? listener.selectionDropped(self) : listener.selectionCancelled(self);
                     });
}

} // namespace platform
