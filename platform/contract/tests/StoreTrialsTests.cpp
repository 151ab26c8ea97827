// The stores as an unlucky player meets them: a process killed while it writes, two processes
// starting at once on an empty home, a file locked by another program past every wait, and
// damaged files, twice over. Waits are shortened by the tests; nothing sleeps.
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/sql/DatabaseError.hpp"
#include "host/storage/UserDefaults.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/GameServiceStore.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/contract/StoreFileOrMemory.hpp"
#include "platform/contract/StoreFiles.hpp"
#include "platform/contract/StoreNotices.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;
using Slot = DefaultSaveSlot<TestGame>;

// Every opening of the statistics database in these trials registers this same game, so a reopened
// file is judged against the migrations that made it.
std::vector<AppDatabase::GameRegistration> games() {
    return {statisticsRegistration<TestGame>("TestGame")};
}

// Order matters here, because the trials compare this list with what loadPlayerSlots returns. Its
// two entries agree with the default seat count of TestConfiguration.
const std::vector<State> seats{State::localSingleplayer(), State::empty()};

// This path and the three below are written out by hand and must follow the stores if their files
// move. With a wrong folder keptAside finds nothing, and the checks that nothing was set aside
// would pass without looking at anything.
std::filesystem::path statisticsFile(const TempHome& home) {
    return home.path() / "ApplicationSupport/app_database/db.sqlite";
}
std::filesystem::path configurationFile(const TempHome& home) {
    return home.path() / "Documents/com.playden.app.sqlite";
}
std::filesystem::path sessionsFile(const TempHome& home) {
    return home.path() / "ApplicationSupport/SessionCache.sqlite";
}
std::filesystem::path gameServiceFile(const TempHome& home) {
    return home.path() / "ApplicationSupport/GameService.sqlite";
}

// The copies kept aside beside `file` (their companions not counted).
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With the error code given, a folder that does not exist yields an empty range, so the answer
    // is an empty list and not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // The added dot excludes the store file itself and its own companions: beside db.sqlite,
        // both db.sqlite and db.sqlite-wal are skipped, while db.sqlite.malformed-1 counts. The
        // endings then drop the companions of the copies, such as db.sqlite.malformed-1-wal.
        if (!name.starts_with(file.filename().string() + ".") || name.ends_with("-wal") ||
            name.ends_with("-shm") || name.ends_with("-journal"))
            continue;
        found.push_back(entry.path());
    }
    // A directory is listed in no particular order, so sorting makes the answer the same from run
    // to run.
    std::sort(found.begin(), found.end());
    return found;
}

// Binary mode keeps each byte as it is on the disk. A file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Runs `body` in a child process, which ends with 0 when the body returns true.
pid_t inChild(const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child is a copy of the whole test runner, so it must never return from here into the
        // tests. An exception counts as failure, and _exit ends the process without running exit
        // handlers or flushing copied output buffers a second time.
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    return pid;
}

// Waits until the child is gone and reaps it. A child ended by a signal has no exit code and gives
// -1, which no check can mistake for success.
int exitCodeOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Turns a marker back into its number: "m17" with prefix 'm' gives 17. Text with another first
// letter, or with nothing after it, gives -1, so the default theme "wood" read with prefix 'v' is
// lower than any committed count.
std::int64_t numberAfter(const std::string& text, char prefix) {
    return text.size() > 1 && text[0] == prefix ? std::stoll(text.substr(1)) : -1;
}

