#pragma once

#include "host/session/NatsKey.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionLoss.hpp"
#include "host/session/SessionSeal.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace host {

class NatsLink;

// Whether this device's own stored records come back to it through the stream in time: a
// record the server acknowledged that the device has not taken back for `lateSeconds` means the
// device is not following the stream (its consumer lost with a node and not yet made again), and
// its player, waiting for the move just made, is told the connection is being restored.
class NatsEchoWatch {
public:
    explicit NatsEchoWatch(double lateSeconds) : lateSeconds_(lateSeconds) {}
    // The stream acknowledged a record of this device as `sequence` at `now` (seconds). One
    // whose store stalled (its player was told) is late at once, until it comes back: the
    // notice stays until the player sees the move, not only until the stream took it.
    void stored(std::uint64_t sequence, double now, bool stalled = false);
    // Whether a record is late, given the last stream record this device took.
    bool late(std::uint64_t taken, double now);
    // Whether a record still waits to come back.
    bool awaiting() const { return !stored_.empty(); }

private:
    static constexpr std::size_t maxAwaited = 1024;
    double lateSeconds_;
    std::deque<std::pair<std::uint64_t, double>> stored_; // not taken back yet, oldest first
};

// What a device sends, on its way into the session stream: a bounded queue and a thread that
// stores one signed and sealed batch at a time, numbered on without a gap from the number
// `start` gives (nothing leaves before it: a device back in a session first learns where it
// stopped), each acknowledged before the next, so the stream holds a device's messages in the
// order it sent them. A batch that is not acknowledged is sent again with the same id (the
// stream drops the repeat) for up to a minute, while the client moves to another node; then
// `failed` is called, from the sending thread. It is called at once when the stream is gone,
// replaced or no longer holds every record (checked while idle too), or full. The same check
// watches that the stream's records keep reaching this device (`stoppedArriving`).
class NatsOutbox {
public:
    static constexpr const char* streamLostReason = "the game server no longer holds this session's messages";
    static constexpr const char* streamAlteredReason = "the game server lost part of this session's messages";
    static constexpr const char* streamFullReason =
        "the game server cannot keep more of this session's messages";
    static constexpr std::size_t capacity = 20000;
    // The most a record of this device takes in the stream: a full batch, signed and sealed.
    static constexpr std::uint64_t largestSealedRecord = maxNatsBatchBytes + 4096;
    // How long a store may fail before `stalled(true)` (the player is told the connection is
    // being restored until the next store gets through and this device's stored records come
    // back to it, `stalled(false)`).
    static constexpr double stallSeconds = 1.5;
    // How long a record of this device's own may take to come back before the same is told.
    static constexpr double echoSeconds = 3.0;

    struct Sender {
        NatsKey key;
        std::string session;
        // When the session stream this device follows was made: another one in its place is
        // another story.
        std::int64_t streamCreated = 0;
        // While nothing is sent, how often to make sure the stream is still there.
        double streamCheckSeconds = 2.0;
        // Where the last number used is kept (empty: nowhere), written before each store.
        std::string numberFile;
        // The last stream record this device has taken (empty: not watched), and how long the
        // stream may hold records past it, none of them arriving, before the session ends.
        std::function<std::uint64_t()> lastTaken;
        double arrivalSeconds = 20.0;
    };
    struct Events {
        std::function<void(SessionLoss loss, std::string reason)> failed;
        std::function<void(bool stalled)> stalled;
        // The stream holds records that stopped coming to this device (its consumer is gone
        // and could not be made again): it can no longer follow the session.
        std::function<void(std::string why)> stoppedArriving;
    };
    NatsOutbox(NatsLink& link, SessionSeal seal, Sender sender, std::string subject, Events events);
    // What still waits gets two more seconds to be stored.
    ~NatsOutbox();
    NatsOutbox(const NatsOutbox&) = delete;
    NatsOutbox& operator=(const NatsOutbox&) = delete;

    // Lets records leave, numbered from `firstSequence` on. Once; from any thread.
    void start(std::uint64_t firstSequence);
    // False when `capacity` messages already wait.
    bool push(NatsSessionRecord::Message message);
    // An arrival or end record; it travels alone, after what was queued before it.
    void pushRecord(NatsSessionRecord::Kind kind);
    // The end record, after what was queued before it; once it is stored, deletes the session
    // stream (where the server allows) after `graceSeconds`: the others' devices take the end
    // record before the stream goes. The record and the wish to delete are queued together, so
    // that the record never leaves before the sender knows the stream is to go with it.
    void pushEndAndDeleteStream(double graceSeconds = 0);

private:
    struct Entry {
        NatsSessionRecord::Kind kind = NatsSessionRecord::Kind::batch;
        NatsSessionRecord::Message message;
    };
    void run();
    // Nothing when the wait for something to send ran out.
    std::optional<NatsSessionRecord> nextRecord();
    // Calls `failed` and says true when the stream no longer holds the session as it was.
    bool streamIsBroken(int waitMilliseconds = 1000);
    // Part of the check: calls `stoppedArriving` (once) when the stream has held records past
    // what this device took for longer than `arrivalSeconds`, none arriving.
    void watchArrivals(std::uint64_t lastInStream);
    bool store(const std::vector<std::uint8_t>& sealed, const std::string& id);
    // Tells `stalled` when a store stalls or a stored record does not come back, and when both
    // are over.
    void tellStalled();
    void watchEcho();
    bool pastDeadline() const;

    NatsLink& link_;
    SessionSeal seal_;
    Sender sender_;
    std::string subject_;
    std::string idPrefix_;
    Events events_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Entry> entries_;
    std::uint64_t firstSequence_ = 0; // 0: not started
    std::atomic<bool> stopping_{false};
    std::atomic<bool> deleteWhenDone_{false};
    std::atomic<double> deleteGrace_{0};
    std::atomic<std::int64_t> stopDeadline_{0}; // steady clock, nanoseconds
    // The sending thread only: since when the stream stood past what this device had taken.
    std::optional<std::chrono::steady_clock::time_point> behindSince_;
    std::uint64_t behindAt_ = 0;
    bool arrivalsStopped_ = false;
    NatsEchoWatch echo_{echoSeconds};
    bool storeStalled_ = false;
    bool echoLate_ = false;
    bool toldStalled_ = false;
    std::thread thread_;
};

// The number a device last used in a session, as kept in its file; 0 when there is none.
std::uint64_t readNatsNumberFile(const std::string& path);
void writeNatsNumberFile(const std::string& path, std::uint64_t number);

} // namespace host
