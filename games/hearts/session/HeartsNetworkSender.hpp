#pragma once

#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"

#include "platform/contract/RequestSender.hpp"

namespace hearts {

struct Hearts;

// The controller's changes of the table leave as requests (see platform::RequestSender).
template <typename Game = Hearts>
using HeartsNetworkSender = platform::RequestSender<Game, HeartsStateUpdateMessageData>;

} // namespace hearts
