#include "app/DailyMenuView.hpp"
#include "app/GameList.hpp"
#include "app/GameMainMenu.hpp"
#include "app/GameMenuHost.hpp"
#include "app/MainMenuView.hpp"
#include "app/Playing.hpp"
#include "app/RouteController.hpp"
#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/yacht/session/Yacht.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "app/StatisticsDatabase.hpp"
#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/screens/WordGameMainMenu.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"
#include "host/gameservice/FakeGameService.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/ingame/GameKitViewManager.hpp"
#include "platform/network/MultipeerNetwork.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <thread>

namespace app {
namespace {

// A game's menu in the main menu's card, over a home of its own.
struct GameMenuHostFixture : ::testing::Test {
    TemporaryHome home;
    host::TestMainLoop loop;
    MainMenuContext context;

    GameMenuHostFixture() {
        // The texts a player reads: the pages are laid out for them.
        loc::installLocalizations();
        context.navigation = std::make_shared<MainMenuNavigation>();
        context.routes = std::make_shared<RouteController>();
        context.services.sessionServices = [] {
            return runner::SessionServices{};
        };
        context.navigation->navigate(gameMenuNode(GameId::chess));
    }
    ~GameMenuHostFixture() override { platform::installQFStringLocalizer(nullptr); }
    void settle(host::ui::ViewHost& host) { host::ui::testing::settle(host, loop); }
    bool tap(host::ui::ViewHost& host, const std::string& id) {
        return host::ui::testing::tapAndSettle(host, loop, id);
    }
    // Clicks the view with the identifier and lets no time pass; false when there is none.
    static bool clickAtOnce(host::ui::ViewHost& host, const std::string& id) {
        auto frame = host.frameOf(id);
        if (!frame)
            return false;
        host::ui::testing::click(host, frame->center());
        return true;
    }
    bool playing() const { return std::holds_alternative<Path::PlayingRoute>(context.routes->path().route); }
};

TEST_F(GameMenuHostFixture, ANewGameClosesTheCardThenStartsTheMatch) {
    host::ui::ViewHost host(GameMenuView(GameId::chess, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "menu.playVsAi"));
    EXPECT_FALSE(host.frameOf("menu.resume")) << "nothing saved yet";
    ASSERT_TRUE(tap(host, "menu.start"));
    EXPECT_FALSE(context.navigation->current());
    EXPECT_TRUE(playing());
}

// The table's route (its loading screen) answers the click at once: the game list is not left
// showing while the card's spring settles.
TEST_F(GameMenuHostFixture, ANewGameShowsItsTableWithoutWaitingForTheCardToLeave) {
    host::ui::ViewHost host(GameMenuView(GameId::chess, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "menu.playVsAi"));
    ASSERT_TRUE(clickAtOnce(host, "menu.start"));
    loop.runUntilIdle(); // no time passes
    EXPECT_TRUE(playing());
    EXPECT_FALSE(context.navigation->current());
}

// The word game's daily puzzle is read on a worker; once read, its table shows at once too.
TEST_F(GameMenuHostFixture, TheWordGamesDailyShowsItsTableWithoutWaitingForTheCardToLeave) {
    context.navigation->navigate(gameMenuNode(GameId::wordGame));
    host::ui::ViewHost host(GameMenuView(GameId::wordGame, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(clickAtOnce(host, "wordgame.menu.play"));
    for (int turn = 0; turn < 200 && !playing(); ++turn) {
        loop.runUntilIdle(); // the worker's answer comes back to the loop; no time passes
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(playing());
    EXPECT_FALSE(context.navigation->current());
}

// The first frame after "Play" costs little: the card is gone at once (no glass panel fading over
// the table's first frames) and the loading screen's backdrop stands alone, without the loader's
// picture or the table's 3D view; those come once the frame loop has shown that frame (a job).
TEST_F(GameMenuHostFixture, TheFirstFrameAfterPlayIsTheLoadingScreensBackdropAlone) {
    using namespace host::ui;
    auto analytics = platform::AnalyticsSessionContext::create(
        std::make_shared<analyticstest::RecordingService>(),
        analyticstest::fixedEnvironment(home.path(), &host::MainLoop::current()));
    ViewHost host(Component("Screen",
                            [this, analytics](Context& ui) {
                                ui.observe(context.routes);
                                if (const auto* table =
                                        std::get_if<Path::PlayingRoute>(&context.routes->path().route))
                                    return table->playing->body(
                                        analytics, [](runner::SimpleRunnerEvent) {}, ui::OptionsServices{});
                                return GameMenuView(GameId::chess, context);
                            }),
                  {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "menu.playVsAi"));
    ASSERT_TRUE(clickAtOnce(host, "menu.start"));
    host.render();
    EXPECT_TRUE(host.find("loader.curtain"));
    EXPECT_FALSE(host.frameOf("menu.start")) << "the card is gone at once";
    EXPECT_TRUE(host.glassRegions().empty());
    EXPECT_TRUE(host.viewports().empty()) << "no 3D view yet";
    loop.loop().runOnce(); // the job posted once that frame was drawn
    host.render();
    EXPECT_FALSE(host.find("loader.curtain"));
    EXPECT_FALSE(host.viewports().empty()) << "the table's view, under the loading screen";
    context.routes->setPath(Path::mainMenu());
    settle(host);
}

// Every game's card opens and offers a way to play alone: its own menu (solitaire's custom
// game, the word game's daily puzzle), or the short one of a game without bots.
TEST_F(GameMenuHostFixture, EveryGamesMenuOpens) {
    for (const auto& entry : gameListEntries()) {
        host::ui::ViewHost host(GameMenuView(entry.game, context), {1280, 800});
        settle(host);
        const char* playAlone = entry.game == GameId::klondike   ? "klondike.menu.custom"
                                : entry.game == GameId::wordGame ? "wordgame.menu.play"
                                                                 : "menu.playVsAi";
        EXPECT_TRUE(host.frameOf(playAlone) || host.frameOf("gameMenu.single")) << entry.title.key;
    }
}

// In a window as small as a small phone (320 x 560), in German, every game's menu card fits the
// window or scrolls: its close cross lies inside the window (solitaire's card stood above the
// window's top, so only Escape closed it) and its title is drawn whole, shrunk rather than cut
// (sea battle's read "SEESCHL...").
TEST_F(GameMenuHostFixture, EveryGamesMenuFitsASmallWindowWithItsCrossAndTitle) {
    ::setenv("PLAYDEN_LOCALE", "de", 1);
    const host::Rect window{0, 0, 320, 560};
    for (const auto& entry : gameListEntries()) {
        SCOPED_TRACE(entry.title.key);
        host::ui::ViewHost host(GameMenuView(entry.game, context), {window.width, window.height});
        settle(host);
        host::ui::testing::keepPicture(host, "menu-small-" + entry.title.key + ".png");
        const auto cross = host.frameOf("menu.close");
        ASSERT_TRUE(cross);
        EXPECT_GE(cross->minY(), 0);
        EXPECT_GE(cross->minX(), 0);
        EXPECT_LE(cross->maxX(), window.width);
        const auto card = host.frameOf("cardNavigation");
        ASSERT_TRUE(card);
        for (const host::ui::DisplayItem* item : host::ui::testing::shownTextItems(host)) {
            const auto& text = std::get<host::ui::draw::Text>(item->op);
            if (item->bounds.midY() > card->minY() + 130 || !text.layout)
                continue;
            EXPECT_FALSE(text.layout->isTruncated()) << text.text.plainText();
        }
    }
    ::unsetenv("PLAYDEN_LOCALE");
}

// Solitaire's daily button and the daily challenges menu start the same daily challenge.
TEST_F(GameMenuHostFixture, SolitairesDailyButtonStartsTheDailyChallenge) {
    host::ui::ViewHost host(GameMenuView(GameId::klondike, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "klondike.menu.daily"));
    EXPECT_FALSE(context.navigation->current());
    EXPECT_TRUE(playing());
}

// The daily challenges' word puzzle starts as the word game's own play button does: today's
// puzzle, after telling analytics the language's streaks.
TEST_F(GameMenuHostFixture, TheDailyWordPuzzleStartsTodaysPuzzleAndTellsTheStreaks) {
    auto recording = std::make_shared<analyticstest::RecordingService>();
    auto analytics = platform::AnalyticsSessionContext::create(
        recording, analyticstest::fixedEnvironment(home.path(), &host::MainLoop::current()));
    context.services.analytics = [analytics] {
        return analytics;
    };
    context.appDatabase = platform::AppDatabase::inMemory(statisticsRegistrations());
    context.navigation->navigate(AppPath::dailyMenu);
    host::ui::ViewHost host(mainMenuDestination(AppPath::dailyMenu, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "daily.wordGame"));
    loop.runUntilSettled();
    EXPECT_TRUE(playing());
    bool streak = false;
    for (std::size_t i = 0; i < recording->records.size(); ++i)
        streak = streak || recording->json(i).dump().find("wordgame_update_streak") != std::string::npos;
    EXPECT_TRUE(streak) << "the streaks are told before today's puzzle starts";
}

// Inviting friends is reported as a choice of playing together on every tap, before anything is
// known of the session it opens (here none: the player key it would sign in with is unreadable, so
// each opening fails at once, without a connection).
TEST_F(GameMenuHostFixture, EachInviteIsReportedAsAChoiceOfPlayingTogether) {
    ::setenv("PLAYDEN_NATS_KEY", "not-a-key", 1);
    auto recording = std::make_shared<analyticstest::RecordingService>();
    auto analytics = platform::AnalyticsSessionContext::create(
        recording, analyticstest::fixedEnvironment(home.path(), &host::MainLoop::current()));
    context.services.analytics = [analytics] {
        return analytics;
    };
    auto gameService = std::make_shared<host::FakeGameService>();
    gameService->signIn();
    context.services.gameService = gameService;
    host::ui::ViewHost host(GameMenuView(GameId::chess, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "menu.multiplayer"));
    auto invites = [&] {
        int found = 0;
        for (std::size_t i = 0; i < recording->records.size(); ++i) {
            const std::string record = recording->json(i).dump();
            found += record.find("matchtype_select") != std::string::npos &&
                     record.find("facetime") != std::string::npos;
        }
        return found;
    };
    const std::string connecting = loc::QFString::Menu::Multiplayer::Connecting().description();
    for (int taps = 1; taps <= 2; ++taps) {
        ASSERT_TRUE(clickAtOnce(host, "gameMenu.host"));
        EXPECT_EQ(invites(), taps);
        // The opening fails; the button takes a tap again.
        for (int turn = 0; turn < 400 && host::ui::testing::shownText(host, connecting); ++turn) {
            loop.runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            host.render();
        }
        settle(host);
    }
    ::unsetenv("PLAYDEN_NATS_KEY");
}

TEST_F(GameMenuHostFixture, ClosingTheMenuChangesNoRoute) {
    host::ui::ViewHost host(GameMenuView(GameId::chess, context), {1280, 800});
    settle(host);
    ASSERT_TRUE(tap(host, "menu.close"));
    EXPECT_FALSE(context.navigation->current());
    EXPECT_FALSE(playing());
}

// A session of nearby devices that nobody else has joined.
class LonelyPeerSession final : public host::PeerSession {
public:
    host::PeerId myPeerId() const override { return me_; }
    std::vector<host::PeerId> connectedPeers() const override { return {}; }
    void setDelegate(std::weak_ptr<host::PeerSessionDelegate>) override {}
    void send(const host::Bytes&, const std::vector<host::PeerId>&, host::PeerSendMode) override {}
    void disconnect() override {}

private:
    host::PeerId me_{"me", 1};
};

// A session of nearby devices opened from a game's menu closes the card first and then shows
// that session's lobby; each such lobby is a lobby of its own. The menu's other events keep
// their ways: quitting closes the card and changes no route.
TEST_F(GameMenuHostFixture, ANearbySessionClosesTheCardThenShowsItsOwnLobby) {
    using Event = platform::GameMenuUiEvent<chess::Chess>;
    auto stores = std::make_shared<GameMenuStores<chess::Chess>>();
    auto dependencies = gameMenuDependencies<chess::Chess>(stores, context);
    std::optional<host::UUID> firstLobby;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        context.navigation->navigate(gameMenuNode(GameId::chess));
        auto network = platform::MultipeerNetwork<chess::Chess>::create(
            platform::MultipeerConnection{std::make_shared<LonelyPeerSession>()},
            std::make_shared<platform::NetworkParticipantDatabase>());
        dependencies.sendEvent(Event{typename Event::startMultipeerLobby{network}});
        EXPECT_FALSE(context.navigation->current()) << "the card closes first";
        loop.runUntil([&] { return std::holds_alternative<Path::LobbyRoute>(context.routes->path().route); },
                      5);
        const auto* lobby = std::get_if<Path::LobbyRoute>(&context.routes->path().route);
        ASSERT_TRUE(lobby && lobby->lobby);
        EXPECT_EQ(lobby->lobby->transport(), network.get());
        if (firstLobby) {
            EXPECT_NE(lobby->lobby->id(), *firstLobby);
        }
        firstLobby = lobby->lobby->id();
        context.routes->setPath(Path::mainMenu(), false);
    }
    context.navigation->navigate(gameMenuNode(GameId::chess));
    dependencies.sendEvent(Event{typename Event::didPressQuit{}});
    loop.runUntilIdle();
    EXPECT_FALSE(context.navigation->current());
    EXPECT_TRUE(std::holds_alternative<Path::MainMenu>(context.routes->path().route));
}

TEST_F(GameMenuHostFixture, ASavedGameCanBeResumed) {
    auto configuration = chess::Chess::defaultConfiguration();
    platform::CoreDataSaveService().save<chess::Chess>(
        chess::Chess::SaveSlot::autoSave(), chess::Chess::newGameCreationData(configuration), configuration,
        platform::defaultPlayerSlots<chess::Chess>());
    host::ui::ViewHost host(GameMenuView(GameId::chess, context), {1280, 800});
    settle(host);
    host::ui::testing::keepPicture(host, "chess-menu.png");
    ASSERT_TRUE(tap(host, "menu.playVsAi"));
    host::ui::testing::keepPicture(host, "chess-menu-play.png");
    ASSERT_TRUE(tap(host, "menu.resume"));
    EXPECT_TRUE(playing());
}

// Hearts' deck and yacht's dice are chosen on the options page of their menus, by their
// pictures, and the choice is stored with the game's configuration (which a shared match
// hands to every device).
TEST_F(GameMenuHostFixture, TheThemeChosenOnTheOptionsPageIsStored) {
    const auto heartsTheme = [] {
        return platform::SQLConfigurationService<hearts::Hearts>().loadConfiguration().theme;
    };
    const auto yachtTheme = [] {
        return platform::SQLConfigurationService<yacht::Yacht>().loadConfiguration().theme;
    };
    ASSERT_NE(heartsTheme(), cards::CardAssetDatabase::Theme::artsy);
    ASSERT_NE(yachtTheme(), platform::DiceTheme::woodGold);
    const struct {
        GameId game;
        const char* tile;
        std::function<bool()> stored;
    } cases[] = {
        {GameId::hearts, "cards.theme.artsy",
         [&] {
             return heartsTheme() == cards::CardAssetDatabase::Theme::artsy;
         }},
        {GameId::yacht, "yacht.theme.woodGold",
         [&] {
             return yachtTheme() == platform::DiceTheme::woodGold;
         }},
    };
    for (const auto& [game, tile, stored] : cases) {
        SCOPED_TRACE(tile);
        context.navigation->navigate(gameMenuNode(game));
        host::ui::ViewHost host(GameMenuView(game, context), {1280, 800});
        settle(host);
        ASSERT_TRUE(tap(host, "menu.playVsAi"));
        ASSERT_TRUE(tap(host, "menu.options"));
        ASSERT_TRUE(tap(host, tile));
        loop.runUntilSettled();
        EXPECT_TRUE(stored());
        host::ui::testing::keepPicture(host, std::string(tile) + "-options.png");
    }
}

// The countdown runs to the next day's start at 08:00 UTC, in hours, minutes and seconds.
TEST_F(GameMenuHostFixture, TheDailyCountdownStartsOverWithAFullDayAtTheDaysStart) {
    ::setenv("PLAYDEN_LOCALE", "en_US", 1);
    const host::Date dayStart = host::Date::fromUnixSeconds(1797408000); // 2026-12-16 08:00:00 UTC
    const struct {
        double offset;
        const char* shown;
    } cases[] = {{-1, "1s"}, {0, "24h"}, {1, "23h 59m 59s"}, {-3600 * 5 - 61, "5h 1m 1s"}};
    for (const auto& [offset, shown] : cases)
        EXPECT_EQ(dailyTimeLeftText(dayStart.addingTimeInterval(offset)), shown) << offset;
    ::unsetenv("PLAYDEN_LOCALE");
}

// The daily challenges are a card of the card navigation: its title in the bar, the cover
// taking the height the rest leaves, closed by the bar's cross or by Escape.
TEST_F(GameMenuHostFixture, TheDailyMenuIsACardClosedByItsCrossOrEscape) {
    context.appDatabase = platform::AppDatabase::inMemory(statisticsRegistrations());
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "cross");
        context.navigation->navigate(AppPath::dailyMenu);
        host::ui::ViewHost host(mainMenuDestination(AppPath::dailyMenu, context), {1280, 800});
        settle(host);
        ASSERT_TRUE(host.frameOf("menu.close"));
        // The bar draws its title in capitals.
        std::string title = loc::QFString::Menu::DailyChallenges().description();
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        EXPECT_TRUE(host::ui::testing::shownText(host, title));
        const auto cover = host.frameOf("daily.cover");
        const auto timer = host.frameOf("daily.timer");
        ASSERT_TRUE(cover && timer);
        EXPECT_GT(cover->height, 100) << "a cover, not a strip";
        EXPECT_LT(cover->maxY(), timer->y);
        if (byEscape) {
            host.handle(host::ui::testing::keyDown(host::Key::escape));
            settle(host);
        } else {
            ASSERT_TRUE(tap(host, "menu.close"));
        }
        EXPECT_FALSE(context.navigation->current());
    }
}

// The daily challenges tick a word puzzle played today (in the language last chosen) and a
// Klondike deal finished today, and "Rank" opens the game service's page of leaderboards.
TEST_F(GameMenuHostFixture, TheDailyMenuTicksTodaysPlayedPuzzleAndRankOpensTheLeaderboards) {
    context.appDatabase = platform::AppDatabase::inMemory(statisticsRegistrations());
    ASSERT_TRUE(context.appDatabase.hasConnection());
    context.gameServiceViews =
        std::make_shared<platform::GameKitViewManager>(std::make_shared<host::FakeGameService>());
    context.navigation->navigate(AppPath::dailyMenu);
    {
        host::ui::ViewHost host(mainMenuDestination(AppPath::dailyMenu, context), {1280, 800});
        settle(host);
        loop.runUntilSettled();
        settle(host);
        EXPECT_TRUE(host.frameOf("daily.wordGame")) << "nothing played today";
        EXPECT_TRUE(host.frameOf("daily.klondike"));
    }
    const auto language =
        platform::SQLConfigurationService<wordgame::WordGame>().loadConfiguration().language;
    const std::int64_t today = platform::DailyPeriods::dayNumber(host::Date::now());
    const std::string id = wordgame::WordGameDatabaseStatistics::matchIdentifier(today, language);
    context.appDatabase.dbQueue->write([&](host::Database& db) {
        db.execute(
            R"(INSERT INTO wordgameMatches VALUES (?, '2025-01-01 00:00:00.000', '2025-01-01 00:00:00.000', 0,
                   'AB', 'C', ?, ?, 0, 3))",
            {id, std::string(wordgame::languageCode(language)), today});
        db.execute(
            R"(INSERT INTO klondikeDailyMatches VALUES ('K', '2025-01-01 00:00:00.000', '2025-01-01 00:00:00.000',
                   ?, 300, 1, 500, 90, 2, 0))",
            {today});
    });
    host::ui::ViewHost host(mainMenuDestination(AppPath::dailyMenu, context), {1280, 800});
    settle(host);
    loop.runUntilSettled();
    settle(host);
    EXPECT_TRUE(host.frameOf("daily.wordGame.done"));
    host::ui::testing::keepPicture(host, "daily-menu-word-game-finished.png");
    // The tick and the countdown arrived after the first frame: the card shows them as a whole
    // new drawing of it would.
    const auto shown = host.layer().copy();
    host.setNeedsFullRedraw();
    host.render();
    int differing = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2) {
            const auto a = shown.pixel(x, y);
            const auto b = host.layer().pixel(x, y);
            differing +=
                std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 0.05f;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(host.frameOf("daily.klondike.done"));

    ASSERT_TRUE(tap(host, "daily.rank"));
    const auto& item = context.gameServiceViews->item();
    ASSERT_TRUE(item);
    EXPECT_TRUE(std::holds_alternative<platform::PresentingItem::dashboard>(item->screen));
}

} // namespace
} // namespace app
