/*
 * Builds the page shown after a won match and the data behind its buttons. KlondikeWinScreen
 * chooses between a daily and a custom form by whether the configuration's difficulty has a day
 * number; both forms share the header, the table of figures and the way home. Buttons change
 * nothing themselves: they send events through the dependencies' sendEvent and leave the page
 * through the page stack. The functions at the end prepare the page's texts and the creation data
 * for playing the same deal or a new deck.
 */
#include "games/klondike/screens/KlondikeWinScreen.hpp"

#include "games/klondike/screens/KlondikeAssets.hpp"
#include "games/klondike/screens/KlondikeStatisticsUI.hpp"

#include "host/gameservice/GameService.hpp"
#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"
#include "uicomponents/menus/TopPlayersView.hpp"

namespace klondike {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Klondike>;
using Event = platform::InGameUiEvent<Klondike>;
using platform::QFString;

// The negative padding makes the header claim 15 points less on each side, which draws its
// neighbours in the stack closer than the stack's spacing says.
View header() {
    return ui::WinScreenHeader(loc::QFString::Result::WinSoloTitleText().description(),
                               [] { return View(KlondikeAssets::icon.image().resizable()); })
        .padding(-15);
}

View backToHome(const std::shared_ptr<KlondikePageStack>& navigation,
                const std::shared_ptr<Dependencies>& dependencies) {
    // The callback is copied out, so the button's closure holds just that and not the whole
    // dependencies object. customForm does the same.
    auto send = dependencies->sendEvent;
    return ui::winScreenHomeButton(
        platform::thenLeavingPage([send] { send(Event{Event::didPressQuit{}}); }, navigation),
        "klondike.win");
}

View customForm(const KlondikeWinScreenData& data, const std::shared_ptr<KlondikePageStack>& navigation,
                const std::shared_ptr<Dependencies>& dependencies) {
    auto send = dependencies->sendEvent;
    // A copy, because the button's closure outlives this call and needs the configuration when it
    // is pressed.
    const KlondikeGameConfiguration configuration = dependencies->gameConfiguration;
    View newDeck =
        ui::winScreenButton(loc::QFString::Klondike::NewDeck(), ui::EmberwickButtonStyle::Style::secondary,
                            ui::UIAssets::RoundButtons::newGame,
                            platform::thenLeavingPage(
                                [send, configuration] {
                                    // The menu is dismissed before the restart is sent. The
                                    // creation data is made inside the closure, at the press and
                                    // not when the page is built, so each press gets data of its
                                    // own.
                                    send(Event{Event::dismissMenu{}});
                                    send(Event{Event::restart{newDeckOfTheSameKind(configuration)}});
                                },
                                navigation),
                            "klondike.win.newdeck");
    // Only the height is fixed, at one point; the width is left to the stack, less 30 points at
    // either end.
    View divider = RoundedRectangle(5, true)
                       .fill(host::Rgba::hex(0x8E8E93))
                       .frame(std::nullopt, 1)
                       .padding(Edges(Edge::leading) | Edge::trailing, 30);
    return VStack(HorizontalAlignment::center, 25,
                  {VStack(HorizontalAlignment::center, 30, {header()}),
                   ui::LabelDataTabel(data.gameStatistics, ":"),
                   VStack(HorizontalAlignment::center, 20,
                          {std::move(newDeck), std::move(divider), backToHome(navigation, dependencies)})});
}

using TopPlayers = std::optional<std::vector<platform::LeaderboardEntry>>;

// The day's three best players of the daily leaderboard, once the game service has answered;
// nothing while it has not, or when it has no entries or failed (it logs that itself).
View topPlayersBlock() {
    return Component("KlondikeTopPlayers", [](Context& ctx) {
        // Empty means no answer so far. Setting it makes the component build again with the list
        // in place of the empty view.
        auto topPlayers = ctx.state(TopPlayers{});
        // Held weakly, so that a page left open does not keep the game service alive. The task
        // takes a strong reference only for the time of its request.
        std::weak_ptr<host::GameService> service =
            host::ui::optionalEnvironmentObject<host::GameService>(ctx);
        View shown = *topPlayers
                         ? ui::TopPlayersView(**topPlayers).accessibilityIdentifier("klondike.win.topPlayers")
                         : EmptyView();
        // The stack stays in the tree while empty, so that the task runs.
        return VStack(HorizontalAlignment::center, 0, {std::move(shown)})
            .task([topPlayers, service]() -> host::Task<void> {
                auto gameService = service.lock();
                // Without a game service the state stays empty and the page simply shows no list.
                if (!gameService) {
                    co_return;
                }
                TopPlayers loaded = co_await platform::fetchLeaderboardEntries(
                    gameService, 3, KlondikeLeaderboards::daily().leaderboardId(),
                    platform::LeaderboardPlayerScope::global, platform::LeaderboardTimeScope::today, false);
                // A request without a result leaves the state untouched, so the block stays empty
                // and the rest of the page is unaffected.
                if (loaded) {
                    withAnimation(Animation::standard(), [&] { topPlayers.set(std::move(loaded)); });
                }
            });
    });
}

// Unlike customForm this offers no new deck. The score and the table of figures share a stack with
// a spacing of 5, so they read as one group among parts that stand 25 apart.
View dailyForm(const KlondikeWinScreenData& data, const std::shared_ptr<KlondikePageStack>& navigation,
               const std::shared_ptr<Dependencies>& dependencies) {
    View score = VStack(
        HorizontalAlignment::center, 5,
        {ui::textStyle(ui::QFText(loc::QFString::Klondike::WinScreen::Score()), ui::TextStyle::scoreTitle),
         ui::textStyle(ui::QFText(QFString::initNumber(data.score, platform::QFNumberStyle::decimal, 2)),
                       ui::TextStyle::scoreLabel)
             .accessibilityIdentifier("klondike.win.score"),
         ui::LabelDataTabel(data.gameStatistics, ":")});
    return VStack(HorizontalAlignment::center, 25,
                  {header(), std::move(score), topPlayersBlock(), backToHome(navigation, dependencies)});
}

} // namespace

