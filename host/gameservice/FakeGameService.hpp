#pragma once

#include "host/gameservice/GameService.hpp"

#include <map>

namespace host {

// A scriptable game service for tests: signed in or out, underage, restricted, failures, the
// server's descriptions, the stored progress and leaderboards. Achievement reports update the
// stored progress, so later loads see them; every request is recorded.
class FakeGameService final : public GameService {
public:
    struct Submission {
        std::string leaderboardID;
        std::int64_t score = 0;
        std::uint64_t context = 0;
    };

    // Authentication changes notify the observers.
    void setLocalPlayer(LocalPlayerState state);
    void signIn(std::string alias = "Player");
    void signOut();

    std::vector<AchievementDescription> descriptions;
    std::vector<Achievement> achievements;
    std::vector<Leaderboard> leaderboards;
    std::map<std::string, LeaderboardEntries> entries; // by leaderboard identifier

    // Failures to script: each throws GameServiceError from the matching request.
    bool failDescriptions = false;
    bool failAchievements = false;
    bool failReports = false;
    bool failLeaderboards = false;
    bool failEntries = false;
    bool failSubmissions = false;
    // Seconds a report waits (on the loop's clock) before the service answers it.
    double reportDelay = 0;

    std::vector<std::vector<Achievement>> reports;
    std::vector<Submission> submissions;
    int achievementLoads = 0;

    LocalPlayerState localPlayer() const override { return local_; }

    Task<std::vector<AchievementDescription>> loadAchievementDescriptions() override;
    Task<std::vector<Achievement>> loadAchievements() override;
    Task<void> reportAchievements(std::vector<Achievement> achievements) override;
    Task<std::vector<Leaderboard>> loadLeaderboards(std::vector<std::string> identifiers) override;
    Task<void> submitScore(std::string leaderboardID, std::int64_t score, std::uint64_t context) override;
    Task<LeaderboardEntries> loadEntries(std::string leaderboardID, LeaderboardPlayerScopeKind playerScope,
                                         LeaderboardTimeScopeKind timeScope, std::int64_t rangeStart,
                                         std::int64_t length) override;
    Task<LeaderboardEntries> loadEntriesForPlayers(std::string leaderboardID,
                                                   std::vector<GameServicePlayer> players,
                                                   LeaderboardTimeScopeKind timeScope) override;

    // The last scopes asked for by loadEntries.
    std::optional<LeaderboardPlayerScopeKind> lastPlayerScope;
    std::optional<LeaderboardTimeScopeKind> lastTimeScope;
    std::int64_t lastRangeStart = 0;
    std::int64_t lastRangeLength = 0;

private:
    void requireSignedIn() const;

    LocalPlayerState local_;
};

} // namespace host
