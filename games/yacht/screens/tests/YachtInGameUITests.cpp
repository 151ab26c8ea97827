#include "games/yacht/screens/YachtButtonLayout.hpp"
#include "games/yacht/screens/YachtInGameUI.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/StatisticsButtonChecks.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "localizations/Localizations.hpp"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace yacht {
namespace {

using namespace host::ui;

struct YachtInGameUITest : ui::testing::InGamePageStackFixture<Yacht, YachtInGamePage> {
    std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies =
        recordingDefaultDependencies(namingGameEvent(YachtInGameEvent::stats, "stats"));

    static YachtInGamePage win() {
        return {YachtInGamePage::winScreen{
            {{0, platform::PlayerSlotOccupant::localPlayer({})},
             {1, platform::PlayerSlotOccupant::ai(platform::AIColor::blue)}},
            {{0, {{YachtCategory::yacht, 50}}}, {1, {{YachtCategory::choice, 21}}}}}};
    }
};

// Either button of the win page sends its event, takes the page off without animation, and the
// host then sends `dismissMenu`; twelve rows, the totals and both buttons fit the window.
TEST_F(YachtInGameUITest, TheWinPageSendsItsChoiceThenDismisses) {
    ui::testing::expectTheWinPageSendsItsChoiceThenDismisses(
        *this, "yacht", *stack, win(), [this] { return YachtInGameUI{stack}.body(dependencies); });
}

// Closing the statistics page over the win page shows the win page and sends nothing; closing
// the only page lets the sheet close.
// Near-white pixels of the chevron a table draws at the middle of its bottom (or top) edge.
int chevronPixels(const ViewHost& view, const Rect& rows, bool bottom) {
    const auto& picture = view.layer();
    const double scale = view.pixelScale();
    const double y0 = bottom ? rows.maxY() - 14 : rows.minY() + 3;
    int count = 0;
    for (int y = static_cast<int>(y0 * scale); y < static_cast<int>((y0 + 11) * scale); ++y) {
        for (int x = static_cast<int>((rows.midX() - 10) * scale);
             x < static_cast<int>((rows.midX() + 10) * scale); ++x) {
            const host::Rgba p = picture.pixel(x, y);
            count += p.r > 0.8f && p.g > 0.8f && p.b > 0.8f ? 1 : 0;
        }
    }
    return count;
}

// At 1280x800 the twelve rows of the win table do not all fit: the rows left below the table's
// edge are hinted at there with a light chevron, which goes once the table is scrolled to its
// end (where one at the top tells of the rows above).
TEST_F(YachtInGameUITest, RowsBelowTheWinTablesEdgeAreHintedAt) {
    stack->setStack({win()});
    ViewHost view(YachtInGameUI{stack}.body(dependencies), {1280, 800});
    settle(view);
    const auto rows = view.frameOf("scoretable.rows");
    ASSERT_TRUE(rows);
    auto allRowsInView = [&] {
        for (int i = 0; i < 12; ++i) {
            const auto row = view.frameOf("scoretable.row." + std::to_string(i));
            if (!row || row->minY() < rows->minY() - 0.5 || row->maxY() > rows->maxY() + 0.5)
                return false;
        }
        return true;
    };
    host::ui::testing::keepPicture(view, "yacht-win-table-top.png");
    if (allRowsInView())
        return;
    EXPECT_GE(chevronPixels(view, *rows, true), 6) << "no cue at the bottom edge of the rows";
    EXPECT_EQ(chevronPixels(view, *rows, false), 0) << "a cue at the top before any scroll";
    for (int notch = 0; notch < 40; ++notch) {
        host::ScrollEvent wheel;
        wheel.x = static_cast<float>(rows->midX());
        wheel.y = static_cast<float>(rows->midY());
        wheel.dy = 40;
        view.handle(wheel);
        settle(view);
    }
    host::ui::testing::keepPicture(view, "yacht-win-table-end.png");
    const auto last = view.frameOf("scoretable.row.11");
    ASSERT_TRUE(last);
    EXPECT_LE(last->maxY(), rows->maxY() + 0.5) << "the last row is not reached";
    EXPECT_EQ(chevronPixels(view, *rows, true), 0) << "the bottom cue stays at the end";
    EXPECT_GE(chevronPixels(view, *rows, false), 6) << "no cue at the top edge at the end";
}

TEST_F(YachtInGameUITest, TheStatisticsPageOverTheWinPageReturnsToIt) {
    ui::testing::expectTheStatisticsPageDismissesOnlyWhenNothingIsLeft(
        *this, "yacht", *stack, win(), {YachtInGamePage::stats{}}, "yacht.stats.page",
        [this] { return YachtInGameUI{stack}.body(dependencies); });
}

TEST_F(YachtInGameUITest, TheStatisticsButtonFollowsTheController) {
    ui::testing::expectTheStatisticsButtonFollowsTheController<YachtButtonLayout>(*this, dependencies,
                                                                                  "stats");
}

} // namespace
} // namespace yacht
