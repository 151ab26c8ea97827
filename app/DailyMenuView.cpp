#include "app/DailyMenuView.hpp"

#include "app/TableGames.hpp"
#include "app/GameMainMenu.hpp"
#include "games/klondike/screens/KlondikeStatisticsUI.hpp"
#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"
#include "games/wordgame/screens/WordGameMainMenu.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "host/async/RunOnWorker.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/UIAssets.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/text/Locale.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "host/text/LocaleFormatter.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/DailyLeaderboardHelpers.hpp"
#include "platform/foundation/Logging.hpp"

namespace app {
namespace {

using namespace host::ui;

// The card never pushes a page; its navigation needs a page type all the same.
enum class DailyMenuPage {};

// The menu's colour.
const host::Rgba dailyColor{0.561f, 0.498f, 0.443f, 1.0f};

// A challenge's button: the game's icon, its title and a box ticked once today's is finished.
// It waits for the start it runs: a start that takes a while shows its progress and takes no
// second press meanwhile.
View challengeButton(const platform::QFString& title, View icon, bool finished,
                     std::function<host::Task<void>()> action, const std::string& id) {
    return buttonStyle(ui::AsyncButton(title, std::move(action)),
                       ui::EmberwickButtonStyle::initColor(dailyColor, icon, finished))
        .accessibilityIdentifier(finished ? id + ".done" : id);
}

// Whether today's word puzzle, in the language last chosen, is played (a statistics row).
// Reads the configuration and the statistics: run it on a worker.
bool wordGameDailyFinished(const platform::AppDatabase& database) {
    GameMenuStores<wordgame::WordGame> stores;
    wordgame::WordGameMenuContext menu;
    menu.dependencies =
        platform::GameMenuUIDependencies<wordgame::WordGame>::over(stores.saves, stores.configurations);
    menu.appDatabase = database;
    return wordgame::WordGameMenu::hasFinishedDaily(menu);
}

// The game's own daily start, or a plain match where it has none.
host::Task<void> startDailyChallenge(GameId game, MainMenuContext context) {
    if (const auto* table = tableGame(game); table && table->startDaily) {
        co_await table->startDaily(context);
    } else {
        context.startSingleplayer(game);
    }
}

} // namespace

std::string dailyTimeLeftText(host::Date now) {
    const double left = platform::DailyLeaderboardHelpers::nextDayStart(now).timeIntervalSinceReferenceDate -
                        now.timeIntervalSinceReferenceDate;
    // Hours, minutes and seconds: a whole day left reads 24 hours.
    return host::LocaleFormatter::duration(host::Locale::current(), left,
                                           host::LocaleFormatter::LargestDurationUnit::hour)
        .value_or("");
}

View DailyMenuView(const MainMenuContext& context) {
    return Component("DailyMenuView", [context](Context& ui) {
        auto now = ui.state(host::Date::now());
        auto klondikeDone = ui.state(false);
        auto wordGameDone = ui.state(false);
        auto navigation = context.navigation;
        auto gameServiceViews = context.gameServiceViews;
        View rank = buttonStyle(Button(Text(loc::QFString::Menu::Rank().description()),
                                       [gameServiceViews] {
                                           if (gameServiceViews)
                                               gameServiceViews->showDashboard();
                                           else
                                               platform::makeLogger("app").info(
                                                   "no game service runs to show leaderboards");
                                       }),
                                ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::leaderboard, true})
                        .accessibilityIdentifier("daily.rank");
        // The cover, what the challenges are and how long today lasts, one button per challenge
        // and the leaderboards: the card's only page.
        // The card's page scrolls when it is taller than the card, and a scrolled page leaves the
        // cover no height to take: it keeps at least that of a cover, not of a strip.
        host::ui::FrameBounds coverBounds;
        coverBounds.minHeight = 160;
        View page = VStack(
            HorizontalAlignment::center, 20,
            {ui::CoverImage(ui::UIAssets::dailyChallengesCoverImage.image())
                 .frame(coverBounds)
                 .accessibilityIdentifier("daily.cover"),
             VStack(HorizontalAlignment::center, 10,
                    {ui::textStyle(Text(loc::QFString::Menu::Daily::Body().description()),
                                   ui::TextStyle::bodyLight),
                     ui::textStyle(
                         Text(loc::QFString::Menu::Daily::Timer(dailyTimeLeftText(*now)).description()),
                         ui::TextStyle::body)
                         .accessibilityIdentifier("daily.timer")})
                 .padding(Edges::horizontal()),
             VStack(
                 HorizontalAlignment::center, 20,
                 {challengeButton(
                      loc::QFString::Games::WordGameTitle(), wordgame::WordGameIcon(30), *wordGameDone,
                      [context] { return startDailyChallenge(GameId::wordGame, context); }, "daily.wordGame"),
                  challengeButton(
                      loc::QFString::Klondike::Daily::Title(), klondike::KlondikeIcon(), *klondikeDone,
                      [context] { return startDailyChallenge(GameId::klondike, context); },
                      "daily.klondike")})
                 .padding(Edges::horizontal()),
             rank.padding(Edges(Edge::bottom), 40)});
        // The card has no page to push: its path stays empty.
        View card = ui::CardNavigation<DailyMenuPage>(
            loc::QFString::Menu::DailyChallenges(),
            ui::UIAssets::Icons::daily.image().resizable().scaledToFit(), dailyColor,
            Binding<std::vector<DailyMenuPage>>::constant({}),
            [page](const std::optional<DailyMenuPage>&) { return page; },
            [navigation] { navigation->reset(); });
        auto database = context.appDatabase;
        return ui::cardNavigationFrame(card)
            .accessibilityIdentifier("daily.menu")
            // Both flags once per showing: Klondike's first, then the word game's (off the loop).
            .task([klondikeDone, wordGameDone, database]() -> host::Task<void> {
                const auto klondikeJob = [database] {
                    return klondike::KlondikeDatabaseStatistics::hasCompletedDaily(host::Date::now(),
                                                                                   database);
                };
                const bool klondike = co_await host::runOnWorker(klondikeJob);
                klondikeDone.set(klondike);
                const auto wordGameJob = [database] {
                    return wordGameDailyFinished(database);
                };
                const bool word = co_await host::runOnWorker(wordGameJob);
                wordGameDone.set(word);
            })
            // The countdown ticks once a second while the card is up.
            .task([now]() -> host::Task<void> {
                while (!host::isCancelled()) {
                    co_await host::sleepFor(1);
                    now.set(host::Date::now());
                }
            });
    });
}

} // namespace app
