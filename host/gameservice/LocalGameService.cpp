/*
 * Answers achievement and leaderboard requests from a SQLite store and a clock given at
 * construction. The setup calls (declarations, sign-in, sign-out, flags) write through one helper
 * that counts failures instead of throwing, while the awaited requests first check the stored
 * sign-in flag and let errors out. Player and leaderboard data are not cached in memory: they are
 * read from the store anew, so a change shows in the next call. Scores are kept as submitted;
 * ranks and the bounds of a recurring leaderboard are worked out when asked for.
 */
#include "host/gameservice/LocalGameService.hpp"

#include "host/log/Log.hpp"

#include <cstdlib>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The check on id holds localPlayer to a single row, which the upsert in signIn relies on.
// Achievements are keyed by player and identifier, so a repeated report replaces its row, while
// scores has no key and keeps a row for each submission.
void createTables(Database& db) {
    db.execute(
        "CREATE TABLE IF NOT EXISTS localPlayer (id INTEGER PRIMARY KEY CHECK (id = 1), playerID TEXT NOT "
        "NULL, "
        "alias TEXT NOT NULL, authenticated INTEGER NOT NULL, underage INTEGER NOT NULL, restricted INTEGER "
        "NOT NULL);"
        "CREATE TABLE IF NOT EXISTS achievementDescriptions (identifier TEXT PRIMARY KEY, title TEXT NOT "
        "NULL, "
        "hidden INTEGER NOT NULL, achieved TEXT NOT NULL, unachieved TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS achievements (playerID TEXT NOT NULL, identifier TEXT NOT NULL, "
        "percent REAL NOT NULL, PRIMARY KEY (playerID, identifier));"
        "CREATE TABLE IF NOT EXISTS leaderboards (identifier TEXT PRIMARY KEY, recurring INTEGER NOT NULL, "
        "origin REAL NOT NULL, period REAL NOT NULL);"
        "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, playerID TEXT NOT NULL, alias TEXT "
        "NOT NULL, "
        "score INTEGER NOT NULL, context INTEGER NOT NULL, date REAL NOT NULL);");
}

} // namespace

LocalGameService::LocalGameService(std::shared_ptr<DatabaseQueue> database, std::function<Date()> now)
    : database_(std::move(database)), now_(std::move(now)) {
    // The parameter has been moved from, so this must go through the member. The other methods
    // query the tables without checking for them, so they have to exist before the constructor
    // returns.
    migrator().migrate(*database_);
}

DatabaseMigrator LocalGameService::migrator() {
    DatabaseMigrator migrator;
    // Because of IF NOT EXISTS, a column added to createTables would not reach tables already in a
    // file. A schema change needs a further migration registered after this one.
    migrator.registerMigration("Create game service tables", createTables);
    return migrator;
}

std::shared_ptr<LocalGameService> LocalGameService::open(const std::filesystem::path& file) {
    // Takes the default queue configuration and Date::now as the clock; use the constructor to
    // supply others.
    return std::make_shared<LocalGameService>(DatabaseQueue::open(file));
}

// The text in what completes the logged sentence, as in "could not sign the player out", so it has
// to begin with a verb. Only exceptions derived from std::exception are caught.
bool LocalGameService::writeOrCount(const char* what, const std::function<void(Database&)>& body) {
    try {
        database_->write(body);
        return true;
    } catch (const std::exception& error) {
        ++failedWrites_;
        Logger("com.playden.host", "gameService")
            .error(std::string("the game service could not ") + what + " (" + error.what() + ")");
        return false;
    }
}

void LocalGameService::declareAchievements(std::vector<AchievementDescription> descriptions) {
    writeOrCount("declare its achievements", [&](Database& db) {
        // A row with the same identifier is replaced, so the same list can be declared again at
        // each start. Identifiers missing from a later list keep their rows and are still loaded.
        for (const auto& d : descriptions) {
            db.execute(
                "INSERT OR REPLACE INTO achievementDescriptions VALUES (?, ?, ?, ?, ?)",
                {d.identifier, d.title, d.isHidden ? 1 : 0, d.achievedDescription, d.unachievedDescription});
        }
    });
}

