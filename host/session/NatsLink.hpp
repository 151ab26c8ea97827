#pragma once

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
        std::function<void(const std::string& subject, std::span<const std::uint8_t> data, std::uint64_t sequence)> stream;
        std::function<void(const std::string& subject, std::span<const std::uint8_t> data)> presence;
        // The connection is gone for good (no node answered in time, or it was closed).
        std::function<void()> closed;
    };

    // Connects as the given user key (with a token from the player key, if the settings hold
    // one). Nothing and a readable reason when no server could be reached or it refused.
    struct Connected;
    static Connected connect(const NatsSessionSettings& settings, const NatsKey& user, Handlers handlers);
    ~NatsLink();

    // Makes sure the session stream exists with our configuration (creating it if needed;
    // waits up to ten seconds for a cluster that is still electing). Empty when fine, else why.
    std::string ensureStream(int replicas);
    // Ordered delivery of the stream's messages on `filter`, from the start. Empty when fine.
    std::string subscribeStream(const std::string& filter);
    std::string subscribePresence(const std::string& filter);

    // Stores a message in the stream and waits for the acknowledgement (five seconds by
    // default). The id lets the stream drop a repeat of a publish whose acknowledgement was lost.
    bool publishStored(const std::string& subject, std::span<const std::uint8_t> data, const std::string& id, std::string& error,
                       int waitMilliseconds = 5000);
    // The last message the stream holds on that subject, if any.
    std::optional<std::vector<std::uint8_t>> lastStored(const std::string& subject);
    // Whether the session stream still exists; nothing when the server did not say within
    // `waitMilliseconds`. The wait is short: a cluster electing a new stream leader after a node
    // died answers nothing for seconds, and whoever asks is usually between two stores it retries.
    std::optional<bool> streamExists(int waitMilliseconds = 1000);
    // Sends without storing or waiting (presence).
    void publishPlain(const std::string& subject, std::span<const std::uint8_t> data);
    void flush(int milliseconds);

    // libnats' side of the link (in the source file only).
    struct Hooks;
    struct Native;

private:
    NatsLink() = default;
    std::shared_ptr<Hooks> hooks_;
    std::unique_ptr<Native> native_;
};

struct NatsLink::Connected {
    std::unique_ptr<NatsLink> link;
    std::string error;
};

} // namespace host
