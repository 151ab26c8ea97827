#include "games/yacht/screens/YachtWinScreen.hpp"

#include "localizations/Localizations.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace yacht {
namespace {

using Occupant = platform::PlayerSlotOccupant;

// A sheet whose total is `total`: all of it in "choice".
YachtScoreSheet sheetOf(std::int64_t total) {
    return {{YachtCategory::choice, total}};
}

struct YachtWinScreenTest : ::testing::Test {
    YachtWinScreenTest() { loc::installLocalizations(); }
    ~YachtWinScreenTest() override { platform::installQFStringLocalizer(nullptr); }

    static std::string message(const ui::MatchOutcome& outcome) {
        if (const auto* win = std::get_if<ui::MatchOutcome::win>(&outcome.value))
            return "win:" + win->winMsg;
        return "draw:" + std::get<ui::MatchOutcome::draw>(outcome.value).winMsg;
    }
};

// The highest total wins; a shared top total, no scores, or a winning seat nobody holds is a
// draw.
TEST_F(YachtWinScreenTest, TheHeaderNamesTheSingleHighestTotal) {
    platform::PlayerData remote;
    remote.color = platform::PlayerColor::green;
    const std::map<std::int64_t, Occupant> players{{0, Occupant::localPlayer({})},
                                                   {1, Occupant::remotePlayer(remote)},
                                                   {2, Occupant::ai(platform::AIColor::red)}};
    const std::string solo = "win:" + platform::QFString::localized("Result.WinSoloTitleText").description();
    const std::string other =
        "win:" +
        platform::QFString::localized("Result.WinOtherTitleText", {players.at(1).displayName().description()})
            .description();
    const std::string draw = "draw:" + platform::QFString::localized("Result.DrawTitleText").description();
    struct Case {
        std::map<std::int64_t, YachtScoreSheet> scores;
        std::string expected;
    };
    for (const Case& c : {Case{{{0, sheetOf(120)}, {1, sheetOf(95)}, {2, sheetOf(120)}}, draw},
                          Case{{{0, sheetOf(130)}, {2, sheetOf(110)}}, solo},
                          Case{{{0, sheetOf(90)}, {1, sheetOf(140)}}, other}, Case{{}, draw},
                          Case{{{0, sheetOf(10)}, {5, sheetOf(40)}}, draw}}) {
        EXPECT_EQ(message(yachtMatchOutcome(players, c.scores)), c.expected);
    }
    // The winning seat nobody holds is an error in the log, and the page still shows.
    host::ScopedLogCapture log;
    (void)yachtMatchOutcome(players, {{0, sheetOf(10)}, {5, sheetOf(40)}});
    const auto records = log.sink().records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const auto& record) { return record.level == host::LogLevel::error; }),
              1);
    // A draw shows yacht's own icon from its bundle.
    const auto drawn = yachtMatchOutcome(players, {});
    const auto* icon =
        std::get_if<host::ui::Image::Named>(&std::get<ui::MatchOutcome::draw>(drawn.value).drawIcon.source);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "Yacht_Yacht.bundle/Icon");
}

// Columns follow the seats of `players`: a seat without scores has an empty column and 0, a seat
// only in the scores has none; twelve rows in category order (full house above four of a kind).
TEST_F(YachtWinScreenTest, TheTableHasAColumnPerSeatAndARowPerCategory) {
    const std::map<std::int64_t, Occupant> players{{1, Occupant::ai(platform::AIColor::red)},
                                                   {0, Occupant::localPlayer({})}};
    const std::map<std::int64_t, YachtScoreSheet> scores{
        {0, {{YachtCategory::ones, 3}, {YachtCategory::yacht, 50}}}, {4, sheetOf(99)}};
    const auto results = yachtPlayerResults(players, scores);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].totalResult, 53);
    EXPECT_EQ(results[1].totalResult, 0);
    EXPECT_TRUE(results[1].result.empty());
    const auto rows = yachtCategoryRowKeys();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().key, "Scores.OnesText");
    EXPECT_EQ(rows[6].key, "Scores.FullHouseText");
    EXPECT_EQ(rows[7].key, "Scores.FourOfAKindText");
    EXPECT_EQ(rows[8].key, "Scores.SmallStraightText");
    EXPECT_EQ(rows.back().key, "Scores.YachtText");
    EXPECT_EQ(results[0].valueFor(rows.back()), 50);
}

} // namespace
} // namespace yacht
