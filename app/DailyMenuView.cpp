#include "app/DailyMenuView.hpp"

#include "app/MenuStyle.hpp"
#include "app/TableGames.hpp"
#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"
#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/text/Locale.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/LocaleFormatter.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/DailyLeaderboardHelpers.hpp"
#include "platform/foundation/Logging.hpp"

namespace app {
namespace {

using namespace host::ui;


View challengeButton(const std::string& title, bool finished, std::function<void()> action, const std::string& id) {
    return menuButton((finished ? "\u2713 " : "") + title, MenuButtonRole::primary, std::move(action), id);
}

// The game's own daily start, or a plain match where it has none.
void startDailyChallenge(GameId game, const MainMenuContext& context) {
    if (const auto* table = tableGame(game); table && table->startDaily) {
        table->startDaily(context);
    } else {
        context.startSingleplayer(game);
    }
}

} // namespace

std::string dailyTimeLeftText(host::Date now) {
    const double left = platform::DailyLeaderboardHelpers::nextDayStart(now).timeIntervalSinceReferenceDate -
                        now.timeIntervalSinceReferenceDate;
    return loc::LocaleFormatter::duration(host::Locale::current(), left).value_or("");
}

View DailyMenuView(const MainMenuContext& context) {
    return Component("DailyMenuView", [context](Context& ui) {
        auto now = ui.state(host::Date::now());
        auto klondikeDone = ui.state(false);
        auto navigation = context.navigation;
        View card = VStack(HorizontalAlignment::center, 20,
                           {menuTitle(loc::QFString::Menu::DailyChallenges().description()),
                            menuBody(loc::QFString::Menu::Daily::Body().description()),
                            menuBody(loc::QFString::Menu::Daily::Timer(dailyTimeLeftText(*now)).description())
                                .accessibilityIdentifier("daily.timer"),
                            challengeButton(loc::QFString::Games::WordGameTitle().description(), false,
                                            [context] { context.startSingleplayer(GameId::wordGame); }, "daily.wordGame"),
                            challengeButton(loc::QFString::Klondike::Daily::Title().description(), *klondikeDone,
                                            [context] { startDailyChallenge(GameId::klondike, context); }, "daily.klondike"),
                            menuButton(loc::QFString::Menu::Rank().description(), MenuButtonRole::secondary,
                                       [] { platform::makeLogger("app").info("the leaderboards open in the game service"); },
                                       "daily.rank"),
                            menuButton(loc::QFString::Menu::BackButtonLabel().description(), MenuButtonRole::destructive,
                                       [navigation] { navigation->reset(); }, "daily.back")});
        auto database = context.appDatabase;
        return menuCard(card, 520)
            .onAppear([klondikeDone, database] {
                klondikeDone.set(klondike::KlondikeDatabaseStatistics::hasCompletedDaily(host::Date::now(), database));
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
