#pragma once

#include "games/hearts/session/Hearts.hpp"

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace hearts {

// The seat table of a match played without a runner (the headless match driver, tests): seat
// changes go nowhere, player events are dropped, and bots run on the arbitrator's executor.
struct HeartsHeadlessSeatTable {
    std::shared_ptr<platform::BotExecutor<Hearts>> bots;
    std::shared_ptr<platform::PlayerSlots<Hearts>> slots;

    static HeartsHeadlessSeatTable make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Hearts>>& sender,
                                  std::vector<platform::PlayerSlotState<Hearts>> seats, bool isArbitrator,
                                  std::vector<std::shared_ptr<platform::TurnStateListener>> turnListeners = {});
};

} // namespace hearts
