/*
 * Checks how the app moves between screens and sessions: which session is left when the path
 * changes, how links are read and acted on, when a lobby may start, and how session offers become
 * lobbies. The route tests use fakes that count calls to leave() in a counter shared with the
 * test, and whose transport pointer tells whether a lobby and a match belong to one session. The
 * other tests call the link readers and the lobby status directly, or drive real lobbies and a
 * real game view on a test main loop.
 */
#include "app/DeepLink.hpp"
#include "app/GameView.hpp"
#include "app/GroupSessions.hpp"
#include "app/Lobby.hpp"
#include "app/RouteController.hpp"
#include "app/StatisticsDatabase.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

// A session's route that records when it is left.
class FakeSessionRoute final : public AnyPlaying {
public:
    FakeSessionRoute(bool multiplayer, std::shared_ptr<int> leaves, const void* transport = nullptr)
        : AnyPlaying(host::UUID::random()), multiplayer_(multiplayer), leaves_(std::move(leaves)),
          transport_(transport) {}
    host::ui::View body(std::shared_ptr<platform::AnalyticsSessionContext>,
                        std::function<void(runner::SimpleRunnerEvent)>,
                        const ui::OptionsServices&) const override {
        return {};
    }
    bool isMultiplayer() const override { return multiplayer_; }
    // leave() is const, so it counts through the shared pointer; the count can still be read after
    // the controller has dropped the route.
    void leave() const override { ++*leaves_; }
    // Without a given transport each fake returns its own address, so two fakes count as separate
    // sessions unless the test hands both the same pointer.
    const void* transport() const override { return transport_ ? transport_ : this; }

private:
    bool multiplayer_;
    std::shared_ptr<int> leaves_;
    const void* transport_;
};

// The lobby counterpart of the fake match. Both can share one counter, which then holds the total
// of leaves across a change from one to the other.
class FakeLobby final : public AnyLobby {
public:
    explicit FakeLobby(std::shared_ptr<int> leaves, const void* transport = nullptr)
        : AnyLobby(host::UUID::random(), std::nullopt), leaves_(std::move(leaves)), transport_(transport) {}
    host::ui::View body(const LobbyScreenContext&) const override { return {}; }
    void leave() const override { ++*leaves_; }
    const void* transport() const override { return transport_ ? transport_ : this; }

private:
    std::shared_ptr<int> leaves_;
    const void* transport_;
};

TEST(RouteController, AReplacedMatchOrLobbyIsLeftExactlyOnce) {
    RouteController routes;
    auto leaves = std::make_shared<int>(0);
    auto match = Path::playing(std::make_shared<FakeSessionRoute>(false, leaves));
    routes.setPath(match);
    routes.setPath(match); // the same route again is no change
    EXPECT_EQ(*leaves, 0);
    routes.setPath(Path::lobby(std::make_shared<FakeLobby>(leaves)));
    EXPECT_EQ(*leaves, 1);
    routes.setPath(Path::mainMenu());
    EXPECT_EQ(*leaves, 2);
    // This path carries no session, and neither did the main menu before it, so the count stays at
    // 2.
    routes.setPath(Path::incompatibleLobby(platform::NetworkVersionType::debug(),
                                           platform::NetworkVersionType::debug()));
    EXPECT_EQ(*leaves, 2);
}

TEST(RouteController, ALobbyEnteringItsOwnMatchKeepsTheSession) {
    RouteController routes;
    auto leaves = std::make_shared<int>(0);
    // Only the address matters, as the identity of the session that the lobby and the match share;
    // the value is not read.
    const int transport = 0;
    routes.setPath(Path::lobby(std::make_shared<FakeLobby>(leaves, &transport)));
    routes.setPath(Path::playing(std::make_shared<FakeSessionRoute>(true, leaves, &transport)));
    EXPECT_EQ(*leaves, 0);
    routes.setPath(Path::mainMenu());
    // One leave, not two: the lobby gave way to the match without being left, and the match then
    // ends the session for both.
    EXPECT_EQ(*leaves, 1);
}

