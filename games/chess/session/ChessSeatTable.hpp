#pragma once

#include "games/chess/session/Chess.hpp"

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace chess {

// The seat table of a match played without a runner (the headless match driver, tests): seat
// changes go nowhere, player events are dropped, and bots run on the arbitrator's executor.
struct ChessSeatTable {
    std::shared_ptr<platform::BotExecutor<Chess>> bots;
    std::shared_ptr<platform::PlayerSlots<Chess>> slots;

    static ChessSeatTable make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Chess>>& sender,
                               std::vector<platform::PlayerSlotState<Chess>> seats, bool isArbitrator);
};

} // namespace chess
