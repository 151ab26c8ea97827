#pragma once

#include "host/async/Task.hpp"
#include "host/json/Date.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct GameServicePlayer {
    std::string playerID;
    std::string alias;
    friend bool operator==(const GameServicePlayer&, const GameServicePlayer&) = default;
};

// The device's signed-in player and the flags the service keeps for them.
struct LocalPlayerState {
    bool isAuthenticated = false;
    bool isUnderage = false;
    bool isMultiplayerGamingRestricted = false;
    GameServicePlayer player;
};

struct AchievementDescription {
    std::string identifier;
    std::string title;
    bool isHidden = false;
    std::string achievedDescription;
    std::string unachievedDescription;
};

// The player's progress in one achievement.
struct Achievement {
    std::string identifier;
    double percentComplete = 0;
    bool showsCompletionBanner = false;
    bool isCompleted() const { return percentComplete >= 100.0; }
};

enum class LeaderboardType { classic, recurring };
enum class LeaderboardPlayerScopeKind { global, friendsOnly };
enum class LeaderboardTimeScopeKind { today, week, allTime };

struct Leaderboard {
    std::string baseLeaderboardID;
    LeaderboardType type = LeaderboardType::classic;
    // The current occurrence of a recurring leaderboard.
    std::optional<Date> startDate;
    std::optional<Date> nextStartDate;
};

struct LeaderboardScore {
    GameServicePlayer player;
    std::int64_t score = 0;
    std::int64_t rank = 0; // 1 is first
    std::string formattedScore;
    std::uint64_t context = 0;
};

struct LeaderboardEntries {
    std::optional<LeaderboardScore> localPlayerEntry;
    std::vector<LeaderboardScore> entries;
};

// The service refused or failed a request.
class GameServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's game service: the local player, achievements and leaderboards. Requests are
// awaited from the main loop and resume there; failures throw GameServiceError.
class GameService {
public:
    using ObserverId = std::uint64_t;
    virtual ~GameService() = default;

    virtual LocalPlayerState localPlayer() const = 0;
    // Called, within the call that changed it, after every change of the local player's
    // authentication.
    ObserverId addAuthenticationObserver(std::function<void()> observer) {
        const auto id = nextObserverId_++;
        authenticationObservers_[id] = std::move(observer);
        return id;
    }
    void removeAuthenticationObserver(ObserverId id) { authenticationObservers_.erase(id); }

    virtual Task<std::vector<AchievementDescription>> loadAchievementDescriptions() = 0;
    virtual Task<std::vector<Achievement>> loadAchievements() = 0;
    virtual Task<void> reportAchievements(std::vector<Achievement> achievements) = 0;

    virtual Task<std::vector<Leaderboard>> loadLeaderboards(std::vector<std::string> identifiers) = 0;
    virtual Task<void> submitScore(std::string leaderboardID, std::int64_t score, std::uint64_t context) = 0;
    // Entries ranked from rangeStart (1 is first), at most `length` of them.
    virtual Task<LeaderboardEntries> loadEntries(std::string leaderboardID,
                                                 LeaderboardPlayerScopeKind playerScope,
                                                 LeaderboardTimeScopeKind timeScope, std::int64_t rangeStart,
                                                 std::int64_t length) = 0;
    // Where the player's photo lies (a PNG or JPEG file), or nothing for a player without one.
    virtual std::optional<std::filesystem::path> photoFile(const GameServicePlayer& player) const {
        (void)player;
        return std::nullopt;
    }
    // The entries of the given players (the local player's entry is always answered).
    virtual Task<LeaderboardEntries> loadEntriesForPlayers(std::string leaderboardID,
                                                           std::vector<GameServicePlayer> players,
                                                           LeaderboardTimeScopeKind timeScope) = 0;

protected:
    // For the service to call after each change of the local player's authentication. Runs over
    // a copy of the list: an observer may add or remove observers.
    void notifyAuthenticationObservers() const {
        const auto observers = authenticationObservers_;
        for (const auto& [id, observer] : observers) {
            observer();
        }
    }

private:
    ObserverId nextObserverId_ = 1;
    std::map<ObserverId, std::function<void()>> authenticationObservers_;
};

} // namespace host
