#pragma once

#include "platform/contract/NetworkMessage.hpp"

#include <variant>
#include <vector>

namespace platform {

// One received envelope and the participant the transport says sent it.
template <typename Game> struct IncomingMessage {
    NetworkMessage<Game> message;
    NetworkParticipant sender;
};

// An event of the in-game loop's merged stream: a message, the whole new participant list, or
// whether this device's connection is up.
template <typename Game> struct NetworkMessageOrParticipantUpdate {
    struct Message {
        IncomingMessage<Game> _0;
    };
    struct ParticipantUpdate {
        std::vector<NetworkParticipant> _0;
    };
    struct ConnectionUpdate {
        bool connected = true;
    };
    std::variant<Message, ParticipantUpdate, ConnectionUpdate> value;
};

// How a receive loop or a loading wait ended. Never leaves the device.
struct ConnectionReturnReason {
    struct IncompatibleVersion {
        NetworkVersionType localVersion;
        NetworkVersionType remoteVersion;
    };
    struct Disconnected {};
    struct Done {};
    std::variant<IncompatibleVersion, Disconnected, Done> value;

    static ConnectionReturnReason incompatibleVersion(NetworkVersionType local, NetworkVersionType remote) {
        return {IncompatibleVersion{std::move(local), std::move(remote)}};
    }
    static ConnectionReturnReason disconnected() { return {Disconnected{}}; }
    static ConnectionReturnReason done() { return {Done{}}; }
    bool isDone() const { return std::holds_alternative<Done>(value); }
    bool isDisconnected() const { return std::holds_alternative<Disconnected>(value); }
    const IncompatibleVersion* incompatible() const { return std::get_if<IncompatibleVersion>(&value); }
};

} // namespace platform
