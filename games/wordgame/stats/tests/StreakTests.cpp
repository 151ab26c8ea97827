/*
 * Checks how streaks of played days are counted, both through a database filled with matches and
 * directly on lists of day numbers. The fixture tests open the database and set today before
 * adding matches, then read the current and the longest streak, with and without today counted.
 * The plain tests hand over the days and today themselves, so they need no database; they cover
 * the grace days and day numbers at the ends of the integer range.
 */
#include "StatisticsFixture.hpp"

using namespace wordgame;
using namespace wordgame::testing;

namespace {
using Days = std::vector<std::int64_t>;
// The oldest day the first test plays is 20280 and the last grace day is 20233, so there an
// unplayed day between two played ones breaks the run.
constexpr std::int64_t today = 20300; // outside the grace period
} // namespace

// A run that reaches today counts all its days; one that ended before today loses its last day
// (a lone day counts 1). Counting today appends today to the played days.
TEST_F(StatisticsTest, StreaksOfOneLanguageWithTodayOutsideTheGracePeriod) {
    struct Case {
        const char* name;
        Days played;
        std::int64_t current, longest, currentCountingToday, longestCountingToday;
    };
    // Days 20298 and 20299 give 0 and 1, since the run ended yesterday and loses a day; counting
    // 20300 joins it and gives 3 and 3. With no days at all, counting today makes the current
    // streak 1 but leaves the longest at 0.
    const std::vector<Case> cases{
        {"none", {}, 0, 0, 1, 0},
        {"today only", {today}, 1, 1, 1, 1},
        {"yesterday and today", {today - 1, today}, 2, 2, 2, 2},
        {"the day before yesterday and yesterday", {today - 2, today - 1}, 0, 1, 3, 3},
        {"three consecutive days ending a week ago", {today - 9, today - 8, today - 7}, 0, 2, 1, 2},
        {"one day a week ago", {today - 7}, 0, 1, 1, 1},
        {"only a day after today", {today + 1}, 0, 0, 1, 1},
        {"repeats and any order", {today, today - 1, today, today - 1}, 2, 2, 2, 2},
        {"two runs, the older longer",
         {today - 20, today - 19, today - 18, today - 17, today - 1, today},
         2,
         3,
         2,
         3},
    };
    open();
    setToday(today);
    for (const Case& c : cases) {
        // Days must not carry over between cases: today left from the third would make the
        // fourth's current streak 3 instead of 0.
        reset();
        // The set stores each day once and in order; the raw list, repeats included, goes to the
        // two compute functions below.
        for (std::int64_t day : std::set<std::int64_t>(c.played.begin(), c.played.end()))
            addMatch(day, Language::german, 1, {});
        EXPECT_EQ(WordGameDatabaseStatistics::currentStreak(database, Language::german), c.current) << c.name;
        EXPECT_EQ(WordGameDatabaseStatistics::longestStreak(database, Language::german), c.longest) << c.name;
        EXPECT_EQ(WordGameDatabaseStatistics::currentStreakCountingToday(database, Language::german),
                  c.currentCountingToday)
            << c.name;
        EXPECT_EQ(WordGameDatabaseStatistics::longestStreakCountingToday(database, Language::german),
                  c.longestCountingToday)
            << c.name;
        EXPECT_EQ(WordGameDatabaseStatistics::computeCurrentStreak(c.played, today), c.current) << c.name;
        EXPECT_EQ(WordGameDatabaseStatistics::computeLongestStreak(c.played, today), c.longest) << c.name;
    }
}

TEST(Streaks, UnplayedGraceDaysNeitherAddNorBreak) {
    EXPECT_TRUE(WordGameDatabaseStatistics::isGraceDay(20201));
    EXPECT_TRUE(WordGameDatabaseStatistics::isGraceDay(20233));
    EXPECT_FALSE(WordGameDatabaseStatistics::isGraceDay(20200));
    EXPECT_FALSE(WordGameDatabaseStatistics::isGraceDay(20234));
    struct Case {
        Days played;
        std::int64_t today, current, longest;
    };
    // Bridging: 20200 and 20234 are neighbours once the unplayed days 20201 to 20233 are skipped,
    // so the first case counts 4. A run followed by unplayed grace days keeps its last day (20198
    // to 20200 gives 3), while 20232 to 20234, followed by the ordinary unplayed day 20235, gives
    // 2.
    const std::vector<Case> cases{
        {{20199, 20200, 20234, 20235}, 20235, 4, 4},
        {{20198, 20199, 20200}, 20240, 0, 3},
        {{20200, 20210}, 20240, 0, 2},
        {{20232, 20233, 20234}, 20240, 0, 2},
        {{20200}, 20220, 1, 1}, // today inside the grace period, unplayed
        {{20234, 20235}, 20240, 0, 1},
        {{20230, 20240}, 20240, 1, 1},
    };
    for (const Case& c : cases) {
        // The first played day labels a failure, so a case here needs at least one day.
        EXPECT_EQ(WordGameDatabaseStatistics::computeCurrentStreak(c.played, c.today), c.current)
            << c.played[0];
        EXPECT_EQ(WordGameDatabaseStatistics::computeLongestStreak(c.played, c.today), c.longest)
            << c.played[0];
    }
}

TEST(Streaks, OutlandishStoredDaysDoNotHang) {
    // The two lowest days form an ended run worth 1, and today alone is worth 1. Visiting each day
    // between them would take over 9 * 10^18 steps.
    EXPECT_EQ(WordGameDatabaseStatistics::computeLongestStreak({INT64_MIN, INT64_MIN + 1, today}, today), 1);
    EXPECT_EQ(WordGameDatabaseStatistics::computeCurrentStreak({INT64_MAX}, today), 0);
}

TEST_F(StatisticsTest, StreakOperationsReadThePlayedDaysOfTheLanguage) {
    open();
    setToday(20300);
    addMatch(20298, Language::german, 1, {});
    addMatch(20299, Language::german, 1, {});
    // If languages were mixed, this French match would complete the German run and make its
    // current streak 3.
    addMatch(20300, Language::french, 1, {});
    EXPECT_EQ(WordGameDatabaseStatistics::currentStreak(database, Language::german), 0);
    EXPECT_EQ(WordGameDatabaseStatistics::longestStreak(database, Language::german), 1);
    EXPECT_EQ(WordGameDatabaseStatistics::currentStreakCountingToday(database, Language::german), 3);
    EXPECT_EQ(WordGameDatabaseStatistics::longestStreakCountingToday(database, Language::german), 3);
    EXPECT_EQ(WordGameDatabaseStatistics::currentStreak(database, Language::italian), 0);
    EXPECT_EQ(WordGameDatabaseStatistics::currentStreakCountingToday(database, Language::italian), 1);
    EXPECT_EQ(WordGameDatabaseStatistics::longestStreakCountingToday(database, Language::italian), 0);
    // A default-constructed database gives no value, which keeps a failed read apart from a streak
    // of 0.
    EXPECT_EQ(WordGameDatabaseStatistics::currentStreak(platform::AppDatabase{}, Language::german),
              std::nullopt);
}