// offerPath may refuse, unlike setPath as used above, and its result says whether the offered path
// was taken.
TEST(RouteController, OutsideRequestsNeverDiscardAMultiplayerSession) {
    struct Case {
        const char* running;
        std::function<Path(std::shared_ptr<int>)> make;
        bool takesOutsideRoute;
    };
    const std::vector<Case> cases = {
        {"main menu", [](auto) { return Path::mainMenu(); }, true},
        {"single-player match",
         [](auto l) { return Path::playing(std::make_shared<FakeSessionRoute>(false, l)); }, true},
        {"multiplayer match",
         [](auto l) { return Path::playing(std::make_shared<FakeSessionRoute>(true, l)); }, false},
        {"lobby", [](auto l) { return Path::lobby(std::make_shared<FakeLobby>(l)); }, false},
    };
    for (const auto& c : cases) {
        RouteController routes;
        // Separate counters show which of the two sessions was left, which a shared total could
        // not.
        auto runningLeaves = std::make_shared<int>(0);
        auto offeredLeaves = std::make_shared<int>(0);
        const Path running = c.make(runningLeaves);
        routes.setPath(running);
        const Path offered = Path::lobby(std::make_shared<FakeLobby>(offeredLeaves));
        EXPECT_EQ(routes.offerPath(offered), c.takesOutsideRoute) << c.running;
        EXPECT_EQ(routes.path() == offered, c.takesOutsideRoute) << c.running;
        // Whichever session is dropped is left; the one kept is not.
        const bool runningHadSession = !std::holds_alternative<Path::MainMenu>(running.route);
        // For the single-player match this expects 1 leave of the running session and 0 of the
        // offered lobby; for the multiplayer match and the lobby, 0 and 1; for the main menu,
        // which has nothing to leave, 0 and 0.
        EXPECT_EQ(*runningLeaves, c.takesOutsideRoute && runningHadSession ? 1 : 0) << c.running;
        EXPECT_EQ(*offeredLeaves, c.takesOutsideRoute ? 0 : 1) << c.running;
    }
}

// Scheme, host and parameter order do not matter, and the target is matched without regard to
// case. "language=" gives an empty string, while "language" without the equals sign gives no
// value, just like a missing parameter. Percent escapes are decoded in both values: %57 is "W" and
// %65 is "e", so the last link reads as resumeWordGame and "de".
TEST(DeepLink, ResumeWordGameLinksAreReadByTheirQueryAlone) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"playden://launch?target=resumewordgame&language=de", "de"},
        {"other://x/y?target=ResumeWordGame&language=de", "de"},
        {"playden://launch?language=en&target=RESUMEWORDGAME", "en"},
        {"playden://launch?target=resumewordgame&language=", ""},
        {"playden://launch?target=resumewordgame&language", std::nullopt},
        {"playden://launch?target=resumewordgame", std::nullopt},
        {"playden://launch?target=dailyklondike&language=de", std::nullopt},
        {"playden://launch?target&language=de", std::nullopt},
        {"playden://launch", std::nullopt},
        {"no scheme at all", std::nullopt},
        {"playden://launch?target=resume%57ordGame&language=d%65", "de"},
    };
    for (const auto& [url, language] : cases)
        EXPECT_EQ(resumeWordGameLanguage(url), language) << url;
}

TEST(DeepLink, JoinLinksNameAGameAndACode) {
    const auto join = readDeepLink("playden://join?game=Reversi&code=ABCD-EFGH");
    ASSERT_TRUE(join);
    const auto* session = std::get_if<DeepLink::JoinSession>(&join->action);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->game, GameId::reversi);
    EXPECT_EQ(session->code, "ABCD-EFGH");
    // Each link breaks one condition: an unknown game, no code, no game, and "launch" in place of
    // "join".
    for (const std::string bad : {"playden://join?game=tennis&code=ABCD", "playden://join?game=reversi",
                                  "playden://join?code=ABCD", "playden://launch?game=reversi&code=ABCD"}) {
        EXPECT_FALSE(readDeepLink(bad)) << bad;
    }
    // Takes the GameId values 0 to 8 through their link name and back, so two games sharing a link
    // name would fail here.
    for (int i = 0; i < 9; ++i) {
        const auto game = static_cast<GameId>(i);
        EXPECT_EQ(gameFromLinkName(linkName(game)), game);
    }
}

// A join link whose session cannot be joined is told over the game list as a typed code's
// failure is: a "Could not connect" card with the reason (here: the code is too short), where it
// showed the game list alone.
TEST(DeepLink, AJoinLinkThatCannotConnectShowsTheReasonOnACard) {
    TemporaryHome home;
    host::TestMainLoop loop;
    loc::installLocalizations();
    GameViewServices services;
    services.sessionServices = [] {
        return runner::SessionServices{};
    };
    const auto link = readDeepLink("playden://join?game=Reversi&code=ABCD-EFGH");
    ASSERT_TRUE(link);
    // The link is opened before the view exists, so the view has to pick up a link that is already
    // waiting.
    services.links->open(*link);
    host::ui::ViewHost view(
        GameView(services, platform::AppDatabase::inMemory(statisticsRegistrations()), nullptr), {1280, 800});
    host::ui::testing::settle(view, loop, host::ui::testing::Workers::awaited);

    const std::string title = loc::QFString::Menu::Multiplayer::ConnectionFailed().description();
    // The card may draw its title as written or in capitals, so either form is accepted.
    EXPECT_TRUE(host::ui::testing::shownText(view, title) ||
                host::ui::testing::shownText(view, host::uppercased(title, host::Locale("en"))))
        << view.dumpTree();
    EXPECT_TRUE(host::ui::testing::shownText(view, "a session code has 64"));
    // Removes the localizer so that it does not stay installed for tests that run later in the
    // same process.
    platform::installQFStringLocalizer(nullptr);
}

