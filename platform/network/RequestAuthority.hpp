#pragma once

#include "platform/contract/PlayerSlots.hpp"
#include "platform/contract/RequestingSeat.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/contract/ParticipantIdentity.hpp"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

namespace detail {

// Whether the sender may ask anything of the match at all: it holds a seat, or it is this
// device (its bot executor or its own player).
template <typename Game>
bool holdsSomeSeatOrIsLocal(const PlayerSlots<Game>& slots, const NetworkParticipant& sender,
                            const NetworkParticipant& local) {
    if (sender.id == local.id)
        return true;
    for (const auto& state : slots.states()) {
        if (auto player = state.player(); player && player->networkParticipant.id == sender.id)
            return true;
    }
    return false;
}

// Whether the sender may act for this seat: it holds it, or the seat is a bot's and the
// sender is this device (whose bot executor plays it).
template <typename Game>
bool mayActForSeat(const PlayerSlots<Game>& slots, std::int64_t seat, const NetworkParticipant& sender,
                   const NetworkParticipant& local) {
    const auto states = slots.states();
    if (seat < 0 || seat >= static_cast<std::int64_t>(states.size()))
        return false;
    const auto& state = states[static_cast<std::size_t>(seat)];
    if (auto player = state.player())
        return player->networkParticipant.id == sender.id;
    if (state.isAi())
        return sender.id == local.id;
    return false;
}

} // namespace detail

// Whether the arbitrator may carry out a state-update request from this sender.
template <typename Game>
bool mayRequestUpdate(const PlayerSlots<Game>& slots, const typename Game::UpdateGameDataType& update,
                      const NetworkParticipant& sender, const NetworkParticipant& local) {
    if constexpr (UpdatesNameTheirSeat<Game>) {
        if (const std::optional<std::int64_t> seat = Game::requestingSeat(update))
            return detail::mayActForSeat(slots, *seat, sender, local);
    }
    return detail::holdsSomeSeatOrIsLocal(slots, sender, local);
}

// The same, asking the game's receiver for the seat when the update itself does not name it
// (ReceiverNamesRequestingSeat). A receiver that names no seat for an update refuses it: the
// match as it stands lets nobody make it.
template <typename Game>
bool mayRequestUpdate(const PlayerSlots<Game>& slots, const typename Game::NetworkReceiverType& receiver,
                      const typename Game::UpdateGameDataType& update, const NetworkParticipant& sender,
                      const NetworkParticipant& local) {
    if constexpr (ReceiverNamesRequestingSeat<Game>) {
        const std::optional<std::int64_t> seat = receiver.requestingSeat(update);
        return seat && detail::mayActForSeat(slots, *seat, sender, local);
    } else {
        return mayRequestUpdate<Game>(slots, update, sender, local);
    }
}

// A game whose receiver judges a request against the running match:
//     std::optional<std::string> refusalOfRequest(const UpdateGameDataType&) const;
// answers why the update may not be carried out now (out of range, not that seat's turn, not
// a legal move), or nothing when it may. Who sent it is judged before, by mayRequestUpdate.
template <typename Game>
concept ReceiverJudgesRequests = requires(const typename Game::NetworkReceiverType& receiver,
                                          const typename Game::UpdateGameDataType& update) {
    { receiver.refusalOfRequest(update) } -> std::convertible_to<std::optional<std::string>>;
};

// Why the arbitrator may not carry out the request in the match as it stands, or nothing.
template <typename Game>
std::optional<std::string> refusalOfRequestInMatch(const typename Game::NetworkReceiverType& receiver,
                                                   const typename Game::UpdateGameDataType& update) {
    if constexpr (ReceiverJudgesRequests<Game>)
        return receiver.refusalOfRequest(update);
    return std::nullopt;
}

// A game whose receiver judges the creation data of a requested restart:
//     std::optional<std::string> refusalOfRestart(const GameCreationDataType&) const;
// answers why a peer's restart data may not start a match (a board of the wrong size, cells
// out of range, a configuration that is not the running one), or nothing when it may. Restart
// data comes from any seated peer, so the arbitrator asks before it re-sends it to everyone.
template <typename Game>
concept ReceiverJudgesRestarts = requires(const typename Game::NetworkReceiverType& receiver,
                                          const typename Game::GameCreationDataType& data) {
    { receiver.refusalOfRestart(data) } -> std::convertible_to<std::optional<std::string>>;
};

// Why the arbitrator may not restart the match with this data, or nothing.
template <typename Game>
std::optional<std::string> refusalOfRestartData(const typename Game::NetworkReceiverType& receiver,
                                                const typename Game::GameCreationDataType& data) {
    if constexpr (ReceiverJudgesRestarts<Game>)
        return receiver.refusalOfRestart(data);
    return std::nullopt;
}

// Whether the arbitrator may restart the match for this sender.
template <typename Game>
bool mayRequestRestart(const PlayerSlots<Game>& slots, const NetworkParticipant& sender,
                       const NetworkParticipant& local) {
    return detail::holdsSomeSeatOrIsLocal(slots, sender, local);
}

} // namespace platform
