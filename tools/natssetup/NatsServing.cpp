/*
 * Runs a NATS guard, either alone or beside a nats-server child process, until a signal ends the
 * wait. Both entry points block the signals they care about first, then let startGuard retry its
 * connection while watching for those same signals, and finally sleep in sigwait. The signal
 * number that comes back decides the exit code and, when serving, whether the child still has to
 * be stopped. The address helpers read the listen line out of the configuration text, so that the
 * guard connects to the address the server was told to use.
 */
#include "tools/natssetup/NatsServing.hpp"

#include "host/session/NatsApiGuard.hpp"
#include "host/session/NatsTrust.hpp"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace natssetup {
namespace {

// A file that cannot be opened gives an empty string, not an error, so callers notice it only when
// the text fails to parse.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// SIGINT and SIGTERM (and with `child`, SIGCHLD) blocked in this thread and every thread started
// after it, to be waited for.
sigset_t blockSignals(bool child, sigset_t& before) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (child)
        sigaddset(&signals, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    return signals;
}

// The signal that came within `seconds`, or 0.
int awaitSignal(const sigset_t& signals, int seconds) {
    const timespec wait{seconds, 0};
    // sigtimedwait takes the pending signal off the queue, and returns -1 when the time runs out,
    // which becomes 0 here.
    const int signal = sigtimedwait(&signals, nullptr, &wait);
    return signal > 0 ? signal : 0;
}

// The guard, connected; nothing when a signal came first (in `signal`) or the key does not read.
std::unique_ptr<host::NatsApiGuard> startGuard(const std::filesystem::path& folder,
                                               const std::vector<std::string>& servers,
                                               const sigset_t& signals, int& signal) {
    const auto keyFile = folder / "guard-key.txt";
    const auto credentials = host::NatsGuardCredentials::parse(readFile(keyFile));
    if (!credentials) {
        std::fprintf(stderr, "playden-nats-setup: no guard key in %s\n", keyFile.c_str());
        return nullptr;
    }
    bool told = false;
    while (true) {
        std::string error;
        if (auto guard = host::NatsApiGuard::start(servers, *credentials, error)) {
            std::printf("guarding %s\n", servers.front().c_str());
            std::fflush(stdout);
            return guard;
        }
        // A server started at the same moment takes a while to answer.
        if (!std::exchange(told, true))
            std::fprintf(stderr, "playden-nats-setup: the guard waits for the server (%s)\n", error.c_str());
        // The wait is also the pause between attempts. When SIGCHLD is in the set, a server that
        // dies early ends the loop instead of leaving it retrying forever.
        if ((signal = awaitSignal(signals, 1)) != 0)
            return nullptr;
    }
}

} // namespace

int runGuard(const std::filesystem::path& folder, std::vector<std::string> servers) {
    if (servers.empty())
        servers.push_back("nats://127.0.0.1:4222");
    sigset_t before;
    const sigset_t signals = blockSignals(false, before); // before libnats starts its threads
    int signal = 0;
    const auto guard = startGuard(folder, servers, signals, signal);
    // No guard and no signal means the key did not parse, which is a failure; a signal during the
    // retries is an ordinary stop.
    if (!guard)
        return signal != 0 ? 0 : 1;
    sigwait(&signals, &signal);
    return 0;
}

int serveNode(const std::filesystem::path& config) {
    const std::string text = readFile(config);
    const auto url = nodeUrlOf(text);
    if (!url) {
        std::fprintf(stderr, "playden-nats-setup: %s is not a node's configuration\n", config.c_str());
        return 1;
    }
    // The guard would join whatever server answers there, and guard it in this node's name.
    if (const auto held = heldListenAddress(text)) {
        std::fprintf(stderr,
                     "playden-nats-setup: %s is held by another program; nats-server cannot listen there\n",
                     held->c_str());
        return 1;
    }
    sigset_t before;
    // Blocked before the fork, so a child that exits at once leaves its SIGCHLD pending until
    // startGuard or sigwait collects it.
    const sigset_t signals = blockSignals(true, before);
    const pid_t server = fork();
    if (server < 0) {
        std::perror("playden-nats-setup: fork");
        return 1;
    }
    if (server == 0) {
        // The signal mask survives both fork and exec; without this, nats-server would start with
        // SIGINT and SIGTERM blocked.
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        execlp("nats-server", "nats-server", "-c", config.c_str(), static_cast<char*>(nullptr));
        std::perror("playden-nats-setup: nats-server");
        // Reached only when exec failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which learns of the end through SIGCHLD.
        _exit(127);
    }
    int signal = 0;
    auto guard = startGuard(config.parent_path(), {*url}, signals, signal);
    const bool guarded = guard != nullptr;
    if (guarded)
        sigwait(&signals, &signal);
    // The guard goes while the server is still up, before the SIGTERM below.
    guard.reset();
    // Stopped, or the guard cannot run: the server goes too. Ended by itself, it failed.
    const bool serverEnded = signal == SIGCHLD;
    if (!serverEnded)
        kill(server, SIGTERM);
    // Reaps the child in both cases, and after a SIGTERM holds the return back until the server
    // has really ended.
    waitpid(server, nullptr, 0);
    if (serverEnded) {
        std::fprintf(stderr, "playden-nats-setup: nats-server ended\n");
        return 1;
    }
    // A SIGTERM while the guard was still connecting gives 0; an unreadable key leaves signal at 0
    // and gives 1.
    return guarded || signal != 0 ? 0 : 1;
}

std::optional<std::string> heldListenAddress(const std::string& configText) {
    const auto address = listenAddressOf(configText);
    if (!address)
        return std::nullopt;
    const auto colon = address->rfind(':');
    const auto port = std::strtol(address->c_str() + colon + 1, nullptr, 10);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    // The range check also discards a port the cast above cut short, such as 70000, which would
    // become 4464.
    if (port <= 0 || port > 65535 || inet_pton(AF_INET, address->substr(0, colon).c_str(), &at.sin_addr) != 1)
        return std::nullopt; // a name or another family: nats-server itself tells
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return std::nullopt;
    // As a server binds: a port left in TIME_WAIT by a server just stopped is free.
    const int reuse = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // Only EADDRINUSE counts as held; other bind errors do not. errno is read before close can
    // change it.
    const bool held =
        bind(probe, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 && errno == EADDRINUSE;
    close(probe);
    return held ? address : std::nullopt;
}

// The key must start its line, so an indented "listen: " inside a block is passed over. The first
// match decides, even if its value is refused.
std::optional<std::string> listenAddressOf(const std::string& configText) {
    std::istringstream lines(configText);
    const std::string head = "listen: ";
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, head.size(), head) != 0)
            continue;
        // With exceptions off, malformed JSON gives a discarded value, which is not a string and
        // so ends in nullopt.
        const auto address = nlohmann::json::parse(line.substr(head.size()), nullptr, false);
        if (!address.is_string())
            return std::nullopt;
        const std::string text = address.get<std::string>();
        const auto colon = text.rfind(':');
        if (colon == std::string::npos || colon == 0)
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

std::optional<std::string> nodeUrlOf(const std::string& configText) {
    auto text = listenAddressOf(configText);
    if (!text)
        return std::nullopt;
    const auto colon = text->rfind(':');
    if (text->substr(0, colon) == "0.0.0.0")
        *text = "127.0.0.1" + text->substr(colon);
    return "nats://" + *text;
}

} // namespace natssetup
