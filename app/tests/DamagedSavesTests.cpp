// Saved games damaged from outside, in every game and every way a saved game is taken up again:
// the menu's Resume, the daily start (from a game's menu or the daily challenges), the word
// game's link. None starts over the save in silence:
// the row stays byte for byte as it was, and the player is told that it could not be read.
#include "app/MainMenuView.hpp"
#include "app/Path.hpp"
#include "app/RouteController.hpp"
#include "app/StatisticsDatabase.hpp"
#include "app/TableGames.hpp"
#include "games/backgammon/game/BackgammonSessionFactory.hpp"
#include "games/checkers/game/CheckersSessionFactory.hpp"
#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/hearts/game/HeartsSessionFactory.hpp"
#include "games/klondike/game/KlondikeSessionFactory.hpp"
#include "games/klondike/screens/KlondikeDailyStart.hpp"
#include "games/klondike/screens/KlondikeMainMenu.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "games/seabattle/game/SeaBattleSessionFactory.hpp"
#include "games/wordgame/game/WordGameSessionFactory.hpp"
#include "games/wordgame/screens/WordGameMainMenu.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/ingame/GameMenuModel.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// What a damaged row holds in place of its saved game.
struct Damage {
    const char* name;
    std::optional<std::string> restoreSessionData;
};
const Damage damages[] = {
    {"broken text", "{bad"},
    {"empty", ""},
    {"bytes that are no saved game", "3q2+7w=="},
    {"nothing", std::nullopt},
};

// One game's saves over a fresh home: a game saved in a slot, then damaged there.
struct SavedGames {
    TemporaryHome home;
    host::TestMainLoop loop;
    std::shared_ptr<platform::CoreDataSaveService> service =
        std::make_shared<platform::CoreDataSaveService>();

    template <typename Game>
    void saveDamaged(const typename Game::SaveSlot& slot,
                     const typename Game::ConfigurationType& configuration, const Damage& damage) {
        service->save<Game>(slot, Game::newGameCreationData(configuration), configuration,
                            platform::defaultPlayerSlots<Game>());
        service->sessionCache().queue().write([&](host::Database& db) {
            db.execute("UPDATE SavedSessionDTO SET restoreSessionData = ? WHERE id = ?",
                       {damage.restoreSessionData, slot.stateRestorationId()});
        });
    }
    // The slot's whole row as stored, once every write asked has landed.
    template <typename Slot> std::vector<std::string> row(const Slot& slot) {
        return service->sessionCache().queue().read([&](host::Database& db) {
            std::vector<std::string> columns;
            const auto found = db.fetchOne("SELECT quote(created) AS c, quote(label) AS l, "
                                           "quote(restoreSessionData) AS d, quote(version) AS v "
                                           "FROM SavedSessionDTO WHERE id = ?",
                                           {slot.stateRestorationId()});
            if (found)
                for (const char* column : {"c", "l", "d", "v"})
                    columns.push_back(found->template get<std::string>(column));
            return columns;
        });
    }
    template <typename Game> platform::GameMenuUIDependencies<Game> dependencies(int& starts, int& told) {
        auto d = platform::GameMenuUIDependencies<Game>::over(
            std::make_shared<platform::CoreDataMenuSaveService<Game>>(service),
            std::make_shared<platform::SQLConfigurationService<Game>>());
        d.sendEvent = [&starts](platform::GameMenuUiEvent<Game> event) {
            if (std::holds_alternative<typename platform::GameMenuUiEvent<Game>::startGame>(event.value))
                ++starts;
        };
        d.tellUnreadableSave = [&told] {
            ++told;
        };
        return d;
    }
};

// The menu's Resume of a game with the shared menu: no Resume, the notice in its place, and
// nothing started by asking to resume all the same.
template <typename Game> void resumeThroughTheMenu(const char* game) {
    for (const Damage& damage : damages) {
        SCOPED_TRACE(std::string(game) + ", " + damage.name);
        platform::toldUnreadableSaves().clear();
        SavedGames saves;
        const auto slot = Game::SaveSlot::autoSave();
        saves.saveDamaged<Game>(slot, Game::defaultConfiguration(), damage);
        const auto before = saves.row(slot);
        ASSERT_FALSE(before.empty());
        int starts = 0;
        int told = 0;
        platform::GameMenuModel<Game> model(saves.dependencies<Game>(starts, told));
        model.appear();
        EXPECT_FALSE(model.resumableGame());
        EXPECT_TRUE(model.tellsOfUnreadableSave());
        model.resume();
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(saves.row(slot), before);
    }
}

