#include "runner/overlay/InGameControls.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"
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
