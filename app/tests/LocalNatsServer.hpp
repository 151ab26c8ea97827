#pragma once

// A NATS server of a test's own, with a trust chain of its own, and the devices that join a
// group session through it: what every test of the application over a real server starts with.
#include "host/async/MainLoop.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsSessionSettings.hpp"
#include "host/session/SessionCode.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <array>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// The first line of a test over a real server: without nats-server it skips, or fails on CI.
#define PLAYDEN_NEEDS_NATS_SERVER()                                                                          \
    do {                                                                                                     \
        if (!::app::testing::LocalNatsServer::isInstalled()) {                                               \
            if (::app::testing::LocalNatsServer::requiredHere())                                             \
                FAIL() << "nats-server is not installed, and CI needs it";                                   \
            GTEST_SKIP() << "nats-server is not installed (scripts/setup installs it)";                      \
        }                                                                                                    \
    } while (false)

namespace app::testing {

class LocalNatsServer {
public:
    // Tests skip themselves when this says no (scripts/setup installs the server), except on
    // CI (see PLAYDEN_NEEDS_NATS_SERVER).
    static bool isInstalled() { return host::NatsServerProcess::isInstalled(); }
    // CI=true: every test must run there, so a missing server fails rather than skips.
    static bool requiredHere() {
        const char* ci = std::getenv("CI");
        return ci && std::string(ci) == "true";
    }

    LocalNatsServer() : process_(host::NatsServerProcess::startSingle(trust_)) {}

    std::string url() const { return process_->url(); }
    const host::NatsTrust& trust() const { return trust_; }

    // What a device uses to reach the server, as a player's program does.
    host::NatsSessionSettings playerSettings() const {
        host::NatsSessionSettings settings;
        settings.servers = {url()};
        settings.playerKey = trust_.playerKey();
        return settings;
    }
    // The same with short heartbeats, so that a device that goes is missed within a test's
    // patience (every device of the session must use them). An installation secret makes a
    // device that starts again the same participant.
    host::NatsSessionSettings settings(std::optional<std::uint8_t> installation = std::nullopt) const {
        auto settings = playerSettings();
        settings.heartbeatInterval = 0.25;
        settings.presenceTimeout = 1.5;
        if (installation)
            settings.deviceSecret = std::array<std::uint8_t, 32>{*installation};
        return settings;
    }

private:
    host::NatsTrust trust_ = host::NatsTrust::generate();
    std::unique_ptr<host::NatsServerProcess> process_;
};

// One device in the session of `code`: its group session and the game's network over it.
// Throws when the server refuses it.
template <typename Game> struct NatsSessionMember {
    std::shared_ptr<host::NatsGroupSession> session;
    std::shared_ptr<platform::ShareplayNetwork<Game>> network;

    NatsSessionMember(const host::NatsSessionSettings& settings, const host::SessionCode& code) {
        auto opened = host::NatsGroupSession::connect(settings, code, host::MainLoop::current());
        if (!opened.session)
            throw std::runtime_error(opened.error);
        session = opened.session;
        network = platform::ShareplayNetwork<Game>::create(session);
    }
};

} // namespace app::testing
