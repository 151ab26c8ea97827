/*
 * Checks the statistics from both ends: a match played through the rules is recorded, replayed and
 * written, and hand-made rows are read back as lifetime figures. finishedMatch plays one turn and
 * ends on a refused double, recordOf wraps its log in the form the writer takes, and writeRounds
 * goes round the writer with plain SQL, so the expected sums can be worked out by hand. A test
 * that needs a database opens its own and expects it to start without rows.
 */
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/stats/BackgammonGameStatistics.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// Only the cube is switched on; the rest keeps its defaults. The same configuration has to be used
// for playing the match and for counting it, because the log is replayed under it.
BackgammonGameConfiguration oneCubePoint() {
    BackgammonGameConfiguration config;
    config.doublingCube = BackgammonDoublingCubeUse::enabled;
    return config;
}

// A one-point match: the opening turn, then the next colour offers and the other refuses.
BackgammonGameState finishedMatch() {
    // The fixed seed gives the same dice on every run, so the turn played below is the same each
    // time.
    BackgammonGameState s =
        BackgammonGameState(host::UUID::random(), oneCubePoint(), BackgammonMatchScore::one, {}, 11)
            .startRound(true);
    // A copy, not a reference: the loop below overwrites s, and the list of possible moves belongs
    // to s. Taking the first sequence of the first final board is enough, as the tests need a
    // legal turn and not a particular one.
    const auto sequence = s.possibleMoves.allFinalBoardStates().front().sequences.front();
    for (const auto& move : sequence)
        s = s.applying(move);
    s = s.finishTurn();
    // Read after finishTurn, so this is the colour that did not open. It has to be kept, because
    // the refusal below is also addressed by the colour that offered, not by the one that refuses.
    const BackgammonColor offering = s.currentTurn;
    return s.requestDouble(offering).rejectDouble(offering);
}

// The record carries the actions, the seed, the match score and the id, but no counters: whatever
// the statistics say about the match has to come from replaying the actions with that seed.
BackgammonCreateSessionMessageData recordOf(const BackgammonGameState& s) {
    return {
        BackgammonCreateSessionMessageData::runningGame{{s.moves, s.seed, 0, s.matchScore, s.matchID, 0}}};
}

TEST(BackgammonDatabaseStatistics, AFinishedMatchIsOneRowWonByTheLocalSeatOfTheWinningColour) {
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    const BackgammonGameState match = finishedMatch();
    // Guards the fixture: were the match not over, the expectations on wins below would say
    // nothing about the writer.
    ASSERT_TRUE(match.isMatchOver(match.endingReason));
    // The winning colour is taken from the match and not written down, so the local player sits on
    // the winning side whichever colour opened.
    const bool localIsLight = winner(match.endingReason) == BackgammonColor::light;
    const std::string light = localIsLight ? "local" : "ai_easy";
    const std::string dark = localIsLight ? "ai_easy" : "local";

    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), light, dark, database);
    // A resumed finished match is handed to the writer again: still one match, still one win.
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), light, dark, database);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 1);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesWon(database), 1);

    // The same match seen from a device whose player lost it.
    const platform::AppDatabase other = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    // The seats are swapped while the log stays the same: "local" now sits on the losing colour,
    // so the match counts as played but not as won.
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), dark, light, other);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(other), 1);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesWon(other), 0);
    // The round was written beside the match, once.
    EXPECT_EQ(database.countOrLog("count", "backgammonRounds", "1"), 1);
    // Both forfeit reasons are passed because the test does not fix which colour refused the
    // double.
    EXPECT_EQ(BackgammonDatabaseStatistics::roundsWon(database, BackgammonEndingReason::lightForfeitedByCube,
                                                      BackgammonEndingReason::darkForfeitedByCube),
              1);
}

