/*
 * Pairs a message with a network version and converts the pair to and from its coded form. The
 * named factories stamp a new message with the running version, and encodeCoded() then writes the
 * active alternative under a key naming its kind. In the other direction decodeCoded() picks the
 * alternative from that key and rebuilds the envelope with the version it read. Both functions
 * spell out the kind names and payload keys themselves, so a change to one has to be made in the
 * other as well.
 */
#pragma once

#include "platform/contract/NetworkMessage.hpp"
#include "platform/network/LobbyMessage.hpp"
#include "platform/network/PickupSynchronizationMessage.hpp"

#include <utility>
#include <variant>

namespace platform {

// The envelope of every message between devices: the sender's network version and one of the
// four kinds of message. The two game kinds are the game contract's own; the lobby and pick-up
// kinds are shared by all games.
template <typename Game>
struct NetworkEnvelope {
    using FullStateUpdate = typename NetworkMessage<Game>::FullStateUpdate;
    using StateUpdate = typename NetworkMessage<Game>::StateUpdate;
    // The wrapper makes this kind a variant alternative of its own, and its member has the same
    // name as the payload key "_0".
    struct Lobby {
        LobbyMessage<Game> _0;
    };
    struct PickupSynchronization {
        PickupSynchronizationMessage _0;
    };
    using NetworkMessageType = std::variant<FullStateUpdate, StateUpdate, Lobby, PickupSynchronization>;

    // After decodeCoded() this is the version found in the data, which can differ from the one
    // running here.
    NetworkVersionType version;
    NetworkMessageType type;

    // Every envelope a device makes is stamped with the running application's version.
    explicit NetworkEnvelope(NetworkMessageType t) : version(NetworkVersion::current()), type(std::move(t)) {}
    // Takes the version as given; decodeCoded() needs this so that the sender's version is not
    // overwritten by the local one.
    NetworkEnvelope(NetworkVersionType v, NetworkMessageType t) : version(std::move(v)), type(std::move(t)) {}
    // A value to decode into. The variant starts on its first alternative, so FullStateUpdate has
    // to stay default constructible.
    NetworkEnvelope() : NetworkEnvelope(NetworkVersionType::debug(), NetworkMessageType{}) {}

    // The game kinds as the game contract's sender makes them; the version is kept.
    explicit NetworkEnvelope(const NetworkMessage<Game>& message)
        : version(message.version), type(std::visit([](const auto& c) { return NetworkMessageType{c}; }, message.type))
    {
    }

    static NetworkEnvelope stateUpdate(StateUpdateMessage<Game> m) { return NetworkEnvelope(StateUpdate{std::move(m)}); }
    static NetworkEnvelope fullStateUpdate(FullStateUpdateMessage<Game> m)
    {
        // The origin is value-initialised here, and encodeCoded() still writes it out.
        return NetworkEnvelope(FullStateUpdate{std::move(m), {}});
    }
    static NetworkEnvelope lobby(LobbyMessage<Game> m) { return NetworkEnvelope(Lobby{std::move(m)}); }
    static NetworkEnvelope pickupSynchronization(PickupSynchronizationMessage m)
    {
        return NetworkEnvelope(PickupSynchronization{std::move(m)});
    }

    // Null for the other three kinds. The pointer leads into this envelope, so it must not outlive
    // it or a reassignment of type.
    const LobbyMessage<Game>* lobbyMessage() const
    {
        auto l = std::get_if<Lobby>(&type);
        return l ? &l->_0 : nullptr;
    }
};

// {"version": {"version": <version type>}, "type": {"<kind>": {"_0": ..., ["origin": ...]}}}
template <typename Game>
void encodeCoded(host::Encoder& encoder, const NetworkEnvelope<Game>& envelope)
{
    using E = NetworkEnvelope<Game>;
    auto container = encoder.keyed();
    container.nestedKeyed("version").encode("version", envelope.version);
    host::Encoder typeEncoder = container.encoderFor("type");
    if (auto full = std::get_if<typename E::FullStateUpdate>(&envelope.type)) {
        auto payload = host::encodeCaseKey(typeEncoder, "fullStateUpdate").keyed();
        payload.encode("_0", full->_0);
        payload.encode("origin", full->origin);
    } else if (auto state = std::get_if<typename E::StateUpdate>(&envelope.type)) {
        host::encodeCaseKey(typeEncoder, "stateUpdate").keyed().encode("_0", state->_0);
    } else if (auto lobby = std::get_if<typename E::Lobby>(&envelope.type)) {
        host::encodeCaseKey(typeEncoder, "lobby").keyed().encode("_0", lobby->_0);
    } else {
        // Reached by elimination: a fifth alternative without its own branch would land here and
        // make std::get throw std::bad_variant_access.
        host::encodeCaseKey(typeEncoder, "pickupSynchronization")
            .keyed()
            .encode("_0", std::get<typename E::PickupSynchronization>(envelope.type)._0);
    }
}

// The new envelope is built completely before it is assigned, so an exception while reading the
// payload leaves the caller's envelope as it was.
template <typename Game>
void decodeCoded(const host::Decoder& decoder, NetworkEnvelope<Game>& envelope)
{
    using E = NetworkEnvelope<Game>;
    // The order is tied to the switch below: "lobby" stands at index 2 and is therefore read by
    // case 2. Reordering the names alone would decode payloads as the wrong type.
    static constexpr std::array<std::string_view, 4> cases = {"fullStateUpdate", "stateUpdate", "lobby",
                                                              "pickupSynchronization"};
    auto container = decoder.keyed();
    auto version = container.nestedKeyed("version").template decode<NetworkVersionType>("version");
    host::Decoder typeDecoder = container.decoderFor("type");
    const std::size_t index = host::decodeCaseIndex(typeDecoder, cases, "NetworkMessageType");
    auto payload = host::caseDecoder(typeDecoder, cases[index]).keyed();
    switch (index) {
    case 0: {
        auto message = payload.template decode<FullStateUpdateMessage<Game>>("_0");
        auto origin = payload.template decode<FullStateUpdateOrigin>("origin");
        envelope = E(std::move(version), typename E::FullStateUpdate{std::move(message), origin});
        break;
    }
    case 1:
        envelope = E(std::move(version), typename E::StateUpdate{payload.template decode<StateUpdateMessage<Game>>("_0")});
        break;
    case 2:
        envelope = E(std::move(version), typename E::Lobby{payload.template decode<LobbyMessage<Game>>("_0")});
        break;
    // Index 3, "pickupSynchronization".
    default:
        envelope = E(std::move(version), typename E::PickupSynchronization{payload.template decode<PickupSynchronizationMessage>("_0")});
        break;
    }
}

} // namespace platform
