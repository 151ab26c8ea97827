#include "runner/overlay/GameOverlay.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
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
    template <typename Dependencies> static View body(Dependencies, std::function<View(View)> menu) {
        return menu(Text("mine").accessibilityIdentifier("own.buttons")).accessibilityIdentifier("own.sheet");
    }
};
struct OwnSheetGame : TestGame {
    using InGameOptionsUIType = OwnSheetOptions;
};

TEST(GameOptionsMenu, AGameWithItsOwnSheetGetsTheMenuAroundItsButtons) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    auto dependencies = std::make_shared<platform::InGameUIDependencies<OwnSheetGame>>(
        nullptr, [](platform::InGameUiEvent<OwnSheetGame>) {}, TestGame::defaultConfiguration(),
        platform::AppDatabase::inMemory({}),
        [] { return TestGame::newGameCreationData(TestGame::defaultConfiguration()); });
    ViewHost host(GameOptionsMenu<OwnSheetGame>(dependencies, {}), {1280, 800});
    host.render();
    loop.runUntilIdle();
    host.render();
    EXPECT_TRUE(host.frameOf("own.sheet"));
    EXPECT_TRUE(host.frameOf("own.buttons")) << "the game's buttons are in the shared menu";
    platform::installQFStringLocalizer(nullptr);
}

// The inline overlay over an in-game interface without 3D assets, recording what it sends
// and whether it says anything is on screen.
struct InlineOverlayFixture : ::testing::Test {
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

    View overlay() {
        auto flag = Binding<bool>::custom([this] { return showing; }, [this](const bool& v) { showing = v; });
        return GameOverlay<TestGame>(inGameUI, dependencies, flag, {});
    }
    void settle(ViewHost& host) {
        for (int i = 0; i < 3; ++i) {
            host.render();
            loop.runUntilIdle();
            loop.advance(1.0);
        }
        host.render();
    }
};

TEST_F(InlineOverlayFixture, ShowingFollowsWhatCoversTheTable) {
    ViewHost host(overlay(), {1280, 800});
    settle(host);
    EXPECT_FALSE(showing);

    inGameUI->showNetworkError();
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

    inGameUI->setShowingIngameHamburger(false);
    settle(host);
    EXPECT_FALSE(showing);
    EXPECT_FALSE(host.frameOf("overlay.menu"));
}

TEST_F(InlineOverlayFixture, ALostConnectionLeavesOnlyTheWayHome) {
    ViewHost host(overlay(), {1280, 800});
    inGameUI->showOpponentDisconnected();
    settle(host);
    auto home = host.frameOf("ingame.notice.home");
    ASSERT_TRUE(home);
    host::ui::testing::click(host, home->center());
    settle(host);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace runner
