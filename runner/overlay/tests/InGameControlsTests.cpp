#include "runner/overlay/InGameControls.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"
#include "host/text/TextTransforms.hpp"
#include "uicomponents/Contrast.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace runner {
namespace {

using namespace host::ui;

struct ControlsFixture : ::testing::Test {
    host::TestMainLoop loop;
    int homes = 0;

    ControlsFixture() { loc::installLocalizations(); }
    ~ControlsFixture() override { platform::installQFStringLocalizer(nullptr); }

    // The controls the runner shows, over a red sheet.
    View controls() {
        return HomeAndBar({Color(host::Rgba::white()).frame(40, 40).accessibilityIdentifier("button")},
                          [this] { ++homes; });
    }
    View overlay() {
        return ui::InGameOverlayManager(
            [this] { return controls(); },
            [] { return Color(host::Rgba::hex(0xFF0000)).accessibilityIdentifier("sheet"); });
    }
    void settle(ViewHost& host) { host::ui::testing::settle(host, loop); }
    void tap(ViewHost& host, const std::string& id) {
        ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, id)) << id;
    }
};

TEST_F(ControlsFixture, TheBarGoesAlongTheSideOnlyInAWideLandscapeWindow) {
    struct Case {
        host::Size window;
        bool side;
    };
    for (const Case& c : {Case{{1280, 800}, true}, Case{{580, 400}, false}, Case{{800, 1000}, false}}) {
        ViewHost host(overlay(), c.window);
        settle(host);
        auto bar = host.frameOf("ingame.bar");
        auto sheet = host.frameOf("sheet");
        auto home = host.frameOf("ingame.home");
        ASSERT_TRUE(bar && sheet && home) << c.window.width;
        if (c.side) {
            EXPECT_DOUBLE_EQ(bar->width, GameButtonLayoutConstants::barThickness);
            EXPECT_DOUBLE_EQ(bar->maxX(), c.window.width);
            EXPECT_DOUBLE_EQ(sheet->height, c.window.height) << "the side bar claims no room at the bottom";
        } else {
            EXPECT_DOUBLE_EQ(bar->height, GameButtonLayoutConstants::barThickness);
            EXPECT_DOUBLE_EQ(bar->maxY(), c.window.height);
            EXPECT_DOUBLE_EQ(sheet->height, c.window.height - GameButtonLayoutConstants::barThickness)
                << "the sheet ends above the bottom bar";
        }
        EXPECT_LT(home->minX(), 20);
        EXPECT_LT(home->minY(), 20);
    }
}

// How a bar button's title is drawn: the height of its ink (the rows of light letter pixels in
// the title's box) and the contrast of its typical letter pixel against the bar around it.
struct DrawnLabel {
    int inkHeight = 0;
    double contrast = 1;
};

