/*
 * Checks statistics from plain rows and totals up to drawn pixels and live views. The first tests
 * build rows and players with `v` and `player` and compare texts, identities, winners and cells.
 * One test renders totals to an image and looks for ink near the column borders. The last two host
 * a view on a test main loop and look up frames by accessibility identifier to learn what is on
 * screen.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/async/Sleep.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/ScoreTables.hpp"
#include "uicomponents/StatsViews.hpp"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace ui {
namespace {

using platform::QFString;
using host::ui::Image;

QFString v(const char* text) {
    return QFString::verbatim(text);
}

TEST(Statistics, RowTextsAndIdentity) {
    struct Case {
        LabelDataInstance row;
        std::string joined, id;
    };
    // `joinedName` puts a space before each part, hence the leading one, while `id` joins the name
    // parts and the value with nothing between: "Best", "score" and "7" give "Bestscore7". With no
    // name, the id is the value alone.
    const std::vector<Case> cases = {
        {LabelDataInstance(v("Wins"), QFString::initInt(12)), " Wins", "Wins12"},
        {LabelDataInstance(std::vector<QFString>{v("Best"), v("score")}, v("7")), " Best score",
         "Bestscore7"},
        {LabelDataInstance(std::vector<QFString>{}, v("3")), "", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.row.joinedName(), c.joined);
        EXPECT_EQ(c.row.id(), c.id);
    }
    // The remark is not part of the identity, but of equality and the hash.
    LabelDataInstance plain(v("Wins"), v("12")), remarked(v("Wins"), v("12"), v("50 %"));
    EXPECT_EQ(plain.id(), remarked.id());
    EXPECT_NE(plain, remarked);
    EXPECT_NE(plain.hash(), remarked.hash());
    EXPECT_EQ(plain, LabelDataInstance(v("Wins"), v("12")));
    // `plain` goes in twice and collapses to one entry, while `remarked` stays apart although its
    // id is the same.
    std::unordered_set<LabelDataInstance, LabelDataInstanceHash> set{plain, remarked, plain};
    EXPECT_EQ(set.size(), 2u);
}

// Each call draws a new random UUID, so players with the same values still get different ones.
PlayerResult player(std::vector<std::pair<QFString, std::int64_t>> values) {
    return PlayerResult::initWithImage(host::Rgba::white(), Image::symbol("person.fill"), std::move(values),
                                       host::UUID::random());
}

TEST(Statistics, WinnersAreTheColumnsWithTheBestTotal) {
    struct Case {
        std::vector<std::int64_t> totals;
        HighLigthMode mode;
        std::vector<int> winners;
    };
    // Winners are zero-based columns in ascending order, and a tie gives every column that shares
    // the best total. The single total of -5 must win as well, which a search starting from zero
    // would miss.
    const std::vector<Case> cases = {
        {{30, 45, 45}, HighLigthMode::maxValue, {1, 2}},
        {{30, 45, 45}, HighLigthMode::minValue, {0}},
        {{12, 7, 7, 20}, HighLigthMode::minValue, {1, 2}},
        {{-5}, HighLigthMode::maxValue, {0}},
        {{}, HighLigthMode::maxValue, {}},
    };
    for (const Case& c : cases) {
        std::vector<PlayerResult> players;
        for (std::int64_t total : c.totals) {
            // The total is split over two rows, such as 44 + 1 for 45, so the winner has to come
            // from the sum.
            players.push_back(player({{v("Round 1"), total - 1}, {v("Round 2"), 1}}));
        }
        PlayersScoreTable table({v("Round 1"), v("Round 2")}, players, c.mode);
        EXPECT_EQ(table.winningPlayersIndexes, c.winners);
        EXPECT_EQ(table.nPlayerCount, static_cast<int>(c.totals.size()));
    }
}

TEST(Statistics, CellsShowEachPlayersValueOrNotAvailable) {
    // Lines are matched by displayed text; a value outside the lines still counts in the total.
    std::vector<PlayerResult> players = {player({{v("Moves"), 1234}, {v("Bonus"), 10}}), player({})};
    // The outer index is the line and the inner one the player. "Gammons" is in neither player's
    // values, so its row still appears, filled with "N/A"; "Bonus" gets no row but counts in 1234
    // + 10 = 1244.
    auto rows = TableBody::makeRowResults({v("Moves"), v("Gammons")}, players);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 2u);
    // The expected text comes from the number formatter itself, so the test does not fix a
    // grouping character.
    EXPECT_EQ(rows[0][0].description(),
              QFString::initNumber(std::int64_t{1234}, platform::QFNumberStyle::decimal, 2).description());
    EXPECT_EQ(rows[0][1].description(), "N/A");
    EXPECT_EQ(rows[1][0].description(), "N/A");
    EXPECT_EQ(players[0].totalResult, 1244);
    EXPECT_EQ(players[1].totalResult, 0);
    EXPECT_TRUE(TableBody::makeRowResults({}, players).empty());
}

// Totals of seven digits (as wide as grouped four-digit ones) in neighbouring columns keep a gap
// between them, with or without a winner's enlargement: nothing is drawn across the line between
// two columns.
TEST(Statistics, NeighbouringTotalsNeverRunTogether) {
    std::vector<PlayerResult> players = {player({{v("Moves"), 1217000}}), player({{v("Moves"), 1021000}}),
                                         player({{v("Moves"), 1132000}})};
    const double width = 400, column = TableViewConstants::columnWidth, scale = 2;
    for (const std::set<int>& winners : {std::set<int>{}, std::set<int>{0, 1, 2}}) {
        auto image = host::ui::renderToImage(TableTotal(players, winners, column)
                                                 .frame(width, 60)
                                                 .background(host::ui::Color(host::Rgba::black())),
                                             {width, 60}, scale);
        for (int boundary : {1, 2}) {
            // Columns are measured from the right edge. The band reaches 1.5 points to each side
            // of the border, which at scale 2 is six pixels from `x0` to `x1`.
            const int x0 = static_cast<int>((width - boundary * column - 1.5) * scale);
            const int x1 = static_cast<int>((width - boundary * column + 1.5) * scale);
            auto inked = [&](int x, int y) {
                const host::Rgba p = image.pixel(x, y);
                // The text is light on black, and the threshold leaves out faint pixels such as
                // smoothed edges.
                return (p.r + p.g + p.b) / 3 > 0.35f;
            };
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                // A lit pixel in the middle of the image marks the row as part of the rule. This
                // needs the middle to be free of digits, since a digit there would make its rows
                // be skipped too.
                if (inked(static_cast<int>(width * scale / 2), y)) {
                    continue; // the rule drawn across the whole row
                }
                for (int x = x0; x <= x1; ++x) {
                    ink += inked(x, y) ? 1 : 0;
                }
            }
            // Boundary 1 lies before column 2, the last one, and boundary 2 before column 1.
            EXPECT_EQ(ink, 0) << "ink across the line before column " << 3 - boundary
                              << " (winners: " << winners.size() << ")";
        }
    }
}

// The header rows show as soon as their builder returns; the table's builder starts only then.
TEST(Statistics, FrameRunsTheHeaderBuilderThenTheTableBuilder) {
    host::TestMainLoop loop;
    std::vector<std::string> events;
    // A lambda coroutine reaches its captures through the lambda object even after it resumes, so
    // that object must outlive the wait.
    auto header = [&]() -> host::Task<std::vector<LabelDataInstance>> {
        events.push_back("header started");
        co_await host::sleepFor(1.0);
        events.push_back("header done");
        co_return std::vector<LabelDataInstance>{{v("Played"), v("4")}, {v("Won"), v("3")}};
    };
    auto table = [&]() -> host::Task<std::vector<LabelDataInstance>> {
        events.push_back("table started");
        co_await host::sleepFor(1.0);
        co_return std::vector<LabelDataInstance>{{v("Moves"), v("80")}};
    };
    host::ui::ViewHost host(BaseStatsView(header, table), {600, 400});
    host.render();
    // This runs the work that is ready but does not pass the one-second sleep, so the header
    // builder has started and not finished.
    loop.runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"header started"});
    // The identifiers are a prefix followed by the row's id: "Played" and "4" give "card:Played4".
    EXPECT_FALSE(host.frameOf("card:Played4"));
    // The table's own sleep begins only after the header's ends, so its row needs a second
    // advance, two seconds in all.
    loop.advance(1.0);
    host.render();
    EXPECT_EQ(events, (std::vector<std::string>{"header started", "header done", "table started"}));
    EXPECT_TRUE(host.frameOf("card:Played4"));
    EXPECT_FALSE(host.frameOf("row:Moves80"));
    loop.advance(1.0);
    host.render();
    EXPECT_TRUE(host.frameOf("row:Moves80"));
}

// A section starts closed, with no content; a tap on its bar opens it and a second closes it. The
// bar is drawn in the button style of the screen around it (here one that tags its buttons).
TEST(Statistics, ASectionOpensAndClosesInTheScreensButtonStyle) {
    host::TestMainLoop loop;
    // The style tags the label it is given, so finding the tag proves that the bar was drawn
    // through this style.
    const host::ui::ButtonStyle screenStyle = [](const host::ui::ButtonConfiguration& configuration) {
        return configuration.label.accessibilityIdentifier("screen-styled");
    };
    host::ui::View section = StatsFoldout(
        v("Hard"), [] { return host::ui::Text("inside").accessibilityIdentifier("foldout.content"); });
    host::ui::ViewHost host(host::ui::buttonStyle(section, screenStyle), {600, 400});
    host::ui::testing::settle(host, loop);
    ASSERT_TRUE(host.frameOf("screen-styled")) << "the bar takes the screen's style";
    EXPECT_FALSE(host.frameOf("foldout.content"));
    // The same bar is tapped both times, and the expected state is open after the first tap and
    // closed after the second.
    for (const bool open : {true, false}) {
        ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, "screen-styled"));
        EXPECT_EQ(host.frameOf("foldout.content").has_value(), open);
    }
}

} // namespace
} // namespace ui
