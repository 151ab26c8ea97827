/*
 * Keeps one list of participants with their loaded flags in a current-value subject and derives
 * everything else from it. Adding, removing and marking loaded each copy the list, edit the copy
 * and send it back, so subscribers receive whole lists and run before the call returns. The joined
 * and left streams compare successive lists by id, with the earlier list remembered per
 * subscription. The loading queries read the subject's value at the time of the call.
 */
#include "platform/contract/NetworkParticipantDatabase.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/contract/ParticipantIdentity.hpp"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Linear scan by id; name and emoji play no part in the match.
bool containsId(const std::vector<NetworkParticipant>& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& p) { return p.id == id; });
}

// Pairs each published list with the one before it and publishes what the pair's
// difference function yields, when it is not empty.
using Difference = std::vector<NetworkParticipant> (*)(const std::vector<NetworkParticipant>& older,
                                                       const std::vector<NetworkParticipant>& newer);

host::AnyPublisher<std::vector<NetworkParticipant>>
pairwise(host::AnyPublisher<std::vector<NetworkParticipant>> lists, Difference difference) {
    using Lists = std::vector<NetworkParticipant>;
    // The remembered list is created inside the subscribe function, so each subscriber is compared
    // with the lists it has received itself. One shared between subscribers would let the first
    // use up a change before the second saw it.
    return host::AnyPublisher<Lists>([lists, difference](host::Subscriber<Lists> downstream) {
        auto previous = std::make_shared<std::optional<Lists>>();
        auto receive = downstream.receive;
        return lists.subscribe({[previous, receive, difference](const Lists& newer) {
                                    // The first list only sets the baseline, so participants
                                    // already present at subscription are not reported as joined.
                                    if (*previous) {
                                        // The order matters: the difference needs the old list,
                                        // and previous must be updated before receive runs. A
                                        // subscriber that changes the database from its callback
                                        // re-enters here and is then compared with this list, not
                                        // with the one before it.
                                        auto changed = difference(**previous, newer);
                                        *previous = newer;
                                        if (!changed.empty() && receive)
                                            receive(changed);
                                    } else {
                                        *previous = newer;
                                    }
                                },
                                downstream.complete});
    });
}

// With older ids {1, 2} and newer ids {2, 3} the result is {3}, in the order and with the data of
// the newer list. A change of name alone yields nothing, and a new id that occurs twice in the
// newer list is reported twice.
std::vector<NetworkParticipant> joined(const std::vector<NetworkParticipant>& older,
                                       const std::vector<NetworkParticipant>& newer) {
    std::vector<NetworkParticipant> result;
    for (const auto& p : newer) {
        if (!containsId(older, p.id))
            result.push_back(p);
    }
    return result;
}

std::vector<NetworkParticipant> left(const std::vector<NetworkParticipant>& older,
                                     const std::vector<NetworkParticipant>& newer) {
    // Leaving is joining with the lists swapped: {1, 2} followed by {2, 3} yields {1}, with the
    // data taken from the older list, the only one that still has it.
    return joined(newer, older);
}

} // namespace

// Keeps order and duplicates and drops the loaded flags.
std::vector<NetworkParticipant> NetworkParticipantDatabase::mapToParticipants(const List& list) {
    std::vector<NetworkParticipant> result;
    result.reserve(list.size());
    for (const auto& entry : list)
        result.push_back(entry.participant);
    return result;
}

// Marking someone loaded also sends a list, so the same participants may arrive twice in a row
// here.
host::AnyPublisher<std::vector<NetworkParticipant>>
NetworkParticipantDatabase::participantsPublisher() const {
    return participantsSubject.eraseToAnyPublisher().map(
        [](const List& list) { return mapToParticipants(list); });
}

std::vector<NetworkParticipant> NetworkParticipantDatabase::currentParticipants() const {
    return mapToParticipants(participantsSubject.value());
}

host::AnyPublisher<std::vector<NetworkParticipant>>
NetworkParticipantDatabase::participantsJoinedPublisher() const {
    return pairwise(participantsPublisher(), &joined);
}

host::AnyPublisher<std::vector<NetworkParticipant>>
NetworkParticipantDatabase::participantsLeftPublisher() const {
    return pairwise(participantsPublisher(), &left);
}

void NetworkParticipantDatabase::addParticipant(const NetworkParticipant& participant) {
    logMessage("add participant: " + emojiForId(participant.id), LogCategory::network);
    auto list = participantsSubject.value();
    list.push_back(ParticipantAndLoaded{participant, false});
    participantsSubject.send(list);
}

void NetworkParticipantDatabase::removeParticipant(const NetworkParticipant& participant) {
    logMessage("remove participant: " + emojiForId(participant.id), LogCategory::network);
    auto list = participantsSubject.value();
    // Erases all matches, not just the first, because adding does not check for duplicates.
    std::erase_if(list, [&](const ParticipantAndLoaded& e) { return e.participant.id == participant.id; });
    participantsSubject.send(list);
}

void NetworkParticipantDatabase::markLoaded(const NetworkParticipant& participant) {
    auto list = participantsSubject.value();
    for (auto& entry : list) {
        // The whole entry is replaced, so the name and emoji of the given participant take the
        // place of the stored ones.
        if (entry.participant.id == participant.id)
            entry = ParticipantAndLoaded{participant, true};
    }
    participantsSubject.send(list);
}

bool NetworkParticipantDatabase::allLoaded(const std::vector<NetworkParticipant>& participants) const {
    const auto list = participantsSubject.value();
    for (const auto& p : participants) {
        auto entry =
            std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.participant.id == p.id; });
        // An absent participant does not hold the others up: with 1 loaded and 2 absent, asking
        // for {1, 2} gives true, as does an empty request. If an id is listed twice, its first
        // entry decides.
        if (entry != list.end() && !entry->loaded)
            return false;
    }
    return true;
}

bool NetworkParticipantDatabase::haveAllLoaded(const std::vector<NetworkPlayer>& players) const {
    std::vector<NetworkParticipant> participants;
    for (const auto& player : players)
        participants.push_back(player.networkParticipant);
    return allLoaded(participants);
}

} // namespace platform
