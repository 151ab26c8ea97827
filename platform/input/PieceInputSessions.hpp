#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The sessions of board pieces (a hovered piece is a SourcedHoverSession). Ending operations
// tell the coordinator, the piece handler and then the listener; pick-ups and selections log
// their starts and ends under "spam".

// Logs "[PieceInput] Start pickup" when made.
class PiecePickupSession final
    : public SessionOver<PiecePickupSession, PickupSession, PieceInputListener, PieceInputHandler> {
public:
    void drop() override;
    void cancel() override;
    // Null once the listener is gone.
    std::shared_ptr<PieceInputListener> listener() const { return parts_.listener.lock(); }

private:
    friend SessionOver;
    explicit PiecePickupSession(Parts parts);
};

// Logs "Input: start selection" when made.
class PieceSelectionSession final
    : public SessionOver<PieceSelectionSession, SelectionSession, PieceInputListener, PieceInputHandler> {
public:
    void drop() override;
    void cancel() override;

private:
    friend SessionOver;
    explicit PieceSelectionSession(Parts parts);
};

} // namespace platform