TEST(DamagedSaves, NoGameResumesOverADamagedSaveAndEachTellsIt) {
    resumeThroughTheMenu<backgammon::Backgammon>("backgammon");
    resumeThroughTheMenu<checkers::Checkers>("checkers");
    resumeThroughTheMenu<chess::Chess>("chess");
    resumeThroughTheMenu<hearts::Hearts>("hearts");
    resumeThroughTheMenu<reversi::Reversi>("reversi");
    resumeThroughTheMenu<seabattle::SeaBattle>("sea battle");
    resumeThroughTheMenu<yacht::Yacht>("yacht");
}

// Solitaire: its own menu's custom page, and the daily start from its menu or the daily menu.
TEST(DamagedSaves, SolitaireNeitherResumesNorDealsOverADamagedSave) {
    using klondike::Klondike;
    loc::installLocalizations();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        platform::toldUnreadableSaves().clear();
        SavedGames saves;
        const auto custom = klondike::KlondikeGameSaveSlot::autoSave();
        const klondike::KlondikeGameSaveSlot daily{klondike::KlondikeSaveSlot::daily};
        const auto today = platform::DailyPeriods::dayNumber(host::Date::now());
        saves.saveDamaged<Klondike>(custom, Klondike::defaultConfiguration(), damage);
        saves.saveDamaged<Klondike>(
            daily, klondike::dailyConfiguration(Klondike::defaultConfiguration(), today), damage);
        const auto customBefore = saves.row(custom);
        const auto dailyBefore = saves.row(daily);
        int starts = 0;
        int told = 0;

        host::ui::ViewHost view(
            klondike::KlondikeMainMenu::body({saves.dependencies<Klondike>(starts, told), std::nullopt}),
            {800, 900});
        host::ui::testing::settle(view, saves.loop, host::ui::testing::Workers::awaited);
        ASSERT_TRUE(host::ui::testing::tapAndSettle(view, saves.loop, "klondike.menu.custom",
                                                    host::ui::testing::Workers::awaited));
        EXPECT_FALSE(view.frameOf("klondike.menu.resume"));
        EXPECT_TRUE(view.frameOf("klondike.menu.unreadableSave"));

        klondike::playDaily(saves.dependencies<Klondike>(starts, told));
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(saves.row(custom), customBefore);
        EXPECT_EQ(saves.row(daily), dailyBefore);
    }
    platform::installQFStringLocalizer(nullptr);
}

// The word puzzle: its daily start (from its menu, the daily menu or playing alone) and its link.
// With no match of the day stored there is nothing to go on from: nothing starts, and it is told.
TEST(DamagedSaves, TheWordPuzzleNeitherStartsNorResumesOverADamagedSave) {
    using wordgame::WordGame;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        SavedGames saves;
        const auto language = platform::SQLConfigurationService<WordGame>().loadConfiguration().language;
        const auto slot = wordgame::SaveSlot::daily(language);
        saves.saveDamaged<WordGame>(slot, wordgame::dailyConfiguration(language), damage);
        const auto before = saves.row(slot);
        int starts = 0;
        int told = 0;

        wordgame::WordGameMenuContext context;
        context.dependencies = saves.dependencies<WordGame>(starts, told);
        EXPECT_FALSE(wordgame::WordGameMenu::dailyStart(context));
        EXPECT_EQ(told, 1);

        const auto* table = tableGame(GameId::wordGame);
        ASSERT_TRUE(table && table->resumeFromLink);
        EXPECT_FALSE(table->resumeFromLink(std::string(wordgame::languageCode(language)), {}, {}))
            << "the link opens the menu, whose daily start tells";
        EXPECT_EQ(saves.row(slot), before);
    }
}

