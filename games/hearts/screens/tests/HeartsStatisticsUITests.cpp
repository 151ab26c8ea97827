/*
 * Checks the two lists of statistics rows, the short header and the full list, against databases
 * in three states: fresh, filled with finished matches, and absent. Matches are written through
 * the same statistics type the game binds, then read back as rows and compared by key and by
 * displayed text. The fixture installs the localizations before each test, and each test makes its
 * own database, so no figures carry over.
 */
#include "games/hearts/screens/HeartsStatisticsUI.hpp"

#include "games/hearts/stats/tests/HeartsStatsFixture.hpp"

#include "localizations/Localizations.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

// Returns the first row whose name has this key; a row left out gives "(none)", so a missing
// figure fails the comparison with readable text.
std::string valueOf(const std::vector<ui::LabelDataInstance>& rows, const std::string& key) {
    for (const auto& row : rows)
        if (row.name.front().key == key)
            return row.value.description();
    return "(none)";
}

// Stores one finished match of a single round, so a seat's points are also its total. `points`
// needs four entries and `local` must be a seat from 0 to 3, as both are indexed unchecked.
void writeCompletedMatch(const platform::AppDatabase& database, std::vector<std::int64_t> points,
                         std::int64_t local) {
    std::vector<std::string> types{"ai_easy", "ai_easy", "ai_easy", "ai_easy"};
    types[static_cast<std::size_t>(local)] = "local";
    std::vector<HeartsRoundStatistics> stats;
    for (std::int64_t seat = 0; seat < 4; ++seat)
        stats.push_back({seat, 0, points[static_cast<std::size_t>(seat)], 3, false, true});
    // A random id for each call keeps the matches apart: three calls count as three games played.
    HeartsDatabaseStatistics::updateDatabase(database, stats, testing::occupants(types), host::UUID::random(),
                                             true, std::chrono::system_clock::now());
}

struct HeartsStatisticsUITest : ::testing::Test {
    HeartsStatisticsUITest() { loc::installLocalizations(); }
    // The localizer is installed globally, so it is taken out again for the tests that follow.
    ~HeartsStatisticsUITest() override { platform::installQFStringLocalizer(nullptr); }
};

// A fresh installation: the counts are shown as 0; the rate, the average and the extremes have
// no value and leave their rows out, the other rows keep their order.
TEST_F(HeartsStatisticsUITest, AFreshDatabaseShowsTheCountsOnly) {
    const auto database = testing::heartsDatabase();
    EXPECT_EQ(ui::testing::rowKeys(heartsHeaderStats(database)),
              std::vector<std::string>{"Menu.Stats.GamesWon"});
    const auto all = heartsAllStats(database);
    EXPECT_EQ(ui::testing::rowKeys(all),
              (std::vector<std::string>{"Menu.Stats.GamesPlayed", "Menu.Stats.GamesWon",
                                        "Menu.Stats.Placement.First", "Menu.Stats.Placement.Second",
                                        "Menu.Stats.Placement.Thrid", "Menu.Stats.Placement.Forth",
                                        "Hearts.Stats.ShootTheMoon", "Hearts.Stats.Rounds.Played",
                                        "Hearts.Stats.Rounds.Won", "Hearts.Stats.HandsTaken"}));
    for (const auto& row : all)
        EXPECT_EQ(row.value.description(), "0") << row.name.front().key;
}

// One win in three matches shows as 33% (whole percent with its sign, as on every page); the
// average keeps two fraction digits.
TEST_F(HeartsStatisticsUITest, FiguresAreFormattedWithTwoFractionDigits) {
    const auto database = testing::heartsDatabase();
    // Only here does seat 0 have the lowest total, so it wins 1 of 3. Its average is (0 + 10 + 11)
    // / 3 = 7, shown without trailing zeros.
    writeCompletedMatch(database, {0, 26, 26, 26}, 0);
    writeCompletedMatch(database, {10, 5, 5, 6}, 0);
    writeCompletedMatch(database, {11, 5, 5, 5}, 0);
    const auto header = heartsHeaderStats(database);
    EXPECT_EQ(ui::testing::rowKeys(header),
              (std::vector<std::string>{"Menu.Stats.GamesWon", "Menu.Stats.WinPercentage",
                                        "Menu.Stats.Score.Avg"}));
    EXPECT_EQ(valueOf(header, "Menu.Stats.WinPercentage"), "33%");
    EXPECT_EQ(valueOf(header, "Menu.Stats.Score.Avg"), "7");
    const auto all = heartsAllStats(database);
    // The ten rows of a fresh database plus the rate, the average, the lowest and the highest
    // score.
    EXPECT_EQ(all.size(), 14u);
    EXPECT_EQ(valueOf(all, "Menu.Stats.GamesPlayed"), "3");
    EXPECT_EQ(valueOf(all, "Menu.Stats.Score.Low"), "0");
    EXPECT_EQ(valueOf(all, "Menu.Stats.Score.High"), "11");
}

// A default-constructed database stands for having none: the lists are empty, unlike the zero
// counts of a fresh one.
TEST_F(HeartsStatisticsUITest, WithoutADatabaseBothListsAreEmpty) {
    const platform::AppDatabase none;
    EXPECT_TRUE(heartsHeaderStats(none).empty());
    EXPECT_TRUE(heartsAllStats(none).empty());
}

} // namespace
} // namespace hearts
