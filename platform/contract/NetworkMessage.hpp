#pragma once

// The envelope of every message between devices and the game kinds it carries.

#include "host/json/CodableMacros.hpp"
#include "platform/contract/LobbyMessage.hpp"
#include "platform/contract/NetworkVersion.hpp"
#include "platform/contract/PickupSynchronizationMessage.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace platform {

// A payload asked of the arbitrator (request) or carried out by it (execute). `Self` is the
// message made of it, which names the payload for its readers.
template <typename Self, typename Payload> struct RequestOrExecute {
    struct Request {
        Payload _0;
    };
    struct Execute {
        Payload _0;
    };
    std::variant<Request, Execute> value;

    static Self request(Payload p) { return Self{{Request{std::move(p)}}}; }
    static Self execute(Payload p) { return Self{{Execute{std::move(p)}}}; }
    bool isRequest() const { return std::holds_alternative<Request>(value); }
    const Payload& payload() const {
        return std::visit([](const auto& c) -> const Payload& { return c._0; }, value);
    }
};

// A move asked of the arbitrator or carried out by it.
template <typename Game>
struct StateUpdateMessage : RequestOrExecute<StateUpdateMessage<Game>, typename Game::UpdateGameDataType> {
    using Update = typename Game::UpdateGameDataType;
    const Update& update() const { return this->payload(); }
};

// A whole match state asked of the arbitrator or carried out by it (restarts).
template <typename Game>
struct FullStateUpdateMessage
    : RequestOrExecute<FullStateUpdateMessage<Game>, typename Game::GameCreationDataType> {
    using Data = typename Game::GameCreationDataType;
    const Data& data() const { return this->payload(); }
};

// Why a full state is sent; restart is the only reason.
struct FullStateUpdateOrigin {
    friend bool operator==(const FullStateUpdateOrigin&, const FullStateUpdateOrigin&) { return true; }
};

void encodeCoded(host::Encoder& encoder, const FullStateUpdateOrigin& origin);
void decodeCoded(const host::Decoder& decoder, FullStateUpdateOrigin& origin);

// The envelope of every message between devices: the sender's network version and one of the
// four kinds of message. The two game kinds are the game contract's own; the lobby and pick-up
// kinds are shared by all games.
template <typename Game> struct NetworkMessage {
    struct FullStateUpdate {
        FullStateUpdateMessage<Game> _0;
        FullStateUpdateOrigin origin;
    };
    struct StateUpdate {
        StateUpdateMessage<Game> _0;
    };
    struct Lobby {
        LobbyMessage<Game> _0;
    };
    struct PickupSynchronization {
        PickupSynchronizationMessage _0;
    };
    using NetworkMessageType = std::variant<FullStateUpdate, StateUpdate, Lobby, PickupSynchronization>;

    NetworkVersionType version;
    NetworkMessageType type;

    // Every envelope a device makes is stamped with the running application's version.
    explicit NetworkMessage(NetworkMessageType t) : version(NetworkVersion::current()), type(std::move(t)) {}
    NetworkMessage(NetworkVersionType v, NetworkMessageType t) : version(std::move(v)), type(std::move(t)) {}
    NetworkMessage() : NetworkMessage(NetworkVersionType::debug(), NetworkMessageType{}) {}

    static NetworkMessage stateUpdate(StateUpdateMessage<Game> m) {
        return NetworkMessage(StateUpdate{std::move(m)});
    }
    static NetworkMessage fullStateUpdate(FullStateUpdateMessage<Game> m) {
        return NetworkMessage(FullStateUpdate{std::move(m), {}});
    }
    static NetworkMessage lobby(LobbyMessage<Game> m) { return NetworkMessage(Lobby{std::move(m)}); }
    static NetworkMessage pickupSynchronization(PickupSynchronizationMessage m) {
        return NetworkMessage(PickupSynchronization{std::move(m)});
    }

    const LobbyMessage<Game>* lobbyMessage() const {
        auto l = std::get_if<Lobby>(&type);
        return l ? &l->_0 : nullptr;
    }
};