void LocalGameService::declareLeaderboard(LeaderboardDeclaration d) {
    writeOrCount("declare a leaderboard", [&](Database& db) {
        // Declaring again replaces the type, origin and period; the scores lie in their own table
        // and stay.
        db.execute("INSERT OR REPLACE INTO leaderboards VALUES (?, ?, ?, ?)",
                   {d.identifier, d.type == LeaderboardType::recurring ? 1 : 0, d.origin, d.periodSeconds});
    });
}

void LocalGameService::signIn(std::string alias) {
    writeOrCount("sign the player in", [&](Database& db) {
        // The ID is made from the alias only when the row is first inserted. Signing in as Ann and
        // later as Bea leaves the ID at local:Ann and changes the alias to Bea, so achievements
        // stored under that ID are still found. The restriction flags are left alone too.
        db.execute("INSERT INTO localPlayer VALUES (1, ?, ?, 1, 0, 0) ON CONFLICT(id) DO UPDATE SET "
                   "authenticated = 1, alias = excluded.alias",
                   {"local:" + alias, alias});
    });
    // Runs whether or not the write landed, so an observer has to read localPlayer() to learn the
    // actual state.
    notifyAuthenticationObservers();
}

// Clears only the flag: the player's ID, alias and progress stay in the store for the next signIn.
void LocalGameService::signOut() {
    writeOrCount("sign the player out",
                 [](Database& db) { db.execute("UPDATE localPlayer SET authenticated = 0"); });
    notifyAuthenticationObservers();
}

// Works on the row that the first signIn inserts; without that row the update matches nothing.
void LocalGameService::setFlags(bool isUnderage, bool isMultiplayerGamingRestricted) {
    writeOrCount("store the player's restrictions", [&](Database& db) {
        db.execute("UPDATE localPlayer SET underage = ?, restricted = ?",
                   {isUnderage ? 1 : 0, isMultiplayerGamingRestricted ? 1 : 0});
    });
}

// Without a stored row this is the default state: not authenticated, with an empty player. After a
// sign-out the ID and alias are still filled in, so callers must test isAuthenticated and not the
// ID.
LocalPlayerState LocalGameService::localPlayer() const {
    const auto row = database_->read([](Database& db) { return db.fetchOne("SELECT * FROM localPlayer"); });
    LocalPlayerState state;
    if (row) {
        state.isAuthenticated = row->get<std::int64_t>("authenticated") != 0;
        state.isUnderage = row->get<std::int64_t>("underage") != 0;
        state.isMultiplayerGamingRestricted = row->get<std::int64_t>("restricted") != 0;
        state.player = GameServicePlayer{row->get<std::string>("playerID"), row->get<std::string>("alias")};
    }
    return state;
}

// Called inside the coroutines, so the exception reaches whoever awaits the task.
void LocalGameService::requireSignedIn() const {
    if (!localPlayer().isAuthenticated) {
        throw GameServiceError("The local player has not been authenticated.");
    }
}

Task<std::vector<AchievementDescription>> LocalGameService::loadAchievementDescriptions() {
    requireSignedIn();
    const auto rows = database_->read([](Database& db) {
        return db.fetchAll("SELECT * FROM achievementDescriptions ORDER BY identifier");
    });
    std::vector<AchievementDescription> list;
    for (const auto& row : rows) {
        list.push_back(
            AchievementDescription{row.get<std::string>("identifier"), row.get<std::string>("title"),
                                   row.get<std::int64_t>("hidden") != 0, row.get<std::string>("achieved"),
                                   row.get<std::string>("unachieved")});
    }
    co_return list;
}

Task<std::vector<Achievement>> LocalGameService::loadAchievements() {
    requireSignedIn();
    const auto player = localPlayer().player.playerID;
    const auto rows = database_->read([&](Database& db) {
        return db.fetchAll("SELECT identifier, percent FROM achievements WHERE playerID = ?", {player});
    });
    std::vector<Achievement> list;
    for (const auto& row : rows) {
        // The banner flag is not stored, so it comes back false whatever the report said.
        list.push_back(Achievement{row.get<std::string>("identifier"), row.get<double>("percent"), false});
    }
    co_return list;
}

