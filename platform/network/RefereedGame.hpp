#pragma once

#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/RequestingSeat.hpp"
#include "platform/network/RequestAuthority.hpp"

namespace platform {

// A game whose every request a peer sends the arbitrator can be checked: it fits the contract,
// the seat a request acts for is known (the update names it, or the receiver tells it from the
// match), and the receiver judges the request against the running match. Every game with seats
// is one; its game type header asserts it once instead of each part on its own.
template <typename Game>
concept RefereedGame = EmberwickGame<Game> && ReceiverJudgesRequests<Game> &&
    (UpdatesNameTheirSeat<Game> || ReceiverNamesRequestingSeat<Game>);

} // namespace platform
