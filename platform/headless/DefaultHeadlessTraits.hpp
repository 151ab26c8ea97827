#pragma once

#include "platform/contract/NetworkMessage.hpp"
#include "platform/headless/HeadlessInstanceParts.hpp"
#include "platform/headless/HeadlessMatchOptions.hpp"

#include <optional>
#include <random>
#include <vector>

namespace platform {

template <typename Traits> struct HeadlessDevice;

// What most games' headless traits (see HeadlessMatch.hpp) take as it is: the device and instance
// parts made for the traits themselves, the usual pause before a player acts, no page a headless
// player must answer, and the envelopes a forger sends. A game's traits derive from it as
// `struct ReversiMatchTraits : platform::DefaultHeadlessTraits<ReversiMatchTraits, Reversi>` and
// name what is their own, which hides these.
template <typename Self, typename G> struct DefaultHeadlessTraits {
    using Game = G;
    using Device = HeadlessDevice<Self>;
    using Devices = std::vector<Device>;
    using Parts = HeadlessInstanceParts<Self>;
    // What `forgery` answers: a message the device has no right to send, or none this time.
    using Forgery = std::optional<NetworkMessage<G>>;

    static constexpr double thinkingSeconds = 0.3;

    static bool answerPage(Device&, std::mt19937_64&) { return false; }

    // An update as a device sends it to the arbitrator.
    static NetworkMessage<G> asRequest(typename G::UpdateGameDataType update) {
        return NetworkMessage<G>::stateUpdate(StateUpdateMessage<G>::request(std::move(update)));
    }
    // An update as only the arbitrator may send it: carried out on every device.
    static NetworkMessage<G> asExecute(typename G::UpdateGameDataType update) {
        return NetworkMessage<G>::stateUpdate(StateUpdateMessage<G>::execute(std::move(update)));
    }
};

} // namespace platform
