/*
 * Checks the queries that read the statistics back: counts, the longest found word, the result of
 * a match and the week table, as well as the text shown for a day. The tests put rows in with
 * `addMatch`, so levels and found flags can be chosen freely without playing a game. Those about
 * weeks also set the clock, since today decides whether a day without a match is not played or
 * upcoming.
 */
#include "StatisticsFixture.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

using namespace wordgame;
using namespace wordgame::testing;
using wordgamecore::LevelType;

namespace {

// Resolves keys to fixed texts so that the week table's texts can be read.
struct TableLocalizer : platform::QFStringLocalizer {
    // Two keys have a text and the rest give none, which is why the check of an upcoming day looks
    // at the key and not at the description.
    std::optional<std::string> localizedText(std::string_view key) const override {
        if (key == "WordGame.WordsFound")
            return std::string("%@/%@ words");
        if (key == "WordGame.Level.Legend")
            return std::string("Legend");
        return std::nullopt;
    }
};

using Day = WordGameWeeklyStatistics::DayStatistics;

} // namespace

TEST_F(StatisticsTest, CountsSelectByLanguageDayAndLevel) {
    open();
    // German gets two matches but only one at level 8, genius. The French match has the same day
    // and level, so a query that forgot the language would count one too many.
    addMatch(20250, Language::german, 8, {{"abend", true}, {"bande", false}});
    addMatch(20251, Language::german, 7, {});
    addMatch(20250, Language::french, 8, {{"pâte", true}});
    EXPECT_EQ(WordGameDatabaseStatistics::hasPlayedDay(database, Language::german, 20250), true);
    EXPECT_EQ(WordGameDatabaseStatistics::hasPlayedDay(database, Language::italian, 20250), false);
    EXPECT_EQ(WordGameDatabaseStatistics::matchesPlayed(database, Language::german), 2);
    EXPECT_EQ(WordGameDatabaseStatistics::matchesPlayed(database, Language::swedish), 0);
    EXPECT_EQ(read<std::int64_t>([](host::Database& db) {
                  return WordGameDatabaseStatistics::levelMatchCount(db, LevelType::genius, Language::german);
              }),
              1);
    // This count has no language: "abend" and "pâte" make 2, and "bande" was not found.
    EXPECT_EQ(
        read<std::int64_t>([](host::Database& db) { return WordGameDatabaseStatistics::foundWordCount(db); }),
        2);
    // Without a connection the answer is empty and not 0, so it can be told apart from a language
    // without matches.
    EXPECT_EQ(WordGameDatabaseStatistics::matchesPlayed(platform::AppDatabase{}, Language::german),
              std::nullopt);
}

TEST_F(StatisticsTest, LongestFoundWordStaysWithinTheLanguage) {
    open();
    // Both longer words must lose: "langeswort" was not found, and "extraordinaire" belongs to
    // French.
    addMatch(20250, Language::german, 1, {{"abend", true}, {"langeswort", false}});
    addMatch(20250, Language::french, 1, {{"extraordinaire", true}});
    EXPECT_EQ(WordGameDatabaseStatistics::longestFoundWord(database, Language::german), "abend");
    // A match exists here, but none of its words was found, and that gives no word at all.
    addMatch(20251, Language::swedish, 1, {{"ord", false}});
    EXPECT_EQ(WordGameDatabaseStatistics::longestFoundWord(database, Language::swedish), std::nullopt);
}

