/*
 * Runs nats-server child processes on loopback ports, alone or as a cluster, and tears them down
 * again. A start reserves ports, writes server.conf into a fresh folder, spawns the program and
 * polls its log and port until it is ready; the guard comes last, because it connects to the
 * running server. The log file is the shared record: it is appended to over restarts, and
 * readiness and the choice of a leader are read from it. Failures travel as std::runtime_error,
 * which makes withFreshPorts() try again, while destructors clean up the attempt that failed.
 */
#include "host/session/NatsServerProcess.hpp"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace host {
namespace {

std::filesystem::path makeTemporaryFolder() {
    // mkdtemp() replaces the X's in place, so after the call the pattern holds the name of the
    // folder it made.
    std::string pattern = (std::filesystem::temp_directory_path() / "playden-nats-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

bool acceptsConnections(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const sockaddr_in address = loopbackAddress(port);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// The body of GET `path` on the loopback port, or "" when there is no answer.
std::string loopbackHttpGet(std::uint16_t port, const std::string& path) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return {};
    // The limit of one second holds for each recv(), not for the whole answer. A server that goes
    // silent makes recv() fail, which ends the loop with whatever came so far.
    timeval timeout{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const sockaddr_in address = loopbackAddress(port);
    std::string answer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // HTTP/1.0 without keep-alive has the server close the connection after its answer; that
        // close is what makes recv() return 0 and ends the reading.
        const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        // MSG_NOSIGNAL turns a connection closed by the server into an error result; without it
        // SIGPIPE could end this whole process.
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    // The body starts after the first blank line: "HTTP/1.0 200 OK\r\n\r\n{}" gives "{}". The
    // status is not looked at, so the body of an error page comes back too.
    const auto body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string{} : answer.substr(body + 4);
}

} // namespace

// Port 0 lets the system pick a free port, and getsockname() reads which one it was. The port is
// free again once the socket is closed, so another process can take it before the caller does.
std::uint16_t freeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("no socket for a free port");
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("no free port");
    }
    close(fd);
    return ntohs(address.sin_port);
}

// Prepares the files but starts nothing. The store directory must be in node_ before the
// configuration text is made from it, and the temporary stream is closed at the end of its
// statement, so server.conf is complete before launch() can run.
NatsServerProcess::NatsServerProcess(std::optional<NatsTrust> trust, NatsNodeConfig node,
                                     std::filesystem::path folder, std::vector<LoopbackPortReservation> ports)
    : trust_(std::move(trust)), ports_(std::move(ports)), node_(std::move(node)), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_ / "store");
    node_.storeDirectory = (folder_ / "store").string();
    std::ofstream(folder_ / "server.conf")
        << (trust_ ? trust_->serverConfig(node_) : natsNodeConfigText(node_));
}

namespace {

std::unique_ptr<NatsApiGuard> startGuard(const std::vector<std::string>& urls, const NatsTrust& trust,
                                         const NatsGuardOptions& options = {}) {
    // A guard that does not start becomes a std::runtime_error, so within withFreshPorts() it
    // costs the attempt just as a failed server does.
    std::string error;
    auto guard = NatsApiGuard::start(urls, trust.guardCredentials(), error, options);
    if (!guard)
        throw std::runtime_error("the guard did not start: " + error);
    return guard;
}

} // namespace

// A reserved port can still be held by a program that knows nothing of reservations; a start
// that fails is tried again on other ports.
template <typename Start> auto withFreshPorts(Start start) {
    // Attempts 1 and 2 swallow the error, the third passes it on. Exceptions of other types leave
    // at once. A missing nats-server is tried three times as well, since it is reported by the
    // same type.
    for (int attempt = 1;; ++attempt) {
        try {
            return start();
        } catch (const std::runtime_error&) {
            if (attempt == 3)
                throw;
        }
    }
}

std::unique_ptr<NatsServerProcess> NatsServerProcess::startSingle(const NatsTrust& trust,
                                                                  std::int64_t maxFileStore,
                                                                  const NatsGuardOptions& guard) {
    return withFreshPorts([&] {
        // The number is read into the configuration before the reservation is moved away. From
        // then on the server object holds the reservation, so the port stays reserved over kill()
        // and restart().
        auto port = LoopbackPortReservation::take();
        NatsNodeConfig node;
        node.name = "single";
        node.port = port.port();
        node.maxFileStore = maxFileStore;
        std::vector<LoopbackPortReservation> ports;
        ports.push_back(std::move(port));
        std::unique_ptr<NatsServerProcess> server(
            new NatsServerProcess(trust, node, makeTemporaryFolder(), std::move(ports)));
        // If this or the guard throws, the unique_ptr destroys the server object, which ends the
        // process, removes its folder and gives up the port before the next attempt.
        server->restart();
        server->guard_ = startGuard({server->url()}, trust, guard);
        return server;
    });
}

