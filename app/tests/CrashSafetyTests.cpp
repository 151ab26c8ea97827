// A program killed at any moment keeps its statistics, configuration, settings and saved games:
// a child process writes them the way a match does, round after round, and is killed while
// it writes; the parent then reopens every store as the next launch would.

#include "app/StatisticsDatabase.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "host/sql/Database.hpp"
#include "host/storage/UserDefaults.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/contract/SessionCache.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace app {
namespace {

using Seat = platform::PlayerSlotState<reversi::Reversi>;

constexpr const char* childVariable = "PLAYDEN_CRASH_CHILD_PIPE";
constexpr int roundsBeforeKill = 12;

std::vector<Seat> seatsForRound(std::int64_t round) {
    const auto ai = reversi::Reversi::AiConfigurationType::defaultValue();
    return {Seat::ai(ai, platform::AIColor::blue),
            Seat::ai(ai, round % 2 ? platform::AIColor::yellow : platform::AIColor::red)};
}

// The child: writes like a running match until it is killed, telling the parent after each
// whole round. Skipped unless started by the parent.
TEST(CrashSafetyChild, WritesLikeAMatchUntilKilled) {
    const char* pipe = std::getenv(childVariable);
    if (!pipe)
        GTEST_SKIP() << "runs only as the child of the kill test";
    const int out = std::atoi(pipe);
    auto statistics = openStatisticsDatabase();
    statistics.dbQueue->write([](host::Database& db) {
        db.execute(
            "CREATE TABLE IF NOT EXISTS crashProbe (round INTEGER PRIMARY KEY, payload TEXT NOT NULL)");
    });
    platform::SQLConfigurationService<reversi::Reversi> configuration;
    platform::CoreDataSessionCache sessions;
    auto defaults = host::UserDefaults::standard();
    const std::string payload(4096, 'x');
    for (std::int64_t round = 1;; ++round) {
        statistics.dbQueue->write([&](host::Database& db) {
            db.execute("INSERT INTO crashProbe (round, payload) VALUES (?, ?)", {round, payload});
        });
        configuration.savePlayerSlots(seatsForRound(round));
        defaults->setObject("crashProbeRound", round);
        platform::SavedSessionDTO saved{host::Date::now(), "autosave", "round " + std::to_string(round),
                                        payload, "1"};
        sessions.replaceSession(saved);
        const char done = 1;
        if (::write(out, &done, 1) != 1)
            return;
    }
}

TEST(CrashSafety, KilledMidMatchEveryStoreReopensWhole) {
    // This process opens the stores again over the same home once the child is gone.
    const TemporaryHome home;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);

    const std::string filter = "--gtest_filter=CrashSafetyChild.*";
    const std::string pipeSetting = std::string(childVariable) + "=" + std::to_string(fds[1]);
    const std::string homeSetting = "PLAYDEN_HOME=" + home.path().string();
    std::vector<std::string> environment{pipeSetting, homeSetting};
    // The child runs its one test whole: this run's home and its shard of the suite stay here.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const bool ours = entry.rfind("PLAYDEN_HOME=", 0) == 0 ||
                          entry.rfind("GTEST_TOTAL_SHARDS=", 0) == 0 ||
                          entry.rfind("GTEST_SHARD_INDEX=", 0) == 0;
        if (!ours)
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> argv{self.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    ::close(fds[1]);

    // Kill it in the middle of a round, after a number of whole ones.
    int rounds = 0;
    char byte = 0;
    while (rounds < roundsBeforeKill && ::read(fds[0], &byte, 1) == 1)
        ++rounds;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_EQ(rounds, roundsBeforeKill) << "the child stopped before it was killed";
    ASSERT_TRUE(WIFSIGNALED(status));

    // The next launch, in this process.
    auto statistics = openStatisticsDatabase();
    ASSERT_TRUE(statistics.dbQueue);
    const auto check = statistics.dbQueue->read([](host::Database& db) {
        return db.fetchOne("PRAGMA integrity_check")->get<std::string>("integrity_check");
    });
    EXPECT_EQ(check, "ok");
    const auto probe = statistics.dbQueue->read([](host::Database& db) {
        auto row = db.fetchOne("SELECT COUNT(*) AS n, MIN(round) AS lo, MAX(round) AS hi FROM crashProbe");
        return std::array<std::int64_t, 3>{row->get<std::int64_t>("n"), row->get<std::int64_t>("lo"),
                                           row->get<std::int64_t>("hi")};
    });
    EXPECT_GE(probe[0], roundsBeforeKill);
    EXPECT_EQ(probe[1], 1);
    EXPECT_EQ(probe[2], probe[0]) << "a round's statistics are missing";

    // Read from the file itself: the process's standard store may have been made by an earlier
    // test, over another home.
    const auto round = host::UserDefaults(home.path() / "defaults.json").object("crashProbeRound");
    ASSERT_TRUE(round.has_value());
    const auto savedRound = round->get<std::int64_t>();
    EXPECT_GE(savedRound, roundsBeforeKill);
    EXPECT_LE(savedRound, probe[0]);

    platform::SQLConfigurationService<reversi::Reversi> configuration;
    const auto seats = configuration.loadPlayerSlots();
    EXPECT_TRUE(seats == seatsForRound(0) || seats == seatsForRound(1))
        << "the configuration fell back to its defaults";

    platform::CoreDataSessionCache sessions;
    const auto saved = sessions.fetchSession("autosave");
    ASSERT_TRUE(saved.label.has_value());
    EXPECT_EQ(saved.restoreSessionData, std::string(4096, 'x'));
}

} // namespace
} // namespace app
