#pragma once

#include "games/yacht/session/Yacht.hpp"

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace yacht {

// The seat table of a match played without a runner (tests, the match driver): seat changes go
// nowhere, player events are dropped, and bots run on the arbitrator's executor.
struct YachtHeadlessSeats {
    std::shared_ptr<platform::BotExecutor<Yacht>> bots;
    std::shared_ptr<platform::PlayerSlots<Yacht>> slots;

    static YachtHeadlessSeats make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Yacht>>& sender,
                                   std::vector<platform::PlayerSlotState<Yacht>> seats, bool isArbitrator,
                                   std::shared_ptr<const YachtBotCalculator> calculator = nullptr);
};

} // namespace yacht