// SQLite keeps each table's creation text in the file: a new file holds the texts every file made
// by the same migrations holds (the matches' "won" column added).
TEST(BackgammonDatabaseStatistics, ANewFileHoldsTheTableTextsItAlwaysHeld) {
    // The comparison is on the stored text, so column order, spacing and names such as
    // doulbingCubeEnabled count letter for letter. When SQLite adds a column with ALTER TABLE, it
    // appends the column's text behind the last one, which is why "won" follows "completed"
    // without a line break. Creating the table afresh with the same columns laid out differently
    // would fail here.
    platform::expectTableTexts(
        platform::statisticsTestDatabase<BackgammonDatabaseStatistics>(),
        {
            {"backgammonMatches",
             "CREATE TABLE \"backgammonMatches\" (\n    \"id\" TEXT PRIMARY KEY NOT NULL,\n    \"createdAt\" "
             "DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"startedAt\" DATETIME NOT "
             "NULL,\n    \"finishedAt\" DATETIME NOT NULL,\n    \"matchScore\" INTEGER NOT NULL,\n    "
             "\"themeUsed\" INTEGER NOT NULL,\n    \"playedVsHuman\" BOOLEAN NOT NULL,\n    \"completed\" "
             "BOOLEAN NOT NULL, \"won\" BOOLEAN NOT NULL DEFAULT 0)"},
            {"backgammonRounds",
             "CREATE TABLE \"backgammonRounds\" (\n    \"id\" TEXT NOT NULL,\n    \"matchId\" TEXT NOT NULL "
             "REFERENCES \"backgammonMatches\"(\"id\") ON DELETE CASCADE,\n    \"seed\" INTEGER NOT NULL,\n  "
             "  \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    "
             "\"lightPiecesCaptured\" INTEGER NOT NULL,\n    \"darkPiecesCaptured\" INTEGER NOT NULL,\n    "
             "\"lightPiecesNested\" INTEGER NOT NULL,\n    \"darkPiecesNested\" INTEGER NOT NULL,\n    "
             "\"lightDiceRolled\" INTEGER NOT NULL,\n    \"darkDiceRolled\" INTEGER NOT NULL,\n    "
             "\"lightDoublesRolled\" INTEGER NOT NULL,\n    \"darkDoublesRolled\" INTEGER NOT NULL,\n    "
             "\"lightPassesForced\" INTEGER NOT NULL,\n    \"darkPassesForced\" INTEGER NOT NULL,\n    "
             "\"lightRollsBlocked\" INTEGER NOT NULL,\n    \"darkRollsBlocked\" INTEGER NOT NULL,\n    "
             "\"lightReentriesBlocked\" INTEGER NOT NULL,\n    \"darkReentriesBlocked\" INTEGER NOT NULL,\n  "
             "  \"lightMoves\" INTEGER NOT NULL,\n    \"darkMoves\" INTEGER NOT NULL,\n    "
             "\"lightNumberOfUndos\" INTEGER NOT NULL,\n    \"darkNumberOfUndos\" INTEGER NOT NULL,\n    "
             "\"lightScore\" INTEGER NOT NULL,\n    \"darkScore\" INTEGER NOT NULL,\n    "
             "\"lightDoublingCubesAsked\" INTEGER NOT NULL,\n    \"darkDoublingCubesAsked\" INTEGER NOT "
             "NULL,\n    \"lightDoublingCubesAccepted\" INTEGER NOT NULL,\n    \"darkDoublingCubesAccepted\" "
             "INTEGER NOT NULL,\n    \"lightDoublingCubesRejected\" INTEGER NOT NULL,\n    "
             "\"darkDoublingCubesRejected\" INTEGER NOT NULL,\n    \"doublingCubeValue\" INTEGER NOT NULL,\n "
             "   \"doulbingCubeEnabled\" BOOLEAN NOT NULL,\n    \"endingReason\" TEXT NOT NULL,\n    "
             "\"lightFirstRoll\" BOOLEAN NOT NULL,\n    \"darkFirstRoll\" BOOLEAN NOT NULL,\n    "
             "\"matchScore\" INTEGER NOT NULL,\n    \"completed\" BOOLEAN NOT NULL,\n    \"isWin\" BOOLEAN "
             "NOT NULL,\n    \"lightPlayer\" TEXT NOT NULL,\n    \"darkPlayer\" TEXT NOT NULL,\n    PRIMARY "
             "KEY (\"id\", \"matchId\"))"},
        });
}

TEST(BackgammonDatabaseStatistics, ALogThatDoesNotReplayWritesNothing) {
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    BackgammonGameState match = finishedMatch();
    // A roll of 6-6 is slipped in as the second action, behind the first and ahead of the rest, so
    // the log no longer agrees with the dice its seed gives.
    match.moves.insert(match.moves.begin() + 1, BackgammonAction::diceroll({6, 6}));
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), "local", "ai_easy",
                                                    database);
    // Not even the match row may appear, so the replay has to succeed before the first write.
    EXPECT_EQ(database.countOrLog("count", "backgammonMatches", "1"), 0);
}

