#pragma once

#include "host/session/LoopbackPortReservation.hpp"
#include "host/session/NatsApiGuard.hpp"
#include "host/session/NatsTrust.hpp"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A `nats-server` process on 127.0.0.1, for tests and benchmarks: its configuration comes
// from a trust chain, its files live in a temporary folder removed with it, its ports are
// reserved for it at start and kept until it is gone, so that a client never reaches another
// test's server, not even while this one is down. Single node with JetStream, or one node of
// a NatsCluster. A node with a trust chain has its guard beside it (see NatsApiGuard), run in
// this process.
class NatsServerProcess {
public:
    // Starts a single node and waits (at most ten seconds) until it accepts connections;
    // throws std::runtime_error when it cannot.
    // maxFileStore (bytes, 0: the server's default) stands for a node short of disk.
    // `guard`: how its guard works (a short bound on abandoned streams, for a test).
    static std::unique_ptr<NatsServerProcess>
    startSingle(const NatsTrust& trust, std::int64_t maxFileStore = 0, const NatsGuardOptions& guard = {});
    // A single node without any trust, as `nats-server -js` runs: anyone may connect.
    // maxFileStore (bytes, 0: the server's default) stands for a node short of disk.
    static std::unique_ptr<NatsServerProcess> startOpen(std::int64_t maxFileStore = 0);
    // Whether `nats-server` is on the PATH (tests skip without it).
    static bool isInstalled();
    ~NatsServerProcess();
    NatsServerProcess(const NatsServerProcess&) = delete;
    NatsServerProcess& operator=(const NatsServerProcess&) = delete;

    std::string url() const;
    // The node's name in its cluster.
    const std::string& name() const { return node_.name; }
    std::uint16_t port() const { return node_.port; }
    bool isRunning() const { return pid_ > 0; }
    // Kills the process at once (SIGKILL): a crashed node.
    void kill();
    // Starts it again on the same ports and files, and waits until it accepts connections.
    void restart();
    // Stops the guard beside it: a server whose guard does not run.
    void stopGuard() { guard_.reset(); }
    // What the server wrote, for a failing test's message.
    std::string logText() const;
    // Whether the node's monitoring endpoint names a JetStream metadata leader (a cluster node).
    bool monitorShowsMetadataLeader() const;

private:
    friend class NatsCluster;
    NatsServerProcess(std::optional<NatsTrust> trust, NatsNodeConfig node, std::filesystem::path folder,
                      std::vector<LoopbackPortReservation> ports);
    void launch();
    void stop();
    std::size_t readyCount() const;

    std::optional<NatsTrust> trust_;
    std::vector<LoopbackPortReservation> ports_; // the node's client, cluster and monitoring ports
    NatsNodeConfig node_;
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    std::size_t readyBefore_ = 0;         // "ready" lines in the log before the latest launch
    std::unique_ptr<NatsApiGuard> guard_; // of a single node with a trust chain
};

// Three nodes routed to each other on 127.0.0.1, each with JetStream.
class NatsCluster {
public:
    static std::unique_ptr<NatsCluster> start(const NatsTrust& trust, int nodes = 3);
    ~NatsCluster();

    NatsServerProcess& node(std::size_t index) { return *nodes_.at(index); }
    std::size_t size() const { return nodes_.size(); }
    std::vector<std::string> urls() const;

private:
    NatsCluster() = default;
    static std::unique_ptr<NatsCluster> startOnce(const NatsTrust& trust, int nodes);
    void awaitMetadataLeader() const;
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<NatsServerProcess>> nodes_;
    std::vector<std::unique_ptr<NatsApiGuard>> guards_; // one beside each node
};

// A TCP port on 127.0.0.1 nobody listens on right now.
std::uint16_t freeLoopbackPort();

} // namespace host
