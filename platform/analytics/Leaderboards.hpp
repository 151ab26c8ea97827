#pragma once

#include "host/async/Async.hpp"
#include "host/gameservice/GameService.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/contract/NetworkVersion.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A game's leaderboards value that can name its leaderboard on the service.
template <typename L>
concept IdentifiedLeaderboards = requires(const L& leaderboards) {
    { leaderboards.leaderboardId() } -> std::convertible_to<std::string>;
};

enum class LeaderboardPlayerScope { friends, global };
enum class LeaderboardTimeScope { allTime, week, today };

host::LeaderboardPlayerScopeKind toService(LeaderboardPlayerScope scope);
host::LeaderboardTimeScopeKind toService(LeaderboardTimeScope scope);

struct LeaderboardEntry {
    std::string name;
    bool isLocal = false;
    std::int64_t score = 0;
    std::int64_t rank = 0;
    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

struct LeaderboardBestScore {
    struct globalBest {
        std::int64_t _0 = 0;
        friend bool operator==(const globalBest&, const globalBest&) = default;
    };
    struct localBest {
        std::int64_t _0 = 0;
        friend bool operator==(const localBest&, const localBest&) = default;
    };
    struct noData {
        friend bool operator==(const noData&, const noData&) = default;
    };
    std::variant<globalBest, localBest, noData> value;
    friend bool operator==(const LeaderboardBestScore&, const LeaderboardBestScore&) = default;
};

// The context value a score is submitted with: major | minor << 8 | patch << 16, unmasked (a
// component above 255 reaches into the next one's bits). Nothing for a version that is not
// major.minor.patch.
std::optional<std::uint64_t> leaderboardSubmissionContext(std::string_view shortVersion);

// Waits until the local player is signed in: at once when they are, else until the next change
// of sign-in that leaves them signed in (or until the waiting task is cancelled).
host::Task<void> waitForLocalPlayerAuthentication(std::shared_ptr<host::GameService> service);

// Loads one leaderboard; nothing (logged with the prefix) when it fails or is not found.
host::Task<std::optional<host::Leaderboard>> loadLeaderboard(std::shared_ptr<host::GameService> service,
                                                             std::string identifier,
                                                             std::string failurePrefix,
                                                             std::string emptyPrefix);

// The game-service submission, for a daily (recurring) leaderboard only while its current
// occurrence holds the period date.
host::Task<void> submitToGameService(std::shared_ptr<host::GameService> service, std::string identifier,
                                     std::optional<host::Date> periodDate, std::int64_t score,
                                     std::optional<std::string> shortVersion);

template <typename Game> struct LeaderboardSubmitter {
    using Leaderboards = typename Game::Leaderboards;
    std::function<host::Task<void>(std::int64_t, Leaderboards, typename Game::ConfigurationType)> submit;
    std::function<bool()> canSubmit;

    // The game service's: submits when multiplayer gaming is not restricted.
    static LeaderboardSubmitter gameCenter(std::shared_ptr<host::GameService> service) {
        LeaderboardSubmitter submitter;
        submitter.submit = [service](std::int64_t score, Leaderboards leaderboards,
                                     typename Game::ConfigurationType config) -> host::Task<void> {
            const auto period = Leaderboards::dailyDate(config);
            const auto identifier = std::string(leaderboards.leaderboardId());
            const auto version = NetworkVersion::applicationShortVersion();
            co_await submitToGameService(service, identifier, period, score, version);
        };
        submitter.canSubmit = [service] {
            return !service->localPlayer().isMultiplayerGamingRestricted;
        };
        return submitter;
    }
    static LeaderboardSubmitter inert() {
        LeaderboardSubmitter submitter;
        submitter.submit = [](std::int64_t, Leaderboards,
                              typename Game::ConfigurationType) -> host::Task<void> {
            co_return;
        };
        submitter.canSubmit = [] {
            return true;
        };
        return submitter;
    }
};

// The leaderboard of one game session, fixed at creation from its configuration.
template <typename Game> class LeaderboardLedger {
public:
    using Leaderboards = typename Game::Leaderboards;

    LeaderboardLedger(typename Game::ConfigurationType configuration, LeaderboardSubmitter<Game> submitter)
        : activeLeaderboard_(Leaderboards::leaderboard(configuration)),
          leaderboardSubmitter_(std::move(submitter)), gameConfiguration_(std::move(configuration)) {}

    bool canSubmit() const { return leaderboardSubmitter_.canSubmit(); }
    const std::optional<Leaderboards>& activeLeaderboard() const { return activeLeaderboard_; }

    host::Task<void> submitScore(std::int64_t score) {
        if (!canSubmit() || !activeLeaderboard_) {
            co_return;
        }
        co_await leaderboardSubmitter_.submit(score, *activeLeaderboard_, gameConfiguration_);
    }

private:
    std::optional<Leaderboards> activeLeaderboard_;
    LeaderboardSubmitter<Game> leaderboardSubmitter_;
    typename Game::ConfigurationType gameConfiguration_;
};

// The top `count` entries, highest score first (ties in the service's order); with the local
// player appended when asked and not among them. Nothing when there are no entries or on error.
host::Task<std::optional<std::vector<LeaderboardEntry>>>
fetchLeaderboardEntries(std::shared_ptr<host::GameService> service, std::int64_t count,
                        std::string identifier, LeaderboardPlayerScope playerScope,
                        LeaderboardTimeScope timeScope, bool addLocalPlayer);
host::Task<LeaderboardBestScore> fetchLeaderboardBestScore(std::shared_ptr<host::GameService> service,
                                                           std::string identifier);
host::Task<std::optional<std::int64_t>> fetchLocalPlayerScore(std::shared_ptr<host::GameService> service,
                                                              std::string identifier,
                                                              LeaderboardTimeScope timeScope);
host::Task<std::optional<host::Date>> fetchLeaderboardStartDate(std::shared_ptr<host::GameService> service,
                                                                std::string identifier);
host::Task<void> submitLeaderboardScore(std::shared_ptr<host::GameService> service, std::string identifier,
                                        std::int64_t score);

} // namespace platform
