#pragma once

#include "platform/contract/NetworkMessage.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/HeadlessInstanceParts.hpp"
#include "platform/headless/HeadlessMatchOptions.hpp"

#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace platform {

template <typename Traits> struct HeadlessDevice;

// The table and the pages an instance draws through, read from the `table` and `pages` its
// dependencies take (see platform/contract/InstanceDependencies.hpp); nothing where it takes
// other ones, and then the game's traits name them.
template <typename Instance> struct InstanceTableView {};
template <typename Instance>
requires requires {
    typename decltype(Instance::Dependencies::table)::element_type;
}
struct InstanceTableView<Instance> {
    using TableView = typename decltype(Instance::Dependencies::table)::element_type;
};
template <typename Instance> struct InstancePagesView {};
template <typename Instance>
requires requires {
    typename decltype(Instance::Dependencies::pages)::element_type;
}
struct InstancePagesView<Instance> {
    using PagesView = typename decltype(Instance::Dependencies::pages)::element_type;
};

// What most games' headless traits (see HeadlessMatch.hpp) take as it is: the game's instance
// and the table and pages it draws through, the device and instance parts made for the traits
// themselves, the instance made from the parts, a new match of the game's default
// configuration, the usual pause before a player acts, no page a headless player must answer,
// and the envelopes a forger sends. A game's traits derive from it as
// `struct ReversiMatchTraits : platform::DefaultHeadlessTraits<ReversiMatchTraits, Reversi>` and
// name what is their own, which hides these; what every game answers itself is declared once in
// HeadlessGame.hpp.
template <typename Self, typename G>
struct DefaultHeadlessTraits : InstanceTableView<typename G::GameInstanceType>,
                               InstancePagesView<typename G::GameInstanceType> {
    using Game = G;
    using Instance = typename G::GameInstanceType;
    using Device = HeadlessDevice<Self>;
    using Devices = std::vector<Device>;
    using Parts = HeadlessInstanceParts<Self>;
    // What `forgery` answers: a message the device has no right to send, or none this time.
    using Forgery = std::optional<NetworkMessage<G>>;

    static constexpr double thinkingSeconds = 0.3;

    // The traits' `Instance` made by its `create` from the dependencies every instance takes,
    // with the match-end report and the achievements where the instance takes them.
    static auto makeInstance(Parts parts, const typename G::GameCreationDataType& start) {
        using Instance = typename Self::Instance;
        auto dependencies = parts.template instanceDependencies<typename Instance::Dependencies>();
        if constexpr (requires { dependencies.trackMatchEnd = parts.trackMatchEnd; })
            dependencies.trackMatchEnd = parts.trackMatchEnd;
        if constexpr (requires { dependencies.achievementManager = parts.achievements; })
            dependencies.achievementManager = parts.achievements;
        return Instance::create(std::move(dependencies), start);
    }

    // A new match of the game's default configuration.
    template <typename Options> static typename G::GameCreationDataType start(const Options&) {
        return G::newGameCreationData(G::defaultConfiguration());
    }

    static bool answerPage(Device&, std::mt19937_64&) { return false; }

    // Two devices agree when their records are the same; a game that compares more names its own.
    static bool agree(const Device& device, const Device& reference) {
        return HeadlessGame<Self>::record(device) == HeadlessGame<Self>::record(reference);
    }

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