// The round's counters follow the log: the opening roll is the opener's first roll, the moves
// of the first turn are counted for that colour, the refused double ends the round forfeited.
// A round's row stores its ending reason by the case's name.
TEST(BackgammonGameStatistics, EachEndingReasonIsStoredByItsCaseName) {
    using R = BackgammonEndingReason;
    // The names are spelled out here because they are stored data: after renaming a case in the
    // code, rows written earlier still hold the old text.
    const std::vector<std::pair<R, std::string_view>> cases{{R::none, "none"},
                                                            {R::lightSingleGame, "lightSingleGame"},
                                                            {R::darkSingleGame, "darkSingleGame"},
                                                            {R::lightGammon, "lightGammon"},
                                                            {R::darkGammon, "darkGammon"},
                                                            {R::lightBackgammon, "lightBackgammon"},
                                                            {R::darkBackgammon, "darkBackgammon"},
                                                            {R::lightForfeitedByCube, "lightForfeitedByCube"},
                                                            {R::darkForfeitedByCube, "darkForfeitedByCube"}};
    for (const auto& [reason, name] : cases)
        EXPECT_EQ(caseName(reason), name);
    // A number that matches no case must still give a storable name, and that name is "none".
    EXPECT_EQ(caseName(static_cast<R>(200)), "none") << "a value outside the cases";
}

TEST(BackgammonGameStatistics, TheRefusedDoubleEndsTheOnlyRoundWithItsCounters) {
    const BackgammonGameState match = finishedMatch();
    const auto creation = recordOf(match);
    // This refers into creation, which therefore has to be a named variable that lives as long as
    // record is used; taken from a temporary, the reference would dangle.
    const auto& record = std::get<BackgammonCreateSessionMessageData::runningGame>(creation.value).state;
    const auto counted = BackgammonGameStatistics::make(oneCubePoint(), record);
    ASSERT_TRUE(counted);
    // A fatal check, since calling front() on an empty vector below would be undefined.
    ASSERT_EQ(counted->roundsStatistics.size(), 1u);
    const auto& round = counted->roundsStatistics.front();
    // The last action is the refusal, and its requester is the colour that offered the double, so
    // the refusing colour is the other one.
    const BackgammonColor refusing = match.moves.back().requester == BackgammonColor::light
                                         ? BackgammonColor::dark
                                         : BackgammonColor::light;
    // The reason names the colour that gave the round up, not the one that won it: if light
    // refuses, it is lightForfeitedByCube and the point goes to dark.
    EXPECT_EQ(round.endingReason, refusing == BackgammonColor::light
                                      ? BackgammonEndingReason::lightForfeitedByCube
                                      : BackgammonEndingReason::darkForfeitedByCube);
    // of() is not const, so it cannot be called on the const round; the copy is there only to read
    // from.
    BackgammonRoundStatistics copy = round;
    // The opener is the refusing colour: it played the first turn, and the other colour offered
    // the cube at the start of the second.
    const BackgammonPlayerStats& opener = copy.of(refusing);
    const BackgammonPlayerStats& offerer = copy.of(opponent(refusing));
    EXPECT_TRUE(opener.firstRoll);
    EXPECT_FALSE(offerer.firstRoll);
    // An opening roll is never a double, so the turn has two steps, one for each die. The sum
    // leaves open which of the two counters a step went into.
    EXPECT_EQ(opener.moves + opener.piecesCaptured, 2);
    EXPECT_EQ(opener.doublingCubesRejected, 1);
    EXPECT_EQ(offerer.doublingCubesAsked, 1);
    // The refused double does not raise the stake, so the offerer gets 1 point, which is all that
    // this one-point match needs.
    EXPECT_EQ(offerer.score, 1);
    EXPECT_EQ(counted->matchScore, 1);
}

