/*
 * Renders the options menu, the in-game bar and the inline overlay into a ViewHost and checks what
 * a player would see or set off. Views are found by accessibility identifier, by text or, for one
 * picture, by pixels. A test main loop stands in for the real one, and it has to run after each
 * change, because the overlay and the bar post their rebuilds to a later turn. The localizer is
 * installed before the views are built and removed at the end of each test.
 */
#include "runner/overlay/GameOverlay.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/gameservice/FakeGameService.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/contract/tests/TestGame.hpp"
#include "platform/foundation/QFString.hpp"

#include <gtest/gtest.h>

namespace runner {
namespace {

using namespace host::ui;
using platform::testgame::TestGame;
using Event = platform::InGameUiEvent<TestGame>;

// A game that hands over its whole options sheet: the shared menu around buttons of its own.
struct OwnSheetOptions {
    // This signature satisfies the requires clause in GameOptionsMenu, which then calls it instead
    // of building the shared menu directly. If the parameters stopped matching, the game would
    // silently get the default menu. The two identifiers mark the outer sheet and the buttons
    // inside it separately.
    template <typename Dependencies> static View body(Dependencies, std::function<View(View)> menu) {
        return menu(Text("mine").accessibilityIdentifier("own.buttons")).accessibilityIdentifier("own.sheet");
    }
};
// GameOverlayParts and GameOptionsMenu look the options type up by this name in the game type, so
// the alias is all that is needed to change the menu. The rest is inherited from TestGame.
struct OwnSheetGame : TestGame {
    using InGameOptionsUIType = OwnSheetOptions;
};

TEST(GameOptionsMenu, AGameWithItsOwnSheetGetsTheMenuAroundItsButtons) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    auto dependencies = platform::InGameUIDependencies<OwnSheetGame>::mock();
    ViewHost host(GameOptionsMenu<OwnSheetGame>(dependencies, {}), {1280, 800});
    // The first render builds the views, the loop then runs what that posted, and the second
    // render draws the result.
    host.render();
    loop.runUntilIdle();
    host.render();
    EXPECT_TRUE(host.frameOf("own.sheet"));
    EXPECT_TRUE(host.frameOf("own.buttons")) << "the game's buttons are in the shared menu";
    platform::installQFStringLocalizer(nullptr);
}

// A game without buttons of its own gets the shared restart: it carries the kit's reset picture
// in its dark badge at the leading end and asks for a restart.
TEST(GameOptionsMenu, TheSharedRestartShowsItsPictureAndAsksForARestart) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    int restarts = 0;
    // The analytics argument is null here, which the menu tolerates: it locks a weak pointer and
    // tracks nothing when that is empty.
    auto dependencies = std::make_shared<platform::InGameUIDependencies<TestGame>>(
        nullptr,
        [&restarts](Event e) {
            if (std::holds_alternative<Event::didPressRestart>(e.value))
                ++restarts;
        },
        TestGame::defaultConfiguration(), platform::AppDatabase::inMemory({}),
        [] { return TestGame::newGameCreationData(TestGame::defaultConfiguration()); });
    ViewHost host(GameOptionsMenu<TestGame>(dependencies, {}), {1280, 800});
    host::ui::testing::settle(host, loop);
    const auto button = host.frameOf("ingame.restart");
    ASSERT_TRUE(button);
    const double scale = host.pixelScale();
    int dark = 0;
    // Samples a line at half the button's height across its leading quarter, one point apart.
    // Frames are in points and pixels are scaled: with a scale of 2, a button at x 100 and 200
    // wide is read at points 100 to 149, starting at pixel column 200.
    for (double x = button->x; x < button->x + button->width / 4; x += 1) {
        const host::Rgba p = host.layer().pixel(static_cast<int>(x * scale),
                                                static_cast<int>((button->y + button->height / 2) * scale));
        // The three channels together must stay below 0.6, an average of 0.2 each, so only nearly
        // black pixels count.
        if (p.r + p.g + p.b < 0.6f)
            ++dark;
    }
    // At least nine dark samples are needed, so a few stray dark pixels do not pass for the badge.
    EXPECT_GT(dark, 8) << "the picture's badge at the button's leading end";
    ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, "ingame.restart"));
    EXPECT_EQ(restarts, 1);
    platform::installQFStringLocalizer(nullptr);
}

