/*
 * Tests the way a game's results reach storage and come back: opening and migrating the database,
 * reading figures from it, queueing saves, and keeping a game's own persisted record. The database
 * tests work on files under a temporary home or on an in-memory database. The queue tests drive a
 * test loop by hand, where advance() moves the clock and runUntilSettled() lets the work that is
 * due finish, so waits are exact and nothing sleeps. The record tests put a map, a JSON file or
 * nothing at all behind GameDataStore.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/DatabaseSaveQueue.hpp"
#include "platform/contract/GameDataStore.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace platform::testgame {
namespace {

// The one registration used for the databases under test; its migrations create the testMatches
// table that the tests below write to and count.
std::vector<AppDatabase::GameRegistration> games() {
    return {statisticsRegistration<TestGame>("TestGame")};
}

// The query has to return a row and name its number n, because the row is dereferenced at once and
// read by that name.
std::int64_t count(const AppDatabase& db, const std::string& sql) {
    return db.dbQueue->read([&](host::Database& d) { return d.fetchOne(sql)->get<std::int64_t>("n"); });
}

// Lists the files whose name starts with "db.sqlite.", as rfind from position 0 can match only at
// the start. The last dot matters: "db.sqlite.old" would count, while the live "db.sqlite" and a
// side file such as "db.sqlite-wal" do not.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("db.sqlite.", 0) == 0)
            result.push_back(entry.path());
    }
    return result;
}

TEST(AppDatabase, FirstStartMigratesAndLaterStartsApplyNothing) {
    TempHome home;
    {
        // The inner scope ends the first database before the second is created, so the second
        // start works from the file and not from an object still in use.
        host::ScopedLogCapture capture;
        auto db = AppDatabase::create(games());
        ASSERT_TRUE(db.hasConnection());
        EXPECT_TRUE(capture.contains("created database at: "));
        EXPECT_TRUE(capture.contains("\t✅ - Create test matches"));
        EXPECT_TRUE(std::filesystem::exists(home.path() / "ApplicationSupport/app_database/db.sqlite"));
        db.dbQueue->write([](host::Database& d) {
            d.execute("INSERT INTO testMatches (matchId, seats, theme) VALUES (?, ?, ?)",
                      {"m1", "local", "wood"});
        });
    }
    auto again = AppDatabase::create(games());
    ASSERT_TRUE(again.hasConnection());
    // The row written during the first start is still there, so the second start neither replaced
    // the file nor made the table anew. The journal is counted after the second start too, so an
    // entry added by it would show.
    EXPECT_EQ(count(again, "SELECT count(*) AS n FROM testMatches"), 1);
    EXPECT_EQ(count(again, "SELECT count(*) AS n FROM migration_journal"), 2);
}

// The file is first made with a migration that games() does not register. Opening it with games()
// then meets an applied migration it does not know, which is what marks the file as superseded.
TEST(AppDatabase, SupersededFileIsKeptAsideAndANewOneMade) {
    TempHome home;
    {
        auto later =
            AppDatabase::create({{"Later", [](host::DatabaseMigrator& m) {
                                      m.registerMigration("from a later version", [](host::Database& d) {
                                          d.execute("CREATE TABLE future (x)");
                                      });
                                  }}});
        ASSERT_TRUE(later.hasConnection());
    }
    host::ScopedLogCapture capture;
    auto db = AppDatabase::create(games());
    ASSERT_TRUE(db.hasConnection());
    EXPECT_TRUE(capture.contains("\t❌ - superseeded: - from a later version"));
    EXPECT_TRUE(capture.contains("database has been superseeded; kept the old file as"));
    const auto folder = home.path() / "ApplicationSupport/app_database";
    auto aside = keptAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find("superseded"), std::string::npos);
    // A count of 0, and not a failed query, shows that the new file was migrated and has an empty
    // testMatches table.
    EXPECT_EQ(count(db, "SELECT count(*) AS n FROM testMatches"), 0);
}

TEST(AppDatabase, FileThatIsNotADatabaseIsKeptAside) {
    TempHome home;
    const auto folder = home.path() / "ApplicationSupport/app_database";
    // The folder has to exist beforehand, since an ofstream creates files but no directories.
    std::filesystem::create_directories(folder);
    // These bytes lack the header that SQLite files begin with. The unnamed stream closes at the
    // end of the statement, so the content is on disk before create() looks at it.
    std::ofstream(folder / "db.sqlite") << std::string(4096, 'x');
    auto db = AppDatabase::create(games());
    ASSERT_TRUE(db.hasConnection());
    EXPECT_EQ(keptAside(folder).size(), 1u);
}

TEST(AppDatabase, NoUsableFolderGivesNoConnection) {
    TempHome home;
    // A plain file takes the name of the folder, so no directory can be made beneath it and the
    // database has nowhere to go.
    std::ofstream(home.path() / "ApplicationSupport") << "a file where the folder should be";
    host::ScopedLogCapture capture;
    auto db = AppDatabase::create(games());
    EXPECT_FALSE(db.hasConnection());
    host::TestMainLoop loop;
    // Writers check the connection and do nothing.
    // Named values: temporaries inside a co_await expression are mishandled by some compilers.
    const TestCreationData data = TestGame::newGameCreationData({});
    const TestConfiguration configuration;
    const std::vector<PlayerSlotOccupantType<TestGame>> seats;
    // No expectation follows: the call only has to finish without a connection. The lambda refers
    // to the named values above, which outlive the run.
    loop.run([&]() -> host::Task<void> {
        co_await TestStatistics::updateStatistics(data, configuration, seats, db);
    });
}

TEST(AppDatabase, InMemoryDatabaseMigrates) {
    auto db = AppDatabase::inMemory(games());
    ASSERT_TRUE(db.hasConnection());
    EXPECT_EQ(count(db, "SELECT count(*) AS n FROM testMatches"), 0);
}

// A table of figures for the statistics read helpers.
AppDatabase figuresDatabase(const std::vector<std::pair<std::string, std::int64_t>>& rows) {
    AppDatabase db = AppDatabase::inMemory(games());
    db.dbQueue->write([&](host::Database& d) {
        d.execute(R"(CREATE TABLE "figures" ("side" TEXT NOT NULL, "value" INTEGER NOT NULL))");
        for (const auto& [side, value] : rows)
            d.execute(R"(INSERT INTO "figures" VALUES (?, ?))", {side, value});
    });
    return db;
}

TEST(AppDatabase, StatisticsReadsCountAndCollectBoundRows) {
    const AppDatabase db = figuresDatabase({{"white", 3}, {"black", 4}, {"white", 8}});
    // The condition is SQL text with its values bound to the question marks: two of the three rows
    // are white. The condition "1" in the next check holds for every row and so counts all 3.
    EXPECT_EQ(db.countOrLog("failed counting", "figures", R"("side" = ?)", {"white"}), 2);
    EXPECT_EQ(db.countOrLog("failed counting", "figures", "1"), 3);
    // The two columns are pooled before dividing: 3, 8 and 4 make 15 over three values. Averaging
    // the two averages instead, 5.5 and 4, would give 4.75 and truncate to 4.
    const auto average = db.readOrLog("failed averaging", [](host::Database& d) {
        return AppDatabase::combinedAverage(
            AppDatabase::integerColumn(d, "figures", "value", R"("side" = 'white')"),
            AppDatabase::integerColumn(d, "figures", "value", R"("side" = 'black')"));
    });
    EXPECT_EQ(average, 5); // 15 / 3, truncated
    // No row has this side, so both columns are empty; the sum of nothing is 0, which stays
    // distinct from the empty answer of a failed read.
    const auto sum = db.readOrLog("failed summing", [](host::Database& d) {
        return AppDatabase::combinedSum(
            AppDatabase::integerColumn(d, "figures", "value", R"("side" = 'none')"), {});
    });
    EXPECT_EQ(sum, 0);
}

// Covers three ways to get no answer: without a connection nothing is logged, a failing query is
// logged with its line, and so is a sum that overflows.
TEST(AppDatabase, FailedStatisticsReadsAnswerNothingAndAreLoggedWithTheirLine) {
    host::ScopedLogCapture capture;
    const AppDatabase none;
    EXPECT_EQ(none.countOrLog("failed counting nothing", "figures", "1"), std::nullopt);
    EXPECT_FALSE(capture.contains("failed counting nothing"));

    // The two values add up to one more than a signed 64-bit integer can hold, so the sum below
    // has to be refused and not wrapped to a negative number.
    const AppDatabase db = figuresDatabase({{"white", INT64_MAX}, {"black", 1}});
    EXPECT_EQ(db.countOrLog("failed counting a missing table", "missing", "1"), std::nullopt);
    // The open bracket is part of the check: the caller's line is followed by the reason in
    // brackets.
    EXPECT_TRUE(capture.contains("failed counting a missing table ("));
    const auto sum = db.readOrLog("failed summing", [](host::Database& d) {
        return AppDatabase::combinedSum(AppDatabase::integerColumn(d, "figures", "value", "1"), {});
    });
    EXPECT_EQ(sum, std::nullopt);
    EXPECT_TRUE(capture.contains("failed summing (sum does not fit 64 bits)"));

    // readOr passes the error to the caller's handler. Its text is copied here because the
    // exception is only lent to the handler for the call.
    std::string handed;
    const auto silent =
        db.readOr([](host::Database& d) { return d.fetchAll("SELECT nonsense FROM missing").size(); },
                  [&](const std::exception& error) { handed = error.what(); });
    EXPECT_EQ(silent, std::nullopt);
    EXPECT_FALSE(handed.empty());
}

// Tests create their queue after this fixture, so the queue is destroyed first and still finds the
// loop and the database in place.
struct SaveQueueFixture {
    host::TestMainLoop loop;
    AppDatabase database = AppDatabase::inMemory(games());

    // The id decides which row a save lands in and the theme tells one save from another, so a
    // test can see from the theme which element was stored last.
    DatabaseSaveQueue<TestGame>::SaveElement element(const std::string& id, const std::string& theme) {
        TestCreationData data = TestGame::newGameCreationData({});
        data.matchId = id;
        TestConfiguration configuration;
        configuration.theme = theme;
        return {data, configuration, {PlayerSlotOccupantType<TestGame>::localPlayer()}};
    }
    // Gives each row as "id:theme", sorted by id, so that comparisons do not hang on the order of
    // storage.
    std::vector<std::string> themes() {
        return database.dbQueue->read([](host::Database& d) {
            std::vector<std::string> out;
            for (const auto& row : d.fetchAll("SELECT matchId, theme FROM testMatches ORDER BY matchId")) {
                out.push_back(row.get<std::string>("matchId") + ":" + row.get<std::string>("theme"));
            }
            return out;
        });
    }
};

TEST(DatabaseSaveQueue, OnlyTheLastElementEnqueuedWithinASecondIsStored) {
    SaveQueueFixture f;
    auto queue = DatabaseSaveQueue<TestGame>::create(f.database);
    f.loop.runUntilSettled(); // the loop's first pass finds nothing
    host::ScopedLogCapture capture;
    queue->enqueue(f.element("m", "first"));
    queue->enqueue(f.element("m", "second"));
    queue->enqueue(f.element("m", "third"));
    EXPECT_TRUE(f.themes().empty());
    f.loop.advance(1.0);
    f.loop.runUntilSettled();
    EXPECT_EQ(f.themes(), std::vector<std::string>{"m:third"});
    EXPECT_FALSE(queue->hasPending());
    // The table alone cannot prove this, since three saves of match "m" would also end as
    // "m:third". One log record shows that the first two elements were dropped and not written and
    // then replaced.
    auto records = capture.sink().records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const auto& r) { return r.message == "storing statistics"; }),
              1);
}

// Follows the queue from idle to waiting and back. With nothing pending it must leave no timer
// behind, as each timer would wake the loop.
TEST(DatabaseSaveQueue, WaitsOnNoTimerWhileNothingIsPending) {
    SaveQueueFixture f;
    auto queue = DatabaseSaveQueue<TestGame>::create(f.database);
    f.loop.advance(5.3);
    f.loop.runUntilSettled();
    EXPECT_FALSE(f.loop.loop().nextTimerDue()) << "an idle queue wakes the loop for nothing";

    queue->enqueue(f.element("m", "first"));
    f.loop.advance(0.5);
    // The second change replaces the element but does not restart the wait. The clock stands at
    // 0.5 after the first change; 0.49 more makes 0.99, still too early, and the last 0.01
    // completes the second. A restarted wait would end at 1.5.
    queue->enqueue(f.element("m", "second"));
    f.loop.runUntilSettled();
    f.loop.advance(0.49);
    f.loop.runUntilSettled();
    EXPECT_TRUE(f.themes().empty()) << "stored before a second passed since the first change";
    f.loop.advance(0.01);
    f.loop.runUntilSettled();
    EXPECT_EQ(f.themes(), std::vector<std::string>{"m:second"});
    EXPECT_FALSE(f.loop.loop().nextTimerDue()) << "the queue waits on after its save";

    // The next change waits its own second, counted from when it came.
    f.loop.advance(3.0);
    // This change comes 3 seconds after the last save. A deadline counted from earlier work would
    // already have passed and the element would be stored at once, which the check at 0.99 rules
    // out.
    queue->enqueue(f.element("m", "third"));
    f.loop.runUntilSettled();
    f.loop.advance(0.99);
    f.loop.runUntilSettled();
    EXPECT_EQ(f.themes(), std::vector<std::string>{"m:second"});
    f.loop.advance(0.01);
    f.loop.runUntilSettled();
    EXPECT_EQ(f.themes(), std::vector<std::string>{"m:third"});
}

// store() goes around the one-second wait: the clock is never advanced here, yet the writes land
// once the loop settles.
TEST(DatabaseSaveQueue, StoreDropsThePendingElementAndWritesLandInOrder) {
    SaveQueueFixture f;
    auto queue = DatabaseSaveQueue<TestGame>::create(f.database);
    f.loop.runUntilSettled(); // the loop's first pass, which stores at once, is over
    queue->enqueue(f.element("pending", "never"));
    // All twenty saves go to the row of match "m", so the value left at the end is that of the
    // write that landed last. Anything but v19 means that the order was lost.
    for (int i = 0; i < 20; ++i)
        queue->store(f.element("m", "v" + std::to_string(i)));
    EXPECT_FALSE(queue->hasPending());
    f.loop.runUntilSettled();
    // The row "pending:never" is absent, so the direct store discarded the waiting element and did
    // not write it first.
    EXPECT_EQ(f.themes(), std::vector<std::string>{"m:v19"});
}

TEST(DatabaseSaveQueue, DestroyingTheQueueStoresThePendingElementOnce) {
    SaveQueueFixture f;
    host::ScopedLogCapture capture;
    {
        auto queue = DatabaseSaveQueue<TestGame>::create(f.database);
        f.loop.runUntilSettled();
        queue->enqueue(f.element("last", "state"));
    }
    // Checked before the loop moves again, so the queue really went away with the scope and no
    // waiting task kept it alive.
    EXPECT_TRUE(capture.contains("save queue deinit"));
    // Goes past the one-second wait, so a timer left over from the destroyed queue would have
    // fired before the table is read.
    f.loop.advance(2.0);
    f.loop.runUntilSettled();
    EXPECT_EQ(f.themes(), std::vector<std::string>{"last:state"});
}

// Neither the idle time nor the destruction of an empty queue may produce a row.
TEST(DatabaseSaveQueue, NothingEnqueuedWritesNothing) {
    SaveQueueFixture f;
    {
        auto queue = DatabaseSaveQueue<TestGame>::create(f.database);
        f.loop.advance(3.0);
        f.loop.runUntilSettled();
    }
    f.loop.advance(2.0);
    f.loop.runUntilSettled();
    EXPECT_TRUE(f.themes().empty());
}

// The statistics page of a game hears once that a save of one of its matches did not land, and
// hears nothing once a later save of that match landed; the pages of other games hear nothing.
TEST(DatabaseSaveQueue, AMatchWhoseSaveFailedIsToldOnceOnItsGamesPage) {
    SaveQueueFixture f;
    // The trigger makes only inserts with the theme "refused" fail, so each save can be made to
    // land or fail by its theme. ABORT undoes the failing statement and leaves the match's earlier
    // row as it was.
    f.database.dbQueue->write([](host::Database& d) {
        d.execute("CREATE TRIGGER refuse BEFORE INSERT ON testMatches WHEN NEW.theme = 'refused' "
                  "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    });
    // Both pages are views of the same database, told apart only by the game's session type.
    const AppDatabase page = f.database.forGame(TestGame::sessionType);
    const AppDatabase otherGamesPage = f.database.forGame(SessionType::chess);
    // Settles after each store, so the save has landed or failed before a page is asked.
    const auto saved = [&](DatabaseSaveQueue<TestGame>& queue, const std::string& match,
                           const std::string& theme) {
        queue.store(f.element(match, theme));
        f.loop.runUntilSettled();
    };
    auto first = DatabaseSaveQueue<TestGame>::create(f.database);
    saved(*first, "a", "landed");
    EXPECT_FALSE(page.takeUnrecordedResult()) << "every save landed";

    saved(*first, "a", "refused");
    // The other game's page is asked first, which also shows that its question does not use up the
    // notice meant for this game.
    EXPECT_FALSE(otherGamesPage.takeUnrecordedResult());
    EXPECT_TRUE(page.takeUnrecordedResult());
    EXPECT_FALSE(page.takeUnrecordedResult()) << "told once";

    saved(*first, "a", "refused");
    EXPECT_FALSE(page.takeUnrecordedResult()) << "the same match, already told";
    // With "a" landed again, the notice expected below can only come from "b", which was saved
    // through a second queue: what failed is known beyond a single queue.
    saved(*first, "a", "landed again");
    auto second = DatabaseSaveQueue<TestGame>::create(f.database);
    saved(*second, "b", "refused");
    EXPECT_TRUE(page.takeUnrecordedResult()) << "another match left out";
    saved(*second, "b", "landed");
    // This failure is new, since "a" had landed in between, and would be told if asked about now.
    // The save that follows lands first and withdraws it.
    saved(*first, "a", "refused");
    saved(*first, "a", "landed");
    EXPECT_FALSE(page.takeUnrecordedResult()) << "both matches recorded in the end";
    EXPECT_EQ(f.themes(), (std::vector<std::string>{"a:landed", "b:landed"}));
}

// A game whose only binding used here is its persisted record.
struct Progress {
    std::vector<std::string> played;
    // When empty it is left out of the written JSON and not written as null, which is why saving
    // over a stored hint keeps that hint.
    std::optional<std::string> lastHint;
    std::map<std::string, std::int64_t> seen;
    friend bool operator==(const Progress&, const Progress&) = default;
};
HOST_CODABLE(Progress, played, lastHint, seen)

struct RecordGame {
    using PersistedData = Progress;
    static GameMetaDataRecord metaData() {
        GameMetaDataRecord m;
        // MemoryBackend reads and writes under this same key, so the two have to agree.
        m.persistedDataKey = "recordGame";
        return m;
    }
};

// Keeps the records in a map, so a test can plant raw bytes and look at exactly what a store
// wrote.
struct MemoryBackend {
    std::map<std::string, host::Bytes> values;
    // The three callbacks save, load and remove. They hold a pointer to this object, so the
    // backend has to outlive the store and stay where it is.
    GamePersistance persistance() {
        return {[this](const std::string& k, const host::Bytes& d) { values[k] = d; },
                [this](const std::string& k) -> std::optional<host::Bytes> {
                    auto found = values.find(k);
                    if (found == values.end())
                        return std::nullopt;
                    return found->second;
                },
                [this](const std::string& k) {
                    values.erase(k);
                }};
    }
    void set(const std::string& json) { values["recordGame"] = host::Bytes(json.begin(), json.end()); }
    // Needs a record under the key, as at() throws when there is none.
    host::CodingValue stored() const {
        const auto& b = values.at("recordGame");
        return host::readJson(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
};

// Each case plants bytes, saves a record over them and compares the result. In the nested case
// "old" stays 1, "both" goes from 1 to 2 and "new" arrives as 3, while the three entries of
// "played" give way to one.
TEST(GameDataStore, SavingMergesIntoWhatIsStored) {
    struct Case {
        const char* stored;
        Progress value;
        const char* expected; // sorted JSON of the merged record
    };
    const Case cases[] = {
        // A member the new record does not write survives; an absent optional keeps its stored value.
        {R"({"other": 1, "lastHint": "h1"})",
         {{"a"}, std::nullopt, {}},
         R"({"lastHint":"h1","other":1,"played":["a"],"seen":{}})"},
        // Nested objects merge member by member; arrays are replaced whole.
        {R"({"played": ["x", "y", "z"], "seen": {"old": 1, "both": 1}})",
         {{"a"}, "h2", {{"both", 2}, {"new", 3}}},
         R"({"lastHint":"h2","played":["a"],"seen":{"both":2,"new":3,"old":1}})"},
        // Stored bytes that are not a JSON object are replaced by the new record alone.
        {"not json", {{"a"}, std::nullopt, {}}, R"({"played":["a"],"seen":{}})"},
        {"[1, 2]", {{}, std::nullopt, {}}, R"({"played":[],"seen":{}})"},
    };
    for (const auto& c : cases) {
        MemoryBackend backend;
        backend.set(c.stored);
        GameDataStore<RecordGame> store(backend.persistance());
        store.save(c.value);
        // Sorted keys make the text comparable whatever order the members were merged in.
        EXPECT_EQ(host::writeJson(backend.stored(), {.sortedKeys = true}), c.expected) << c.stored;
    }
}

TEST(GameDataStore, LoadingAndClearing) {
    MemoryBackend backend;
    GameDataStore<RecordGame> store(backend.persistance());
    EXPECT_EQ(store.load(), std::nullopt);
    Progress p{{"2026-01-01"}, "hint", {{"a", 1}}};
    store.save(p);
    EXPECT_EQ(store.load(), p);
    // A number stands where a list is expected, so decoding fails; load() then answers with
    // nothing and does not throw.
    backend.set(R"({"played": 5})");
    EXPECT_EQ(store.load(), std::nullopt);
    EXPECT_TRUE(backend.values.count("recordGame")); // undecodable bytes stay as they are
    store.clear();
    EXPECT_EQ(store.load(), std::nullopt);

    // A store that keeps nothing accepts the save and simply has nothing to load.
    GameDataStore<RecordGame> nothing(GamePersistance::keepingNothing());
    nothing.save(p);
    EXPECT_EQ(nothing.load(), std::nullopt);
}

TEST(GameDataStore, NoPersistedDataLeavesTheStoredRecordAsItWas) {
    struct NoRecordGame {
        using PersistedData = NoPersistedData;
        // Borrows the key of RecordGame, so that this game's save is aimed at the record planted
        // below and could damage it.
        static GameMetaDataRecord metaData() { return RecordGame::metaData(); }
    };
    MemoryBackend backend;
    backend.set(R"({"played":["a"],"x":{"y":1}})");
    GameDataStore<NoRecordGame>(backend.persistance()).save({});
    EXPECT_EQ(host::writeJson(backend.stored(), {.sortedKeys = true}), R"({"played":["a"],"x":{"y":1}})");
}

TEST(GameDataStore, CloudBackendKeepsTheRecordInTheUsersStore) {
    TempHome home;
    auto cloud = std::make_shared<host::CloudKeyValueStore>(home.path() / "cloud.json");
    GameDataStore<RecordGame> store(GamePersistance::cloudKeyValueStore(cloud));
    store.save({{"a"}, std::nullopt, {}});
    // Opened from the same file while the first store is still alive, so the record must already
    // be on disk after save() and not only once the first store is destroyed.
    auto reopened = std::make_shared<host::CloudKeyValueStore>(home.path() / "cloud.json");
    EXPECT_EQ(GameDataStore<RecordGame>(GamePersistance::cloudKeyValueStore(reopened)).load(),
              (Progress{{"a"}, std::nullopt, {}}));
}

} // namespace
} // namespace platform::testgame
