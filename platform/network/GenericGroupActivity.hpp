#pragma once

#include "host/json/CaseCoding.hpp"
#include "host/session/GroupActivitySharing.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/NetworkVersion.hpp"
#include "platform/contract/TypeName.hpp"
#include "platform/foundation/QFString.hpp"

#include <string>

namespace platform {

// The activity a group session of one game is about. It carries the version of the device
// that offered it, so that a joining device can refuse a session it cannot play with.
template <typename Game> struct GenericGroupActivity {
    NetworkVersionType version = NetworkVersion::current();

    // One identifier per game type, derived from the type as the system does.
    static std::string activityIdentifier() {
        return "GenericGroupActivity<" + unqualifiedTypeName<Game>() + ">";
    }

    // "Play <game> together", in the running language.
    static host::GroupActivityMetadata metadata() {
        const std::string gameTitle = Game::metaData().title.description();
        host::GroupActivityMetadata result;
        result.title = loc::QFString::Multiplayer::SharePlay::ActivityName(gameTitle).description();
        result.type = host::GroupActivityType::generic;
        return result;
    }

    // Whether this device may join a session of this activity.
    bool isCompatibleWithRunningVersion() const { return isCompatible(version, NetworkVersion::current()); }

    friend bool operator==(const GenericGroupActivity&, const GenericGroupActivity&) = default;
};

template <typename Game>
void encodeCoded(host::Encoder& encoder, const GenericGroupActivity<Game>& activity) {
    encoder.keyed().encode("version", activity.version);
}

template <typename Game>
void decodeCoded(const host::Decoder& decoder, GenericGroupActivity<Game>& activity) {
    activity.version = decoder.keyed().template decode<NetworkVersionType>("version");
}

} // namespace platform
