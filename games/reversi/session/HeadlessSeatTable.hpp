#pragma once

#include "games/reversi/session/Reversi.hpp"

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace reversi {

// The seat table of a match played without a runner (the headless match driver, tests): seat
// changes go nowhere, player events are dropped, and bots run on the arbitrator's executor.
struct HeadlessSeatTable {
    std::shared_ptr<platform::BotExecutor<Reversi>> bots;
    std::shared_ptr<platform::PlayerSlots<Reversi>> slots;

    static HeadlessSeatTable make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Reversi>>& sender,
                                  std::vector<platform::PlayerSlotState<Reversi>> seats, bool isArbitrator,
                                  std::vector<std::shared_ptr<platform::TurnStateListener>> turnListeners = {});
};

} // namespace reversi
