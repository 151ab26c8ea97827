#pragma once

#include "host/reactive/CurrentValueSubject.hpp"
#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/PlayerData.hpp"

#include <vector>

namespace platform {

// A participant and whether its game has finished loading.
struct ParticipantAndLoaded {
    NetworkParticipant participant;
    bool loaded = false;
    std::int64_t id() const { return participant.id; }
    friend bool operator==(const ParticipantAndLoaded& a, const ParticipantAndLoaded& b) {
        return a.participant.id == b.participant.id && a.loaded == b.loaded;
    }
};

// The live participant list of one transport, in the order participants were added.
// Main loop only; every change is published, synchronously, through the subject.
class NetworkParticipantDatabase {
public:
    using List = std::vector<ParticipantAndLoaded>;

    NetworkParticipantDatabase() = default;

    // The current list, then every new one. Transports send changed lists through it
    // directly to mark participants loaded.
    host::CurrentValueSubject<List> participantsSubject{List{}};

    host::AnyPublisher<std::vector<NetworkParticipant>> participantsPublisher() const;
    std::vector<NetworkParticipant> currentParticipants() const;
    List currentParticipantsAndLoaded() const { return participantsSubject.value(); }
    host::AnyPublisher<List> participantsAndLoadedPublisher() const {
        return participantsSubject.eraseToAnyPublisher();
    }
    // Lists of participants that appeared (or disappeared) between two published lists;
    // empty changes are not published, and nothing is published on subscription.
    host::AnyPublisher<std::vector<NetworkParticipant>> participantsJoinedPublisher() const;
    host::AnyPublisher<std::vector<NetworkParticipant>> participantsLeftPublisher() const;

    // Appends the participant, not loaded, without looking for an existing entry.
    void addParticipant(const NetworkParticipant& participant);
    // Removes every entry with the participant's id; publishes even when nothing changed.
    void removeParticipant(const NetworkParticipant& participant);
    // Marks every entry with the participant's id loaded and publishes; an unknown sender
    // changes nothing (the unchanged list is still published).
    void markLoaded(const NetworkParticipant& participant);

    // False as soon as a given participant who is present has not loaded.
    bool allLoaded(const std::vector<NetworkParticipant>& participants) const;
    // The same for seated players (only their participants' ids are read).
    bool haveAllLoaded(const std::vector<NetworkPlayer>& players) const;

    static std::vector<NetworkParticipant> mapToParticipants(const List& list);
};

} // namespace platform