// The child writes the same growing number to four stores and reports it through a pipe, and the
// parent kills it once a chosen number arrives. The parent then reopens everything and expects
// each store to hold at least the last number reported.
TEST(StoreTrials, KillingAWriterLosesNoCommittedRecordAndLeavesNoDebris) {
    // Kill points spread over the first few dozen writes of each store.
    for (const int killAfter : {1, 4, 9, 17, 30}) {
        SCOPED_TRACE(killAfter);
        TempHome home;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t writer = inChild([&] {
            ::close(pipeFds[0]);
            // The stores are opened after the fork, inside the child, because an SQLite connection
            // must not be carried from one process into another.
            const AppDatabase statistics = AppDatabase::create(games());
            const SQLConfigurationService<TestGame> configuration;
            const auto sessions = std::make_shared<CoreDataSaveService>();
            host::UserDefaults defaults(home.path() / "defaults.json");
            // The loop has no end of its own: the writer stops when it is killed, or when the pipe
            // no longer takes a number.
            for (std::int32_t i = 1;; ++i) {
                const std::string n = std::to_string(i);
                // Round 3 leaves the row "m3" here, the theme "v3", an autosave with the match id
                // "m3" and the counter 3, so each store can be checked against one number.
                statistics.dbQueue->write([&](host::Database& db) {
                    db.execute("INSERT INTO testMatches (matchId, seats) VALUES (?, ?)", {"m" + n, "local"});
                });
                TestConfiguration chosen;
                chosen.theme = "v" + n;
                configuration.saveConfigurationAndPlayerSlots(chosen, seats);
                TestCreationData data = TestGame::newGameCreationData(chosen);
                data.matchId = "m" + n;
                sessions->save<TestGame>(Slot::autoSave(), data, chosen, seats);
                CoreDataSaveService::finishPendingWrites(); // on the disk before it is told
                defaults.setInteger("counter", i);
                // The number is sent only after all four stores have taken it. Sent any earlier,
                // it could name a round that some store had not finished, and the parent's checks
                // would demand too much.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i)
                    return false;
            }
        });
        ::close(pipeFds[1]);
        // The parent has to close its own copy of the write end first: while any copy is open, the
        // read below would wait forever after the writer's death instead of seeing the end of the
        // pipe.
        std::int32_t committed = 0;
        std::int32_t reported = 0;
        // Reading goes on after the kill, since the writer may have reported further rounds before
        // the signal reached it. With killAfter 4 and a 5 already in the pipe, committed ends as
        // 5.
        while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) {
            committed = reported;
            if (committed == killAfter)
                ::kill(writer, SIGKILL);
        }
        ::close(pipeFds[0]);
        // The result is dropped because a killed writer has no exit code. The wait matters: the
        // writer and its file locks must be gone before the stores are opened here.
        exitCodeOf(writer);
        // Fails if the writer gave up by itself before the kill point, in which case the checks
        // below would prove little.
        ASSERT_GE(committed, killAfter);

        host::ScopedLogCapture capture;
        const AppDatabase statistics = AppDatabase::create(games());
        ASSERT_TRUE(statistics.hasConnection());
        const auto stored = statistics.dbQueue->read(
            [](host::Database& db) { return db.fetchAll("SELECT matchId FROM testMatches"); });
        std::set<std::int64_t> numbers;
        for (const auto& row : stored)
            numbers.insert(numberAfter(row.get<std::string>("matchId"), 'm'));
        // Only the reported rows are demanded. The writer may have stored one more row and died
        // before telling of it, so a row numbered committed + 1 is no error; the comparisons below
        // allow for the same.
        for (std::int64_t i = 1; i <= committed; ++i)
            EXPECT_TRUE(numbers.count(i)) << "statistics row " << i;
        // The theme is overwritten in each round, so only the latest one is left. After 9 reported
        // rounds "v9" and "v10" pass, while "v8" or the default theme fails.
        EXPECT_GE(numberAfter(SQLConfigurationService<TestGame>().loadConfiguration().theme, 'v'), committed);
        EXPECT_EQ(SQLConfigurationService<TestGame>().loadPlayerSlots(), seats);
        const auto restored =
            std::make_shared<CoreDataSaveService>()->restoredGameState<TestGame>(Slot::autoSave());
        ASSERT_TRUE(restored);
        EXPECT_GE(numberAfter(restored->data.matchId, 'm'), committed);
        // A missing counter is read as 0, which is below the smallest kill point and therefore
        // fails.
        EXPECT_GE(host::UserDefaults(home.path() / "defaults.json").integerValue("counter").value_or(0),
                  committed);
        // A file whose writer was killed is unfinished but not damaged: SQLite recovers it when it
        // is opened, so no store may put it aside.
        for (const auto& file : {statisticsFile(home), configurationFile(home), sessionsFile(home)})
            EXPECT_TRUE(keptAside(file).empty()) << file;
        // The unfinished settings write, if the kill left one, is gone.
        for (const auto& entry : std::filesystem::directory_iterator(home.path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

// Two children open and migrate the same missing files at the same moment. Neither may take the
// other's half-made file for a damaged one, and whatever either of them wrote must be there
// afterwards.
TEST(StoreTrials, TwoFirstStartsOnAnEmptyHomeKeepEveryRowOfBoth) {
    constexpr int rowsEach = 12;
    // How the two starts overlap is a matter of timing, so the race is run several times, each on
    // a home of its own.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        TempHome home;
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> starters;
        for (int who = 0; who < 2; ++who) {
            starters.push_back(inChild([&, who] {
                ::close(gate[1]);
                // Nothing is ever written to the gate. The read returns once the last write end is
                // closed, which is why each child must first close the copy it inherited, or it
                // would wait for itself.
                char go;
                (void)::read(gate[0], &go, 1); // both start when the gate closes
                const AppDatabase statistics = AppDatabase::create(games());
                bool all = statistics.hasConnection();
                // The first failed write ends the loop and leaves all false, which becomes the
                // child's exit code.
                for (int j = 0; j < rowsEach && all; ++j) {
                    all = statistics.writeOrLog("trial write", [&](host::Database& db) {
                        // The keys run from "p0-0" to "p0-11" and from "p1-0" to "p1-11", so the
                        // two children never collide on the primary key.
                        db.execute("INSERT INTO testMatches (matchId, seats) VALUES (?, ?)",
                                   {"p" + std::to_string(who) + "-" + std::to_string(j), "local"});
                    });
                }
                // Both children write the same setting, so one overwrites the other. The saved
                // sessions below have different ids, and both must survive.
                TestConfiguration chosen;
                chosen.theme = "t" + std::to_string(who);
                SQLConfigurationService<TestGame>().saveConfigurationAndPlayerSlots(chosen, seats);
                CoreDataSessionCache cache;
                SavedSessionDTO row;
                row.id = "p" + std::to_string(who);
                row.label = "trial";
                cache.saveSession(row);
                // The exit code speaks for the statistics writes and for exceptions. The parent
                // checks the configuration and the sessions by reading them back.
                return all;
            }));
        }
        ::close(gate[0]);
        ::close(gate[1]);
        // Both children are waited for before anything is read, so the counts below are final.
        for (const pid_t starter : starters)
            EXPECT_EQ(exitCodeOf(starter), 0);

        const AppDatabase statistics = AppDatabase::create(games());
        ASSERT_TRUE(statistics.hasConnection());
        // The condition "1" holds for every row, so this counts all 24. A lower count would mean
        // that one start replaced or lost what the other had written.
        EXPECT_EQ(statistics.countOrLog("count", "testMatches", "1"), 2 * rowsEach);
        // Either child may have written last. The default theme would mean that neither setting
        // was kept.
        const auto theme = SQLConfigurationService<TestGame>().loadConfiguration().theme;
        EXPECT_TRUE(theme == "t0" || theme == "t1") << theme;
        CoreDataSessionCache cache;
        EXPECT_TRUE(cache.hasSession("p0"));
        EXPECT_TRUE(cache.hasSession("p1"));
        for (const auto& file : {statisticsFile(home), configurationFile(home), sessionsFile(home)})
            EXPECT_TRUE(keptAside(file).empty()) << file;
    }
}

// One store as the trials below need it: opened with given options, a marker row written and
// looked for.
struct StoreUnderTrial {
    // Shown in failure traces, and compared with "game service" in the read-only trial, so
    // renaming that entry changes what the trial checks.
    const char* name;
    // A function rather than a path, because each trial makes a fresh home.
    std::function<std::filesystem::path(const TempHome&)> file;
    // A table its migrations make, which the marker goes into.
    const char* table;
    // Opens the store; answers whether it works on its file (not only in memory).
    std::function<bool(const StoreOpenOptions&)> opensOnFile;
    // These two open the store by themselves with default options and keep no handle to it, so a
    // marker can be written, the file changed from outside, and the marker looked for through a
    // new opening.
    std::function<void()> writeMarker;
    std::function<bool()> hasMarker;
    // What the game list tells of its file set aside (the menu tells of saved sessions itself).
    std::vector<StoreNotice> toldWhenSetAside;
};

// A store added to this list is put through every trial that loops over it, so its entry must
// answer truthfully for locked, damaged, empty and read-only files alike.
std::vector<StoreUnderTrial> storesUnderTrial() {
    // A store that fell back to memory still has a working queue, so the path has to be looked at
    // as well as the pointer.
    const auto onFile = [](const std::shared_ptr<host::DatabaseQueue>& queue) {
        return queue && queue->path() != ":memory:";
    };
    return {
        {"statistics",
         statisticsFile,
         "testMatches",
         [](const StoreOpenOptions& options) {
             const auto database = AppDatabase::create(games(), options);
             return database.hasConnection() && database.dbQueue->isOpen();
         },
         [] {
             // The match id is the primary key and this is a plain insert, so the marker can go
             // into one file only once. The trials write it again only after the file or the table
             // has been made anew.
             AppDatabase::create(games()).dbQueue->write([](host::Database& db) {
                 db.execute("INSERT INTO testMatches (matchId, seats) VALUES ('marker', 'local')");
             });
         },
         [] {
             const auto db = AppDatabase::create(games());
             return db.hasConnection() && db.countOrLog("count", "testMatches", "matchId = 'marker'") == 1;
         },
         {StoreNotice::statisticsSetAside}},
        {"configuration",
         configurationFile,
         "storedConfig",
         [onFile](const StoreOpenOptions& options) { return onFile(ConfigurationDatabase::open(options)); },
         [] {
             // The marker is a theme other than the default "wood", so a configuration that was
             // lost and replaced by defaults is not taken for the marker.
             TestConfiguration marked;
             marked.theme = "marker";
             SQLConfigurationService<TestGame>().saveConfiguration(marked);
         },
         [] { return SQLConfigurationService<TestGame>().loadConfiguration().theme == "marker"; },
         {StoreNotice::configurationSetAside}},
        {"saved sessions",
         sessionsFile,
         "SavedSessionDTO",
         [](const StoreOpenOptions& options) {
             CoreDataSessionCache cache(options);
             return cache.queue().isOpen() && cache.queue().path() != ":memory:";
         },
         [] {
             SavedSessionDTO row;
             row.id = "marker";
             CoreDataSessionCache().saveSession(row);
         },
         [] { return CoreDataSessionCache().hasSession("marker"); },
         {}},
        {"game service",
         gameServiceFile,
         "localPlayer",
         [](const StoreOpenOptions& options) {
             return openGameServiceStore(options)->storePath() != ":memory:";
         },
         [] { openGameServiceStore()->signIn("marker"); },
         [] { return openGameServiceStore()->localPlayer().player.alias == "marker"; },
         {StoreNotice::gameServiceSetAside}},
    };
}

TEST(StoreTrials, AFileLockedPastEveryWaitIsLeftAloneAndServesAgainOnceFree) {
    // Two attempts of 20 milliseconds each keep the trial short, while still taking the store
    // through its waiting and its giving up.
    StoreOpenOptions shortWaits;
    shortWaits.configuration.busyTimeoutMilliseconds = 20;
    shortWaits.attemptsWhileLocked = 2;
    for (const auto& store : storesUnderTrial()) {
        SCOPED_TRACE(store.name);
        TempHome home;
        store.writeMarker();
        {
            // Another program holds the write lock for longer than this start is willing to wait.
            auto holder = host::Database::open(store.file(home));
            // SQLite locks apply between connections, even within one process, so a second
            // connection is enough to play the other program.
            holder.execute("BEGIN EXCLUSIVE TRANSACTION");
            host::ScopedLogCapture capture;
            EXPECT_FALSE(store.opensOnFile(shortWaits));
            EXPECT_TRUE(capture.contains("left as it is"));
            // The lock is released before the marker is looked for, since hasMarker opens the file
            // with the default options and must find it free.
            holder.execute("ROLLBACK TRANSACTION");
        }
        // A locked file is busy, not damaged. Setting it aside would take the player's data away
        // because of a passing lock.
        EXPECT_TRUE(keptAside(store.file(home)).empty());
        EXPECT_TRUE(store.hasMarker());
    }
}

// A store that cannot have its file this run works in memory, brought up to date by its own
// migrations, and says so once.
TEST(StoreTrials, AStoreKeptFromItsFileWorksInMemoryWithItsTablesAndSaysSo) {
    TempHome home;
    const auto file = home.path() / "Trial.sqlite";
    // Only this migration creates the notes table. The insert further down can therefore succeed
    // only if the migrations ran on the database in memory too.
    host::DatabaseMigrator migrator;
    migrator.registerMigration("Create notes",
                               [](host::Database& db) { db.execute("CREATE TABLE notes (body TEXT)"); });
    StoreOpenOptions shortWaits;
    shortWaits.configuration.busyTimeoutMilliseconds = 20;
    shortWaits.attemptsWhileLocked = 2;
    auto holder = host::Database::open(file);
    holder.execute("BEGIN EXCLUSIVE TRANSACTION");
    host::ScopedLogCapture capture;
    const auto queue =
        openStoreFileOrInMemory(file, migrator, shortWaits, host::Logger("tests", "trial"),
                                {"trial", "", nullptr}, "the trial is kept in memory for this run");
    // The queue was chosen while the lock was held, and it stays in memory although the file is
    // free from here on.
    holder.execute("ROLLBACK TRANSACTION");
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->path(), ":memory:");
    EXPECT_NO_THROW(
        queue->write([](host::Database& db) { db.execute("INSERT INTO notes VALUES ('kept')"); }));
    EXPECT_EQ(host::countLogLines(capture, "the trial is kept in memory for this run"), 1u);
}

// Damage of a store file, made before the store opens.
struct Damage {
    const char* name;
    // Called when the folder exists and the file does not. It must close its own connection before
    // returning, so that the store meets a finished file that nobody holds.
    std::function<void(const std::filesystem::path&)> inflict;
};

// The four kinds differ in how far a store gets before it notices: no database at all, a sound one
// without the store's journal, a journal naming an unknown migration, and a database with a
// readable start but ruined pages.
std::vector<Damage> damages() {
    return {
        {"not a database",
         [](const auto& file) {
             // An SQLite file begins with a fixed header text, which a run of x does not contain.
             std::ofstream(file) << std::string(4096, 'x');
         }},
        {"another program's tables",
         [](const auto& file) {
             auto db = host::Database::open(file);
             db.execute("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('theirs')");
         }},
        {"a later version's file",
         [](const auto& file) {
             auto db = host::Database::open(file);
             db.execute("CREATE TABLE migration_journal (identifier TEXT NOT NULL PRIMARY KEY);"
                        "INSERT INTO migration_journal VALUES ('from a later version')");
         }},
        {"scrambled pages",
         [](const auto& file) {
             {
                 auto db = host::Database::open(file);
                 db.execute("CREATE TABLE filler (a TEXT); CREATE INDEX filler_a ON filler (a)");
                 // The 300 texts of 40 characters come to 12000 bytes in the table and about as
                 // much again in the index, so the file reaches well past the bytes overwritten
                 // below.
                 for (int i = 0; i < 300; ++i)
                     db.execute("INSERT INTO filler VALUES (?)",
                                {std::string(40, static_cast<char>('a' + i % 26))});
             }
             // The block above has closed the connection, so the pages are on the disk. Opening
             // for both reading and writing changes bytes in place, where writing alone would cut
             // the file to nothing.
             std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's default pages of 4096 bytes, the bytes 4196 to 10195 are overwritten:
             // nearly all of the second page and the start of the third. The first page, with the
             // header and the schema, stays readable.
             stream.seekp(4096 + 100);
             stream << std::string(6000, '\xA5');
         }},
    };
}

// Each store meets each kind of damage twice in the same home. Both damaged files must survive
// under names of their own, and the store must work on a new file after each of them.
TEST(StoreTrials, EveryDamagedFileIsKeptAsideAndASecondDamageKeepsTheFirstCopy) {
    for (const auto& store : storesUnderTrial()) {
        for (const auto& damage : damages()) {
            SCOPED_TRACE(std::string(store.name) + ", " + damage.name);
            TempHome home;
            const auto file = store.file(home);
            // No store has been opened in this home yet, so the folder has to be made by hand.
            std::filesystem::create_directories(file.parent_path());
            std::vector<std::string> originals;
            for (int time = 0; time < 2; ++time) {
                // In the second round this removes the healthy file the first round left behind;
                // in the first round there is nothing to remove.
                std::filesystem::remove(file);
                damage.inflict(file);
                // The second damaged file differs from the first.
                if (time == 1)
                    std::ofstream(file, std::ios::app) << "second";
                // The bytes are taken before the store opens, because afterwards this path holds
                // the new file.
                originals.push_back(bytesOf(file));
                host::ScopedLogCapture capture;
                forgetStoreNotices(); // each start is a run of its own
                EXPECT_TRUE(store.opensOnFile({}));
                EXPECT_TRUE(capture.contains("kept the old file as"));
                EXPECT_EQ(takeStoreNotices(), store.toldWhenSetAside) << "told on screen";
                store.writeMarker();
                EXPECT_TRUE(store.hasMarker());
                // The check above has already taken the notices, and the marker calls have opened
                // the store again since, so any notice found here would come from a healthy file.
                EXPECT_TRUE(takeStoreNotices().empty()) << "a healthy file is not told";
            }
            const auto aside = keptAside(file);
            ASSERT_EQ(aside.size(), 2u);
            std::vector<std::string> kept;
            for (const auto& path : aside)
                kept.push_back(bytesOf(path));
            // The names of the copies need not sort in the order the damage was done, so both
            // lists are sorted and compared by content alone.
            std::sort(kept.begin(), kept.end());
            std::sort(originals.begin(), originals.end());
            // Comparing to a plain bool keeps a failure from printing the whole contents of the
            // files.
            EXPECT_TRUE(kept == originals) << "the copies kept aside are not the damaged files";
        }
    }
}

TEST(StoreTrials, AnEmptyFileIsLoggedAndMadeAnewWithoutAnythingSetAside) {
    for (const auto& store : storesUnderTrial()) {
        SCOPED_TRACE(store.name);
        TempHome home;
        std::filesystem::create_directories(store.file(home).parent_path());
        // Opening a stream for writing and closing it leaves a file of zero bytes. It holds
        // nothing worth keeping, so unlike damage it must not produce a copy.
        std::ofstream(store.file(home)).close();
        host::ScopedLogCapture capture;
        EXPECT_TRUE(store.opensOnFile({}));
        EXPECT_TRUE(capture.contains("was empty; making it anew"));
        EXPECT_TRUE(keptAside(store.file(home)).empty());
    }
}

TEST(StoreTrials, AWriteThatFailsAsMalformedIsAnnouncedAndSetsTheFileAsideAtTheNextStart) {
    TempHome home;
    {
        // The block closes this database before the second half of the trial, which stands for the
        // next start.
        const AppDatabase statistics = AppDatabase::create(games());
        std::vector<std::string> heard;
        auto subscription =
            statistics.writeFailures.sink([&](const std::string& line) { heard.push_back(line); });
        host::ScopedLogCapture capture;
        // The error is thrown by hand and the file itself stays healthy, so the copy made later
        // can only come from the failure having been remembered.
        const bool written = statistics.writeOrLog("could not record the match", [](host::Database&) {
            throw host::DatabaseError(11, "database disk image is malformed");
        });
        EXPECT_FALSE(written);
        // Listeners get just the line the caller gave; the log adds the cause in brackets.
        EXPECT_EQ(heard, std::vector<std::string>{"could not record the match"});
        EXPECT_TRUE(capture.contains("could not record the match (database disk image is malformed)"));
        // Other failures are logged and heard, but leave the file where it is.
        statistics.writeOr([](host::Database& db) { db.execute("INSERT INTO missingTable VALUES (1)"); },
                           [](const std::exception&) {});
        // The second failure went through writeOr, which was given no line of its own, and it is
        // heard all the same.
        EXPECT_EQ(heard.size(), 2u);
        EXPECT_TRUE(capture.contains("a statistics write failed (no such table: missingTable)"));
    }
    host::ScopedLogCapture capture;
    ASSERT_TRUE(AppDatabase::create(games()).hasConnection());
    EXPECT_TRUE(capture.contains("failed as malformed last time"));
    const auto aside = keptAside(statisticsFile(home));
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find(".malformed-"), std::string::npos);
    // One more start must not set the new file aside as well: the remembered failure counts once,
    // so there is still a single copy.
    EXPECT_TRUE(AppDatabase::create(games()).hasConnection());
    EXPECT_EQ(keptAside(statisticsFile(home)).size(), 1u);
}