std::unique_ptr<NatsServerProcess> NatsServerProcess::startOpen(std::int64_t maxFileStore) {
    return withFreshPorts([&] {
        auto port = LoopbackPortReservation::take();
        NatsNodeConfig node;
        node.name = "open";
        node.port = port.port();
        node.maxFileStore = maxFileStore;
        std::vector<LoopbackPortReservation> ports;
        ports.push_back(std::move(port));
        // Without a trust chain the constructor writes the plain node configuration, and no guard
        // is started, as there are no guard credentials to give it.
        std::unique_ptr<NatsServerProcess> server(
            new NatsServerProcess(std::nullopt, node, makeTemporaryFolder(), std::move(ports)));
        server->restart();
        return server;
    });
}

NatsServerProcess::~NatsServerProcess() {
    // The guard goes first, while its server still runs; the folder goes last, once the process
    // that writes to it has ended.
    guard_.reset();
    stop();
    // A single node owns its folder; a cluster removes the common one.
    if (node_.clusterPort == 0) {
        // With an error code remove_all() reports a failure instead of throwing, which would end
        // the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string NatsServerProcess::url() const {
    return "nats://127.0.0.1:" + std::to_string(node_.port);
}

bool NatsServerProcess::isInstalled() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // Walks the entries between colons; the last one ends at the end of the text. "/a::/b" gives
    // "/a", then an empty entry that is skipped, then "/b", after which start is 7, past the size
    // of 6.
    while (start <= folders.size()) {
        const auto end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path folder = folders.substr(start, end - start);
        if (!folder.empty() && ::access((folder / "nats-server").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

void NatsServerProcess::launch() {
    // Taken before the spawn: the log keeps the lines of earlier starts, and a count made later
    // could already include the line restart() waits for.
    readyBefore_ = readyCount();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder_ / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    // The order matters: stdout must already point to the log when stderr is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string program = "nats-server", flag = "-c", config = (folder_ / "server.conf").string();
    char* argv[] = {program.data(), flag.data(), config.data(), nullptr};
    const int spawned = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // posix_spawnp() leaves the pid unspecified when it fails. With -1 the object counts as
        // not running, so stop() and kill() signal nothing.
        pid_ = -1;
        throw std::runtime_error("cannot start nats-server (is it installed?)");
    }
}

// How many times the server said it was ready, over all its starts (the log is appended to).
std::size_t NatsServerProcess::readyCount() const {
    // Reads the whole log each time; a log that does not exist yet reads as empty text and counts
    // 0.
    const std::string log = logText();
    std::size_t count = 0;
    for (auto at = log.find("Server is ready"); at != std::string::npos;
         at = log.find("Server is ready", at + 1))
        ++count;
    return count;
}

// Starts the process if it is not running, then waits until it says it is ready. Its own
// log line, not an open port: another process may hold a port picked as free meanwhile.
void NatsServerProcess::restart() {
    // A process that launch() has already started is only waited for, which is how a cluster uses
    // this.
    if (pid_ <= 0)
        launch();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Both must hold. After two earlier starts readyBefore_ is 2, so the loop waits for a third
    // ready line, and then for the port to accept. If the server is already up, the loop is passed
    // at once.
    while (readyCount() <= readyBefore_ || !acceptsConnections(node_.port)) {
        int status = 0;
        // waitpid() gives 0 while the process lives. Once it gives the pid, the child is reaped
        // and its number may be used again by the system, so pid_ is cleared before the throw.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("nats-server ended at start:\n" + logText());
        }
        // Here the process is left running with pid_ set; the destructor stops it.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("nats-server did not listen in time:\n" + logText());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void NatsServerProcess::kill() {
    // This check also keeps 0 and -1 away from ::kill(), where they mean a whole process group and
    // every process that may be signalled.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // Waiting reaps the child, so no zombie stays behind. The ports and the folder are kept, and
    // restart() can bring the node back with its data.
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

void NatsServerProcess::stop() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    // A clean stop is quick; a stuck one is killed after five seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    // Polls every 10 ms, as waitpid() has no time limit of its own. After SIGKILL the wait may
    // block, since that signal cannot be ignored.
    while (waitpid(pid_, &status, WNOHANG) != pid_) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

bool NatsServerProcess::monitorShowsMetadataLeader() const {
    if (node_.monitorPort == 0 || pid_ <= 0)
        return false;
    // Not answering yet, or answering without a leader: both read as no leader.
    const auto status = nlohmann::json::parse(loopbackHttpGet(node_.monitorPort, "/jsz"), nullptr, false);
    // The parser is told not to throw: empty or broken text gives a discarded value, which is no
    // object. contains() has to come before each [], because looking up a missing key in a
    // constant JSON value is undefined.
    if (!status.is_object() || !status.contains("meta_cluster"))
        return false;
    const auto& meta = status["meta_cluster"];
    return meta.is_object() && meta.contains("leader") && meta["leader"].is_string() &&
           !meta["leader"].get<std::string>().empty();
}

std::string NatsServerProcess::logText() const {
    std::ifstream in(folder_ / "server.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<NatsCluster> NatsCluster::start(const NatsTrust& trust, int nodes) {
    // Each attempt builds a whole new cluster with a new folder and new ports.
    return withFreshPorts([&] { return startOnce(trust, nodes); });
}

std::unique_ptr<NatsCluster> NatsCluster::startOnce(const NatsTrust& trust, int nodes) {
    std::unique_ptr<NatsCluster> cluster(new NatsCluster());
    cluster->folder_ = makeTemporaryFolder();
    // Ports for all nodes are reserved before the first configuration is written, because each
    // node's file names the route ports of the others.
    std::vector<LoopbackPortReservation> clientPorts, routePorts, monitorPorts;
    for (int i = 0; i < nodes; ++i) {
        clientPorts.push_back(LoopbackPortReservation::take());
        routePorts.push_back(LoopbackPortReservation::take());
        monitorPorts.push_back(LoopbackPortReservation::take());
    }
    // The numbers are read before any reservation moves to its node.
    std::vector<std::uint16_t> routePortNumbers;
    for (const auto& port : routePorts)
        routePortNumbers.push_back(port.port());
    for (int i = 0; i < nodes; ++i) {
        NatsNodeConfig node;
        node.name = "n" + std::to_string(i + 1);
        node.port = clientPorts[i].port();
        node.clusterPort = routePorts[i].port();
        node.monitorPort = monitorPorts[i].port();
        // With three nodes, n1 gets routes to n2 and n3, n2 to n1 and n3, and so on; a node has no
        // route to itself.
        for (int j = 0; j < nodes; ++j) {
            if (j != i)
                node.routes.push_back("nats-route://127.0.0.1:" + std::to_string(routePortNumbers[j]));
        }
        std::vector<LoopbackPortReservation> ports;
        ports.push_back(std::move(clientPorts[i]));
        ports.push_back(std::move(routePorts[i]));
        ports.push_back(std::move(monitorPorts[i]));
        cluster->nodes_.push_back(std::unique_ptr<NatsServerProcess>(
            new NatsServerProcess(trust, node, cluster->folder_ / node.name, std::move(ports))));
    }
    // Every process is started before any is waited for, so the nodes come up side by side.
    // restart() then finds them launched and just waits.
    for (auto& node : cluster->nodes_)
        node->launch();
    for (auto& node : cluster->nodes_)
        node->restart();
    cluster->awaitMetadataLeader();
    // A guard beside each node, as on a real cluster: a request is answered by the guard of the
    // node it reached, with no wait for the others to learn of that guard.
    for (const auto& node : cluster->nodes_)
        cluster->guards_.push_back(startGuard({node->url()}, trust));
    return cluster;
}

// A cluster takes streams only once its nodes have chosen who keeps JetStream's metadata. A
// node that stood for election logs the choice; one that only ever followed learns the leader
// without a line, so each node's monitoring endpoint is asked too. Under load the election can
// outlast a client's request for a stream.
void NatsCluster::awaitMetadataLeader() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The log is looked at first, and the monitoring endpoint is asked only when the log has no
    // such line. The folder is new for this cluster, so a line found there comes from this run.
    auto everyNodeKnows = [&] {
        return std::all_of(nodes_.begin(), nodes_.end(), [](const auto& node) {
            return node->logText().find("metadata leader") != std::string::npos ||
                   node->monitorShowsMetadataLeader();
        });
    };
    while (!everyNodeKnows()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::string logs;
            for (const auto& node : nodes_)
                logs += "--- " + node->name() + ":\n" + node->logText();
            throw std::runtime_error("the NATS cluster chose no metadata leader:\n" + logs);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

NatsCluster::~NatsCluster() {
    // Guards stop before their servers. The nodes leave the folder alone because their cluster
    // port is set, so it is removed here, after the last process has ended.
    guards_.clear();
    nodes_.clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> NatsCluster::urls() const {
    std::vector<std::string> urls;
    for (const auto& node : nodes_)
        urls.push_back(node->url());
    return urls;
}

} // namespace host
