#pragma once

// The game kinds of the network envelope, as the game contract sends them. The
// networking layer adds the lobby and pick-up kinds beside these.

#include "host/json/CodableMacros.hpp"
#include "platform/contract/NetworkVersion.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// A move asked of the arbitrator (request) or carried out by it (execute).
template <typename Game> struct StateUpdateMessage {
    using Update = typename Game::UpdateGameDataType;
    struct Request {
        Update _0;
    };
    struct Execute {
        Update _0;
    };
    std::variant<Request, Execute> value;

    static StateUpdateMessage request(Update u) { return {Request{std::move(u)}}; }
    static StateUpdateMessage execute(Update u) { return {Execute{std::move(u)}}; }
    bool isRequest() const { return std::holds_alternative<Request>(value); }
    const Update& update() const {
        return std::visit([](const auto& c) -> const Update& { return c._0; }, value);
    }
};

// A whole match state asked of the arbitrator or carried out by it (restarts).
template <typename Game> struct FullStateUpdateMessage {
    using Data = typename Game::GameCreationDataType;
    struct Request {
        Data _0;
    };
    struct Execute {
        Data _0;
    };
    std::variant<Request, Execute> value;

    static FullStateUpdateMessage request(Data d) { return {Request{std::move(d)}}; }
    static FullStateUpdateMessage execute(Data d) { return {Execute{std::move(d)}}; }
    bool isRequest() const { return std::holds_alternative<Request>(value); }
    const Data& data() const {
        return std::visit([](const auto& c) -> const Data& { return c._0; }, value);
    }
};

// Why a full state is sent; restart is the only reason.
struct FullStateUpdateOrigin {
    friend bool operator==(const FullStateUpdateOrigin&, const FullStateUpdateOrigin&) { return true; }
};

void encodeCoded(host::Encoder& encoder, const FullStateUpdateOrigin& origin);
void decodeCoded(const host::Decoder& decoder, FullStateUpdateOrigin& origin);

// The envelope of every message between devices: the sender's version and the message.
template <typename Game> struct NetworkMessage {
    struct FullStateUpdate {
        FullStateUpdateMessage<Game> _0;
        FullStateUpdateOrigin origin;
    };
    struct StateUpdate {
        StateUpdateMessage<Game> _0;
    };
    using NetworkMessageType = std::variant<FullStateUpdate, StateUpdate>;

    NetworkVersionType version;
    NetworkMessageType type;

    // Every envelope is made here: it carries the running application's version.
    explicit NetworkMessage(NetworkMessageType t) : version(NetworkVersion::current()), type(std::move(t)) {}
    NetworkMessage(NetworkVersionType v, NetworkMessageType t) : version(std::move(v)), type(std::move(t)) {}
    NetworkMessage() : NetworkMessage(StateUpdate{}) {}

    static NetworkMessage stateUpdate(StateUpdateMessage<Game> m) {
        return NetworkMessage(StateUpdate{std::move(m)});
    }
    static NetworkMessage fullStateUpdate(FullStateUpdateMessage<Game> m) {
        return NetworkMessage(FullStateUpdate{std::move(m), {}});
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

HOST_CODABLE(NetworkSessionNumber, _0)
HOST_CODABLE(NetworkSessionName, _0)
HOST_CODABLE_VARIANT(NetworkSessionId, value, Number, Named)

// ---- coded forms of the game kinds

template <typename Game> void encodeCoded(host::Encoder& encoder, const StateUpdateMessage<Game>& m) {
    host::encodeCaseKey(encoder, m.isRequest() ? "request" : "execute").keyed().encode("_0", m.update());
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, StateUpdateMessage<Game>& m) {
    static constexpr std::array<std::string_view, 2> cases = {"request", "execute"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "StateUpdateMessage");
    auto update = host::caseDecoder(decoder, cases[index])
                      .keyed()
                      .template decode<typename Game::UpdateGameDataType>("_0");
    m = index == 0 ? StateUpdateMessage<Game>::request(std::move(update))
                   : StateUpdateMessage<Game>::execute(std::move(update));
}

template <typename Game> void encodeCoded(host::Encoder& encoder, const FullStateUpdateMessage<Game>& m) {
    host::encodeCaseKey(encoder, m.isRequest() ? "request" : "execute").keyed().encode("_0", m.data());
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, FullStateUpdateMessage<Game>& m) {
    static constexpr std::array<std::string_view, 2> cases = {"request", "execute"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "FullStateUpdateMessage");
    auto data = host::caseDecoder(decoder, cases[index])
                    .keyed()
                    .template decode<typename Game::GameCreationDataType>("_0");
    m = index == 0 ? FullStateUpdateMessage<Game>::request(std::move(data))
                   : FullStateUpdateMessage<Game>::execute(std::move(data));
}

template <typename Game> void encodeCoded(host::Encoder& encoder, const NetworkMessage<Game>& m) {
    auto container = encoder.keyed();
    container.encode("version", m.version);
    host::Encoder typeEncoder = container.encoderFor("type");
    if (auto full = std::get_if<typename NetworkMessage<Game>::FullStateUpdate>(&m.type)) {
        auto payload = host::encodeCaseKey(typeEncoder, "fullStateUpdate").keyed();
        payload.encode("_0", full->_0);
        payload.encode("origin", full->origin);
    } else {
        host::encodeCaseKey(typeEncoder, "stateUpdate")
            .keyed()
            .encode("_0", std::get<typename NetworkMessage<Game>::StateUpdate>(m.type)._0);
    }
}

template <typename Game> void decodeCoded(const host::Decoder& decoder, NetworkMessage<Game>& m) {
    using Message = NetworkMessage<Game>;
    static constexpr std::array<std::string_view, 2> cases = {"fullStateUpdate", "stateUpdate"};
    auto container = decoder.keyed();
    auto version = container.template decode<NetworkVersionType>("version");
    host::Decoder typeDecoder = container.decoderFor("type");
    const std::size_t index = host::decodeCaseIndex(typeDecoder, cases, "NetworkMessageType");
    auto payload = host::caseDecoder(typeDecoder, cases[index]).keyed();
    if (index == 0) {
        auto message = payload.template decode<FullStateUpdateMessage<Game>>("_0");
        auto origin = payload.template decode<FullStateUpdateOrigin>("origin");
        m = Message(std::move(version), typename Message::FullStateUpdate{std::move(message), origin});
    } else {
        m = Message(std::move(version),
                    typename Message::StateUpdate{payload.template decode<StateUpdateMessage<Game>>("_0")});
    }
}

} // namespace platform
