/*
 * Exercises the SQLite game service against a real file in a temporary folder. One test closes and
 * reopens the store to show what persists, then signs out to see a request refused. The other
 * locks the file from a second connection and checks that the setup writes fail quietly, are
 * counted, and work again after the lock is gone. Awaited requests are driven to completion by a
 * test main loop, while setup calls run directly.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "host/sql/Database.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>
#include <random>

namespace {

// The file is built from folder, so folder must stay declared first: members are initialised in
// order.
struct LocalStore : ::testing::Test {
    host::testing::TemporaryFolder folder{"playden-gameservice"};
    std::filesystem::path file = folder / "GameService.sqlite";
};

TEST_F(LocalStore, KeepsProgressAndScoresAcrossOpenings) {
    host::TestMainLoop loop;
    {
        auto service = host::LocalGameService::open(file);
        EXPECT_FALSE(service->localPlayer().isAuthenticated);
        int heard = 0;
        service->addAuthenticationObserver([&] { ++heard; });
        service->signIn("Ann");
        // Observers are called within signIn, so the count is already right here without running
        // the loop.
        EXPECT_EQ(heard, 1);
        service->declareAchievements({{"klondikeWin", "Win", false, "Won", "Win once"}});
        // Occurrences start at 08:00 UTC (28800 seconds after midnight) and last one day.
        service->declareLeaderboard({"klondikeDaily1", host::LeaderboardType::recurring, 28800, 86400});
        loop.run([&]() -> host::Task<void> {
            std::vector<host::Achievement> report(1);
            report[0].identifier = "klondikeWin";
            report[0].percentComplete = 250; // clamped
            co_await service->reportAchievements(std::move(report));
            co_await service->submitScore("klondikeDaily1", 120, 0x040302);
            co_await service->submitScore("klondikeDaily1", 90, 0x040302);
        });
    }
    auto service = host::LocalGameService::open(file);
    EXPECT_TRUE(service->localPlayer().isAuthenticated);
    const auto achievements = loop.run([&] { return service->loadAchievements(); });
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_TRUE(achievements[0].isCompleted());
    // Both submissions belong to one player, so only the better, 120, is listed. The allTime scope
    // keeps the result independent of the clock.
    const auto entries = loop.run([&] {
        return service->loadEntries("klondikeDaily1", host::LeaderboardPlayerScopeKind::global,
                                    host::LeaderboardTimeScopeKind::allTime, 1, 10);
    });
    ASSERT_EQ(entries.entries.size(), 1u);
    EXPECT_EQ(entries.entries[0].score, 120);
    ASSERT_TRUE(entries.localPlayerEntry);
    EXPECT_EQ(entries.localPlayerEntry->rank, 1);
    const auto boards =
        loop.run([&] { return service->loadLeaderboards(std::vector<std::string>{"klondikeDaily1"}); });
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].type, host::LeaderboardType::recurring);
    ASSERT_TRUE(boards[0].startDate && boards[0].nextStartDate);
    // The two bounds are one period apart whichever occurrence the test happens to run in.
    EXPECT_EQ(boards[0].nextStartDate->timeIntervalSince1970() - boards[0].startDate->timeIntervalSince1970(),
              86400);

    service->signOut();
    bool refused = false;
    loop.run([&]() -> host::Task<void> {
        // The try stands inside the coroutine because the refusal arrives through the awaited
        // task.
        try {
            co_await service->loadAchievements();
        } catch (const host::GameServiceError&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

// Its start-up writes (the declarations, the sign-in) meet a store that takes no write, here one
// that another connection holds locked: none throws, each is counted, and the service goes on
// with what its store holds and takes writes again once it can.
TEST_F(LocalStore, WritesThatDoNotLandAreCountedAndTheServiceGoesOn) {
    host::DatabaseConfiguration shortWait;
    // Each blocked write gives up after about 20 milliseconds, which keeps five failing writes
    // quick.
    shortWait.busyTimeoutMilliseconds = 20;
    auto service = std::make_shared<host::LocalGameService>(host::DatabaseQueue::open(file, shortWait));
    // Done before the lock is taken, so that the store holds a player for the later checks to find
    // unchanged.
    service->signIn("Ann");
    auto holder = host::Database::open(file);
    holder.execute("BEGIN EXCLUSIVE TRANSACTION");
    const std::vector<std::function<void()>> writes{
        [&] {
            service->declareLeaderboard({"klondikeDaily1", host::LeaderboardType::recurring, 0, 86400});
        },
        [&] {
            service->declareAchievements({{"klondikeWin", "Win", false, "Won", "Win once"}});
        },
        [&] { service->signIn("Bea"); },
        [&] { service->setFlags(true, true); },
        [&] { service->signOut(); },
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NO_THROW(writes[i]());
        // Every call must add exactly one failure, so the count after writes[i] is i + 1.
        EXPECT_EQ(service->failedWrites(), static_cast<int>(i + 1));
    }
    // Released before the player is read, since an exclusive lock can hold up readers too.
    holder.execute("ROLLBACK TRANSACTION");
    EXPECT_EQ(service->localPlayer().player.alias, "Ann");
    EXPECT_TRUE(service->localPlayer().isAuthenticated);
    service->signIn("Bea");
    EXPECT_EQ(service->localPlayer().player.alias, "Bea");
    // The sign-in that succeeded neither adds to the count nor resets it, so the five failures
    // remain.
    EXPECT_EQ(service->failedWrites(), static_cast<int>(writes.size()));
}

} // namespace
