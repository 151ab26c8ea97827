/*
 * Checks the daily calendar arithmetic, the achievement reports and the leaderboard code against a
 * fake game service. The calendar tests are plain calculations; the others put work on a test
 * loop, which runs when the test drives it, so the order of calls and loop steps is part of what
 * they check. LeaderboardFixture extends AchievementFixture, so its tests also start signed in and
 * with the achievement descriptions in place.
 */
#include "platform/analytics/AchievementManager.hpp"
#include "platform/analytics/DailyLeaderboardHelpers.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"

#include <gtest/gtest.h>

namespace analyticstest {
// Defines the member that AnalyticsTestSupport.hpp declares. A configuration without a day gives
// no date; day 0 gives 28800 seconds after the epoch.
std::optional<host::Date> DailyBoards::dailyDate(const DailyConfiguration& config) {
    if (!config.day) {
        return std::nullopt;
    }
    return platform::DailyLeaderboardHelpers::dayStart(*config.day);
}
} // namespace analyticstest

namespace {

using namespace platform;

host::Date utc(double seconds) {
    return host::Date::fromUnixSeconds(seconds);
}

// Also the first second of day 20234, as midnight in GMT-8 is 08:00 UTC: 20234 * 86400 + 28800 =
// 1748246400.
constexpr double may26_0800 = 1748246400; // 2025-05-26T08:00:00Z, a Monday

TEST(DailyPeriods, CountDaysInGmtMinusEight) {
    EXPECT_EQ(DailyLeaderboardHelpers::dayNumber(utc(may26_0800 - 1)), 20233);
    EXPECT_EQ(DailyLeaderboardHelpers::dayNumber(utc(may26_0800)), 20234);
    EXPECT_EQ(DailyLeaderboardHelpers::dayStart(0).timeIntervalSince1970(), 28800);
    // One second before day 0 is day -1, so the division has to round down; rounding towards zero
    // would give 0.
    EXPECT_EQ(DailyLeaderboardHelpers::dayNumber(utc(28799)), -1);
    for (std::int64_t n : {-400, -1, 0, 1, 20234}) {
        EXPECT_EQ(DailyLeaderboardHelpers::dayNumber(DailyLeaderboardHelpers::dayStart(n)), n);
    }
    // The next start lies strictly after the given instant: at a day's first second it is a full
    // day away, one second earlier it is that very second.
    EXPECT_EQ(DailyLeaderboardHelpers::nextDayStart(utc(may26_0800)).timeIntervalSince1970(),
              may26_0800 + 86400);
    EXPECT_EQ(DailyLeaderboardHelpers::nextDayStart(utc(may26_0800 - 1)).timeIntervalSince1970(), may26_0800);
}

TEST(DailyPeriods, PickTheKlondikeTypeAndWeekByWeekday) {
    // Day 0 is 1 January 1970, a Thursday, so days 3 and 4 are Sunday and Monday. 20234 leaves 4
    // when divided by 7 and is a Monday like day 4; -4 is a Sunday like day 3 and checks that
    // negative days wrap correctly.
    const std::pair<std::int64_t, KlondikeDailyType> cases[] = {
        {0, KlondikeDailyType::easyOneCardDraw},   {1, KlondikeDailyType::mediumOneCardDraw},
        {2, KlondikeDailyType::mediumOneCardDraw}, {3, KlondikeDailyType::hardOneCardDraw},
        {4, KlondikeDailyType::easyOneCardDraw},   {20234, KlondikeDailyType::easyOneCardDraw},
        {-4, KlondikeDailyType::hardOneCardDraw},
    };
    for (const auto& [day, type] : cases) {
        EXPECT_EQ(klondikeDailyTypeForDay(day), type) << day;
    }
    const auto sunday = utc(may26_0800 - 3600); // still Sunday in GMT-8
    EXPECT_EQ(DailyLeaderboardHelpers::weekdayOrdinal(sunday), 7);
    EXPECT_EQ(DailyLeaderboardHelpers::weekdayOrdinal(utc(may26_0800)), 1);
    const auto week = DailyLeaderboardHelpers::datesOfWeek(sunday);
    ASSERT_EQ(week.size(), 7u);
    // Weeks run from Monday to Sunday, so the one ending on Sunday 20233 begins at 20227.
    EXPECT_EQ(DailyLeaderboardHelpers::dayNumber(week.front()), 20233 - 6);
    EXPECT_EQ(DailyLeaderboardHelpers::dayNumber(week.back()), 20233);
    EXPECT_EQ(DailyLeaderboardHelpers::dayNumbersOfWeek(utc(may26_0800 - 3 * 86400)),
              DailyLeaderboardHelpers::dayNumbersOfWeek(sunday));
}

TEST(DailyPeriods, LongDateNamesTheGmtMinusEightDate) {
    setenv("PLAYDEN_LOCALE", "en_US", 1);
    // This is 23:00 on 26 May in GMT-8 but already 27 May in UTC, so a "26" in the text shows
    // which zone was used. The layout is left open.
    const auto text = DailyLeaderboardHelpers::longDateText(utc(may26_0800 + 86400 - 3600)).description();
    EXPECT_NE(text.find("26"), std::string::npos) << text;
    EXPECT_EQ(DailyLeaderboardHelpers::weekdaySymbol(0), "Sunday");
    EXPECT_EQ(DailyLeaderboardHelpers::weekdaySymbol(8), "Monday");
}

struct AchievementFixture : ::testing::Test {
    analyticstest::TempFolder folder;
    host::TestMainLoop loop;
    std::shared_ptr<host::FakeGameService> service = std::make_shared<host::FakeGameService>();

