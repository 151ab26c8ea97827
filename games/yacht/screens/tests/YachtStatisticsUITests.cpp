/*
 * Checks the rows that yacht's statistics page builds from a database: which rows appear, in what
 * order and with what text. Each test makes its own database, empty or filled with SQL, passes it
 * to the header and full lists, and finds rows by their localization key. The fixture installs the
 * localizer that turns those keys into text.
 */
#include "games/yacht/screens/YachtStatisticsUI.hpp"

#include "games/yacht/stats/YachtDatabaseStatistics.hpp"

#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

struct YachtStatisticsUITest : ::testing::Test {
    YachtStatisticsUITest() { loc::installLocalizations(); }
    // The localizer outlives a single test, so it is taken out again and later tests start without
    // it.
    ~YachtStatisticsUITest() override { platform::installQFStringLocalizer(nullptr); }
};

// An empty database: games played is 0 and shown; the figures without a value are left out;
// the four category counts show 0.
TEST_F(YachtStatisticsUITest, AnEmptyDatabaseShowsCountsOnly) {
    const auto database = platform::statisticsTestDatabase<YachtDatabaseStatistics>();
    const auto header = yachtHeaderStats(database);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(header.front().name.front().key, "Menu.Stats.GamesPlayed");
    EXPECT_EQ(header.front().value.description(), "0");
    const auto all = yachtAllStats(database);
    const auto keys = ui::testing::rowKeys(all);
    for (const char* category : {"Scores.FourOfAKindText", "Scores.SmallStraightText",
                                 "Scores.BigStraightText", "Scores.YachtText"}) {
        const auto found = std::find(keys.begin(), keys.end(), category);
        // Fatal, because the iterator becomes an index into `all` on the next line. That works
        // since the keys stand in the same order as the rows, one per row.
        ASSERT_NE(found, keys.end()) << category;
        EXPECT_EQ(all[static_cast<std::size_t>(found - keys.begin())].value.description(), "0");
    }
    for (const char* absent : {"Menu.Stats.WinPercentage", "Menu.Stats.Score.High", "Menu.Stats.Score.Low",
                               "Menu.Stats.Score.Avg"})
        EXPECT_EQ(std::find(keys.begin(), keys.end(), absent), keys.end()) << absent;
    EXPECT_EQ(keys.front(), "Menu.Stats.GamesPlayed");
    EXPECT_EQ(keys.back(), "Scores.YachtText");
}

// The count is of filled boxes: a yacht crossed out with 0 is counted, an open box is not.
TEST_F(YachtStatisticsUITest, AYachtCrossedOutWithZeroIsCountedAndAnOpenBoxIsNot) {
    const auto database = platform::statisticsTestDatabase<YachtDatabaseStatistics>();
    database.dbQueue->write([](host::Database& d) {
        using Box = std::optional<std::int64_t>;
        // Three matches tell the possible rules apart: counting rows would give 3, counting scores
        // above zero would give 1, and counting filled boxes gives the expected 2.
        for (const auto& [id, yacht] :
             {std::pair{"A", Box(0)}, std::pair{"B", Box(50)}, std::pair{"C", Box()}}) {
            d.execute(
                R"(INSERT INTO "yachtMatches" VALUES (?, '2025-01-01 00:00:00.000', '2025-01-01 00:00:00.000', 1))",
                {id});
            // The total needs a number, so an open box adds 0 there; the yacht column gets the
            // optional itself, which keeps C's open box distinct from A's 0.
            d.execute(R"(INSERT INTO "yachtPlayersResult" ("matchId", "playerId", "createdAt", "updatedAt",
                "playerType", "totalScore", "yacht") VALUES (?, 0, '2025-01-01 00:00:00.000', '2025-01-01 00:00:00.000',
                'local', ?, ?))",
                      {id, yacht.value_or(0), yacht});
        }
    });
    const auto all = yachtAllStats(database);
    const auto keys = ui::testing::rowKeys(all);
    const auto found = std::find(keys.begin(), keys.end(), "Scores.YachtText");
    ASSERT_NE(found, keys.end());
    EXPECT_EQ(all[static_cast<std::size_t>(found - keys.begin())].value.description(), "2");
}

// No database differs from an empty one: the lists have no rows at all, not even a games played of
// 0.
TEST_F(YachtStatisticsUITest, WithoutADatabaseBothListsAreEmpty) {
    const platform::AppDatabase none;
    EXPECT_TRUE(yachtHeaderStats(none).empty());
    EXPECT_TRUE(yachtAllStats(none).empty());
}

} // namespace
} // namespace yacht