// The judging and the migrations of a store run over the connection given, which stays out of any
// transaction whatever they find, so that the store can serve on it (or judge the next file).
TEST(StoreTrials, AStoreIsJudgedOnItsConnectionAndLeftOutOfAnyTransaction) {
    // The store's own migrator is used, so the cases stay in step with the migrations the
    // configuration really has.
    const auto migrator = ConfigurationDatabase::migrator();
    struct Case {
        const char* name;
        std::function<void(host::DatabaseQueue&)> prepare;
        // The verdict expected from storeDamage, where none means that the store may use the
        // database.
        std::optional<std::string> damage;
        // Set where judging cannot reach a verdict and throws instead.
        bool unreadable = false;
    };
    const Case cases[] = {
        {"new", [](host::DatabaseQueue&) {}, std::nullopt},
        {"migrated", [&](host::DatabaseQueue& queue) { migrator.migrate(queue); }, std::nullopt},
        {"another program's",
         [](host::DatabaseQueue& queue) {
             queue.write([](host::Database& db) { db.execute("CREATE TABLE notes (text)"); });
         },
         "foreign"},
        {"a newer version's",
         [&](host::DatabaseQueue& queue) {
             // The store's own migrations are all listed here, and a single unknown name beside
             // them is enough to make the database superseded.
             migrator.migrate(queue);
             queue.write([](host::Database& db) {
                 db.execute("INSERT INTO migration_journal VALUES ('Made By A Newer Version')");
             });
         },
         "superseded"},
        {"a journal of another shape",
         [](host::DatabaseQueue& queue) {
             // The table has the journal's name but lacks its identifier column, so reading the
             // journal fails as an SQL error.
             queue.write(
                 [](host::Database& db) { db.execute("CREATE TABLE migration_journal (name TEXT)"); });
         },
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto queue = host::DatabaseQueue::inMemory();
        c.prepare(*queue);
        std::optional<std::string> damage;
        // The verdict leaves through the captured variable, and the same function then serves both
        // the case that throws and those that do not.
        const auto judge = [&](host::Database& db) {
            damage = storeDamage(db, migrator);
        };
        if (c.unreadable) {
            EXPECT_THROW(queue->writeWithoutTransaction(judge), host::DatabaseError);
        } else {
            queue->writeWithoutTransaction(judge);
            EXPECT_EQ(damage, c.damage);
        }
        // SQLite does not nest transactions, so one left open here would make the next one on this
        // connection fail. This is checked after the throwing case too.
        EXPECT_FALSE(queue->writeWithoutTransaction([](host::Database& db) { return db.isInTransaction(); }));
        if (!c.damage && !c.unreadable) {
            // For the migrated case this is a second run over finished migrations, which must
            // change nothing and report no damage.
            EXPECT_EQ(migrateStore(*queue, migrator), std::nullopt);
            const auto service = SQLConfigurationService<TestGame>(queue);
            service.savePlayerSlots(seats);
            EXPECT_EQ(service.loadPlayerSlots(), seats);
        }
    }
}

// A table dropped behind the store's back (the journal still lists its migration) is made anew,
// empty, at the next open, named in the log; the store then takes and keeps its rows.
TEST(StoreTrials, ADroppedTableIsMadeAnewAtTheNextOpenAndTheStoreServesAgain) {
    for (const auto& store : storesUnderTrial()) {
        SCOPED_TRACE(store.name);
        TempHome home;
        store.writeMarker();
        // The temporary connection is closed at the end of this statement, before the store opens.
        // The journal still lists the migration as done, so running the pending migrations alone
        // would not bring the table back.
        host::Database::open(store.file(home)).execute(std::string("DROP TABLE ") + store.table);
        {
            host::ScopedLogCapture capture;
            EXPECT_TRUE(store.opensOnFile({}));
            EXPECT_TRUE(
                capture.contains(std::string("had lost its table ") + store.table + "; made it anew, empty"));
        }
        // The marker was in the dropped table, so finding it would mean that the table had not
        // really gone.
        EXPECT_FALSE(store.hasMarker());
        store.writeMarker();
        EXPECT_TRUE(store.hasMarker());
        EXPECT_TRUE(keptAside(store.file(home)).empty());
    }
}

// A store file this process may only read is left byte for byte as it is, with one log line: the
// store reads it (the game service, which must take writes, works on a copy in memory).
TEST(StoreTrials, AReadOnlyFileIsReadAsItIsWithOneLogLineAndLeftUnchanged) {
    for (const auto& store : storesUnderTrial()) {
        SCOPED_TRACE(store.name);
        TempHome home;
        store.writeMarker();
        const auto file = store.file(home);
        host::testing::leaveOnlyReadable(home.path(), file);
        const std::string before = bytesOf(file);
        // Root may write any file: the store opens as another user then.
        const pid_t child = inChild([&] {
            // A process that gives up root this way cannot take it back, so it happens in the
            // child and the test runner keeps its rights.
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                return false;
            host::ScopedLogCapture capture;
            // The answer is not looked at, because it differs by store: the game service works in
            // memory here and would answer false.
            store.opensOnFile({});
            std::size_t lines = 0;
            for (const auto& record : capture.sink().records())
                lines += record.message.find("is read-only") != std::string::npos ? 1 : 0;
            // Failures are returned as false and not raised as test expectations, since an
            // expectation failing in the child would not reach the parent's results.
            if (lines != 1)
                return false;
            bool served = store.hasMarker();
            // Reading the old player is not enough for the game service: a sign-in must also work,
            // while the byte comparison below shows that it did not reach the file.
            if (std::string(store.name) == "game service") {
                auto service = openGameServiceStore();
                service->signIn("changed");
                served = served && service->localPlayer().player.alias == "changed";
            }
            return served && !capture.contains("kept the old file") && !capture.contains("left as it is");
        });
        EXPECT_EQ(exitCodeOf(child), 0);
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_TRUE(keptAside(file).empty());
    }
}

// A game-service file made before the store kept a migration journal holds only the service's own
// tables: it is taken as it is, the player and scores kept, nothing set aside.
TEST(StoreTrials, AGameServiceFileWithoutAJournalIsTakenAsItIs) {
    TempHome home;
    openGameServiceStore()->signIn("earlier");
    // Dropping the journal from a file the service has just made gives exactly its own tables with
    // no record of migrations.
    host::Database::open(gameServiceFile(home)).execute("DROP TABLE migration_journal");
    host::ScopedLogCapture capture;
    const auto service = openGameServiceStore();
    EXPECT_EQ(service->localPlayer().player.alias, "earlier");
    // The right player alone could also come from a copy in memory, so the path shows that the
    // service works on the file itself.
    EXPECT_NE(service->storePath(), ":memory:");
    EXPECT_TRUE(keptAside(gameServiceFile(home)).empty());
    EXPECT_FALSE(capture.contains("kept the old file"));
}

} // namespace
} // namespace platform::testgame
