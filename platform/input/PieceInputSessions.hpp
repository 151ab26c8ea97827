#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The sessions of board pieces. Ending operations tell the coordinator, the piece handler and
// then the listener; pick-ups and selections log their starts and ends under "spam".

class PieceHoverSessionImpl final
    : public SessionOver<PieceHoverSession, PieceInputListener, PieceInputHandler> {
public:
    static std::shared_ptr<PieceHoverSessionImpl> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<PieceInputListener> listener,
                                                       const std::shared_ptr<PieceInputHandler>& handler,
                                                       InputSource source);
    void end() override;
    void cancel();

    InputSource inputSource;

private:
    PieceHoverSessionImpl(Parts parts, InputSource source)
        : SessionOver(std::move(parts)), inputSource(source) {}
    void finish(bool ended);
};

class PiecePickupSession final : public SessionOver<PickupSession, PieceInputListener, PieceInputHandler> {
public:
    // Logs "[PieceInput] Start pickup".
    static std::shared_ptr<PiecePickupSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                    std::shared_ptr<PieceInputListener> listener,
                                                    const std::shared_ptr<PieceInputHandler>& handler);
    void drop() override;
    void cancel() override;
    // Null once the listener is gone.
    std::shared_ptr<PieceInputListener> listener() const { return parts_.listener.lock(); }

private:
    explicit PiecePickupSession(Parts parts) : SessionOver(std::move(parts)) {}
    void finish(bool dropped);
};

class PieceSelectionSession final
    : public SessionOver<SelectionSession, PieceInputListener, PieceInputHandler> {
public:
    // Logs "Input: start selection".
    static std::shared_ptr<PieceSelectionSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<PieceInputListener> listener,
                                                       const std::shared_ptr<PieceInputHandler>& handler);
    void drop() override;
    void cancel() override;

private:
    explicit PieceSelectionSession(Parts parts) : SessionOver(std::move(parts)) {}
    void finish(bool dropped);
};

} // namespace platform
