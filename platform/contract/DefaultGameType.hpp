#pragma once

// The static answers most game types give the same way, beside the default bindings.

#include "platform/contract/DefaultPlugInTypes.hpp"

#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

// A game type derives from it (`struct Reversi : platform::DefaultGameType<Reversi>`) and
// declares only the answers it gives differently, which hide these. The answers read the game's
// own bindings, so they are worked out where they are used, once the game type is complete.
template <typename G> struct DefaultGameType : DefaultGameBindings<G> {
    // The metadata type's own values, made once: every call returns the same value.
    static auto metaData() {
        static const typename G::GameMetaData metaData;
        return metaData;
    }

    // The configuration type's own default values.
    static auto defaultConfiguration() { return typename G::ConfigurationType{}; }

    // The instance itself where it is its own receiver; otherwise a receiver made over it.
    template <typename Instance> static auto makeNetworkReceiver(std::shared_ptr<Instance> instance) {
        using Receiver = typename G::NetworkReceiverType;
        if constexpr (std::is_same_v<Instance, Receiver>) {
            return instance;
        } else {
            return std::make_shared<Receiver>(std::move(instance));
        }
    }
};

} // namespace platform
