#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The sessions of board pieces. Ending operations tell the coordinator, the piece handler and
// then the listener; pick-ups and selections log their starts and ends under "spam".

class PieceHoverSessionImpl final : public PieceHoverSession {
public:
    static std::shared_ptr<PieceHoverSessionImpl> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<PieceInputListener> listener,
                                                       const std::shared_ptr<PieceInputHandler>& handler,
                                                       InputSource source);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void end() override;
    void cancel();

    InputSource inputSource;

private:
    PieceHoverSessionImpl(SessionParts<PieceInputListener, PieceInputHandler> parts, InputSource source)
        : inputSource(source), parts_(std::move(parts)) {}
    void finish(bool ended);
    SessionParts<PieceInputListener, PieceInputHandler> parts_;
};

class PiecePickupSession final : public PickupSession {
public:
    // Logs "[PieceInput] Start pickup".
    static std::shared_ptr<PiecePickupSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                    std::shared_ptr<PieceInputListener> listener,
                                                    const std::shared_ptr<PieceInputHandler>& handler);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void drop() override;
    void cancel() override;
    // Null once the listener is gone.
    std::shared_ptr<PieceInputListener> listener() const { return parts_.listener.lock(); }

private:
    explicit PiecePickupSession(SessionParts<PieceInputListener, PieceInputHandler> parts) : parts_(std::move(parts)) {}
    void finish(bool dropped);
    SessionParts<PieceInputListener, PieceInputHandler> parts_;
};

class PieceSelectionSession final : public SelectionSession {
public:
    // Logs "Input: start selection".
    static std::shared_ptr<PieceSelectionSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<PieceInputListener> listener,
                                                       const std::shared_ptr<PieceInputHandler>& handler);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void drop() override;
    void cancel() override;

private:
    explicit PieceSelectionSession(SessionParts<PieceInputListener, PieceInputHandler> parts)
        : parts_(std::move(parts)) {}
    void finish(bool dropped);
    SessionParts<PieceInputListener, PieceInputHandler> parts_;
};

} // namespace platform
