#pragma once

#include "games/chess/rules/ChessGameEvents.hpp"

#include "platform/foundation/Queue.hpp"

#include <memory>
#include <optional>

namespace chess {

// The controller's events, oldest first, also published as each is queued.
using ChessGameEventQueue = platform::Queue<std::shared_ptr<ChessGameEventProtocol>>;

// A capture completes the move queued just before it; anything else in last place is left alone.
// Answers whether a move was completed.
bool completeLastMoveWithCapture(ChessGameEventQueue& queue, std::optional<int> capturedTag,
                                 bool isEnPassantCapture);

} // namespace chess