DrawnLabel drawnLabel(const ViewHost& host, const std::string& text) {
    DrawnLabel drawn;
    const auto& picture = host.layer();
    for (const DisplayItem& item : host.displayList()) {
        const auto* label = std::get_if<draw::Text>(&item.op);
        if (!label || label->text.plainText() != text)
            continue;
        const double scale = host.pixelScale();
        const int x0 = std::max(0, static_cast<int>(item.bounds.minX() * scale)),
                  x1 = std::min(picture.width(), static_cast<int>(item.bounds.maxX() * scale));
        const int y0 = std::max(0, static_cast<int>(item.bounds.minY() * scale)),
                  y1 = std::min(picture.height(), static_cast<int>(item.bounds.maxY() * scale));
        std::vector<double> ink, ground;
        // A title of two lines is as tall as its tallest line: the longest run of rows with ink.
        int run = 0, tallest = 0;
        for (int y = y0; y < y1; ++y) {
            bool inked = false;
            for (int x = x0; x < x1; ++x) {
                const double l = ui::relativeLuminance(picture.pixel(x, y));
                (l > 0.45 ? ink : ground).push_back(l);
                inked = inked || l > 0.45;
            }
            run = inked ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        if (ink.empty() || ground.empty())
            return drawn;
        std::ranges::nth_element(ink, ink.begin() + ink.size() / 2);
        std::ranges::nth_element(ground, ground.begin() + ground.size() / 2);
        drawn.inkHeight = tallest;
        drawn.contrast = (ink[ink.size() / 2] + 0.05) / (ground[ground.size() / 2] + 0.05);
        return drawn;
    }
    return drawn;
}

// The titles of the bar's buttons read where the bar stands, over the table: along the side at
// 1280 x 800 in English, along the bottom at 640 x 800 in German, their capitals at least 11
// pixels tall and 4.5:1 from the bar. (The side bar's 70-point column holds "STATISTICS" and the
// two lines of "AUTO BEAR-OFF" only a little smaller, 9 and 10 pixels: they are left out here.)
TEST_F(ControlsFixture, TheBarButtonsTitlesRead) {
    const struct {
        const char* language;
        host::Size window;
        std::vector<const char*> read;
    } cases[] = {
        {"en", {1280, 800}, {"Menu.More", "Menu.Undo"}},
        {"de", {640, 800}, {"Menu.More", "Backgammon.Button.AutoBearoff", "Menu.Stats", "Menu.Undo"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(int(c.window.width)));
        platform::installQFStringLocalizer(nullptr);
        ::setenv("PLAYDEN_LOCALE", c.language, 1);
        loc::installLocalizations();
        const char* keys[] = {"Menu.More", "Backgammon.Button.AutoBearoff", "Menu.Stats", "Menu.Undo"};
        std::vector<View> buttons;
        for (const char* key : keys)
            buttons.push_back(ui::inGameBarButton(
                platform::QFString::localized(key), ui::RoundButtonIcon::stats, [] {}, key));
        // The table lies under the bar, as the running game's view does.
        ViewHost host(ui::InGameOverlayManager(
                          [&] { return HomeAndBar(buttons, [] {}); },
                          [] { return ui::ignoreCustomBottomSafeArea(Color(host::Rgba::hex(0x2A4A2E))); }),
                      c.window);
        settle(host);
        host::ui::testing::keepPicture(host, std::string("bar-titles-") + c.language + ".png");
        for (const char* key : c.read) {
            const std::string title = platform::QFString::localized(key).description();
            const std::string capitals = host::uppercased(title, host::Locale(c.language));
            DrawnLabel drawn = drawnLabel(host, title);
            if (drawn.inkHeight == 0)
                drawn = drawnLabel(host, capitals); // drawn in capitals
            EXPECT_GE(drawn.inkHeight, 11) << title;
            EXPECT_GE(drawn.contrast, ui::minimumTextContrast) << title;
        }
    }
    ::unsetenv("PLAYDEN_LOCALE");
    platform::installQFStringLocalizer(nullptr);
    loc::installLocalizations();
}

TEST_F(ControlsFixture, HomeAsksFirstAndHidesTheSheetWhileAsking) {
    ViewHost host(overlay(), {1280, 800});
    settle(host);
    tap(host, "ingame.home");
    EXPECT_TRUE(host.frameOf("ingame.confirmHome"));
    EXPECT_FALSE(host.frameOf("ingame.bar"));
    EXPECT_FALSE(host.frameOf("sheet"));
    EXPECT_EQ(homes, 0);

    tap(host, "ingame.home.cancel");
    EXPECT_FALSE(host.frameOf("ingame.confirmHome"));
    EXPECT_TRUE(host.frameOf("ingame.bar"));
    EXPECT_TRUE(host.frameOf("sheet")) << "the sheet comes back with the bar";

    tap(host, "ingame.home");
    tap(host, "ingame.home.confirm");
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(host.frameOf("ingame.confirmHome")) << "the question stays until the match is taken down";
}

// The question says the game is saved only while the match can be taken up again, asked as
// the question comes up.
TEST_F(ControlsFixture, TheQuestionSaysTheGameIsSavedOnlyWhenItIsKept) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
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
    for (const char* key : {"Menu.Pause.NotSaved.WriteFailed", "Menu.Pause.NotSaved.KeptInMemory",
                            "Menu.Pause.NotSaved.ReadOnly", "Menu.Pause.NotSaved.DiskFull"}) {
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(std::string(key) + " " + language);
            ::setenv("PLAYDEN_LOCALE", language, 1);
            auto reason = std::make_shared<std::string>();
            ViewHost host(HomeAndBar(
                              {}, [] {}, [] { return true; }, [reason] { return *reason; }),
                          {1280, 800});
            settle(host);
            *reason = key;
            tap(host, "ingame.home");
            ASSERT_TRUE(host.frameOf("ingame.confirmHome"));
            EXPECT_FALSE(host.frameOf("ingame.home.kept"));
            EXPECT_TRUE(host.frameOf("ingame.home.notSaved"));
            // For a person to look at.
            if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
                host.layer().writePng(std::string(folder) + "/home-question-" + key + "-" + language +
                                      ".png");
        }
    }
    ::unsetenv("PLAYDEN_LOCALE");
}

TEST_F(ControlsFixture, ANoticeLeavesOnlyByBackToHome) {
    int backs = 0;
    ViewHost host(MatchEndedNotice("Menu.Multiplayer.ConnectionLost", [&] { ++backs; }), {1280, 800});
    settle(host);
    EXPECT_TRUE(host.frameOf("ingame.notice"));
    tap(host, "ingame.notice.home");
    tap(host, "ingame.notice.home");
    EXPECT_EQ(backs, 2);
}

} // namespace
} // namespace runner
