#pragma once

#include "host/session/GroupSession.hpp"

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace host {

// Group sessions of several simulated devices in one process, for tests. Messages wait in the
// hub until it delivers them: in order or in a random order, each lost with a chosen
// probability, either when the test says so or by themselves after a delay on the main loop's
// clock. Deterministic for a given seed. Main loop only.
class InProcessSessionHub : public std::enable_shared_from_this<InProcessSessionHub> {
public:
    // inOrder: as sent. random: any waiting message may go first. randomBetweenSenders: the
    // messages of different senders interleave at random while each sender's messages to one
    // device keep their order, as a real session delivers them.
    enum class Ordering { inOrder, random, randomBetweenSenders };

    static std::shared_ptr<InProcessSessionHub> create(std::uint64_t seed = 1);

    // A new device of the session; it takes part once it joins.
    std::shared_ptr<GroupSession> makeDevice();

    void setOrdering(Ordering ordering) { ordering_ = ordering; }
    void setLossProbability(double probability) { lossProbability_ = probability; }
    // With automatic delivery every message is delivered by itself, this long after it was sent.
    void setAutomaticDelivery(bool automatic, double delaySeconds = 0.0);
    // Makes every send of that device fail (SessionSendError).
    void setSendFailure(const SessionParticipant& device, bool failing);

    std::size_t pendingCount() const { return pending_.size(); }
    // Delivers (or loses) one waiting message, chosen by the ordering. False when none waits.
    bool deliverNext();
    void deliverAll();
    std::size_t deliveredCount() const { return delivered_; }
    std::size_t lostCount() const { return lost_; }

    // Lets a test inject bytes as if a member had sent them.
    void injectRaw(const SessionParticipant& from, const SessionParticipant& to,
                   std::vector<std::uint8_t> payload);

private:
    class Device;
    struct Pending {
        SessionParticipant from;
        SessionParticipant to;
        std::vector<std::uint8_t> payload;
    };

    explicit InProcessSessionHub(std::uint64_t seed) : random_(seed) {}
    std::vector<SessionParticipant> joinedMembers() const;
    void publishMembers();
    void enqueue(Pending message);
    std::shared_ptr<Device> find(const SessionParticipant& participant) const;
    std::size_t nextIndex();

    std::vector<std::weak_ptr<Device>> devices_;
    std::vector<Pending> pending_;
    std::mt19937_64 random_;
    Ordering ordering_ = Ordering::inOrder;
    double lossProbability_ = 0.0;
    bool automatic_ = false;
    double delay_ = 0.0;
    std::size_t delivered_ = 0;
    std::size_t lost_ = 0;
    bool ended_ = false;
};

} // namespace host