// Each opening of the rules from the options menu is reported as a view of the rules screen,
// named for the game.
TEST(GameOptionsMenu, OpeningTheRulesIsReportedOncePerOpening) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    analyticstest::TempFolder folder;
    auto service = std::make_shared<analyticstest::RecordingService>();
    auto session = platform::AnalyticsSessionContext::create(
        service, analyticstest::fixedEnvironment(folder.path, &loop.loop()));
    // The local `match` keeps the analytics context alive through the tap. The menu holds it only
    // weakly, and an expired context would record nothing.
    auto match = session->makeMatchContext<TestGame>(
        TestGame::defaultConfiguration(), {platform::PlayerSlotState<TestGame>::localSingleplayer()},
        platform::Analytics::Context::singleplayer);
    auto dependencies = std::make_shared<platform::InGameUIDependencies<TestGame>>(
        match, [](Event) {}, TestGame::defaultConfiguration(), platform::AppDatabase::inMemory({}),
        [] { return TestGame::newGameCreationData(TestGame::defaultConfiguration()); });
    ViewHost host(GameOptionsMenu<TestGame>(dependencies, {}), {1280, 800});
    host::ui::testing::settle(host, loop);
    ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, "ingame.howToPlay"));
    // Exactly one record also shows that putting the menu on screen reports nothing by itself. The
    // assertion stops the test before json(0) could read a record that is not there.
    ASSERT_EQ(service->records.size(), 1u);
    EXPECT_EQ(service->json(0)["event_name"], "rules_open");
    EXPECT_EQ(service->json(0)["game_type"], TestGame::metaData().analyticsNameString);
    platform::installQFStringLocalizer(nullptr);
}

// While the options menu is on screen it asks for the game service's access point; when it
// leaves, the request goes with it.
TEST(GameOptionsMenu, TheMenuAsksForTheGameServicesAccessPointWhileShown) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    auto service = std::make_shared<host::FakeGameService>();
    service->signIn();
    auto manager = std::make_shared<platform::GameKitViewManager>(service);
    ui::OptionsServices options;
    // GameOptionsMenu adds the access point only when these views are set.
    options.gameServiceViews = manager;
    auto dependencies = platform::InGameUIDependencies<TestGame>::mock();
    ViewHost host(GameOptionsMenu<TestGame>(dependencies, options), {1280, 800});
    host::ui::testing::settle(host, loop);
    EXPECT_TRUE(manager->isAccessPointActive());
    // Replacing the root takes the menu off the screen while the manager lives on in this test, so
    // the second check sees the request withdrawn and not merely its holder destroyed.
    host.setRoot(EmptyView());
    host::ui::testing::settle(host, loop);
    EXPECT_FALSE(manager->isAccessPointActive());
    platform::installQFStringLocalizer(nullptr);
}

// A game with two buttons of its own in the bar.
struct TwoButtonLayout {
    enum class CustomButtonType { none };
    // Templated on both arguments so that the call in GameOverlayParts::barButtons is well formed
    // for the game's controller and dependencies. Were it not, the bar would fall back to having
    // no game buttons.
    template <typename Controller, typename Dependencies>
    static std::vector<View> buttons(Controller, Dependencies) {
        return {Text("first").accessibilityIdentifier("own.first"),
                Text("second").accessibilityIdentifier("own.second")};
    }
};
struct TwoButtonGame : TestGame {
    using GameButtonLayout = TwoButtonLayout;
};

