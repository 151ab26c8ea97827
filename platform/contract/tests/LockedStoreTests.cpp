// A store that another program holds locked when the program starts is not given up for the run:
// while the lock is held every write fails and is told, and once it is let go the next use opens
// the file and what is written from then on lands in it. The lock is a real second connection.
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/sql/Database.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/tests/FullDisk.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::testgame {
namespace {

using LockedState = PlayerSlotState<TestGame>;
using LockedSlot = DefaultSaveSlot<TestGame>;

std::vector<AppDatabase::GameRegistration> lockedTrialGames() {
    return {statisticsRegistration<TestGame>("TestGame")};
}

// Waits shortened, and a try at every use, so that the test needs no clock.
StoreOpenOptions lockTrialOptions() {
    StoreOpenOptions options;
    options.configuration.busyTimeoutMilliseconds = 20;
    options.attemptsWhileLocked = 1;
    options.retrySeconds = 0;
    return options;
}

// Another program's connection holding the write lock of `file` until it lets go.
struct HeldLock {
    host::Database holder;
    explicit HeldLock(const std::filesystem::path& file) : holder(host::Database::open(file)) {
        holder.execute("BEGIN EXCLUSIVE TRANSACTION");
    }
    void letGo() { holder.execute("ROLLBACK TRANSACTION"); }
};

std::int64_t markersIn(const std::filesystem::path& file) {
    auto reader = host::Database::open(file);
    return reader.fetchOne("SELECT count(*) AS n FROM testMatches WHERE matchId = 'marker'")
        ->get<std::int64_t>("n");
}

TEST(LockedStore, StatisticsLockedAtStartAreToldAtEveryFailedWriteAndOpenedOnceFree) {
    TempHome home;
    const auto file = AppDatabase::create(lockedTrialGames()).dbQueue->path(); // the file of an earlier run
    const auto writeMarker = [](const AppDatabase& database) {
        return database.writeOrLog("could not save the marker", [](host::Database& db) {
            db.execute("INSERT INTO testMatches (matchId, seats) VALUES ('marker', 'local')");
        });
    };
    HeldLock lock(file);
    const AppDatabase database = AppDatabase::create(lockedTrialGames(), lockTrialOptions());
    std::vector<std::string> told;
    auto subscription = database.writeFailures.sink([&](const std::string& line) { told.push_back(line); });
    ASSERT_TRUE(database.hasConnection());
    {
        host::ScopedLogCapture capture;
        EXPECT_FALSE(writeMarker(database));
        EXPECT_FALSE(writeMarker(database));
        // Each failure says what keeps the file out of reach.
        EXPECT_EQ(host::countLogLines(capture, "could not save the marker (unable to open the store"), 2u);
        EXPECT_EQ(host::countLogLines(capture, " yet (database is locked)"), 2u);
    }
    EXPECT_EQ(told.size(), 2u) << "every write that fails is told";
    EXPECT_EQ(database.countOrLog("count", "testMatches", "1"), std::nullopt) << "a read shows a gap";

    lock.letGo();
    const AppDatabase copy = database; // made before the file opened: shares what opens
    EXPECT_TRUE(writeMarker(copy));
    EXPECT_EQ(database.countOrLog("count", "testMatches", "matchId = 'marker'"), 1);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(markersIn(file), 1);
}

// The saved games of an earlier run, in a store locked by another program at start: while it is
// locked its slot counts as holding a save that cannot be read (a menu keeps Resume, and no start
// takes the slot for a new match), a save fails and is told; once it is let go, the earlier match
// is there to resume, and a save lands.
TEST(LockedStore, SavedSessionsLockedAtStartAreKeptToldAsFailedSavesAndResumableOnceFree) {
    TempHome home;
    const std::vector<LockedState> seats{LockedState::localSingleplayer(), LockedState::empty()};
    const auto file = CoreDataSessionCache::storePath();
    const TestConfiguration configuration;
    TestCreationData data = TestGame::newGameCreationData(configuration);
    {
        host::TestMainLoop loop;
        auto earlier = std::make_shared<CoreDataSaveService>(); // an earlier run
        data.matchId = "the earlier run's";
        earlier->save<TestGame>(LockedSlot::autoSave(), data, configuration, seats);
        ASSERT_EQ(earlier->saveStatus(), SaveStatus::saved);
    }
    HeldLock lock(file);
    auto service =
        std::make_shared<CoreDataSaveService>(std::make_shared<CoreDataSessionCache>(lockTrialOptions()));
    EXPECT_TRUE(service->hasSession(LockedSlot::autoSave())) << "what the store holds cannot be told yet";
    EXPECT_FALSE(service->restoredGameState<TestGame>(LockedSlot::autoSave()));
    data.matchId = "while locked";
    service->save<TestGame>(LockedSlot::autoSave(), data, configuration, seats);
    EXPECT_EQ(service->saveStatus(), SaveStatus::writeFailed);

    lock.letGo();
    auto kept = service->restoredGameState<TestGame>(LockedSlot::autoSave());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->data.matchId, "the earlier run's");
    data.matchId = "once free";
    service->save<TestGame>(LockedSlot::autoSave(), data, configuration, seats);
    EXPECT_EQ(service->saveStatus(), SaveStatus::saved);
    ASSERT_TRUE(service->hasSession(LockedSlot::autoSave()));
    const auto restored = service->restoredGameState<TestGame>(LockedSlot::autoSave());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->data.matchId, "once free");
    // On the file, where the next start finds it.
    EXPECT_TRUE(CoreDataSessionCache().hasSession(LockedSlot::autoSave().stateRestorationId()));
}

// A saved-games store that cannot be made because the disk is full: the save fails, and its
// status says the disk is full (the Home question tells the player so), not that a write failed
// for no reason. A real full disk where the machine lets the test mount one.
TEST(LockedStore, SavedSessionsThatCannotBeMadeOnAFullDiskAreToldAsAFullDisk) {
    const std::optional<int> status = runOnAFullDisk([] {
        host::TestMainLoop loop;
        auto service = std::make_shared<CoreDataSaveService>();
        const TestConfiguration configuration;
        service->save<TestGame>(LockedSlot::autoSave(), TestGame::newGameCreationData(configuration),
                                configuration, {LockedState::localSingleplayer(), LockedState::empty()});
        const SaveStatus saved = service->saveStatus();
        std::fprintf(stderr, "save status on the full disk: %d\n", static_cast<int>(saved));
        return saved == SaveStatus::diskFull ? 0 : 1;
    });
    if (!status)
        GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(*status, 0) << "the status did not say the disk is full";
}

} // namespace
} // namespace platform::testgame
