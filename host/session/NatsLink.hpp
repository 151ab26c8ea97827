#pragma once

#include "host/session/NatsAdmission.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsSessionSettings.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One device's connection to NATS through libnats: credentials, the session stream, the
// subscriptions and publishing. Blocking calls; handlers run on libnats threads. Knows
// nothing of sessions beyond subjects and bytes.
class NatsLink {
public:
    struct Handlers {
        // A message on a subscribed subject; `sequence` is its stream sequence (0 for plain
        // subjects).
        std::function<void(const std::string& subject, std::span<const std::uint8_t> data,
                           std::uint64_t sequence)>
            stream;
        // A delivery on the stream subscription that did not come from the session's stream
        // (someone's consumer pointed at this device's inbox): not passed on as a record. The
        // client library may have taken its position for the session stream's.
        std::function<void(const std::string& stream, const std::string& subject)> foreign;
        std::function<void(const std::string& subject, std::span<const std::uint8_t> data)> presence;
        // The same, on a subscription to one participant's presence subject alone.
        std::function<void(const std::string& subject, std::span<const std::uint8_t> data)>
            participantPresence;
        // The connection is gone for good (no node answered in time, or it was closed).
        std::function<void()> closed;
        // The connection dropped (false; the client tries again) or is back (true).
        std::function<void(bool connected)> connection;
    };

    // What the server says of the session stream.
    struct StreamState {
        bool exists = false;
        std::uint64_t firstSequence = 0;
        std::uint64_t lastSequence = 0;
        std::uint64_t deleted = 0; // records taken out between the first and the last
        std::int64_t created = 0;  // when the stream was made, nanoseconds since 1970
        std::string leader;        // the node that leads it on a cluster (empty on a single server)
        std::uint64_t records = 0;
        std::uint64_t bytes = 0;
        std::int64_t maxRecords = 0; // its bounds (0: none)
        std::int64_t maxBytes = 0;
        // Whether it still holds every record ever stored in it.
        bool complete() const { return exists && deleted == 0 && (lastSequence == 0 || firstSequence <= 1); }
        // Whether it is at its bounds: no record of `largestRecord` bytes is sure to fit. (A
        // server may number the records it refused then, which show as deleted ones.)
        bool full(std::uint64_t largestRecord) const {
            return exists && ((maxRecords > 0 && records >= static_cast<std::uint64_t>(maxRecords)) ||
                              (maxBytes > 0 && bytes + largestRecord > static_cast<std::uint64_t>(maxBytes)));
        }
    };

    // Connects as the given user key (with a token from the player key, if the settings hold
    // one). Nothing and a readable reason when no server could be reached or it refused.
    struct Connected;
    static Connected connect(const NatsSessionSettings& settings, const NatsKey& user, Handlers handlers);
    ~NatsLink();

    // Makes sure the session's own stream exists with our configuration (creating it if
    // needed; waits up to ten seconds for a cluster that is still electing). Empty when fine,
    // else why. The stream refuses new records rather than dropping old ones when full, and
    // refuses deleting or purging records. Through a guard (a server set up with a player key)
    // it captures its members' own subjects alone, and this device is made a member with
    // `admission`; on an open server it captures every subject of the session.
    std::string ensureStream(const std::string& session, int replicas, const NatsAdmission& admission);
    // Ordered delivery of the stream's messages on `filter`, from the start. Empty when fine.
    std::string subscribeStream(const std::string& filter);
    std::string subscribePresence(const std::string& filter);
    // One participant's presence on a subscription (and a delivery thread) of its own, so that
    // what floods the session's other presence subjects never delays or drops its notices.
    std::string subscribeParticipantPresence(const std::string& subject);

    // Stores a message in the stream and waits for the acknowledgement (five seconds by
    // default). The id lets the stream drop a repeat of a publish whose acknowledgement was lost.
    // A stream that no longer takes this device's subject (two members added at once on a
    // cluster can drop one) is asked to take it again, for the caller's next try, within the
    // same wait.
    // `storedAs`, when given, gets the record's stream sequence.
    bool publishStored(const std::string& subject, std::span<const std::uint8_t> data, const std::string& id,
                       std::string& error, int waitMilliseconds = 5000, std::uint64_t* storedAs = nullptr);
    // The last message the stream holds on that subject, if any (where the server allows it).
    std::optional<std::vector<std::uint8_t>> lastStored(const std::string& subject);
    // The session stream's state; nothing when the server did not say within
    // `waitMilliseconds`. The wait is short: a cluster electing a new stream leader after a node
    // died answers nothing for seconds, and whoever asks is usually between two stores it retries.
    std::optional<StreamState> streamState(int waitMilliseconds = 1000);
    // Deletes the session stream (an ended session on a server that lets players do it).
    bool deleteStream();
    // Presence notices the client library dropped because they came faster than they were read.
    std::int64_t presenceDropped();
    // Sends without storing or waiting (presence).
    void publishPlain(const std::string& subject, std::span<const std::uint8_t> data);
    void flush(int milliseconds);

    // libnats' side of the link (in the source file only).
    struct Hooks;
    struct Native;

private:
    NatsLink() = default;
    // Asks the guard to add this device to the stream's members, waiting up to
    // `waitMilliseconds` for its answer; empty when it did, else why.
    std::string admit(int waitMilliseconds = 5000);

    std::shared_ptr<Hooks> hooks_;
    std::unique_ptr<Native> native_;
    std::string stream_;
    std::optional<NatsAdmission> admission_;
};

struct NatsLink::Connected {
    std::unique_ptr<NatsLink> link;
    std::string error;
    // The server refused the connection because it holds as many as it may (for the players'
    // account, or in all): worth trying again later.
    bool serverFull = false;
};

// Why a session stream cannot be had through a server that checks players when no guard
// answers beside it (what ensureStream's answer then holds).
inline constexpr const char* natsNoGuardReason =
    "no guard answers beside the game server (the guard of a configured server runs with "
    "playden-nats-setup --serve or --guard)";

} // namespace host