// Start shows when at least two seats are occupied, the occupied seats plus the allowed bots reach
// the lower bound, and the occupied seats do not exceed the upper one. With seats 4...4, two
// players and one bot make 3 and are refused, while two bots make 4 and pass. {1, 3, {1, 4}} fails
// although one player meets the lower bound, because two must be seated.
TEST(LobbyStatus, StartNeedsTwoOccupiedSeatsEnoughBotsAndNoSurplus) {
    struct Case {
        std::int64_t occupied;
        std::int64_t maxBots;
        platform::ClosedRange seats;
        bool showsStart;
    };
    const std::vector<Case> cases = {
        {0, 3, {2, 4}, false}, {1, 3, {1, 4}, false}, {2, 0, {2, 2}, true},  {2, 1, {4, 4}, false},
        {2, 2, {4, 4}, true},  {4, 0, {4, 4}, true},  {5, 0, {2, 4}, false}, {3, 1, {2, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lobbyStatus(c.occupied, c.maxBots, c.seats).showsStart, c.showsStart)
            << c.occupied << " seated, " << c.maxBots << " bots, seats " << c.seats.lowerBound << "..."
            << c.seats.upperBound;
    }
}

TEST(ConnectionListener, CompatibleOffersOpenLobbiesAndAMismatchStopsOnlyThatGame) {
    host::TestMainLoop loop;
    auto hub = host::InProcessSessionHub::create(3);
    auto made = std::make_shared<int>(0);
    ConnectionListener listener(
        [made](GameId game, std::shared_ptr<host::GroupSession> session, std::optional<std::string>) {
            ++*made;
            return makeLobby(game, std::move(session), platform::AppDatabase{}, std::nullopt);
        });
    const auto local = platform::NetworkVersion::current();
    // Picks a version of the other kind than the running build, so the mismatch holds in debug and
    // release builds alike.
    const auto other = local.isDebug() ? platform::NetworkVersionType::release(1, 0, 0)
                                       : platform::NetworkVersionType::debug();

    auto offer = [&](GameId game, std::optional<platform::NetworkVersionType> version) {
        return SessionOffer{game, version, hub->makeDevice(), std::nullopt};
    };
    auto first = listener.receive(offer(GameId::reversi, local));
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::holds_alternative<Path::LobbyRoute>(first->route));
    // A joined session's version is compared later, by the lobby.
    EXPECT_TRUE(listener.receive(offer(GameId::reversi, std::nullopt)));

    auto mismatch = listener.receive(offer(GameId::reversi, other));
    ASSERT_TRUE(mismatch);
    const auto* screen = std::get_if<Path::IncompatibleLobby>(&mismatch->route);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->remoteVersion, other);
    // The version matches this time, yet the offer is refused: the earlier mismatch ended
    // listening for this game.
    EXPECT_FALSE(listener.receive(offer(GameId::reversi, local)));
    EXPECT_FALSE(listener.isListening(GameId::reversi));
    EXPECT_TRUE(listener.isListening(GameId::yacht));
    // Only the first two offers reached the lobby factory; the mismatched one and the one after it
    // did not.
    EXPECT_EQ(*made, 2);
    // Runs work still queued on the loop while the hub and the listener exist.
    loop.runUntilIdle();
}

// Every game on the list can be played together: its session opens the game's own lobby.
TEST(ConnectionListener, EveryGameOnTheListHasALobby) {
    host::TestMainLoop loop;
    auto hub = host::InProcessSessionHub::create(3);
    for (const auto& entry : gameListEntries()) {
        auto lobby = makeLobby(entry.game, hub->makeDevice(), platform::AppDatabase{}, std::nullopt);
        EXPECT_TRUE(lobby) << entry.title.key;
        // A failed EXPECT does not end the test, so the pointer is checked before use and the
        // remaining games are still tried.
        if (lobby)
            lobby->leave();
    }
    loop.runUntilIdle();
}

} // namespace
} // namespace app
