/*
 * Pins the seed tables and the paths that lead from a configuration to a seed, a new session and a
 * save slot. Difficulty and draw mode select a table or a join of tables, while a daily difficulty
 * picks one fixed entry by its day number. Creation data then wraps a seed from that selection
 * with a new match identifier. Because a daily seed depends on table sizes and order, changing
 * either would give existing days different games, which is why sizes and leading entries are
 * spelled out.
 */
#include "games/klondike/rules/KlondikeSeeds.hpp"

#include "platform/foundation/DailyPeriods.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace klondike {
namespace {

using Level = KlondikeSeedTables::Level;

std::vector<std::int64_t> seeds(KlondikeDifficulty difficulty, KlondikeGameMode mode) {
    return seedsFor(difficulty, mode);
}
const KlondikeDifficulty easy{KlondikeDifficulty::easy{}};
const KlondikeDifficulty medium{KlondikeDifficulty::medium{}};
const KlondikeDifficulty hard{KlondikeDifficulty::hard{}};

TEST(KlondikeSeedTables, SizesFirstEntriesRangesAndDisjointness) {
    struct Expect {
        Level level;
        KlondikeGameMode mode;
        std::size_t size;
        std::vector<std::int64_t> first;
    };
    const std::vector<Expect> expectations = {
        {Level::easy, KlondikeGameMode::oneCardDraw, 1606, {6466, 4288, 3058, 400, 6827}},
        {Level::medium, KlondikeGameMode::oneCardDraw, 15286, {3721, 6489, 2999, 2130, 7332}},
        {Level::hard, KlondikeGameMode::oneCardDraw, 531, {2833, 683, 9793, 9455, 9005}},
        {Level::easy, KlondikeGameMode::threeCardDraw, 957, {8478, 396, 3408, 3799, 2472}},
        {Level::medium, KlondikeGameMode::threeCardDraw, 3688, {729, 6523, 7298, 6870, 2075}},
        {Level::hard, KlondikeGameMode::threeCardDraw, 905, {3721, 6489, 3371, 1659, 9843}},
    };
    for (KlondikeGameMode mode : allGameModes) {
        // Starts afresh for each draw mode, as the tables need to be disjoint only within one.
        // Seed 3721, for instance, is medium in one-card draw and hard in three-card draw.
        std::set<std::int64_t> all;
        std::size_t total = 0;
        for (const Expect& e : expectations) {
            if (e.mode != mode) {
                continue;
            }
            const auto table = KlondikeSeedTables::table(e.level, e.mode);
            // Stops the test on a wrong size, so the comparison of the first five entries can't
            // run past the end of a short table.
            ASSERT_EQ(table.size(), e.size);
            EXPECT_TRUE(std::equal(e.first.begin(), e.first.end(), table.begin()));
            const std::int64_t upper = mode == KlondikeGameMode::oneCardDraw ? 50000 : 9999;
            EXPECT_TRUE(std::all_of(table.begin(), table.end(),
                                    [&](std::int64_t s) { return s >= 1 && s <= upper; }));
            all.insert(table.begin(), table.end());
            total += table.size();
        }
        // The set drops duplicates while the total counts them, so equality means no seed repeats
        // inside a table or across the three levels. For one-card draw both are 1606 + 15286 + 531
        // = 17423.
        EXPECT_EQ(all.size(), total) << "a seed appears twice within one draw mode";
    }
}

TEST(KlondikeSeeds, DifficultiesSelectTablesAndAnyJoinsThem) {
    EXPECT_EQ(seeds(easy, KlondikeGameMode::oneCardDraw).size(), 1606u);
    EXPECT_EQ(seeds(hard, KlondikeGameMode::threeCardDraw).front(), 3721);
    const auto any = seeds(KlondikeDifficulty{KlondikeDifficulty::any{}}, KlondikeGameMode::threeCardDraw);
    ASSERT_EQ(any.size(), 5550u);
    EXPECT_EQ(any[0], 8478);
    // The joined list runs easy, medium, hard. With 957 easy and 3688 medium seeds, medium begins
    // at 957 and hard at 4645, and the length is 957 + 3688 + 905 = 5550.
    EXPECT_EQ(any[957], 729);
    EXPECT_EQ(any[957 + 3688], 3721);
    EXPECT_EQ(seeds(KlondikeDifficulty{KlondikeDifficulty::any{}}, KlondikeGameMode::oneCardDraw).size(),
              17423u);
    // Random yields a single seed and draws a new one on every call, so asking twice doesn't give
    // the same game.
    const auto random1 =
        seeds(KlondikeDifficulty{KlondikeDifficulty::random{}}, KlondikeGameMode::oneCardDraw);
    const auto random2 =
        seeds(KlondikeDifficulty{KlondikeDifficulty::random{}}, KlondikeGameMode::oneCardDraw);
    ASSERT_EQ(random1.size(), 1u);
    EXPECT_NE(random1, random2);
}

TEST(KlondikeSeeds, TheDailySeedComesFromTheWeekdaysOneCardTable) {
    const auto table = [](Level level) {
        return KlondikeSeedTables::table(level, KlondikeGameMode::oneCardDraw);
    };
    // The index is the day number modulo the size of that weekday's table: 20800 % 531 = 91 for a
    // Sunday, 20801 % 1606 = 1529 for a Monday. Negative days wrap to the end instead of going
    // below zero, so -1 gives 1605 and -4, a Sunday, gives 531 - 4 = 527.
    struct DayCase {
        std::int64_t day;
        Level level;
        std::size_t index;
    };
    // 20800 is Sunday 13 December 2026, 20801 the Monday after, 20806 a Saturday, 20805 a Friday.
    for (const DayCase& c :
         {DayCase{20800, Level::hard, 91}, DayCase{20801, Level::easy, 1529},
          DayCase{20806, Level::medium, 5520}, DayCase{20805, Level::medium, 20805 % 15286},
          DayCase{0, Level::easy, 0}, DayCase{-1, Level::easy, 1605}, DayCase{-4, Level::hard, 527}}) {
        // The draw mode has no influence on a daily seed; three-card draw also gets the entry of
        // the one-card table.
        for (KlondikeGameMode mode : allGameModes) {
            const auto daily = seeds(KlondikeDifficulty::makeDaily(c.day), mode);
            ASSERT_EQ(daily.size(), 1u) << c.day;
            EXPECT_EQ(daily.front(), table(c.level)[c.index]) << c.day;
        }
    }
    // Days a week apart share a type, even at the lowest value an integer can hold. The weekday
    // arithmetic must therefore not subtract from the day or negate it before reducing it.
    EXPECT_EQ(platform::klondikeDailyTypeForDay(INT64_MIN), platform::klondikeDailyTypeForDay(INT64_MIN + 7));
    EXPECT_EQ(seeds(KlondikeDifficulty::makeDaily(INT64_MIN), KlondikeGameMode::oneCardDraw).size(), 1u);
}

TEST(KlondikeDailyDays, DaysBeginAtMidnightInGmtMinusEight) {
    // Eight hours after the Unix epoch it is midnight at GMT-8, which starts day 0. One second
    // earlier is day -1, so the division has to round down; rounding toward zero would give 0 for
    // both.
    EXPECT_EQ(platform::DailyPeriods::dayNumber(host::Date::fromUnixSeconds(8 * 3600)), 0);
    EXPECT_EQ(platform::DailyPeriods::dayNumber(host::Date::fromUnixSeconds(8 * 3600 - 1)), -1);
    EXPECT_EQ(platform::DailyPeriods::dayNumber(platform::DailyPeriods::dayStart(20800)), 20800);
}

TEST(KlondikeSeeds, CreationDataDrawsFromTheTableWithFreshIdentifiers) {
    KlondikeGameConfiguration daily;
    daily.initialDifficulty = KlondikeDifficulty::makeDaily(20801);
    const auto a = makeCreationData(daily, KlondikeCreationCase::newGame);
    const auto b = makeCreationData(daily, KlondikeCreationCase::newGame);
    // Two games of the same day share the seed but not the match identifier. `std::get` also
    // confirms the case, as it throws if the data holds another one.
    EXPECT_EQ(std::get<KlondikeCreateSessionMessageData::newGame>(a.value).seed,
              std::get<KlondikeCreateSessionMessageData::newGame>(b.value).seed);
    EXPECT_NE(a.matchID(), b.matchID());
    // Left at its defaults, which stand for easy and one-card draw, since the seeds are looked up
    // in that table.
    KlondikeGameConfiguration easyConfig;
    const auto table = KlondikeSeedTables::table(Level::easy, KlondikeGameMode::oneCardDraw);
    for (int i = 0; i < 20; ++i) {
        const auto restart = makeCreationData(easyConfig, KlondikeCreationCase::restart);
        const std::int64_t seed = std::get<KlondikeCreateSessionMessageData::restart>(restart.value).seed;
        // Only membership in the table is checked, so any of its entries may be drawn. Twenty
        // rounds make a stray seed likelier to show up.
        EXPECT_NE(std::find(table.begin(), table.end(), seed), table.end());
    }
}

TEST(KlondikeSaveSlots, OnlyTheStandardDailyUsesTheDailySlot) {
    using Theme = cards::CardAssetDatabase::Theme;
    const auto daily = KlondikeDifficulty::makeDaily(20801);
    auto config = [](Theme theme, KlondikeGameMode mode, KlondikeDifficulty d,
                     KlondikeScoringSystem scoring) {
        return KlondikeGameConfiguration(theme, mode, d, scoring, KlondikeSingleClickMode::select);
    };
    // Meets all three conditions: daily difficulty, one-card draw and standard scoring. Each of
    // the next three configurations breaks exactly one of them and falls back to the automatic
    // slot.
    EXPECT_EQ(KlondikeSaveSlots::slotForConfiguration(config(Theme::artsy, KlondikeGameMode::oneCardDraw,
                                                             daily, KlondikeScoringSystem::standard)),
              KlondikeSaveSlot::daily);
    EXPECT_EQ(KlondikeSaveSlots::slotForConfiguration(config(Theme::artsy, KlondikeGameMode::threeCardDraw,
                                                             daily, KlondikeScoringSystem::standard)),
              KlondikeSaveSlot::autoSave);
    EXPECT_EQ(KlondikeSaveSlots::slotForConfiguration(
                  config(Theme::artsy, KlondikeGameMode::oneCardDraw, daily, KlondikeScoringSystem::none)),
              KlondikeSaveSlot::autoSave);
    EXPECT_EQ(KlondikeSaveSlots::slotForConfiguration(
                  config(Theme::artsy, KlondikeGameMode::oneCardDraw, easy, KlondikeScoringSystem::standard)),
              KlondikeSaveSlot::autoSave);
    EXPECT_EQ(KlondikeSaveSlots::stateRestorationId(KlondikeSaveSlot::autoSave), "Klondike_autosave");
    EXPECT_EQ(KlondikeSaveSlots::stateRestorationId(KlondikeSaveSlot::daily), "Klondike_daily");
}

} // namespace
} // namespace klondike