TEST_F(StatisticsTest, MatchWonStatisticsAndTheWeekTable) {
    open();
    setToday(20203); // Friday 2025-04-25
    addMatch(20201, Language::americanEnglish, 8, {{"plane", true}, {"plant", false}});
    addMatch(20200, Language::americanEnglish, 2, {});
    // Any day of the week selects the whole week: 20201 is the Wednesday, so the days run from
    // Monday 20199 to Sunday 20205.
    const auto week =
        WordGameDatabaseStatistics::weeklyStatistics(database, 20201, Language::americanEnglish);
    ASSERT_EQ(week.days.size(), 7u);
    EXPECT_EQ(week.days[0].dayNumber, 20199);
    EXPECT_EQ(week.days[6].dayNumber, 20205);
    EXPECT_EQ(week.days[2].weekdayNumber, 3);
    const auto& played = std::get<Day::played>(week.days[2].value);
    EXPECT_EQ(played.highestLevel, LevelType::genius);
    EXPECT_EQ(played.foundWords, 1);
    EXPECT_EQ(played.totalWords, 2);
    // The match row alone makes the day a played one, even with no words stored for it.
    const auto& empty = std::get<Day::played>(week.days[1].value);
    EXPECT_EQ(empty.totalWords, 0);
    // Today has no match, so there are no rows to count; the total has to agree with the day's
    // puzzle.
    const auto& today = std::get<Day::notPlayed>(week.days[4].value);
    EXPECT_EQ(today.totalWords,
              WordGameDailyPuzzles::startState(Language::americanEnglish, 20203).totalWordCount());
    EXPECT_TRUE(std::holds_alternative<Day::upcoming>(week.days[5].value));
    EXPECT_TRUE(std::holds_alternative<Day::upcoming>(week.days[6].value));

    // The clock still stands at 20203, so the whole week around 20300 lies ahead.
    const auto later =
        WordGameDatabaseStatistics::weeklyStatistics(database, 20300, Language::americanEnglish);
    for (const auto& day : later.days)
        EXPECT_TRUE(std::holds_alternative<Day::upcoming>(day.value));
    const auto offline = WordGameDatabaseStatistics::weeklyStatistics(platform::AppDatabase{}, 20201,
                                                                      Language::americanEnglish);
    // Day 20201 has a match in the database, but without a connection it reads as not played
    // instead of failing.
    EXPECT_TRUE(std::holds_alternative<Day::notPlayed>(offline.days[2].value));
}

TEST_F(StatisticsTest, ACorruptLevelIsABadRowNotACrash) {
    open();
    setToday(20203);
    // Levels run from 0 to 8, so 42 stands for none of them.
    addMatch(20201, Language::americanEnglish, 42, {});
    // The query on a single match passes the bad level on as an error, while `dayStatistics` below
    // absorbs it, so one bad row does not cost the player the whole table.
    EXPECT_THROW(read<std::optional<MatchWonStatistics>>([](host::Database& db) {
                     return WordGameDatabaseStatistics::matchWonStatistics(db, 20201,
                                                                           Language::americanEnglish);
                 }),
                 host::DatabaseError);
    const auto day =
        WordGameDatabaseStatistics::dayStatistics(20203, Language::americanEnglish, database, 20201);
    EXPECT_TRUE(std::holds_alternative<Day::notPlayed>(day.value));
}

TEST(WeekTableText, ShowsLevelEmojiAndCounts) {
    // Puts the fixed texts in place for this scope, so the result does not depend on the real
    // translations.
    platform::ScopedQFStringLocalizer localizer(std::make_shared<TableLocalizer>());
    Day notPlayed;
    notPlayed.value = Day::notPlayed{35};
    EXPECT_EQ(Day::valueText(notPlayed).description(), "-- 0/35 words");
    Day genius;
    genius.value = Day::played{LevelType::genius, 3, 35};
    EXPECT_EQ(Day::valueText(genius).description(), "Legend \U0001F984 3/35 words");
    Day upcoming;
    // `value` is left at its default, which is `upcoming`; only the day number is needed.
    upcoming.dayNumber = 20300;
    EXPECT_EQ(Day::valueText(upcoming).key, "Menu.StartsDateAtTime");
    // This emoji is two code points, a symbol and a variation selector, and both must come
    // through.
    EXPECT_EQ(levelEmoji(LevelType::solid), "\U0001F6E0\uFE0F");
}