struct NetworkSessionNumber {
    std::int64_t _0 = 0;
    friend bool operator==(const NetworkSessionNumber&, const NetworkSessionNumber&) = default;
};
struct NetworkSessionName {
    std::string _0;
    friend bool operator==(const NetworkSessionName&, const NetworkSessionName&) = default;
};

// The identity of a network session.
struct NetworkSessionId {
    using Number = NetworkSessionNumber;
    using Named = NetworkSessionName;
    std::variant<Number, Named> value;

    // `number` with a value drawn uniformly from the whole signed range but its largest value.
    static NetworkSessionId random();
    friend bool operator==(const NetworkSessionId&, const NetworkSessionId&) = default;
};

} // namespace platform

// Hashing: every origin is the same value, so all hash alike; a session identifier feeds its
// case index (0 number, 1 named) and then its payload, so number 5 and named "5" stay apart.
template <> struct std::hash<platform::FullStateUpdateOrigin> {
    std::size_t operator()(const platform::FullStateUpdateOrigin&) const noexcept { return 0; }
};
template <> struct std::hash<platform::NetworkSessionId> {
    std::size_t operator()(const platform::NetworkSessionId& id) const noexcept;
};

namespace platform {

HOST_CODABLE(NetworkSessionNumber, _0)
HOST_CODABLE(NetworkSessionName, _0)
HOST_CODABLE_VARIANT(NetworkSessionId, value, Number, Named)

// ---- coded forms

// {"request": {"_0": payload}} or {"execute": {"_0": payload}}; `name` names the message in errors.
template <typename Self, typename Payload>
void encodeRequestOrExecute(host::Encoder& encoder, const RequestOrExecute<Self, Payload>& m) {
    host::encodeCaseKey(encoder, m.isRequest() ? "request" : "execute").keyed().encode("_0", m.payload());
}

template <typename Self, typename Payload>
void decodeRequestOrExecute(const host::Decoder& decoder, RequestOrExecute<Self, Payload>& m,
                            std::string_view name) {
    static constexpr std::array<std::string_view, 2> cases = {"request", "execute"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, name);
    auto payload = host::caseDecoder(decoder, cases[index]).keyed().template decode<Payload>("_0");
    m = index == 0 ? Self::request(std::move(payload)) : Self::execute(std::move(payload));
}

template <typename Game> void encodeCoded(host::Encoder& encoder, const StateUpdateMessage<Game>& m) {
    encodeRequestOrExecute(encoder, m);
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, StateUpdateMessage<Game>& m) {
    decodeRequestOrExecute(decoder, m, "StateUpdateMessage");
}

template <typename Game> void encodeCoded(host::Encoder& encoder, const FullStateUpdateMessage<Game>& m) {
    encodeRequestOrExecute(encoder, m);
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, FullStateUpdateMessage<Game>& m) {
    decodeRequestOrExecute(decoder, m, "FullStateUpdateMessage");
}

// {"version": {"version": <version type>}, "type": {"<kind>": {"_0": ..., ["origin": ...]}}}
template <typename Game> void encodeCoded(host::Encoder& encoder, const NetworkMessage<Game>& envelope) {
    using E = NetworkMessage<Game>;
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
        host::encodeCaseKey(typeEncoder, "pickupSynchronization")
            .keyed()
            .encode("_0", std::get<typename E::PickupSynchronization>(envelope.type)._0);
    }
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, NetworkMessage<Game>& envelope) {
    using E = NetworkMessage<Game>;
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
        envelope = E(std::move(version),
                     typename E::StateUpdate{payload.template decode<StateUpdateMessage<Game>>("_0")});
        break;
    case 2:
        envelope =
            E(std::move(version), typename E::Lobby{payload.template decode<LobbyMessage<Game>>("_0")});
        break;
    default:
        envelope =
            E(std::move(version),
              typename E::PickupSynchronization{payload.template decode<PickupSynchronizationMessage>("_0")});
        break;
    }
}

} // namespace platform
