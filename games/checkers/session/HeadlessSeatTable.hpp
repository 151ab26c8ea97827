#pragma once

#include "games/checkers/session/Checkers.hpp"

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace checkers {

// The seat table of a match played without a runner (the headless match driver, tests): seat
// changes go nowhere, player events are dropped, and bots run on the arbitrator's executor,
// searching for at most `botSearchSeconds` and answering no sooner than `botAnswerSeconds`.
struct HeadlessSeatTable {
    std::shared_ptr<platform::BotExecutor<Checkers>> bots;
    std::shared_ptr<platform::PlayerSlots<Checkers>> slots;

    static HeadlessSeatTable make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Checkers>>& sender,
                                  std::vector<platform::PlayerSlotState<Checkers>> seats, bool isArbitrator,
                                  double botSearchSeconds = 6.0, double botAnswerSeconds = 1.0,
                                  std::vector<std::shared_ptr<platform::TurnStateListener>> turnListeners = {});
};

} // namespace checkers
