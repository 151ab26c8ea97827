#pragma once

#include "host/session/NatsLink.hpp"
#include "host/session/NatsRefusalLog.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionLoss.hpp"
#include "host/session/SessionSeal.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>

namespace host {

class MainLoop;

// A record of the session stream that passed every check.
struct NatsStreamEvent {
    std::string sender;
    std::uint64_t sequence = 0;       // the stream's
    std::uint64_t senderSequence = 0; // the sender's own running number
    bool earlierRun = false;          // stored before this device (last) connected
    NatsSessionRecord record;
};
// The session cannot go on under this device, and why (for the player's eyes).
struct NatsClosedEvent {
    SessionLoss loss = SessionLoss::connection;
    std::string reason;
};
// A record of that sender is missing from the stream (taken out on the server); with no
// sender, this device lost its place in the stream.
struct NatsGapEvent {
    std::string sender;
    bool hadRecords = false; // records of it came before the gap
};
// The connection to the server dropped or came back; storing stalled or flows again.
struct NatsLinkEvent {
    enum class Kind { disconnected, reconnected, stalled, flowing } kind;
};
using NatsSessionEvent = std::variant<NatsStreamEvent, NatsClosedEvent, NatsGapEvent, NatsLinkEvent>;

// The latest presence heard from a sender since the main loop last looked: only the last
// notice matters (and whether a hello was among them), so a flood of notices takes no room.
struct NatsPresenceHeard {
    NatsPresence last = NatsPresence::heartbeat;
    bool hello = false;
};

// Where what libnats' threads hear waits for the main loop: each stream record and presence
// notice is opened and checked here (seal, signature, running number), refusals are counted
// in the refusal log, and what passes is queued. The queue of stream events is bounded: a
// thread that delivers into a full one waits, which makes the server hold back (flow control)
// instead of this process growing without end under a flood. Presence never waits.
class NatsSessionInbox : public std::enable_shared_from_this<NatsSessionInbox> {
public:
    static constexpr std::size_t capacity = 4096;
    static constexpr std::size_t maxPresenceSenders = 1024;

    NatsSessionInbox(MainLoop& loop, SessionSeal seal, std::string session, std::string selfKey,
                     const Logger& log);

    MainLoop& loop() const { return *loop_; }
    NatsRefusalLog& refusals() { return refusals_; }
    // What the main loop runs when something waits (posted once per batch of arrivals).
    void setDrain(std::function<void()> drain);
    // Before the stream is followed: the last sequence it held then (0: empty), and what to do
    // once delivery has reached it, with the highest running number of this device's own it
    // accepted on the way (called once, from libnats' thread, or at once for an empty stream).
    void expectUpTo(std::uint64_t lastSequence, std::function<void(std::uint64_t ownLast)> caughtUp);

    NatsLink::Handlers handlers();
    // The last stream record this device has taken; from any thread.
    std::uint64_t lastTaken() const { return lastTaken_.load(); }
    // Records the stream holds have not come for too long (the device's consumer gone and not
    // made again): the session ends as when a record is passed over. From any thread.
    void stoppedArriving(const std::string& why) { lostTrack(why); }
    // From now on that participant's notices come on a subscription of their own.
    void followApart(const std::string& sender);
    void push(NatsSessionEvent event);

    struct Taken {
        std::deque<NatsSessionEvent> events;
        std::map<std::string, NatsPresenceHeard> presence;
    };
    Taken take();
    void close();

private:
    void onStream(const std::string& subject, std::span<const std::uint8_t> data, std::uint64_t sequence);
    // `dedicated`: from a participant's own subscription; the session-wide one leaves those
    // participants to it.
    void onPresence(const std::string& subject, std::span<const std::uint8_t> data, bool dedicated);
    void onForeign(const std::string& stream, const std::string& subject);
    // This device can no longer be sure it reads every record: the session ends under it,
    // and the others are told (once).
    void lostTrack(const std::string& why);
    void judgeStream(const std::string& sender, const std::string& subject,
                     std::span<const std::uint8_t> data, std::uint64_t sequence);
    void postDrain(std::unique_lock<std::mutex>& lock);

    MainLoop* loop_;
    SessionSeal seal_;
    std::string session_;
    std::string selfKey_;
    NatsRefusalLog refusals_;
    std::function<void()> drain_;

    std::mutex mutex_;
    std::condition_variable roomy_;
    std::deque<NatsSessionEvent> events_;
    std::map<std::string, NatsPresenceHeard> presence_;
    bool posted_ = false;
    bool closing_ = false;

    // The stream's delivery thread only.
    std::uint64_t lastSequence_ = 0;
    std::atomic<std::uint64_t> lastTaken_{0}; // lastSequence_, for other threads
    std::atomic<bool> lostTrack_{false};
    std::map<std::string, std::uint64_t> senderSequences_; // the last number taken from each sender
    std::uint64_t expectedUpTo_ = 0;
    std::function<void(std::uint64_t)> caughtUp_;

    std::mutex presenceNumbersMutex_;
    std::map<std::string, std::uint64_t> presenceNumbers_; // the last number heard from each sender
    std::set<std::string> followedApart_;
};

} // namespace host
