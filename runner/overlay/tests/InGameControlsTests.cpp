/*
 * Hosts the in-match controls in a view host, settles them, then finds elements by accessibility
 * identifier to tap or measure them. The fixture supplies the main loop and a count of confirmed
 * homes. The first two tests go through the overlay manager, which places the bar beside or above
 * a plain red sheet; the others host the bar or the notice alone. Tests that switch language set
 * PLAYDEN_LOCALE before building their views and unset it at the end.
 */
#include "runner/overlay/InGameControls.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "runner/NotSavedLine.hpp"
#include "platform/foundation/QFString.hpp"
#include "runner/legibility/DrawnLayerText.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"
#include "uicomponents/menus/InGameOptionsMenu.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace runner {
namespace {

using namespace host::ui;

// GoogleTest builds a new fixture for each test, so `homes` starts at zero every time. The view
// closures capture `this`; each test's view host is a local of the test body and so is gone before
// the fixture is.
struct ControlsFixture : ::testing::Test {
    host::TestMainLoop loop;
    int homes = 0;

    ControlsFixture() { loc::installLocalizations(); }
    // Clears the string localizer, so that it does not outlast the test.
    ~ControlsFixture() override { platform::installQFStringLocalizer(nullptr); }

    // The controls the runner shows, over a red sheet.
    View controls() {
        return HomeAndBar({Color(host::Rgba::white()).frame(40, 40).accessibilityIdentifier("button")},
                          [this] { ++homes; });
    }
    View overlay() {
        // The sheet has no frame of its own, so its measured frame shows how much room the overlay
        // leaves it.
        return ui::InGameOverlayManager(
            [this] { return controls(); },
            [] { return Color(host::Rgba::hex(0xFF0000)).accessibilityIdentifier("sheet"); });
    }
    void settle(ViewHost& host) { host::ui::testing::settle(host, loop); }
    // A fatal assertion returns only from this helper: after a failed tap the test body goes on,
    // and its later expectations may fail as a consequence.
    void tap(ViewHost& host, const std::string& id) {
        ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, id)) << id;
    }
};

TEST_F(ControlsFixture, TheBarGoesAlongTheSideOnlyInAWideLandscapeWindow) {
    struct Case {
        host::Size window;
        bool side;
    };
    // Each case settles one condition: 1280 x 800 is wide and landscape; 580 x 400 is landscape
    // but too narrow; 800 x 1000 is wide enough to rule out narrowness but is portrait. The exact
    // width at which the bar moves is not pinned, only that 580 lies below it.
    for (const Case& c : {Case{{1280, 800}, true}, Case{{580, 400}, false}, Case{{800, 1000}, false}}) {
        ViewHost host(overlay(), c.window);
        settle(host);
        auto bar = host.frameOf("ingame.bar");
        auto sheet = host.frameOf("sheet");
        auto home = host.frameOf("ingame.home");
        // The frames are optionals dereferenced below, so a missing element must end the test
        // here.
        ASSERT_TRUE(bar && sheet && home) << c.window.width;
        if (c.side) {
            EXPECT_DOUBLE_EQ(bar->width, GameButtonLayoutConstants::barThickness);
            // The side bar is flush with the right edge.
            EXPECT_DOUBLE_EQ(bar->maxX(), c.window.width);
            EXPECT_DOUBLE_EQ(sheet->height, c.window.height) << "the side bar claims no room at the bottom";
        } else {
            EXPECT_DOUBLE_EQ(bar->height, GameButtonLayoutConstants::barThickness);
            EXPECT_DOUBLE_EQ(bar->maxY(), c.window.height);
            EXPECT_DOUBLE_EQ(sheet->height, c.window.height - GameButtonLayoutConstants::barThickness)
                << "the sheet ends above the bottom bar";
        }
        // Home stays in the top left corner in both layouts.
        EXPECT_LT(home->minX(), 20);
        EXPECT_LT(home->minY(), 20);
    }
}