    AchievementFixture() {
        service->signIn();
        for (const auto id : allAchievementIdentifiers()) {
            service->descriptions.push_back(
                {std::string(rawValue(id)), std::string(caseName(id)), false, "done", "todo"});
        }
    }
    void store(AchievementIdentifier id, double percent) {
        service->achievements.push_back({std::string(rawValue(id)), percent, false});
    }
    double reported(std::size_t index) const { return service->reports.at(index).at(0).percentComplete; }
};

TEST_F(AchievementFixture, ReportsConvertUnitsToPercent) {
    struct Case {
        AchievementIdentifier id;
        std::optional<double> stored;
        std::int64_t value;
        double expected;
    };
    // A report adds units to the stored percentage. One unit of the first is 10 percent: 30 + 10 =
    // 40. 95 + 10 is capped at 100. Three units at a tenth of a percent make 0.3, and for the last
    // one a unit is one percent.
    const Case cases[] = {
        {AchievementIdentifier::chessWinEasy10, 30, 1, 40},
        {AchievementIdentifier::backgammonWin10, 95, 1, 100},
        {AchievementIdentifier::vantor1000Flips, std::nullopt, 3, 0.3},
        {AchievementIdentifier::finishAnyGame, std::nullopt, 1, 1},
    };
    for (const auto& c : cases) {
        if (c.stored) {
            store(c.id, *c.stored);
        }
    }
    auto manager = std::make_shared<AchievementManager>(std::make_shared<GameKitAchievementHandler>(service));
    for (const auto& c : cases) {
        manager->report(c.id, c.value);
    }
    loop.runUntilIdle();
    ASSERT_EQ(service->reports.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(reported(i), cases[i].expected, 1e-9);
        EXPECT_EQ(service->reports[i][0].identifier, rawValue(cases[i].id));
        EXPECT_TRUE(service->reports[i][0].showsCompletionBanner);
    }
}

TEST_F(AchievementFixture, DropsWhatMustNotBeReported) {
    // Sets up the first of three reasons to drop a report: already at 100 percent, a value of 0,
    // and no description on the server. Each must leave its own log line.
    store(AchievementIdentifier::heartsWin, 100);
    service->descriptions.erase(service->descriptions.begin()); // chessWinEasy unknown to the server
    auto manager = std::make_shared<AchievementManager>(std::make_shared<GameKitAchievementHandler>(service));
    host::ScopedLogCapture capture;
    manager->report(AchievementIdentifier::heartsWin, 1);
    manager->report(AchievementIdentifier::yachtWin, 0);
    manager->report(AchievementIdentifier::chessWinEasy, 1);
    loop.runUntilIdle();
    EXPECT_TRUE(service->reports.empty());
    EXPECT_TRUE(capture.contains("achivement heartsWin is already completed to ignore report"));
    EXPECT_TRUE(capture.contains("not possible to give negative point value in achivement: yachtWin"));
    EXPECT_TRUE(capture.contains("no achivement available"));
    EXPECT_FALSE(achievementIdentifier("chessWinEasy10"));
    EXPECT_EQ(achievementIdentifier("startGame.quindleFTUX"), AchievementIdentifier::finishAnyGame);
}

TEST_F(AchievementFixture, ReportsRunOneAfterAnotherEachSeeingTheLast) {
    // A report now takes a second of loop time, which would make an overlap visible: after 0.5
    // seconds the first is still under way and the second must not have loaded anything yet.
    service->reportDelay = 1;
    auto manager = std::make_shared<AchievementManager>(std::make_shared<GameKitAchievementHandler>(service));
    manager->report(AchievementIdentifier::chessWinEasy10, 1);
    manager->report(AchievementIdentifier::chessWinEasy10, 1);
    loop.advance(0.5);
    EXPECT_EQ(service->achievementLoads, 1);
    loop.advance(1);
    EXPECT_EQ(service->achievementLoads, 2);
    loop.advance(1);
    ASSERT_EQ(service->reports.size(), 2u);
    // 10 percent from the first report plus 10 from the second. Had both loaded the achievements
    // at the start, the second would have sent 10 again.
    EXPECT_NEAR(reported(1), 20, 1e-9);

    manager->report(AchievementIdentifier::chessWinEasy10, 1);
    // The manager goes away before the loop has run the third report, and the report goes with it.
    manager.reset();
    loop.advance(5);
    EXPECT_EQ(service->reports.size(), 2u);
}

TEST_F(AchievementFixture, ReportsWhileSignedOutAreSentAtTheNextSignIn) {
    service->signOut();
    auto defaults = std::make_shared<host::KeyValueStore>(folder.path / "defaults.json");
    auto backlog = AchievementReportBacklog::create(service, defaults);
    auto manager =
        std::make_shared<AchievementManager>(std::make_shared<GameKitAchievementHandler>(service, backlog));
    manager->report(AchievementIdentifier::checkers100Captures, 5);
    manager->report(AchievementIdentifier::checkers100Captures, 3);
    loop.runUntilIdle();
    EXPECT_TRUE(service->reports.empty());
    EXPECT_EQ(backlog->pending().size(), 2u);
    manager.reset();
    service->signIn();
    loop.runUntilIdle();
    ASSERT_EQ(service->reports.size(), 2u);
    // 5 units and then 3 at one percent each: the second report builds on the first, 5 + 3 = 8,
    // and does not send 3.
    EXPECT_NEAR(reported(1), 8, 1e-9);
    EXPECT_TRUE(backlog->pending().empty());
}

struct LeaderboardFixture : AchievementFixture {
    LeaderboardFixture() {
        service->leaderboards.push_back({"dailyGame1", host::LeaderboardType::recurring,
                                         DailyLeaderboardHelpers::dayStart(20234),
                                         DailyLeaderboardHelpers::dayStart(20235)});
        NetworkVersion::setApplicationShortVersion("2.3.4");
    }
    ~LeaderboardFixture() override { NetworkVersion::setApplicationShortVersion(std::nullopt); }
    void submit(LeaderboardLedger<analyticstest::DailyGame>& ledger, std::int64_t score) {
        // The coroutine reaches ledger and score through references, so it has to finish inside
        // loop.run, before this function returns.
        loop.run([&]() -> host::Task<void> { co_await ledger.submitScore(score); });
    }
};

TEST_F(LeaderboardFixture, SubmitsOnlyForTheCurrentOccurrenceWithTheVersionContext) {
    using Ledger = LeaderboardLedger<analyticstest::DailyGame>;
    auto submitter = LeaderboardSubmitter<analyticstest::DailyGame>::gameCenter(service);
    // No day means no leaderboard, so nothing is sent. The fixture's board is in its occurrence
    // for day 20234, so of the two scores that follow just today's 7 arrives, while yesterday's is
    // logged.
    Ledger none(analyticstest::DailyConfiguration{}, submitter);
    submit(none, 5);
    Ledger today(analyticstest::DailyConfiguration{20234, "g"}, submitter);
    submit(today, 7);
    host::ScopedLogCapture capture;
    Ledger yesterday(analyticstest::DailyConfiguration{20233, "g"}, submitter);
    submit(yesterday, 9);
    EXPECT_TRUE(capture.contains("dailyGame1"));
    ASSERT_EQ(service->submissions.size(), 1u);
    EXPECT_EQ(service->submissions[0].score, 7);
    // Version 2.3.4 packs major, minor and patch from the lowest byte upwards: 2 + 768 + 262144 =
    // 262914.
    EXPECT_EQ(service->submissions[0].context, 2u | (3u << 8) | (4u << 16));

    // Unmasked: a major version above 255 reaches into the minor's byte.
    EXPECT_EQ(leaderboardSubmissionContext("300.1.2"), 300u | (1u << 8) | (2u << 16));
    // 256 in the minor reaches the patch's byte: the result, 65537, is the same as for 1.0.1.
    EXPECT_EQ(leaderboardSubmissionContext("1.256.0"), 1u | (256u << 8));
    EXPECT_FALSE(leaderboardSubmissionContext("2.3"));
    EXPECT_FALSE(leaderboardSubmissionContext("2.3.4-beta"));

    auto restricted = service->localPlayer();
    restricted.isMultiplayerGamingRestricted = true;
    service->setLocalPlayer(restricted);
    submit(today, 8);
    EXPECT_EQ(service->submissions.size(), 1u);
}

TEST_F(LeaderboardFixture, FetchesEntriesSortedWithTheLocalPlayerAdded) {
    // A reference into the service's own data: the changes made further down are seen by the later
    // fetches.
    auto& loaded = service->entries["dailyGame1"];
    const std::int64_t scores[] = {10, 30, 30, 20};
    for (int i = 0; i < 4; ++i) {
        loaded.entries.push_back(
            {{"p" + std::to_string(i), "P" + std::to_string(i)}, scores[i], i + 1, "x", 0});
    }
    // Scores sort downwards and equal ones keep their loaded order: P1 and P2 with 30, the local
    // player with 25, then 20 and 10. The local entry comes on top of the 4 requested, which makes
    // 5.
    loaded.localPlayerEntry = host::LeaderboardScore{service->localPlayer().player, 25, 9, "25", 0};
    auto entries = loop.run([&]() -> host::Task<std::optional<std::vector<LeaderboardEntry>>> {
        co_return co_await fetchLeaderboardEntries(service, 4, "dailyGame1", LeaderboardPlayerScope::global,
                                                   LeaderboardTimeScope::today, true);
    });
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 5u);
    EXPECT_EQ((*entries)[0].name, "P1");
    EXPECT_EQ((*entries)[1].name, "P2");
    EXPECT_TRUE((*entries)[2].isLocal);
    EXPECT_EQ((*entries)[4].score, 10);
    EXPECT_EQ(service->lastTimeScope, host::LeaderboardTimeScopeKind::today);

