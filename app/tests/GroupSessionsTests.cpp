// A session start refused by a real server: the player reads why in the player's own language.
#include "app/GroupSessions.hpp"
#include "app/tests/LocalNatsServer.hpp"
#include "host/async/MainLoop.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsLink.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/NatsTrust.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Sets environment variables for the life of the object, and puts back what was there.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            kept_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, old] : kept_) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> kept_;
};

// What the server lacks: its guard, or room for one more connection.
enum class Lack { guard, connections };

struct RefusedStart {
    Lack lack;
    std::string locale;
};

class PlayTogetherRefused : public ::testing::TestWithParam<RefusedStart> {};

TEST_P(PlayTogetherRefused, TheStartSaysWhyInThePlayersLanguage) {
    PLAYDEN_NEEDS_NATS_SERVER();
    const auto [lack, locale] = GetParam();
    // Room for one session's devices, so that a test can take every connection.
    const auto trust = host::NatsTrust::generate(host::NatsPlayerLimits{1});
    const auto server = host::NatsServerProcess::startSingle(trust);
    const ScopedEnvironment environment({{"PLAYDEN_LOCALE", locale}});
    loc::installLocalizations();
    host::MainLoop loop;
    host::MainLoopScope scope{loop};

    host::NatsSessionSettings settings;
    settings.servers = {server->url()};
    settings.playerKey = trust.playerKey();
    std::vector<std::unique_ptr<host::NatsLink>> taken;
    if (lack == Lack::guard) {
        server->stopGuard();
    } else {
        // Keys are minted freely: one key holder takes every connection the account has left.
        while (auto link =
                   host::NatsLink::connect(settings, host::NatsKey::generate(host::NatsKey::Kind::user), {})
                       .link)
            taken.push_back(std::move(link));
        ASSERT_FALSE(taken.empty());
    }

    // Opened here on the main loop; "Play together" opens it on a worker and words its refusal
    // with the same openingError.
    const auto opened = host::NatsGroupSession::connect(settings, host::SessionCode::generate(), loop);
    ASSERT_FALSE(opened.session);
    const std::string said = openingError(opened);
    const std::string expected = lack == Lack::guard
                                     ? loc::QFString::Menu::Multiplayer::NoGuard().description()
                                     : loc::QFString::Menu::Multiplayer::ServerFull().description();
    EXPECT_EQ(said, expected);
    if (locale == "de") {
        EXPECT_EQ(said.find("game server"), std::string::npos) << "English in a German message";
    }
    platform::installQFStringLocalizer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PlayTogetherRefused,
                         ::testing::Values(RefusedStart{Lack::guard, "en"}, RefusedStart{Lack::guard, "de"},
                                           RefusedStart{Lack::connections, "en"},
                                           RefusedStart{Lack::connections, "de"}),
                         [](const ::testing::TestParamInfo<RefusedStart>& info) {
                             return std::string(info.param.lack == Lack::guard ? "NoGuard" : "ServerFull") +
                                    "_" + info.param.locale;
                         });

} // namespace
} // namespace app
