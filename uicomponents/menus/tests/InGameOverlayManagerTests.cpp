/*
 * Each test gives the overlay manager a controls view and a sheet view that report preferences,
 * lays it out in an 800 by 600 host and reads back the sheet's frame and the pixel in the middle.
 * A test picks the reports first and then builds the host, because the view takes copies of them.
 * The frame tells how much room the sheet got, the pixel which of the two layers lies on top.
 */
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include "MenuTestSupport.hpp"

namespace ui {
namespace {

using namespace host::ui;

// A sheet and controls whose reports the test chooses; the sheet is red and fills its frame,
// the controls are a blue square in the middle of the window.
struct OverlayFixture : testing::MenuFixture {
    static constexpr host::Size window{800, 600};
    std::function<View(View)> reportFromControls = [](View v) {
        return v;
    };
    std::function<View(View)> reportFromSheet = [](View v) {
        return v;
    };
    std::shared_ptr<int> sheetBuilds = std::make_shared<int>(0);

    // The builders capture local copies, not the fixture, so a report assigned later reaches only
    // a manager made after it. The build counter is shared, so its count is seen from the test.
    View manager() {
        auto controls = reportFromControls;
        auto sheet = reportFromSheet;
        auto builds = sheetBuilds;
        return InGameOverlayManager(
            [controls] {
                return controls(
                    Color(host::Rgba::hex(0x0000FF)).frame(100, 100).accessibilityIdentifier("controls"));
            },
            [sheet, builds] {
                ++*builds;
                return sheet(Color(host::Rgba::hex(0xFF0000)).accessibilityIdentifier("sheet"));
            });
    }
    std::unique_ptr<ViewHost> settled() {
        auto host = std::make_unique<ViewHost>(manager(), window, 1.0);
        host::ui::testing::settle(*host, loop);
        return host;
    }
    // Both layers cover the pixel at (400, 300), so its colour is that of the upper one: red for
    // the sheet, blue for the controls' square. A sheet shortened to 510 points still reaches it.
    static bool sheetOnTop(ViewHost& host) {
        const host::Rgba centre =
            host.layer().pixel(static_cast<int>(window.width / 2), static_cast<int>(window.height / 2));
        return centre.r > 0.8f && centre.b < 0.2f;
    }
};

TEST_F(OverlayFixture, WithoutReportsTheSheetFillsTheWindowUnderTheControls) {
    // Rendered once and not settled, to catch the state before any report has come in.
    auto host = std::make_unique<ViewHost>(manager(), window, 1.0);
    host->render();
    EXPECT_FALSE(host->frameOf("sheet")) << "the sheet waits for the first report";
    host = settled();
    auto sheet = host->frameOf("sheet");
    ASSERT_TRUE(sheet);
    EXPECT_DOUBLE_EQ(sheet->height, window.height);
    EXPECT_FALSE(sheetOnTop(*host));
}

TEST_F(OverlayFixture, ReportsDecideTheBottomRoomAndTheOrder) {
    struct Case {
        const char* name;
        std::function<View(View)> controls, sheet;
        double height;
        bool onTop;
    };
    auto bar = [](double points) {
        return [points](View v) {
            return useCustomBottomSafeArea(v, points);
        };
    };
    auto same = [](View v) {
        return v;
    };
    // Rooms are not added up: 90 and 40 leave 600 - 90 = 510, not 470. The sheet lies on top only
    // in the cases where the highest reported order is 1.
    const std::vector<Case> cases = {
        {"the bar's room", bar(90), same, window.height - 90, false},
        {"the larger of two rooms", bar(90), bar(40), window.height - 90, false},
        {"a full-screen page ignores the bar and lies over it", bar(90),
         [](View v) { return raiseOverlayLayerOrder(ignoreCustomBottomSafeArea(v)); }, window.height, true},
        {"orders 0 and 1 give 1", [](View v) { return preference(v, customLayerOrderKey(), 0.0); },
         [](View v) { return raiseOverlayLayerOrder(v); }, window.height, true},
    };
    for (const Case& c : cases) {
        reportFromControls = c.controls;
        reportFromSheet = c.sheet;
        auto host = settled();
        auto sheet = host->frameOf("sheet");
        ASSERT_TRUE(sheet) << c.name;
        EXPECT_DOUBLE_EQ(sheet->height, c.height) << c.name;
        // The room is taken from the bottom, so the top edge never moves.
        EXPECT_DOUBLE_EQ(sheet->y, 0) << c.name;
        EXPECT_EQ(sheetOnTop(*host), c.onTop) << c.name;
    }
}

TEST_F(OverlayFixture, HidingTheSheetRemovesItAndEndingThatBuildsItAnew) {
    // Shared with the report, which reads the flag anew whenever the controls are built.
    auto hidden = std::make_shared<bool>(true);
    reportFromControls = [hidden](View v) {
        return *hidden ? hideViewPort(v) : v;
    };
    auto host = settled();
    EXPECT_FALSE(host->frameOf("sheet"));
    EXPECT_EQ(*sheetBuilds, 0);

    *hidden = false;
    // A new root makes the controls builder run again and see the changed flag.
    host->setRoot(manager());
    host::ui::testing::settle(*host, loop);
    EXPECT_TRUE(host->frameOf("sheet"));
    // A lower bound, since settling may build the sheet more than once.
    EXPECT_GE(*sheetBuilds, 1);
}

} // namespace
} // namespace ui
