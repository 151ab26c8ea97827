#pragma once

#include "games/klondike/rules/KlondikeMessages.hpp"

#include "platform/contract/RequestSender.hpp"

namespace klondike {

struct Klondike;

// The controller's changes of the table leave as requests (see platform::RequestSender).
template <typename Game = Klondike>
using KlondikeNetworkSender = platform::RequestSender<Game, KlondikeStateUpdateMessageData>;

} // namespace klondike