Task<void> LocalGameService::reportAchievements(std::vector<Achievement> achievements) {
    requireSignedIn();
    const auto player = localPlayer().player.playerID;
    // Written directly and not through writeOrCount, so a failed write reaches the awaiting
    // caller.
    database_->write([&](Database& db) {
        for (const auto& a : achievements) {
            // 250 becomes 100 and -5 becomes 0. The finiteness test comes first because clamp
            // would pass NaN through; an infinite value also ends as 0, not 100.
            const double percent =
                std::isfinite(a.percentComplete) ? std::clamp(a.percentComplete, 0.0, 100.0) : 0.0;
            db.execute("INSERT OR REPLACE INTO achievements VALUES (?, ?, ?)",
                       {player, a.identifier, percent});
        }
    });
    co_return;
}

std::optional<Leaderboard> LocalGameService::leaderboardNow(const std::string& identifier) const {
    const auto row = database_->read([&](Database& db) {
        return db.fetchOne("SELECT * FROM leaderboards WHERE identifier = ?", {identifier});
    });
    // An undeclared identifier has no leaderboard: loadLeaderboards leaves it out, and ranked
    // falls back to its plain time windows.
    if (!row) {
        return std::nullopt;
    }
    Leaderboard leaderboard;
    leaderboard.baseLeaderboardID = identifier;
    const double period = row->get<double>("period");
    // The period is a divisor below, so a recurring declaration without a positive one is answered
    // as classic.
    if (row->get<std::int64_t>("recurring") != 0 && period > 0) {
        leaderboard.type = LeaderboardType::recurring;
        const double origin = row->get<double>("origin");
        // Counts whole periods since origin. With origin 28800, period 86400 and a clock at
        // 200000, 171200 / 86400 floors to 1, giving an occurrence from 115200 to 201600. Floor,
        // unlike truncation, also gives the right occurrence before origin, where k is negative.
        const double k = std::floor((now_().timeIntervalSince1970() - origin) / period);
        leaderboard.startDate = Date::fromUnixSeconds(origin + k * period);
        leaderboard.nextStartDate = Date::fromUnixSeconds(origin + (k + 1) * period);
    }
    return leaderboard;
}

Task<std::vector<Leaderboard>> LocalGameService::loadLeaderboards(std::vector<std::string> identifiers) {
    requireSignedIn();
    std::vector<Leaderboard> list;
    // The answer follows the order of the request, and an identifier given twice is answered
    // twice.
    for (const auto& identifier : identifiers) {
        if (auto leaderboard = leaderboardNow(identifier)) {
            list.push_back(std::move(*leaderboard));
        }
    }
    co_return list;
}

Task<void> LocalGameService::submitScore(std::string leaderboardID, std::int64_t score,
                                         std::uint64_t context) {
    requireSignedIn();
    const auto player = localPlayer().player;
    const double now = now_().timeIntervalSince1970();
    database_->write([&](Database& db) {
        // SQLite integers are signed 64-bit, so the context is stored as the signed value with the
        // same bits. The leaderboard need not have been declared.
        db.execute(
            "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?)",
            {leaderboardID, player.playerID, player.alias, score, static_cast<std::int64_t>(context), now});
    });
    co_return;
}

