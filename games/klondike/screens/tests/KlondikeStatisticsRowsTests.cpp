#include "games/klondike/screens/KlondikeStatisticsRows.hpp"
#include "games/klondike/stats/tests/KlondikeStatisticsFixture.hpp"

#include "localizations/Localizations.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"

#include <utility>

namespace klondike::testing {
namespace {

using Rows = KlondikeStatisticsRows;
using Shown = std::vector<std::pair<std::string, std::string>>;
constexpr auto one = KlondikeGameMode::oneCardDraw;
constexpr auto three = KlondikeGameMode::threeCardDraw;

using ui::testing::shownRows;

struct KlondikeStatisticsRowsTest : StatisticsFixture {
    void SetUp() override {
        StatisticsFixture::SetUp();
        loc::installLocalizations();
    }
    void TearDown() override { platform::installQFStringLocalizer(nullptr); }

    void customMatch(bool won, std::int64_t moves, double seconds, KlondikeGameMode mode = one) {
        const auto id = host::UUID::random();
        KlondikeDatabaseStatistics::updateCustom(running(id, state(won, moves, 1, seconds)), custom(mode),
                                                 database, noonOf(20000));
    }
};

// Four of six one-card games won, moves 80, 87, 91, 91: the header writes the percentage and
// the average as whole numbers (67 without a sign, 87), the body with their fractions (66.67%,
// 87.25); the three-card figures know nothing of them.
TEST_F(KlondikeStatisticsRowsTest, CustomRowsWriteTheirFiguresInTheirOwnFormats) {
    for (const std::int64_t moves : {80, 87, 91, 91}) {
        customMatch(true, moves, 125);
    }
    customMatch(false, 3, 10);
    customMatch(false, 4, 10);

    EXPECT_EQ(shownRows(Rows::customHeader(one, database)), (Shown{{"Menu.Stats.GamesWon", "4"},
                                                                   {"Menu.Stats.WinPercentage", "67"},
                                                                   {"Menu.Stats.Moves.Avg", "87"}}));
    const Shown body = shownRows(Rows::customBody(one, database));
    auto value = [&body](const std::string& key) {
        for (const auto& [k, v] : body) {
            if (k == key) {
                return v;
            }
        }
        return std::string("(absent)");
    };
    EXPECT_EQ(body.size(), 17u);
    EXPECT_EQ(body.front().first, "Menu.Streak.CurrentStreak");
    EXPECT_EQ(value("Menu.Stats.GamesPlayed"), "6");
    EXPECT_EQ(value("Menu.Stats.WinPercentage"), "66.67%") << "the locale's percent, two fraction digits";
    EXPECT_EQ(value("Menu.Stats.Moves.Avg"), "87.25");
    EXPECT_EQ(value("Menu.Stats.Moves.Agg"), "349");
    EXPECT_EQ(value("Menu.Stats.Time.Low"), "2m 5s");

    // Nothing played in three-card draw: the counts and streaks at 0, every figure absent.
    EXPECT_EQ(shownRows(Rows::customHeader(three, database)), (Shown{{"Menu.Stats.GamesWon", "0"}}));
    EXPECT_EQ(shownRows(Rows::customBody(three, database)), (Shown{{"Menu.Streak.CurrentStreak", "0"},
                                                                   {"Menu.Streak.BestStreak", "0"},
                                                                   {"Menu.Stats.GamesPlayed", "0"},
                                                                   {"Menu.Stats.GamesWon", "0"}}));
}

// Twenty moves into today's deal, nothing won yet: the daily page counts the game played; its
// moves figures are those of won matches, so the total reads 0 and there is no fewest, average
// or most.
TEST_F(KlondikeStatisticsRowsTest, DailyRowsCountARunningMatchAsPlayedButNotItsMoves) {
    KlondikeDatabaseStatistics::updateDailyMatch(running(host::UUID::random(), state(false, 20)),
                                                 daily(20000), database);
    EXPECT_EQ(shownRows(Rows::dailyBody(database)), (Shown{{"Menu.Stats.GamesPlayed", "1"},
                                                           {"Menu.Stats.GamesWon", "0"},
                                                           {"Menu.Stats.WinPercentage", "0%"},
                                                           {"Menu.Stats.Moves.Agg", "0"}}));
}

// Without a database the custom page has no row at all; the daily page still counts from zero
// and leaves every figure out.
TEST_F(KlondikeStatisticsRowsTest, WithoutADatabaseOnlyTheDailyCountsShow) {
    const platform::AppDatabase none;
    EXPECT_TRUE(Rows::customHeader(one, none).empty());
    EXPECT_TRUE(Rows::customBody(one, none).empty());
    EXPECT_EQ(shownRows(Rows::dailyHeader(none)), (Shown{{"Menu.Stats.GamesWon", "0"},
                                                         {"Menu.Streak.CurrentStreak", "0"},
                                                         {"Menu.Streak.MaxStreak", "0"}}));
    EXPECT_EQ(shownRows(Rows::dailyBody(none)),
              (Shown{{"Menu.Stats.GamesPlayed", "0"}, {"Menu.Stats.GamesWon", "0"}}));
}

} // namespace
} // namespace klondike::testing
