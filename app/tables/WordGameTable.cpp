#include "app/GameMainMenu.hpp"
#include "app/SessionStarts.hpp"
#include "app/TableGameOf.hpp"
#include "games/wordgame/game/WordGameSessionFactory.hpp"
#include "games/wordgame/screens/WordGameMainMenu.hpp"

#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "platform/analytics/AchievementManager.hpp"
#include "platform/analytics/AnalyticsMatchContext.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/CardNavigation.hpp"

#include <stdexcept>

namespace app {

namespace {

using wordgame::WordGame;

// The menus' services over the application's stores; a menu event starts the match it names
// (the card closes as its table shows) or closes the card.
wordgame::WordGameMenuContext menuContext(const GameMenuStores<WordGame>& stores,
                                          const MainMenuContext& context) {
    wordgame::WordGameMenuContext menu;
    menu.dependencies = platform::GameMenuUIDependencies<WordGame>::over(stores.saves, stores.configurations);
    menu.dependencies.sendEvent = [context](platform::GameMenuUiEvent<WordGame> event) {
        using Event = platform::GameMenuUiEvent<WordGame>;
        if (auto* start = std::get_if<Event::startGame>(&event.value)) {
            // As every game's start: the table's route (its loading screen) answers at once, not
            // once the card has finished leaving.
            context.openTable(Path::playing(
                makeSingleplayerPlaying<WordGame>(start->config, start->state, start->initialPlayerSlots,
                                                  context.appDatabase, context.services.sessionServices())));
        } else {
            context.navigation->reset();
        }
    };
    menu.dependencies.tellUnreadableSave = [navigation = context.navigation] {
        navigation->showUnreadableSave();
    };
    menu.appDatabase = context.appDatabase;
    if (context.services.analytics)
        menu.trackIngameEvent =
            [analytics = context.services.analytics](const wordgame::WordgameIngameAnalyticsEvent& event,
                                                     const wordgame::Configuration& configuration) {
                if (auto session = analytics())
                    platform::GameMenuAnalytics<WordGame>(std::move(session))
                        .trackIngameEvent(event, configuration);
            };
    if (context.services.gameService)
        menu.achievements = std::make_shared<platform::AchievementManager>(
            std::make_shared<platform::GameKitAchievementHandler>(context.services.gameService));
    menu.playTogether = [context] {
        return playTogetherControls(GameId::wordGame, context);
    };
    menu.cannotOpen = [navigation = context.navigation](const std::string& file) {
        navigation->showCannotOpen(file);
    };
    return menu;
}

// A language code from a link, fit for a log line: printable and short.
std::string printable(const std::string& text) {
    std::string shown;
    for (const char c : text.substr(0, 16))
        shown.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    return "\"" + shown + "\"";
}

// Today's daily puzzle of the link's language, when it is saved: it goes on where it was left.
std::optional<Path> resumedDaily(const std::string& code, const platform::AppDatabase& appDatabase,
                                 const runner::SessionServices& services) {
    const auto logger = platform::makeLogger("app");
    const auto language = wordgame::languageWithIdentifier(code);
    if (!language) {
        logger.info("the word game's link names no language it has (" + printable(code) +
                    "): its menu opens");
        return std::nullopt;
    }
    GameMenuStores<WordGame> stores;
    const auto saved = stores.saves->load(wordgame::SaveSlot::daily(*language));
    const auto today = platform::DailyPeriods::dayNumber(host::Date::now());
    if (!saved || saved->configuration.dayNumber() != today) {
        // The menu opens on the stored language: the link's becomes the stored one, as if the
        // player had chosen it there.
        const auto stored = stores.configurations->loadConfiguration();
        const auto chosen =
            wordgame::WordGameMenu::applied(stored, {wordgame::ConfigurationUpdate::language{*language}});
        if (chosen != stored)
            stores.configurations->saveConfiguration(chosen);
        const bool unreadable = !saved && stores.saves->hasSave(wordgame::SaveSlot::daily(*language));
        logger.info("the word game's link asks for today's puzzle in " + printable(code) +
                    (unreadable ? ", whose save cannot be read (it is kept)" : ", which is not saved") +
                    ": its menu opens in that language");
        return std::nullopt;
    }
    logger.info("the word game's link resumes today's puzzle in " + printable(code));
    return Path::playing(makeSingleplayerPlaying<WordGame>(
        saved->configuration, saved->data, {platform::PlayerSlotState<WordGame>::localSingleplayer()},
        appDatabase, services));
}

} // namespace

TableGame wordGameTableGame() {
    TableGame table = tableGameOf<WordGame>(GameId::wordGame);
    // Playing alone resumes today's puzzle of the chosen language when it is saved.
    table.startSingleplayer = [](const platform::AppDatabase& appDatabase,
                                 const runner::SessionServices& services) {
        GameMenuStores<WordGame> stores;
        wordgame::WordGameMenuContext menu;
        menu.dependencies =
            platform::GameMenuUIDependencies<WordGame>::over(stores.saves, stores.configurations);
        menu.appDatabase = appDatabase;
        bool unreadableSave = false;
        menu.dependencies.tellUnreadableSave = [&unreadableSave] {
            unreadableSave = true;
        };
        auto event = wordgame::WordGameMenu::dailyStart(menu);
        const auto* start =
            event ? std::get_if<platform::GameMenuUiEvent<WordGame>::startGame>(&event->value) : nullptr;
        if (!start && unreadableSave)
            throw GameCannotOpen::unreadableSave();
        if (!start)
            throw GameCannotOpen("word_game_data.db"); // the puzzle database (the reason is logged)
        return Path::playing(makeSingleplayerPlaying<WordGame>(
            start->config, start->state, start->initialPlayerSlots, appDatabase, services));
    };
    table.resumeFromLink = resumedDaily;
    // The daily challenges start today's puzzle as the game's own menu does: the streaks told and
    // the week's achievement checked before a new start, today's save resumed.
    table.startDaily = [](MainMenuContext context) -> host::Task<void> {
        GameMenuStores<WordGame> stores;
        auto menu = menuContext(stores, context);
        menu.dependencies = dailyChallengeDependencies(std::move(menu.dependencies));
        co_await wordgame::WordGameMenu::playDaily(menu);
    };
    table.mainMenu = [](const MainMenuContext& context) {
        using namespace host::ui;
        return Component("WordGameMenuHost", [context](Context& ui) {
            auto stores = ui.stateObject<GameMenuStores<WordGame>>(
                [] { return std::make_shared<GameMenuStores<WordGame>>(); });
            // A card of the size the other games' menus take, not the whole window.
            return ui::cardNavigationFrame(wordgame::WordGameMainMenuView(menuContext(*stores, context)));
        });
    };
    return table;
}

} // namespace app