    // With no formatted score the local entry does not count as a best. The fallback is 10, the
    // score of the first loaded entry, and not the highest one in the list.
    loaded.localPlayerEntry->formattedScore = "";
    const auto best = loop.run([&]() -> host::Task<LeaderboardBestScore> {
        co_return co_await fetchLeaderboardBestScore(service, "dailyGame1");
    });
    EXPECT_EQ(best, LeaderboardBestScore{LeaderboardBestScore::globalBest{10}});

    loaded.entries.clear();
    auto empty = loop.run([&]() -> host::Task<std::optional<std::vector<LeaderboardEntry>>> {
        co_return co_await fetchLeaderboardEntries(service, 3, "dailyGame1", LeaderboardPlayerScope::global,
                                                   LeaderboardTimeScope::today, false);
    });
    EXPECT_FALSE(empty);
}

// A fetch made while signed out waits for the sign-in itself, not for a clock: it goes on within
// the sign-in's turn of the loop, however long it waited; a cancelled wait ends at once.
TEST_F(LeaderboardFixture, AFetchWaitsForTheSignInAndGoesOnTheMomentItComes) {
    service->entries["dailyGame1"].entries.push_back({{"p0", "P0"}, 12, 1, "12", 0});
    service->signOut();
    const auto fetch = [this] {
        return host::spawn([this]() -> host::Task<std::optional<std::vector<LeaderboardEntry>>> {
            co_return co_await fetchLeaderboardEntries(
                service, 3, "dailyGame1", LeaderboardPlayerScope::global, LeaderboardTimeScope::today, false);
        });
    };
    auto waiting = fetch();
    loop.runUntilIdle();
    loop.advance(30);
    EXPECT_FALSE(waiting.isFinished());
    service->signIn();
    loop.runUntilIdle();
    ASSERT_TRUE(waiting.isFinished());
    ASSERT_TRUE(waiting.get());
    EXPECT_EQ(waiting.get()->size(), 1u);

    service->signOut();
    auto cancelled = fetch();
    loop.runUntilIdle();
    EXPECT_FALSE(cancelled.isFinished());
    // Cancelled while still signed out: the wait ends without a sign-in.
    cancelled.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(cancelled.isFinished());
}

} // namespace
