/*
 * Drives the in-game UI through its show and dismiss calls and checks which state is showing
 * afterwards, then checks the flags and announcements of the button controller. The fixture pairs
 * the UI with a main loop that the test advances by hand, so delayed work runs at a known moment.
 * A page screen is remembered while the menu or a notice covers it.
 */
#include "host/async/TestMainLoop.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUI.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Only the associated types the interface and the button controller read.
struct PageGame {
    using InGameUIType = int;
    struct GameButtonLayout {
        enum class CustomButtonType { undo, stats };
    };
};
using UI = InGameUI<PageGame>;
using Showing = UI::Showing;

struct Fixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<UI> ui = UI::create(std::make_shared<InGameUIAssetSet>(),
                                        std::make_shared<PlayerIconManager>(), nullptr, nullptr);

    // Empty whenever the menu, a notice or nothing shows, so comparing with 7 checks both that the
    // screen is uncovered and that it is the right one.
    std::optional<int> page() const {
        if (auto shown = std::get_if<Showing::inGameUi>(&ui->showing().value))
            return shown->page;
        return std::nullopt;
    }
};

TEST_F(Fixture, CoversReturnToTheRememberedScreenAndDismissingAScreenForgetsIt) {
    ui->showInGameUi(7);
    ui->showIngameHamburger();
    EXPECT_TRUE(ui->isShowingIngameHamburger());
    ui->dismiss();
    EXPECT_EQ(page(), 7);
    EXPECT_EQ(ui->currentInGameUi(), 7);

    // A notice over the menu replaces it; dismissing returns to the screen, not to the menu.
    ui->showIngameHamburger();
    ui->showOpponentDisconnected();
    ui->dismiss();
    EXPECT_EQ(page(), 7);

    // With no cover left this takes down screen 7 itself, so the menu opened next has nothing to
    // return to.
    ui->dismiss();
    EXPECT_TRUE(ui->showing().is<Showing::none>());
    EXPECT_FALSE(ui->currentInGameUi());
    ui->showIngameHamburger();
    ui->dismiss();
    EXPECT_TRUE(ui->showing().is<Showing::none>());
}

// A dropped connection covers the table while it is made again and goes once it is back; the
// notice of a lost session is never taken down by it.
TEST_F(Fixture, TheReconnectingNoticeGoesWhenTheConnectionIsBackAndNeverHidesALostSession) {
    ui->showInGameUi(7);
    ui->showReconnecting();
    EXPECT_TRUE(ui->showing().is<Showing::reconnecting>());
    ui->showReconnected();
    EXPECT_EQ(page(), 7);
    ui->showReconnected(); // nothing showing it: nothing changes
    EXPECT_EQ(page(), 7);

    ui->showReconnecting();
    // The lost-session notice takes over from the reconnecting one, and neither of the next two
    // calls may change it.
    ui->showConnectionLost(host::SessionLoss::connection);
    ui->showReconnecting();
    ui->showReconnected();
    EXPECT_TRUE(ui->showing().is<Showing::networkError>());
}

TEST_F(Fixture, WritingTheMenuFlagOpensOrClosesOnlyTheMenu) {
    std::vector<Showing> published;
    auto subscription = ui->showingPublisher().sink([&](const Showing& s) { published.push_back(s); });
    // Drops anything delivered while subscribing, so the counts below cover only the calls that
    // follow.
    published.clear();
    ui->setShowingIngameHamburger(true);
    ui->setShowingIngameHamburger(true); // the same state is announced again
    EXPECT_EQ(published.size(), 2u);
    ui->showNetworkError();
    ui->setShowingIngameHamburger(false); // a notice shows: nothing changes
    EXPECT_TRUE(ui->showing().is<Showing::networkError>());
    // Two menu writes and one notice make three; the ignored write published nothing.
    EXPECT_EQ(published.size(), 3u);
    ui->showIngameHamburger();
    ui->setShowingIngameHamburger(false);
    EXPECT_TRUE(ui->showing().is<Showing::none>());
}

TEST_F(Fixture, ADismissalCompletionRunsOnceTheSpringHasSettledNeverInsideTheCall) {
    int completions = 0;
    ui->dismiss([&] { ++completions; });
    EXPECT_TRUE(ui->showing().is<Showing::none>());
    EXPECT_EQ(completions, 0);
    // Stops 0.01 seconds short of settling; the next step ends 0.01 seconds past it, so neither
    // check sits on the exact boundary.
    loop.advance(UI::springSettleSeconds - 0.01);
    EXPECT_EQ(completions, 0);
    loop.advance(0.02);
    EXPECT_EQ(completions, 1);
}

TEST(InGameUIDeathTest, AssetsOfABuildWithoutThemEndTheProgram) {
    UI ui(UI::AssetMode{}, nullptr, nullptr, nullptr);
    // The call ends the process, so gtest runs it in a child process and matches the text against
    // its error output.
    EXPECT_DEATH(ui.uiAssets(), "appClip does not support uiAssets");
}

TEST(GameButtonController, AButtonIsDisabledOnlyWhileItsFlagIsOffAndEverySetIsAnnounced) {
    using Button = PageGame::GameButtonLayout::CustomButtonType;
    GameButtonController<PageGame> controller;
    int announcements = 0;
    auto subscription = controller.enabledButtonsPublisher().sink([&](const auto&) { ++announcements; });
    announcements = 0;
    // A button that was never set counts as enabled.
    EXPECT_FALSE(controller.isDisabled(Button::undo));
    controller.setEnabled(Button::undo, false);
    EXPECT_TRUE(controller.isDisabled(Button::undo));
    EXPECT_FALSE(controller.isDisabled(Button::stats));
    controller.setEnabled(Button::undo, true);
    controller.setEnabled(Button::undo, true);
    EXPECT_FALSE(controller.isDisabled(Button::undo));
    // One write of false and two of true; the repeated true still counts.
    EXPECT_EQ(announcements, 3);
}

} // namespace
} // namespace platform
