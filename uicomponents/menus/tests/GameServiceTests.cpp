#include "uicomponents/menus/GameServiceViews.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "MenuTestSupport.hpp"

#include "host/gameservice/LocalGameService.hpp"

namespace ui {
namespace {

struct GameServiceFixture : testing::MenuFixture {
    std::shared_ptr<host::LocalGameService> service = host::LocalGameService::open(dir / "gameservice.sqlite");
    std::shared_ptr<platform::GameServiceViewManager> manager = std::make_shared<platform::GameServiceViewManager>(service);
};

TEST_F(GameServiceFixture, SigningInAndOutIsFollowedBothWays) {
    service->signOut();
    EXPECT_FALSE(manager->authenticationState().isAuthenticated());
    manager->authenticate();
    ASSERT_TRUE(manager->item()); // the sign-in page
    EXPECT_TRUE(std::holds_alternative<platform::GameServicePresentingItem::signIn>(manager->item()->screen));
    service->signIn("Ada");
    EXPECT_TRUE(manager->authenticationState().isAuthenticated());
    EXPECT_FALSE(manager->item()); // the sign-in page closes itself
    service->signOut();
    EXPECT_FALSE(manager->authenticationState().isAuthenticated());
}

TEST_F(GameServiceFixture, TheAccessPointFollowsTheLastRequest) {
    manager->requestAccessPoint(1, true);  // the game list
    manager->requestAccessPoint(2, false); // a sub-screen
    EXPECT_FALSE(manager->isAccessPointActive());
    manager->withdrawAccessPoint(2);
    EXPECT_TRUE(manager->isAccessPointActive());
    manager->withdrawAccessPoint(1);
    EXPECT_FALSE(manager->isAccessPointActive());
}

TEST_F(GameServiceFixture, TheSignInPageSignsInAndCoversTheScreenMeanwhile) {
    service->signOut();
    int taps = 0;
    auto content = menulook::MenuButton("Below", [&] { ++taps; }, true, "below");
    auto host = show(GameServiceOverlay(content, manager));
    manager->authenticate();
    host->render();
    loop.runUntilIdle();
    host->render();
    EXPECT_TRUE(host->frameOf("gameservice.cover"));
    tap(*host, "below");
    EXPECT_EQ(taps, 0); // the screen below takes no input while a service screen is up
    ASSERT_TRUE(tap(*host, "gameservice.signIn"));
    EXPECT_TRUE(service->localPlayer().isAuthenticated);
    EXPECT_FALSE(host->frameOf("gameservice.cover"));
    ASSERT_TRUE(tap(*host, "below"));
    EXPECT_EQ(taps, 1);
}

TEST_F(GameServiceFixture, TheConsentQuestionStoresEitherAnswer) {
    for (bool yes : {true, false}) {
        settings->set(std::optional<bool>(), platform::AppSettings::hasConsentedToAnalytics());
        settings->set(true, platform::AppSettings::shouldAskForGDPRAndAnalytis());
        int done = 0;
        auto host = show(AnalyticsConsentView(settings, [&] { ++done; }));
        if (yes) picture(*host, "analytics-consent-en");
        ASSERT_TRUE(tap(*host, yes ? "consent.yes" : "consent.no"));
        EXPECT_EQ(settings->value(platform::AppSettings::hasConsentedToAnalytics()), std::optional<bool>(yes));
        EXPECT_FALSE(settings->value(platform::AppSettings::shouldAskForGDPRAndAnalytis()));
        EXPECT_EQ(done, 1);
    }
}

} // namespace
} // namespace ui