TEST_F(ControlsFixture, HomeAsksFirstAndHidesTheSheetWhileAsking) {
    ViewHost host(overlay(), {1280, 800});
    settle(host);
    tap(host, "ingame.home");
    EXPECT_TRUE(host.frameOf("ingame.confirmHome"));
    EXPECT_FALSE(host.frameOf("ingame.bar"));
    EXPECT_FALSE(host.frameOf("sheet"));
    // The first tap only asks; the callback has not run yet.
    EXPECT_EQ(homes, 0);

    tap(host, "ingame.home.cancel");
    EXPECT_FALSE(host.frameOf("ingame.confirmHome"));
    EXPECT_TRUE(host.frameOf("ingame.bar"));
    EXPECT_TRUE(host.frameOf("sheet")) << "the sheet comes back with the bar";

    tap(host, "ingame.home");
    tap(host, "ingame.home.confirm");
    // Exactly one also shows that the cancelled round did not count.
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(host.frameOf("ingame.confirmHome")) << "the question stays until the match is taken down";
}

// The question says the game is saved only while the match can be taken up again, asked as
// the question comes up.
TEST_F(ControlsFixture, TheQuestionSaysTheGameIsSavedOnlyWhenItIsKept) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        // The flag starts at the opposite answer and is switched after the view has settled, just
        // before the tap. For `kept` true it begins false, so an answer read while the view was
        // being built would leave the line out and fail the test.
        auto isKept = std::make_shared<bool>(!kept);
        ViewHost host(HomeAndBar(
                          {}, [] {}, [isKept] { return *isKept; }),
                      {1280, 800});
        settle(host);
        *isKept = kept;
        tap(host, "ingame.home");
        ASSERT_TRUE(host.frameOf("ingame.confirmHome"));
        EXPECT_EQ(host.frameOf("ingame.home.kept").has_value(), kept);
    }
}

// A match whose saves failed is not said to be saved: the question says why it is not, asked as
// the question comes up.
TEST_F(ControlsFixture, TheQuestionSaysWhyTheGameIsNotSavedWhenItsSavesFailed) {
    using platform::SaveStatus;
    for (SaveStatus status : {SaveStatus::writeFailed, SaveStatus::keptInMemoryOnly, SaveStatus::readOnly,
                              SaveStatus::diskFull}) {
        const auto line = notSavedLine(status);
        ASSERT_TRUE(line);
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(line->key + " " + language);
            ::setenv("PLAYDEN_LOCALE", language, 1);
            // Empty while the view is built and filled only before the tap, so the reason must be
            // read when the question opens. The closure shares the pointer and sees the later
            // value.
            auto reason = std::make_shared<std::optional<platform::QFString>>();
            ViewHost host(HomeAndBar(
                              {}, [] {}, [] { return true; }, [reason] { return *reason; }),
                          {1280, 800});
            settle(host);
            *reason = line;
            tap(host, "ingame.home");
            ASSERT_TRUE(host.frameOf("ingame.confirmHome"));
            // The match is reported as kept here, yet the reason takes the place of the saved
            // line: a failed save outweighs `kept`.
            EXPECT_FALSE(host.frameOf("ingame.home.kept"));
            EXPECT_TRUE(host.frameOf("ingame.home.notSaved"));
            // For a person to look at.
            if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
                host.layer().writePng(std::string(folder) + "/home-question-" + line->key + "-" + language +
                                      ".png");
        }
    }
    // A successful save yields no line, so there is nothing for the question to excuse.
    EXPECT_FALSE(notSavedLine(SaveStatus::saved));
    ::unsetenv("PLAYDEN_LOCALE");
}

