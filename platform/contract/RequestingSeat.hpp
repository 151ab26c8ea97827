#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

namespace platform {

// A game whose updates say which seat they act for:
//     static std::optional<std::int64_t> requestingSeat(const UpdateGameDataType&);
// The arbitrator then carries out a request only when its sender holds that seat (a bot's
// seat: only the arbitrator itself, whose bot executor plays it). An update that acts for no
// seat in particular answers nothing. Games without it fall back to "the sender holds some
// seat", which lets one player move for another: every game with seats should declare it.
template <typename Game>
concept UpdatesNameTheirSeat = requires(const typename Game::UpdateGameDataType& update) {
    { Game::requestingSeat(update) } -> std::convertible_to<std::optional<std::int64_t>>;
};

// A game whose updates do not name their seat, but whose receiver tells it from the match as
// it stands (a move acts for the seat to move):
//     std::optional<std::int64_t> requestingSeat(const UpdateGameDataType&) const;
// The arbitrator then judges the sender as for UpdatesNameTheirSeat; naming no seat refuses it.
template <typename Game>
concept ReceiverNamesRequestingSeat = requires(const typename Game::NetworkReceiverType& receiver,
                                               const typename Game::UpdateGameDataType& update) {
    { receiver.requestingSeat(update) } -> std::convertible_to<std::optional<std::int64_t>>;
};

} // namespace platform
