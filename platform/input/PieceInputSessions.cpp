/*
 * Writes the start and end log lines of piece pick-ups and selections, then leaves each ending to
 * SessionOver, which tells the coordinator, the handler and the listener.
 */
#include "platform/input/PieceInputSessions.hpp"

#include "platform/foundation/Logging.hpp"

namespace platform {

PiecePickupSession::PiecePickupSession(Parts parts) : SessionOver(std::move(parts)) {
    logMessage("[PieceInput] Start pickup", LogCategory::spam);
}

void PiecePickupSession::drop() {
    logMessage("[PieceInput] Drop pickup", LogCategory::spam);
    // The flag changes only the listener's call: true ends in pickupDropped, false in
    // pickupCancelled.
    tellPickupEnded(true);
}

void PiecePickupSession::cancel() {
    logMessage("[PieceInput] Cancel pickup", LogCategory::spam);
    tellPickupEnded(false);
}

PieceSelectionSession::PieceSelectionSession(Parts parts) : SessionOver(std::move(parts)) {
    logMessage("Input: start selection", LogCategory::spam);
}

void PieceSelectionSession::drop() {
    logMessage("Input: drop selection", LogCategory::spam);
    tellSelectionEnded(true);
}

void PieceSelectionSession::cancel() {
    logMessage("Input: cancel selection", LogCategory::spam);
    tellSelectionEnded(false);
}

} // namespace platform