LeaderboardEntries LocalGameService::ranked(const std::string& identifier,
                                            LeaderboardTimeScopeKind timeScope) const {
    // Lies before any real date, so allTime lets every score through.
    double since = -1e300;
    const double now = now_().timeIntervalSince1970();
    const auto leaderboard = leaderboardNow(identifier);
    if (timeScope == LeaderboardTimeScopeKind::today) {
        // For a recurring leaderboard, today means the current occurrence, however long its
        // period; otherwise it is the last 24 hours, not the calendar day.
        since = leaderboard && leaderboard->startDate ? leaderboard->startDate->timeIntervalSince1970()
                                                      : now - 86400;
    } else if (timeScope == LeaderboardTimeScopeKind::week) {
        // A sliding seven days back from now, regardless of any recurrence.
        since = now - 7 * 86400;
    }
    const auto rows = database_->read([&](Database& db) {
        // Gives one row per player with the best score in the window: submissions of 120 and 90
        // yield 120. Ordering by playerID after the score keeps tied players in a stable order.
        return db.fetchAll(
            "SELECT playerID, alias, MAX(score) AS best FROM scores WHERE leaderboard = ? AND date >= ? "
            "GROUP BY playerID ORDER BY best DESC, playerID",
            {identifier, since});
    });
    LeaderboardEntries answer;
    const auto local = localPlayer().player;
    std::int64_t rank = 0;
    for (const auto& row : rows) {
        LeaderboardScore entry;
        entry.player = GameServicePlayer{row.get<std::string>("playerID"), row.get<std::string>("alias")};
        entry.score = row.get<std::int64_t>("best");
        // Ranks count rows, so tied players get different ones: scores 120, 120 and 90 rank 1, 2
        // and 3.
        entry.rank = ++rank;
        entry.formattedScore = std::to_string(entry.score);
        if (entry.player == local) {
            answer.localPlayerEntry = entry;
        }
        answer.entries.push_back(std::move(entry));
    }
    return answer;
}

Task<LeaderboardEntries> LocalGameService::loadEntries(std::string leaderboardID,
                                                       LeaderboardPlayerScopeKind playerScope,
                                                       LeaderboardTimeScopeKind timeScope,
                                                       std::int64_t rangeStart, std::int64_t length) {
    requireSignedIn();
    auto all = ranked(leaderboardID, timeScope);
    LeaderboardEntries answer;
    // Answered even when the player's rank lies outside the requested range.
    answer.localPlayerEntry = all.localPlayerEntry;
    for (const auto& entry : all.entries) {
        // Nobody has friends on a device of their own: the friends scope holds only the player.
        const bool inScope = playerScope == LeaderboardPlayerScopeKind::global ||
                             (all.localPlayerEntry && entry.player == all.localPlayerEntry->player);
        // The range is half open: start 1 and length 10 take ranks 1 to 10. Ranks are those of the
        // whole board, so in the friends scope a player ranked 5 is not listed for ranks 1 to 3.
        if (inScope && entry.rank >= rangeStart && entry.rank < rangeStart + length) {
            answer.entries.push_back(entry);
        }
    }
    co_return answer;
}

Task<LeaderboardEntries> LocalGameService::loadEntriesForPlayers(std::string leaderboardID,
                                                                 std::vector<GameServicePlayer> players,
                                                                 LeaderboardTimeScopeKind timeScope) {
    requireSignedIn();
    auto all = ranked(leaderboardID, timeScope);
    LeaderboardEntries answer;
    answer.localPlayerEntry = all.localPlayerEntry;
    // Walking the ranked list, not players, keeps the answer in rank order with whole-board ranks.
    // Players without a score in the window are absent.
    for (const auto& entry : all.entries) {
        if (std::find(players.begin(), players.end(), entry.player) != players.end()) {
            answer.entries.push_back(entry);
        }
    }
    co_return answer;
}

std::optional<std::filesystem::path> LocalGameService::photoFile(const GameServicePlayer& player) const {
    const LocalPlayerState local = localPlayer();
    // The sign-in test is needed because the stored ID outlives a sign-out.
    if (!local.isAuthenticated || player.playerID.empty() || player.playerID != local.player.playerID)
        return std::nullopt;
    std::error_code error;
    // A variable that is set decides alone: if it names no regular file the answer is nothing,
    // without trying ~/.face. The error_code overload keeps a failed file check from throwing.
    if (const char* named = std::getenv("PLAYDEN_PLAYER_PHOTO"); named && *named) {
        if (std::filesystem::is_regular_file(named, error))
            return std::filesystem::path(named);
        return std::nullopt;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        const auto face = std::filesystem::path(home) / ".face";
        if (std::filesystem::is_regular_file(face, error))
            return face;
    }
    return std::nullopt;
}

} // namespace host
