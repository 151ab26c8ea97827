#pragma once

#include "host/gameservice/GameService.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/DatabaseQueue.hpp"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace host {

// The game service kept on this device in a SQLite file: one local player, the achievement
// descriptions the application declares, the player's progress and every submitted score.
// Leaderboards are declared too; a recurring one repeats every `periodSeconds` from `origin`.
// Used from the main loop; the file is touched through its serial queue.
class LocalGameService final : public GameService {
public:
    struct LeaderboardDeclaration {
        std::string identifier;
        LeaderboardType type = LeaderboardType::classic;
        double origin = 0;        // seconds since 1970 of an occurrence start (recurring)
        double periodSeconds = 0; // length of one occurrence (recurring)
    };

    // Over a store (its migrations are applied when still missing).
    LocalGameService(
        std::shared_ptr<DatabaseQueue> database, std::function<Date()> now = [] { return Date::now(); });
    // Opens the file as it is: one that is not a database throws DatabaseError. The application
    // opens its store through the store-file path, which sets a damaged file aside.
    static std::shared_ptr<LocalGameService> open(const std::filesystem::path& file);
    // The store's migrations. The first takes a file of an earlier version (its tables made
    // before the store kept a journal) as it is.
    static DatabaseMigrator migrator();

    // These writes never throw: one that does not land (a full disk, an I/O error, a file that
    // may not be written) is logged and counted in `failedWrites`, and the service goes on with
    // what its store holds, so that a start on a full disk still reaches its first screen.
    void declareAchievements(std::vector<AchievementDescription> descriptions);
    void declareLeaderboard(LeaderboardDeclaration declaration);
    // Signs the stored player in (created on first use) or out; observers hear of it.
    void signIn(std::string alias);
    void signOut();
    void setFlags(bool isUnderage, bool isMultiplayerGamingRestricted);
    // How many of the writes above have failed so far.
    int failedWrites() const { return failedWrites_.load(); }
    // The file the service keeps its store in (":memory:" for a store in memory).
    const std::string& storePath() const { return database_->path(); }

    LocalPlayerState localPlayer() const override;
    // The signed-in player's photo: the file PLAYDEN_PLAYER_PHOTO names, else the desktop's
    // user picture ~/.face; nothing for other players or when neither file exists.
    std::optional<std::filesystem::path> photoFile(const GameServicePlayer& player) const override;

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

private:
    void requireSignedIn() const;
    std::optional<Leaderboard> leaderboardNow(const std::string& identifier) const;
    LeaderboardEntries ranked(const std::string& identifier, LeaderboardTimeScopeKind timeScope) const;

    // One write of the calls that never throw; false, logged and counted, when it did not land.
    bool writeOrCount(const char* what, const std::function<void(Database&)>& body);

    std::shared_ptr<DatabaseQueue> database_;
    std::function<Date()> now_;
    std::atomic<int> failedWrites_{0};
};

} // namespace host