// The options button leads the bar, along the side and along the bottom alike, and the game's
// own buttons follow it in the game's order.
TEST(ScreenspaceIngameButtons, TheOptionsButtonLeadsTheGamesOwnButtons) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    auto dependencies = platform::InGameUIDependencies<TwoButtonGame>::mock();
    // One window for each layout: InGameView puts the bar along the side in the first and along
    // the bottom in the second.
    for (const host::Size window : {host::Size{1280, 800}, host::Size{580, 400}}) {
        SCOPED_TRACE(window.width);
        ViewHost host(ScreenspaceIngameButtons<TwoButtonGame>(
                          std::make_shared<platform::GameButtonController<TwoButtonGame>>(), dependencies),
                      window);
        host::ui::testing::settle(host, loop);
        const auto options = host.frameOf("ingame.more");
        const auto first = host.frameOf("own.first");
        const auto second = host.frameOf("own.second");
        // The frames are optional and are dereferenced below, so a missing button has to end the
        // test here.
        ASSERT_TRUE(options && first && second);
        // The width only tells these two windows apart. The layout itself is chosen by orientation
        // and size class.
        const bool side = window.width > 1000;
        // Picks the axis the bar runs along: the buttons are stacked downwards at the side and lie
        // in a row at the bottom, so their centres are compared by y or by x.
        const auto along = [side](const host::Rect& r) {
            return side ? r.center().y : r.center().x;
        };
        EXPECT_LT(along(*options), along(*first));
        EXPECT_LT(along(*first), along(*second));
    }
    platform::installQFStringLocalizer(nullptr);
}

// The inline overlay over an in-game interface without 3D assets, recording what it sends
// and whether it says anything is on screen.
struct InlineOverlayFixture : ::testing::Test {
    // Declared first, so it is there before the objects below are made and outlives them.
    host::TestMainLoop loop;
    std::shared_ptr<platform::InGameUI<TestGame>> inGameUI = std::make_shared<platform::InGameUI<TestGame>>(
        platform::InGameUI<TestGame>::AssetMode{}, nullptr, nullptr, nullptr);
    std::shared_ptr<platform::InGameUIDependencies<TestGame>> dependencies;
    bool showing = false;
    int quits = 0;

    InlineOverlayFixture() {
        loc::installLocalizations();
        dependencies = std::make_shared<platform::InGameUIDependencies<TestGame>>(
            nullptr,
            [this](Event e) {
                if (std::holds_alternative<Event::didPressQuit>(e.value))
                    ++quits;
            },
            TestGame::defaultConfiguration(), platform::AppDatabase::inMemory({}),
            [] { return TestGame::newGameCreationData(TestGame::defaultConfiguration()); });
    }
    ~InlineOverlayFixture() override { platform::installQFStringLocalizer(nullptr); }

    // The overlay keeps the InGameUI that the fixture holds at this moment. A test that replaces
    // `inGameUI` has to call this again, or its changes would go to an object no view listens to.
    View overlay() {
        auto flag = Binding<bool>::custom([this] { return showing; }, [this](const bool& v) { showing = v; });
        return GameOverlay<TestGame>(inGameUI, dependencies, flag, {});
    }
    void settle(ViewHost& host) { host::ui::testing::settle(host, loop); }
};

// Covers the whole round trip of the flag: trackPresence sets it when content appears and clears
// it when the content leaves.
TEST_F(InlineOverlayFixture, ShowingFollowsWhatCoversTheTable) {
    ViewHost host(overlay(), {1280, 800});
    settle(host);
    // With nothing to show, GameOverlay builds an empty view without trackPresence, so the flag is
    // never touched.
    EXPECT_FALSE(showing);

    inGameUI->showNetworkError();
    // Without this the view would still show the old state, as the rebuild is only posted when
    // `showing` changes.
    settle(host);
    EXPECT_TRUE(showing);
    EXPECT_TRUE(host.frameOf("overlay.content"));

    inGameUI->dismiss();
    settle(host);
    EXPECT_FALSE(showing) << "back to nothing turns the flag off";
    EXPECT_FALSE(host.frameOf("overlay.content"));
}

TEST_F(InlineOverlayFixture, TheOptionsMenuOpensInPlace) {
    ViewHost host(overlay(), {1280, 800});
    settle(host);
    inGameUI->showIngameHamburger();
    settle(host);
    EXPECT_TRUE(showing);
    EXPECT_TRUE(host.frameOf("overlay.menu")) << "the menu lies over the table, not in a sheet";

    // The same call that the sheet form's binding makes when its card is closed, so both forms end
    // the menu alike.
    inGameUI->setShowingIngameHamburger(false);
    settle(host);
    EXPECT_FALSE(showing);
    EXPECT_FALSE(host.frameOf("overlay.menu"));
}

