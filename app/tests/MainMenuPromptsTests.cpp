// What the main menu opens by itself over the game list: the analytics question once it is due
// (the list counts its showings; the question comes after enough of them and a win screen seen),
// closed by its answer.
#include "app/MainMenuView.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/gameservice/FakeGameService.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/contract/StoreNotices.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace app {
namespace {

TEST(MainMenuPrompts, TheAnalyticsQuestionOpensOnceTheListHasBeenShownEnough) {
    analyticstest::ScopedPlaydenHome home; // a first session: no unseen news comes first
    analyticstest::TempFolder folder;
    host::TestMainLoop loop;
    auto environment = analyticstest::fixedEnvironment(folder.path, &loop.loop());
    std::static_pointer_cast<host::FakeGameService>(environment.gameService)->signIn("Ann");
    auto analytics = platform::AnalyticsSessionContext::create(
        std::make_shared<analyticstest::RecordingService>(), environment);
    analytics->markWinScreenSeen();
    MainMenuContext context;
    context.navigation = std::make_shared<MainMenuNavigation>();
    context.services.analytics = [analytics] {
        return analytics;
    };
    context.services.options.settings = environment.settings;

    // Each showing of the main menu (at start-up, and back from each match) is a new view.
    int openedAt = 0;
    for (int showing = 1; showing <= 7 && !openedAt; ++showing) {
        host::ui::ViewHost host(MainMenuView(context), {1280, 800});
        host::ui::testing::settle(host, loop);
        if (context.navigation->current() == AppPath::analyticsConsent) {
            openedAt = showing;
            ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, "consent.no"));
        }
    }
    // The count stops at five.
    EXPECT_EQ(environment.settings->value(platform::AppSettings::menuStateCount()), std::min(openedAt, 5));
    // Counted past four with a win screen seen: at the fifth showing, or at the sixth when the
    // question was looked at before that showing was counted.
    EXPECT_GE(openedAt, 5);
    EXPECT_LE(openedAt, 6);
    EXPECT_FALSE(context.navigation->current()) << "the answer closes the card";
    EXPECT_EQ(environment.settings->value(platform::AppSettings::hasConsentedToAnalytics()),
              std::optional<bool>(false));

    // Answered, it is not asked again.
    host::ui::ViewHost again(MainMenuView(context), {1280, 800});
    host::ui::testing::settle(again, loop);
    EXPECT_FALSE(context.navigation->current());
}

// A tile tells the analytics session which game's menu is opened, before the menu's card comes;
// the bar's Menu and Daily buttons tell nothing.
TEST(MainMenuPrompts, ATileReportsItsGamesMenuAndTheBarsButtonsReportNothing) {
    analyticstest::ScopedPlaydenHome home;
    analyticstest::TempFolder folder;
    host::TestMainLoop loop;
    auto environment = analyticstest::fixedEnvironment(folder.path, &loop.loop());
    auto service = std::make_shared<analyticstest::RecordingService>();
    auto analytics = platform::AnalyticsSessionContext::create(service, environment);
    MainMenuContext context;
    context.navigation = std::make_shared<MainMenuNavigation>();
    context.services.analytics = [analytics] {
        return analytics;
    };
    context.services.options.settings = environment.settings;
    // Tall enough that the list rests with the chess tile on screen.
    host::ui::ViewHost host(MainMenuView(context), {1280, 1600});
    host::ui::testing::settle(host, loop);
    context.navigation->reset();
    host::ui::testing::settle(host, loop);
    const std::size_t before = service->records.size();
    ASSERT_TRUE(
        host::ui::testing::tapAndSettle(host, loop, "tile." + loc::QFString::Games::ChessTitle().key));
    ASSERT_EQ(service->records.size(), before + 1);
    EXPECT_EQ(service->json(before)["game_type"], "Chess");
    EXPECT_EQ(context.navigation->current(), AppPath::chessMenu);

    context.navigation->reset();
    host::ui::testing::settle(host, loop);
    for (const char* button : {"menu.options", "menu.daily"}) {
        context.navigation->reset();
        host::ui::testing::settle(host, loop);
        const std::size_t counted = service->records.size();
        ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, button)) << button;
        EXPECT_EQ(service->records.size(), counted) << button;
    }
}

// What the stores could not keep is told over the list once: what was noted before the list came
// up, and what is noted while it is up; a later showing tells nothing again.
TEST(MainMenuPrompts, WhatTheStoresCouldNotKeepIsToldOnceOverTheList) {
    analyticstest::ScopedPlaydenHome home;
    host::TestMainLoop loop;
    (void)platform::takeStoreNotices(); // nothing left from another test
    MainMenuContext context;
    context.navigation = std::make_shared<MainMenuNavigation>();
    platform::noteStoreNotice(platform::StoreNotice::statisticsSetAside);
    {
        host::ui::ViewHost host(MainMenuView(context), {1280, 800});
        host::ui::testing::settle(host, loop);
        ASSERT_EQ(context.navigation->current(), AppPath::cannotOpen);
        EXPECT_EQ(context.navigation->noticeText(),
                  platform::QFString::localized("Menu.StoreNotice.StatisticsSetAside").description());
        context.navigation->close();
        host::ui::testing::settle(host, loop);
        // A write at start that fails after the list is up.
        platform::noteStoreNotice(platform::StoreNotice::startWriteFailed);
        platform::noteStoreNotice(platform::StoreNotice::statisticsSetAside); // told already
        host::ui::testing::settle(host, loop);
        ASSERT_EQ(context.navigation->current(), AppPath::cannotOpen);
        EXPECT_EQ(context.navigation->noticeText(),
                  platform::QFString::localized("Menu.StoreNotice.StartWriteFailed").description());
        context.navigation->close();
    }
    host::ui::ViewHost again(MainMenuView(context), {1280, 800});
    host::ui::testing::settle(again, loop);
    EXPECT_FALSE(context.navigation->current());
}

// A store that first opens under a game's card (the configuration store opens with the game's
// menu) notes its damage while that card is up: it is told when the player closes the card.
TEST(MainMenuPrompts, WhatIsNotedUnderACardIsToldWhenThePlayerClosesIt) {
    analyticstest::ScopedPlaydenHome home;
    host::TestMainLoop loop;
    platform::forgetStoreNotices();
    MainMenuContext context;
    context.navigation = std::make_shared<MainMenuNavigation>();
    host::ui::ViewHost host(MainMenuView(context), {1280, 800});
    host::ui::testing::settle(host, loop);
    context.navigation->navigate(AppPath::heartsGameMenu);
    host::ui::testing::settle(host, loop);
    platform::noteStoreNotice(platform::StoreNotice::configurationSetAside);
    host::ui::testing::settle(host, loop);
    EXPECT_EQ(context.navigation->current(), AppPath::heartsGameMenu) << "the card the player opened stays";

    context.navigation->reset();
    host::ui::testing::settle(host, loop);
    ASSERT_EQ(context.navigation->current(), AppPath::cannotOpen);
    EXPECT_EQ(context.navigation->noticeText(),
              loc::QFString::Menu::StoreNotice::ConfigurationSetAside().description());
    context.navigation->reset();
    host::ui::testing::settle(host, loop);
    EXPECT_FALSE(context.navigation->current()) << "told once";
}

} // namespace
} // namespace app
