#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "games/backgammon/rules/BackgammonGameState.hpp"

#include "host/sql/SqlDate.hpp"

namespace backgammon {

namespace {

void log(const std::string& message) { platform::logMessage(message, platform::LogCategory::statistics); }

constexpr const char* createMatches = R"(CREATE TABLE "backgammonMatches" (
    "id" TEXT PRIMARY KEY NOT NULL,
    "createdAt" DATETIME NOT NULL,
    "updatedAt" DATETIME NOT NULL,
    "startedAt" DATETIME NOT NULL,
    "finishedAt" DATETIME NOT NULL,
    "matchScore" INTEGER NOT NULL,
    "themeUsed" INTEGER NOT NULL,
    "playedVsHuman" BOOLEAN NOT NULL,
    "completed" BOOLEAN NOT NULL))";

constexpr const char* createRounds = R"(CREATE TABLE "backgammonRounds" (
    "id" TEXT NOT NULL,
    "matchId" TEXT NOT NULL REFERENCES "backgammonMatches"("id") ON DELETE CASCADE,
    "seed" INTEGER NOT NULL,
    "createdAt" DATETIME NOT NULL,
    "updatedAt" DATETIME NOT NULL,
    "lightPiecesCaptured" INTEGER NOT NULL,
    "darkPiecesCaptured" INTEGER NOT NULL,
    "lightPiecesNested" INTEGER NOT NULL,
    "darkPiecesNested" INTEGER NOT NULL,
    "lightDiceRolled" INTEGER NOT NULL,
    "darkDiceRolled" INTEGER NOT NULL,
    "lightDoublesRolled" INTEGER NOT NULL,
    "darkDoublesRolled" INTEGER NOT NULL,
    "lightPassesForced" INTEGER NOT NULL,
    "darkPassesForced" INTEGER NOT NULL,
    "lightRollsBlocked" INTEGER NOT NULL,
    "darkRollsBlocked" INTEGER NOT NULL,
    "lightReentriesBlocked" INTEGER NOT NULL,
    "darkReentriesBlocked" INTEGER NOT NULL,
    "lightMoves" INTEGER NOT NULL,
    "darkMoves" INTEGER NOT NULL,
    "lightNumberOfUndos" INTEGER NOT NULL,
    "darkNumberOfUndos" INTEGER NOT NULL,
    "lightScore" INTEGER NOT NULL,
    "darkScore" INTEGER NOT NULL,
    "lightDoublingCubesAsked" INTEGER NOT NULL,
    "darkDoublingCubesAsked" INTEGER NOT NULL,
    "lightDoublingCubesAccepted" INTEGER NOT NULL,
    "darkDoublingCubesAccepted" INTEGER NOT NULL,
    "lightDoublingCubesRejected" INTEGER NOT NULL,
    "darkDoublingCubesRejected" INTEGER NOT NULL,
    "doublingCubeValue" INTEGER NOT NULL,
    "doulbingCubeEnabled" BOOLEAN NOT NULL,
    "endingReason" TEXT NOT NULL,
    "lightFirstRoll" BOOLEAN NOT NULL,
    "darkFirstRoll" BOOLEAN NOT NULL,
    "matchScore" INTEGER NOT NULL,
    "completed" BOOLEAN NOT NULL,
    "isWin" BOOLEAN NOT NULL,
    "lightPlayer" TEXT NOT NULL,
    "darkPlayer" TEXT NOT NULL,
    PRIMARY KEY ("id", "matchId")))";

// Every column but the key and `createdAt` takes the new value on a conflict.
constexpr const char* upsertMatch = R"(INSERT INTO "backgammonMatches"
    ("id", "createdAt", "updatedAt", "startedAt", "finishedAt", "matchScore", "themeUsed", "playedVsHuman",
     "completed", "won")
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
    ON CONFLICT ("id") DO UPDATE SET
        "updatedAt" = excluded."updatedAt",
        "startedAt" = excluded."startedAt",
        "finishedAt" = excluded."finishedAt",
        "matchScore" = excluded."matchScore",
        "themeUsed" = excluded."themeUsed",
        "playedVsHuman" = excluded."playedVsHuman",
        "completed" = excluded."completed",
        "won" = excluded."won")";

// The platform's distant future, stored as a finish date that never comes.
constexpr const char* distantFuture = "4001-01-01 00:00:00.000";

host::SqlBlob blobOf(const host::UUID& id)
{
    const auto& bytes = id.bytes();
    return host::SqlBlob(bytes.begin(), bytes.end());
}

} // namespace

void BackgammonDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator)
{
    migrator.registerMigration("Create Backgammon Matches", [](host::Database& db) { db.execute(createMatches); });
    migrator.registerMigration("Create Backgammon Rounds", [](host::Database& db) {
        db.execute(createRounds);
        db.execute(R"(CREATE INDEX "backgammonRounds_on_matchId" ON "backgammonRounds"("matchId"))");
    });
    migrator.registerMigration("add won field to backgammon matches", [](host::Database& db) {
        db.execute(R"(ALTER TABLE "backgammonMatches" ADD COLUMN "won" BOOLEAN NOT NULL DEFAULT 0)");
    });
    log("Migrations registered");
}

void BackgammonDatabaseStatistics::writeRunningMatch(const BackgammonCreateSessionMessageData& creationData,
                                                     const BackgammonGameConfiguration& config,
                                                     const std::string& lightPlayer, const std::string& darkPlayer,
                                                     const platform::AppDatabase& database)
{
    const auto* running = std::get_if<BackgammonCreateSessionMessageData::runningGame>(&creationData.value);
    if (!running) {
        return;
    }
    const auto& record = running->state;
    std::string refusal;
    const auto state = BackgammonGameState::replay(record.matchID, config, record.moves, record.matchScore,
                                                   record.seed, &refusal);
    if (!state) {
        log("refused match with id: " + record.matchID.uuidString() + ": " + refusal);
        return;
    }
    const bool completed = state->isMatchOver(state->endingReason);
    bool won = false;
    if (completed) {
        const BackgammonColor winningColor = winner(state->endingReason);
        won = (winningColor == BackgammonColor::light ? lightPlayer : darkPlayer) == "local";
    }
    const std::string now = host::formatSqlDate(Clock::now());
    const std::string id = record.matchID.uuidString();
    const bool written = database.writeOrLog("failed updating match with id: " + id, [&](host::Database& db) {
        db.execute(upsertMatch, {blobOf(record.matchID), now, now, now, std::string(distantFuture),
                                 std::int64_t{matchTarget(record.matchScore)}, std::string("classic"),
                                 std::int64_t{0}, std::int64_t{completed ? 1 : 0}, std::int64_t{won ? 1 : 0}});
    });
    if (written) {
        log("updated match with id: " + id);
    }
}

std::optional<std::int64_t> BackgammonDatabaseStatistics::matchesPlayed(const platform::AppDatabase& in)
{
    return in.countOrLog("failed to count backgammon matches", "backgammonMatches", R"("completed" = 1)");
}

std::optional<std::int64_t> BackgammonDatabaseStatistics::matchesWon(const platform::AppDatabase& in)
{
    return in.countOrLog("failed to count backgammon matches won", "backgammonMatches", R"("won" = 1)");
}

} // namespace backgammon
