#include "uicomponents/menus/GameServiceViews.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "MenuTestSupport.hpp"

#include "host/async/Spawn.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "localizations/QFStringKeys.hpp"

namespace ui {
namespace {

struct GameServiceFixture : testing::MenuFixture {
    std::shared_ptr<host::LocalGameService> service =
        host::LocalGameService::open(dir / "gameservice.sqlite");
    std::shared_ptr<platform::GameKitViewManager> manager =
        std::make_shared<platform::GameKitViewManager>(service);
};

TEST_F(GameServiceFixture, ASignInIsFollowedAndKeptForTheManagersLife) {
    service->signOut();
    EXPECT_FALSE(manager->authenticationState().isAuthenticated());
    manager->authenticate();
    ASSERT_TRUE(manager->item()); // the sign-in page
    EXPECT_TRUE(std::holds_alternative<platform::PresentingItem::signIn>(manager->item()->screen));
    EXPECT_FALSE(manager->authenticationState().isAuthenticated());
    service->signIn("Ada");
    EXPECT_TRUE(manager->authenticationState().isAuthenticated());
    EXPECT_FALSE(manager->item()); // the sign-in page closes itself
    service->signOut();
    EXPECT_TRUE(manager->authenticationState().isAuthenticated());
}

// The access point sits at the top trailing corner left to right and at the top leading corner
// right to left; each authentication places it again.
TEST_F(GameServiceFixture, TheAccessPointIsPlacedByTheLayoutDirection) {
    service->signIn("Ada");
    using Placement = platform::GameServiceAccessPointPlacement;
    manager->authenticate(host::WritingDirection::rightToLeft);
    EXPECT_EQ(manager->accessPointPlacement(), Placement::topLeading);
    manager->authenticate(host::WritingDirection::leftToRight);
    EXPECT_EQ(manager->accessPointPlacement(), Placement::topTrailing);
}

// Only the overlays placed like the one that came on screen last host the service's cover: an
// overlay outside any presentation stays bare while the last one recorded lay inside one.
TEST_F(GameServiceFixture, OnlyOverlaysPlacedLikeTheLastOneHostTheCover) {
    service->signIn("Ada");
    manager->authenticate();
    auto host = show(gameKitOverlay(host::ui::Text("below"), manager));
    loop.runUntilIdle();
    EXPECT_FALSE(manager->childIsPresented());
    manager->showDashboard();
    loop.runUntilSettled();
    host->render();
    EXPECT_TRUE(host->frameOf("gameservice.cover"));
    manager->setChildIsPresented(true); // as an overlay inside a sheet records on appearing
    loop.runUntilSettled();
    host->render();
    EXPECT_FALSE(host->frameOf("gameservice.cover"));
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
    auto content = menulook::MenuButton(
        "Below", [&] { ++taps; }, true, "below");
    auto host = show(gameKitOverlay(content, manager));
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

// The player's page names each leaderboard as players know it, in their language; only a
// leaderboard without a name shows its identifier.
TEST_F(GameServiceFixture, ThePlayersPageNamesTheLeaderboards) {
    service->signIn("Ada");
    service->declareLeaderboard({"KlondikeDaily", host::LeaderboardType::classic, 0, 0});
    service->declareLeaderboard({"Unnamed", host::LeaderboardType::classic, 0, 0});
    manager->setLeaderboardIdentifiers({"KlondikeDaily", "Unnamed"});
    manager->setLeaderboardTitle("KlondikeDaily", loc::QFString::Klondike::Daily::Title());
    manager->authenticate();
    // (Buttons may draw their titles in capitals.)
    const struct {
        const char* language;
        const char* name;
        const char* capitals;
    } cases[] = {{"en", "Daily solitaire", "DAILY SOLITAIRE"}, {"de", "Tages-Solitär", "TAGES-SOLITÄR"}};
    for (const auto& [language, name, capitals] : cases) {
        SCOPED_TRACE(language);
        platform::AppLanguage::choose(language, *settings);
        auto host = show(GameServiceScreen(manager, {0, platform::PresentingItem::dashboard{}}));
        loop.runUntilSettled();
        host->render();
        loop.runUntilSettled();
        host->render();
        const auto shows = [&host](const char* text, const char* inCapitals) {
            return host::ui::testing::shownText(*host, text) ||
                   host::ui::testing::shownText(*host, inCapitals);
        };
        EXPECT_TRUE(shows(name, capitals));
        EXPECT_FALSE(shows("KlondikeDaily", "KLONDIKEDAILY"));
        EXPECT_TRUE(shows("Unnamed", "UNNAMED")) << "a leaderboard without a name";
    }
    platform::AppLanguage::choose("en", *settings);
}

// Every page of the service reads in the player's language: its title, the default name of a
// player who gave none, and a leaderboard's own page named as players know it.
TEST_F(GameServiceFixture, ThePagesSpeakThePlayersLanguage) {
    service->signOut();
    service->signIn("");
    service->declareLeaderboard({"KlondikeDaily", host::LeaderboardType::classic, 0, 0});
    manager->setLeaderboardIdentifiers({"KlondikeDaily"});
    manager->setLeaderboardTitle("KlondikeDaily", loc::QFString::Klondike::Daily::Title());
    manager->authenticate();
    host::spawn([this]() -> host::Task<void> { co_await service->submitScore("KlondikeDaily", 4200, 0); });
    loop.runUntilSettled();
    using Item = platform::PresentingItem;
    // Each text as written and in capitals, as titles may be drawn.
    using Text = std::pair<std::string, std::string>;
    const struct {
        const char* language;
        Text title, name, board;
    } cases[] = {
        {"en",
         {"Game service", "GAME SERVICE"},
         {"Player", "PLAYER"},
         {"Daily solitaire", "DAILY SOLITAIRE"}},
        {"de", {"Spieldienst", "SPIELDIENST"}, {"Spieler", "SPIELER"}, {"Tages-Solitär", "TAGES-SOLITÄR"}}};
    for (const auto& [language, title, name, board] : cases) {
        SCOPED_TRACE(language);
        platform::AppLanguage::choose(language, *settings);
        const auto shows = [](const host::ui::ViewHost& host, const Text& text) {
            return host::ui::testing::shownText(host, text.first) ||
                   host::ui::testing::shownText(host, text.second);
        };
        for (const Item& item :
             {Item{0, Item::dashboard{}},
              Item{1, Item::leaderboard{"KlondikeDaily", host::LeaderboardPlayerScopeKind::global,
                                        host::LeaderboardTimeScopeKind::allTime}}}) {
            auto host = show(GameServiceScreen(manager, item));
            loop.runUntilSettled();
            host->render();
            loop.runUntilSettled();
            host->render();
            EXPECT_TRUE(shows(*host, title));
            EXPECT_FALSE(shows(*host, {"Game Center", "GAME CENTER"}));
            EXPECT_TRUE(shows(*host, name)) << "the player, or Ada's score on the leaderboard";
            EXPECT_TRUE(shows(*host, board));
            EXPECT_FALSE(shows(*host, {"KlondikeDaily", "KLONDIKEDAILY"}));
            if (std::holds_alternative<Item::leaderboard>(item.screen))
                picture(*host, std::string("gameservice-unnamed-player-") + language);
        }
    }
    platform::AppLanguage::choose("en", *settings);
}

// A leaderboard opens on the period and scope asked for; choosing another period or scope
// loads that list. The player's page lists the leaderboards and the achievements.
TEST_F(GameServiceFixture, LeaderboardsShowByPeriodAndScopeOverTheScreen) {
    service->signIn("Ada");
    service->declareLeaderboard({"KlondikeDaily", host::LeaderboardType::classic, 0, 0});
    manager->setLeaderboardIdentifiers({"KlondikeDaily"});
    manager->authenticate();
    host::spawn([this]() -> host::Task<void> { co_await service->submitScore("KlondikeDaily", 4200, 0); });
    loop.runUntilSettled();
    int presses = 0;
    auto host = show(gameKitOverlay(
        host::ui::Button("under", [&presses] { ++presses; }).accessibilityIdentifier("under"), manager));
    manager->showDashboard();
    loop.runUntilSettled();
    host->render();
    loop.runUntilSettled();
    host->render();
    EXPECT_TRUE(host->frameOf("gameservice.player"));
    ASSERT_TRUE(tap(*host, "gameservice.board.KlondikeDaily"));
    loop.runUntilSettled();
    host->render();
    ASSERT_TRUE(manager->item());
    const auto* board = std::get_if<platform::PresentingItem::leaderboard>(&manager->item()->screen);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->timeScope, host::LeaderboardTimeScopeKind::today);
    for (const char* choice : {"gameservice.period.2", "gameservice.scope.0", "gameservice.period.1"}) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(tap(*host, choice));
        loop.runUntilSettled();
        host->render();
        EXPECT_TRUE(host->frameOf("gameservice.entry.1")) << "Ada's score in every period";
    }
    picture(*host, "gameservice-leaderboard-" + platform::AppLanguage::current());
    // The screen under the cover takes no clicks.
    host::ui::testing::click(*host, {5, 5});
    EXPECT_EQ(presses, 0);
    manager->dismiss();
    loop.runUntilSettled();
    host->render();
    EXPECT_FALSE(host->frameOf("gameservice.cover"));
}

TEST_F(GameServiceFixture, TheConsentQuestionStoresEitherAnswer) {
    for (bool yes : {true, false}) {
        settings->set(std::optional<bool>(), platform::AppSettings::hasConsentedToAnalytics());
        settings->set(true, platform::AppSettings::shouldAskForGDPRAndAnalytis());
        int done = 0;
        auto host = show(AnalyticsConsentView(settings, [&] { ++done; }));
        if (yes)
            picture(*host, "analytics-consent-en");
        ASSERT_TRUE(tap(*host, yes ? "consent.yes" : "consent.no"));
        EXPECT_EQ(settings->value(platform::AppSettings::hasConsentedToAnalytics()),
                  std::optional<bool>(yes));
        // The gate stays open; the stored answer is what keeps the question from coming back.
        EXPECT_TRUE(settings->value(platform::AppSettings::shouldAskForGDPRAndAnalytis()));
        EXPECT_EQ(done, 1);
    }
}

} // namespace
} // namespace ui