// Driven here by an opponent who left. A lost connection goes through the same MatchEndedNotice
// and sends the same event.
TEST_F(InlineOverlayFixture, ALostConnectionLeavesOnlyTheWayHome) {
    ViewHost host(overlay(), {1280, 800});
    inGameUI->showOpponentDisconnected();
    settle(host);
    auto home = host.frameOf("ingame.notice.home");
    ASSERT_TRUE(home);
    host::ui::testing::click(host, home->center());
    settle(host);
    // The press reaches the game as one didPressQuit event.
    EXPECT_EQ(quits, 1);
}

// A match whose session was lost says why, in the player's language: a lost connection as such,
// a lost, damaged or full record of the match as a match that cannot go on, never as a lost
// connection or an opponent who left.
TEST_F(InlineOverlayFixture, ALostSessionSaysWhyTheMatchCannotGoOn) {
    // Each fragment in `said` must be on screen and none of those in `unsaid` may be, so a text
    // that mixes two reasons fails as well.
    struct Case {
        host::SessionLoss cause;
        const char* language;
        std::vector<const char*> said;
        std::vector<const char*> unsaid;
    };
    // The connection rows are the counterpart of the record rows. If recordFull fell through to
    // the default text in lostSessionText, for example, its row would fail twice: "The match
    // cannot go on" would be missing and "Connection lost" would be shown.
    const std::vector<Case> cases = {
        {host::SessionLoss::connection, "en", {"Connection lost"}, {"cannot go on"}},
        {host::SessionLoss::recordLost,
         "en",
         {"The match cannot go on", "lost the shared record", "The session has ended"},
         {"Connection lost", "opponent"}},
        {host::SessionLoss::recordDamaged,
         "en",
         {"The match cannot go on", "was damaged", "The session has ended"},
         {"Connection lost", "opponent"}},
        {host::SessionLoss::recordFull,
         "en",
         {"The match cannot go on", "no room left", "The session has ended"},
         {"Connection lost", "opponent"}},
        {host::SessionLoss::connection, "de", {"Verbindung verloren"}, {"nicht weitergehen"}},
        {host::SessionLoss::recordLost,
         "de",
         {"Die Partie kann nicht weitergehen", "verloren", "Die Sitzung ist beendet"},
         {"Verbindung verloren", "Gegner"}},
        {host::SessionLoss::recordDamaged,
         "de",
         {"Die Partie kann nicht weitergehen", "beschädigt", "Die Sitzung ist beendet"},
         {"Verbindung verloren", "Gegner"}},
        {host::SessionLoss::recordFull,
         "de",
         {"Die Partie kann nicht weitergehen", "keinen Platz", "Die Sitzung ist beendet"},
         {"Verbindung verloren", "Gegner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(static_cast<int>(c.cause)));
        ::setenv("PLAYDEN_LOCALE", c.language, 1);
        // A new InGameUI for each case, so that no loss carries over from the one before. It has
        // to be in place before overlay() is called, which hands it to the view.
        inGameUI = std::make_shared<platform::InGameUI<TestGame>>(platform::InGameUI<TestGame>::AssetMode{},
                                                                  nullptr, nullptr, nullptr);
        ViewHost host(overlay(), {1280, 800});
        settle(host);
        inGameUI->showConnectionLost(c.cause);
        settle(host);
        // These checks do not stop the loop, so one run reports every wrong fragment in every
        // language.
        for (const char* text : c.said)
            EXPECT_TRUE(host::ui::testing::visibleText(host, text)) << text;
        for (const char* text : c.unsaid)
            EXPECT_FALSE(host::ui::testing::shownText(host, text)) << text;
        EXPECT_TRUE(host.frameOf("ingame.notice.home")) << "the way home stays";
        // For a person to look at.
        if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
            host.layer().writePng(std::string(folder) + "/lost-session-" +
                                  std::to_string(static_cast<int>(c.cause)) + "-" + c.language + ".png");
    }
    ::unsetenv("PLAYDEN_LOCALE");
}

} // namespace
} // namespace runner