View KlondikeWinScreen(KlondikeWinScreenData data, std::shared_ptr<KlondikePageStack> navigation,
                       std::shared_ptr<Dependencies> dependencies) {
    // The body can run again later, long after this function has returned, so it captures copies
    // of the data and of both shared pointers.
    return Component("KlondikeWinScreen", [data, navigation, dependencies](Context& ctx) {
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        // dayNumber gives a pointer that is null for every difficulty without a day, so this test
        // alone decides the form and the identifier of the page.
        const bool daily = dependencies->gameConfiguration.initialDifficulty.dayNumber() != nullptr;
        View form =
            daily ? dailyForm(data, navigation, dependencies) : customForm(data, navigation, dependencies);
        return ui::ClearPanel(std::move(form))
            .background(ui::WinScreenAnimation())
            .task([audio] {
                // This lambda is no coroutine itself: it returns the jingle's task directly. The
                // audio player was looked up in the body above, where the context is at hand, and
                // is carried in by capture.
                return ui::winJingle(audio, platform::SessionType::klondike, std::nullopt,
                                     ui::WinJingleLifetime::endsWithThePage);
            })
            .accessibilityIdentifier(daily ? "klondike.win.daily" : "klondike.win.custom");
    });
}

// The figures become text here, in the order in which the page lists them, while the score stays a
// number that dailyForm formats. A custom match carries its score along too, but customForm does
// not show it.
KlondikeWinScreenData winScreenData(const KlondikeStatistics& statistics, std::int64_t score) {
    return {score,
            {ui::LabelDataInstance(
                 loc::QFString::Klondike::EndResult::Moves(),
                 QFString::initNumber(statistics.numberOfMoves, platform::QFNumberStyle::decimal, 2)),
             ui::LabelDataInstance(
                 loc::QFString::Klondike::EndResult::DeckFlips(),
                 QFString::initNumber(statistics.numberOfDeckFlips, platform::QFNumberStyle::decimal, 2))}};
}

KlondikeCreateSessionMessageData sameDealAgain(const KlondikeCreateSessionMessageData& running) {
    // A running game keeps its seed in its state, every other alternative in a field of its own.
    // The exact overload wins over the generic one for runningGame. A new alternative without a
    // seed field fails to compile here, so it cannot be forgotten.
    const std::int64_t seed = std::visit(
        platform::overloaded{
            [](const KlondikeCreateSessionMessageData::runningGame& game) { return game.state.currentSeed; },
            [](const auto& deal) { return deal.seed; },
        },
        running.value);
    // Only the identifier is new: a match with seed 42 gives a restart with seed 42, and
    // restarting from that data takes the generic branch above and gives 42 again.
    return {KlondikeCreateSessionMessageData::restart{host::UUID::random(), seed}};
}

// In contrast to sameDealAgain this takes no running match, only the configuration, so the seed on
// the table plays no part in the new deal.
KlondikeCreateSessionMessageData newDeckOfTheSameKind(const KlondikeGameConfiguration& configuration) {
    return makeCreationData(configuration, KlondikeCreationCase::restart);
}

} // namespace klondike