// Each colour's counters go to that colour's columns, side by side; undos are written as 0.
TEST(BackgammonDatabaseStatistics, ARoundsCountersAreWrittenToTheirColoursColumns) {
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    DatabaseBackgammonRounds round;
    // The values fill BackgammonPlayerStats in the order its fields are declared, and dark's are
    // light's plus 100. The eighth field is moves, so lightMoves must hold 8 and darkMoves 108; a
    // swapped colour is off by 100, and a shifted column by its distance. Reordering the struct's
    // fields changes what these lists mean without a compile error.
    round.setCounts({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, true},
                     {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, false},
                     BackgammonEndingReason::none});
    round.lightPlayer = "local";
    round.darkPlayer = "ai_hard";
    const std::string date = "2026-01-01 00:00:00.000";
    DatabaseBackgammonMatches match;
    match.id = host::UUID::random();
    match.createdAt = match.updatedAt = match.startedAt = date;
    ASSERT_TRUE(BackgammonDatabaseStatistics::updateDatabase(database, match, {round}));
    const auto rows = database.dbQueue->read(
        [](host::Database& db) { return db.fetchAll(R"(SELECT * FROM "backgammonRounds")"); });
    ASSERT_EQ(rows.size(), 1u);
    // The undo columns have no field in the counters, so their zeros come from the writer. The two
    // first-roll flags are booleans and read back as 1 and 0.
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"lightPiecesCaptured", 1},
                                                                     {"darkPiecesCaptured", 101},
                                                                     {"lightReentriesBlocked", 7},
                                                                     {"darkMoves", 108},
                                                                     {"lightNumberOfUndos", 0},
                                                                     {"darkNumberOfUndos", 0},
                                                                     {"lightScore", 9},
                                                                     {"darkScore", 109},
                                                                     {"lightDoublingCubesRejected", 12},
                                                                     {"darkDoublingCubesRejected", 112},
                                                                     {"lightFirstRoll", 1},
                                                                     {"darkFirstRoll", 0}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(rows[0].get<std::int64_t>(column), value) << column;
    EXPECT_EQ(rows[0].get<std::string>("darkPlayer"), "ai_hard");
}

// Writes a completed match whose local player (light) scored `finalScore` in its last round.
void writeRounds(const platform::AppDatabase& database, int rounds) {
    const host::UUID id = host::UUID::random();
    // The id is bound as its raw bytes, and the same blob goes into both tables. Rounds find their
    // match by comparing these values, so writing one of them as text would separate them.
    const auto& bytes = id.bytes();
    const host::SqlBlob blob(bytes.begin(), bytes.end());
    database.writeOrLog("test rows", [&](host::Database& db) {
        // The match goes in before its rounds, because the matchId of each round refers to this
        // row.
        db.execute(
            R"(INSERT INTO "backgammonMatches" ("id", "createdAt", "updatedAt", "startedAt", "finishedAt",
            "matchScore", "themeUsed", "playedVsHuman", "completed", "won")
            VALUES (?, '2026-01-01 00:00:00.000', '2026-01-01 00:00:00.000', '2026-01-01 00:00:00.000',
            '4001-01-01 00:00:00.000', 15, 'classic', 0, 1, 1))",
            {blob});
        // Round i has the text id "i" and light's score i + 1. Eleven rounds therefore run from id
        // "0" with score 1 to id "10" with score 11.
        for (int i = 0; i < rounds; ++i) {
            // Without a column list the values follow the table's creation order, so an added or
            // moved column has to be matched here. The 2 and 3 in the middle are lightMoves and
            // darkMoves, the third placeholder is lightScore, and the 2 before the ending reason
            // is doublingCubeValue. The local player is light and wins each round.
            db.execute(R"(INSERT INTO "backgammonRounds" VALUES (?, ?, 1, '2026-01-01 00:00:00.000',
                '2026-01-01 00:00:00.000', 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, ?, 0,
                0, 0, 0, 0, 0, 0, 2, 1, 'lightSingleGame', 0, 0, 15, 1, 1, 'local', 'ai_easy'))",
                       {std::to_string(i), blob, std::int64_t{i + 1}});
        }
    });
}