// The daily challenges' two buttons go to the same daily starts: over a damaged save of today
// neither deals nor starts a puzzle, both rows stay as they were, and the card that takes the
// menu's place says the saved game could not be read.
TEST(DamagedSaves, TheDailyChallengesStartNothingOverADamagedSave) {
    using klondike::Klondike;
    using wordgame::WordGame;
    loc::installLocalizations();
    for (const Damage& damage : damages)
        for (const char* button : {"daily.klondike", "daily.wordGame"}) {
            SCOPED_TRACE(std::string(button) + ", " + damage.name);
            platform::toldUnreadableSaves().clear();
            SavedGames saves;
            const klondike::KlondikeGameSaveSlot klondikeDaily{klondike::KlondikeSaveSlot::daily};
            const auto today = platform::DailyPeriods::dayNumber(host::Date::now());
            saves.saveDamaged<Klondike>(
                klondikeDaily, klondike::dailyConfiguration(Klondike::defaultConfiguration(), today), damage);
            const auto language = platform::SQLConfigurationService<WordGame>().loadConfiguration().language;
            const auto wordDaily = wordgame::SaveSlot::daily(language);
            saves.saveDamaged<WordGame>(wordDaily, wordgame::dailyConfiguration(language), damage);
            const auto klondikeBefore = saves.row(klondikeDaily);
            const auto wordBefore = saves.row(wordDaily);

            MainMenuContext context;
            context.navigation = std::make_shared<MainMenuNavigation>();
            context.routes = std::make_shared<RouteController>();
            context.services.sessionServices = [] {
                return runner::SessionServices{};
            };
            context.appDatabase = platform::AppDatabase::inMemory(statisticsRegistrations());
            context.navigation->navigate(AppPath::dailyMenu);
            host::ui::ViewHost view(mainMenuDestination(AppPath::dailyMenu, context), {1280, 800});
            host::ui::testing::settle(view, saves.loop, host::ui::testing::Workers::awaited);
            ASSERT_TRUE(host::ui::testing::tapAndSettle(view, saves.loop, button,
                                                        host::ui::testing::Workers::awaited));

            EXPECT_FALSE(std::holds_alternative<Path::PlayingRoute>(context.routes->path().route));
            EXPECT_EQ(context.navigation->current(), AppPath::cannotOpen);
            EXPECT_EQ(context.navigation->noticeText(),
                      loc::QFString::Menu::ResumeGame::Unreadable().description());
            EXPECT_EQ(saves.row(klondikeDaily), klondikeBefore);
            EXPECT_EQ(saves.row(wordDaily), wordBefore);
        }
    platform::installQFStringLocalizer(nullptr);
}

// A file of saved games so damaged that it is set aside for a fresh one: the first menu shown says
// once that a saved game could not be read, rather than offering no Resume without a word.
TEST(DamagedSaves, ASavedGamesFileSetAsideIsToldOnceByTheMenu) {
    platform::toldUnreadableSaves().clear();
    TemporaryHome home;
    host::TestMainLoop loop;
    const auto file = platform::CoreDataSessionCache::storePath();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    auto service = std::make_shared<platform::CoreDataSaveService>();
    int starts = 0;
    int told = 0;
    auto over = [&]<typename Game>() {
        auto d = platform::GameMenuUIDependencies<Game>::over(
            std::make_shared<platform::CoreDataMenuSaveService<Game>>(service),
            std::make_shared<platform::SQLConfigurationService<Game>>());
        d.sendEvent = [&starts](platform::GameMenuUiEvent<Game>) {
            ++starts;
        };
        d.tellUnreadableSave = [&told] {
            ++told;
        };
        return d;
    };
    platform::GameMenuModel<yacht::Yacht> yachtMenu(over.template operator()<yacht::Yacht>());
    yachtMenu.appear();
    EXPECT_TRUE(yachtMenu.tellsOfUnreadableSave());
    platform::GameMenuModel<chess::Chess> chessMenu(over.template operator()<chess::Chess>());
    chessMenu.appear();
    EXPECT_FALSE(chessMenu.tellsOfUnreadableSave()) << "told once, not by every menu";
    yachtMenu.appear();
    EXPECT_FALSE(yachtMenu.tellsOfUnreadableSave());
    EXPECT_EQ(starts, 0);
}

} // namespace
} // namespace app
