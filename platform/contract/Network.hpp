#pragma once

#include "host/async/Task.hpp"
#include "platform/contract/NetworkMessage.hpp"
#include "platform/contract/NetworkParticipant.hpp"

#include <memory>
#include <vector>

namespace platform {

// Answers this device's own participant at the moment of asking.
class CurrentLocalParticipantProvider {
public:
    virtual ~CurrentLocalParticipantProvider() = default;
    virtual NetworkParticipant localParticipant() const = 0;
};

// The match's transport, as the game contract uses it: who is in the session and how a
// message leaves the device. The networking layer's transports (group session,
// single-player loop-back) implement it together with their receive loops.
template <typename Game> class Network : public CurrentLocalParticipantProvider {
public:
    using GameType = Game;

    // Everyone in the session now, this device included.
    virtual std::vector<NetworkParticipant> currentParticipants() const = 0;
    // Delivers the message to each recipient (this device too when it is one).
    // Reports no error: a transport logs and drops what it cannot deliver.
    virtual host::Task<void> send(NetworkMessage<Game> message,
                                  std::vector<NetworkParticipant> recipients) = 0;
    // False only for the single-player loop-back.
    virtual bool isNetworked() const = 0;
};

} // namespace platform