// A match of eleven rounds: its final score is the eleventh round's, although as text the
// round "9" sorts after "10".
TEST(BackgammonDatabaseStatistics, TheScoreOfALongMatchIsItsLastRoundsInNumericOrder) {
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    writeRounds(database, 11);
    writeRounds(database, 3);
    // One entry per match, holding its last score and not a sum over its rounds. Sorting the ids
    // as text would pick round "9" of the long match and give 10 instead of 11.
    EXPECT_EQ(BackgammonDatabaseStatistics::localScores(database), (std::vector<std::int64_t>{11, 3}));
    EXPECT_EQ(BackgammonDatabaseStatistics::lowestScore(database), 3);
    EXPECT_EQ(BackgammonDatabaseStatistics::highestScore(database), 11);
    // The average runs over matches, not rounds: (11 + 3) / 2 = 7.
    EXPECT_EQ(BackgammonDatabaseStatistics::averageScore(database), 7);
    // This 14 is the sum of the final scores, 11 + 3. The 14 in the sums below is the number of
    // rounds, which comes out the same because scores rise by one per round.
    EXPECT_EQ(BackgammonDatabaseStatistics::totalScore(database), 14);
    // The first column is read where the local player is light, the second where dark. Here the
    // player is light in all 14 rounds, so lightMoves counts, 2 per round, making 28; with the
    // columns crossed it is darkMoves, 3 per round, making 42.
    EXPECT_EQ(BackgammonDatabaseStatistics::localSum(database, "lightMoves", "darkMoves"), 14 * 2);
    EXPECT_EQ(BackgammonDatabaseStatistics::localSum(database, "darkMoves", "lightMoves"), 14 * 3)
        << "crossed columns read the opponent's side";
    EXPECT_EQ(BackgammonDatabaseStatistics::roundsWon(database, BackgammonEndingReason::lightSingleGame,
                                                      BackgammonEndingReason::darkSingleGame),
              14);
    EXPECT_EQ(BackgammonDatabaseStatistics::averageDoublingCubeValue(database), 2);
    // Both matches are stored with "won" set, so the share is 2 of 2.
    EXPECT_FLOAT_EQ(BackgammonDatabaseStatistics::winPercentage(database), 100.0f);
    EXPECT_EQ(BackgammonDatabaseStatistics::singlesWon(database), 14);
    EXPECT_EQ(BackgammonDatabaseStatistics::gammonsWon(database), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::moves(database), 14 * 2);
    EXPECT_EQ(BackgammonDatabaseStatistics::piecesLost(database), 0) << "dark captured nothing";

    // Every named figure reads columns the table has: a misspelt one would fail its read.
    using Stats = BackgammonDatabaseStatistics;
    // The figures share one signature, so plain function pointers can stand in a table. A new
    // figure of this kind gets its check by adding a line here.
    const struct {
        const char* name;
        Stats::Figure (*figure)(const platform::AppDatabase&);
    } figures[] = {{"gammonsWon", Stats::gammonsWon},
                   {"backgammonsWon", Stats::backgammonsWon},
                   {"numberOfUndos", Stats::numberOfUndos},
                   {"diceRolled", Stats::diceRolled},
                   {"doublesRolled", Stats::doublesRolled},
                   {"firstRolls", Stats::firstRolls},
                   {"piecesCaptured", Stats::piecesCaptured},
                   {"piecesNested", Stats::piecesNested},
                   {"rollsBlocked", Stats::rollsBlocked},
                   {"reentriesBlocked", Stats::reentriesBlocked},
                   {"passesForced", Stats::passesForced},
                   {"doublingCubesAsked", Stats::doublingCubesAsked},
                   {"doublingCubesAccepted", Stats::doublingCubesAccepted},
                   {"doublingCubesRejected", Stats::doublingCubesRejected}};
    for (const auto& f : figures) {
        // Only the presence of a value is checked, since 0 is a proper result for many of these
        // columns in the hand-made rows.
        EXPECT_TRUE(f.figure(database).has_value()) << f.name;
    }
}

TEST(BackgammonDatabaseStatistics, AnEmptyDatabaseHasZeroCountsAndNoScores) {
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesCompleted(database), 0);
    // With no matches there is nothing to divide by, and the percentage has to come out as 0.
    EXPECT_FLOAT_EQ(BackgammonDatabaseStatistics::winPercentage(database), 0.0f);
    // A lowest score does not exist without matches, so it is empty, whereas the total of no
    // scores is 0. Callers have to tell the two apart.
    EXPECT_EQ(BackgammonDatabaseStatistics::lowestScore(database), std::nullopt);
    EXPECT_EQ(BackgammonDatabaseStatistics::totalScore(database), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::averageDoublingCubeValue(database), 0);
    // A default-constructed AppDatabase, not one made by the test helper. A count still answers 0,
    // but the list of scores answers nullopt, not an empty list.
    const platform::AppDatabase none{};
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesWon(none), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::localScores(none), std::nullopt);
}

} // namespace
} // namespace backgammon
