#pragma once

#include "host/session/NatsKey.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionSeal.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace host {

class NatsLink;

// What a device sends, on its way into the session stream: a bounded queue and a thread that
// stores one signed and sealed batch at a time, numbered from `firstSequence` on without a gap, each acknowledged before the next, so the stream holds a
// device's messages in the order it sent them. A batch that is not acknowledged is sent again
// with the same id (the stream drops the repeat) for up to a minute, while the client moves to
// another node; then `failed` is called, from the sending thread. It is called at once when the
// stream is gone (deleted on the server), which the thread also checks while idle.
class NatsOutbox {
public:
    static constexpr const char* streamLostReason = "the game server no longer holds this session's messages";
    static constexpr std::size_t capacity = 20000;

    struct Sender {
        NatsKey key;
        std::string session;
        std::uint64_t firstSequence = 1;
        // While nothing is sent, how often to make sure the stream is still there.
        double streamCheckSeconds = 2.0;
    };
    NatsOutbox(NatsLink& link, SessionSeal seal, Sender sender, std::string subject, std::function<void(std::string)> failed);
    // What still waits gets two more seconds to be stored.
    ~NatsOutbox();
    NatsOutbox(const NatsOutbox&) = delete;
    NatsOutbox& operator=(const NatsOutbox&) = delete;

    // False when `capacity` messages already wait.
    bool push(NatsSessionRecord::Message message);
    // An arrival or end record; it travels alone, after what was queued before it.
    void pushRecord(NatsSessionRecord::Kind kind);

private:
    struct Entry {
        NatsSessionRecord::Kind kind = NatsSessionRecord::Kind::batch;
        NatsSessionRecord::Message message;
    };
    void run();
    // Nothing when the wait for something to send ran out.
    std::optional<NatsSessionRecord> nextRecord();
    bool streamIsGone();
    bool pastDeadline() const;

    NatsLink& link_;
    SessionSeal seal_;
    Sender sender_;
    std::string subject_;
    std::string idPrefix_;
    std::function<void(std::string)> failed_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Entry> entries_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::int64_t> stopDeadline_{0}; // steady clock, nanoseconds
    std::thread thread_;
};

} // namespace host