// The bar with the longest titles a game gives it, along the side of a 1280 x 800 window in
// English and German and along the bottom of a 640 x 800 one in German: every title's capitals
// stand at least 11 pixels tall as drawn, and at one size, the short titles no larger than the
// long ones.
TEST_F(ControlsFixture, EveryTitleOfTheBarReadsAtElevenPixelsAndOneSize) {
    struct Case {
        host::Size window;
        const char* language;
    };
    const host::Rgba table = host::Rgba::hex(0x5A4030);
    auto wide = [](View button) {
        return button.frame(unboundedFrame());
    };
    // Backgammon's bar, and the bar of chess and checkers with its statistics button in the menus' look.
    auto bars = [wide] {
        // Built anew for each window and language, because the loop moves the buttons out of these
        // vectors into the bar.
        return std::vector<std::vector<View>>{
            {wide(ui::inGameBarButton(
                 loc::QFString::Backgammon::Button::AutoBearoff(), ui::RoundButtonIcon::bearOff, [] {},
                 "bar.bearOff")),
             wide(ui::statisticsBarButton([] {}, "bar.statistics")),
             wide(ui::inGameBarButton(
                 loc::QFString::Menu::Undo(), ui::RoundButtonIcon::undo, [] {}, "bar.undo")),
             ui::InGameOptionsButton([] {})},
            {ui::InGameOptionsButton([] {}), ui::menuLookStatisticsBarButton([] {}, "bar.statistics")}};
    };
    // Parallel to the vectors of `bars`: the outer index picks the same bar in both. A bar added
    // there needs its identifiers here.
    const std::vector<std::vector<const char*>> titles{
        {"bar.bearOff", "bar.statistics", "bar.undo", "ingame.more"}, {"ingame.more", "bar.statistics"}};
    for (const Case& c : {Case{{1280, 800}, "en"}, Case{{1280, 800}, "de"}, Case{{640, 800}, "de"}}) {
        ::setenv("PLAYDEN_LOCALE", c.language, 1);
        auto barButtons = bars();
        for (std::size_t bar = 0; bar < barButtons.size(); ++bar) {
            // For example "1280-de-0" for the first bar in the wide German window; it labels
            // failures and names the picture.
            const std::string name = std::to_string(static_cast<int>(c.window.width)) + "-" + c.language +
                                     "-" + std::to_string(bar);
            SCOPED_TRACE(name);
            ViewHost host(HomeAndBar(std::move(barButtons[bar]), [] {}), c.window);
            settle(host);
            host::ui::testing::keepPicture(host, "bar-" + name + ".png");
            // Begun afresh for each bar, so titles are compared only with their neighbours in the
            // same bar.
            std::vector<float> heights;
            for (const char* id : titles[bar]) {
                const auto button = host.frameOf(id);
                ASSERT_TRUE(button) << id;
                // The title stands under the icon: inside a round button's frame under its 50-point
                // picture, below the frame of the menus' 36-point one.
                const bool titleInside = button->height > 60;
                // The area searched for the title. A round button at y 700 and 80 tall is searched
                // from y 752, 28 points high. A 36-point button at (100, 700) is searched from
                // (70, 738), 96 wide and 48 high: the 30 extra points on each side leave room for
                // a title wider than its icon.
                const host::Rect title =
                    titleInside ? host::Rect{button->x, button->y + 52, button->width, button->height - 52}
                                : host::Rect{button->x - 30, button->maxY() + 2, button->width + 60, 48};
                const auto drawn =
                    legibility::measureDrawnLayerText(host.layer(), title, legibility::lightInk(), table);
                ASSERT_TRUE(drawn) << id;
                EXPECT_GE(drawn->heightPixels, legibility::minimumTextPixels) << id;
                heights.push_back(drawn->heightPixels);
            }
            // The list cannot be empty here: every bar has titles, and a title that was not found
            // has already ended the test.
            const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
            // One pixel of difference is tolerated: heights of 11 and 12 pass, 11 and 12.5 do not.
            EXPECT_LE(*high - *low, 1.0f) << "from " << *low << " to " << *high;
        }
    }
    ::unsetenv("PLAYDEN_LOCALE");
}

TEST_F(ControlsFixture, ANoticeLeavesOnlyByBackToHome) {
    int backs = 0;
    // The callback holds `backs` by reference, so the counter is declared before the host and
    // outlives it.
    ViewHost host(MatchEndedNotice(loc::QFString::Menu::Multiplayer::ConnectionLost(), [&] { ++backs; }),
                  {1280, 800});
    settle(host);
    EXPECT_TRUE(host.frameOf("ingame.notice"));
    tap(host, "ingame.notice.home");
    // The second tap finds the button again, which shows that the notice does not take itself
    // down; each tap reaches the callback.
    tap(host, "ingame.notice.home");
    EXPECT_EQ(backs, 2);
}

} // namespace
} // namespace runner
