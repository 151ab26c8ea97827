#include "uicomponents/menus/GameMenu.hpp"
#include "uicomponents/menus/InGameOptionsMenu.hpp"

#include "MenuTestSupport.hpp"

#include "host/ui/Shape.hpp"

#include "platform/contract/tests/TestGame.hpp"

namespace ui {
namespace {

using Game = platform::testgame::TestGame;
using Slots = std::vector<platform::PlayerSlotState<Game>>;
using Slot = platform::PlayerSlotState<Game>;
using AI = platform::EmberwickAIConfiguration;

struct GameMenuFixture : testing::MenuFixture {
    Slots stored = platform::defaultPlayerSlots<Game>();
    std::optional<platform::RestoredGameState<Game>> autoSave;
    std::vector<platform::GameMenuUiEvent<Game>> events;
    // The fixture's fields as the menu's stores.
    struct Stores {
        GameMenuFixture* fixture;
        Game::ConfigurationType loadConfiguration() const { return Game::defaultConfiguration(); }
        void saveConfiguration(const Game::ConfigurationType&) const {}
        Slots loadPlayerSlots() const { return fixture->stored; }
        void savePlayerSlots(const Slots& s) const { fixture->stored = s; }
        bool hasSave(const Game::SaveSlot&) const { return fixture->autoSave.has_value(); }
        std::optional<platform::RestoredGameState<Game>> load(const Game::SaveSlot&) const { return fixture->autoSave; }
        void remove(const Game::SaveSlot&) const { fixture->autoSave.reset(); }
    };
    platform::GameMenuUIDependencies<Game> dependencies() {
        auto stores = std::make_shared<Stores>(Stores{this});
        auto d = platform::GameMenuUIDependencies<Game>::over(stores, stores);
        d.sendEvent = [this](platform::GameMenuUiEvent<Game> e) { events.push_back(std::move(e)); };
        return d;
    }
    const Slots* startedWith() const {
        if (events.empty()) return nullptr;
        auto start = std::get_if<platform::GameMenuUiEvent<Game>::startGame>(&events.back().value);
        return start ? &start->initialPlayerSlots : nullptr;
    }
    GameMenuLook<Game> look() {
        GameMenuLook<Game> l;
        l.title = platform::QFString::localized("Games.ReversiTitle");
        l.subtitle = platform::QFString::localized("Reversi.subtitle");
        return l;
    }
};

TEST_F(GameMenuFixture, AStoredSeatingIsShownOnlyWhenItFitsTheGame) {
    const Slots hardFour{Slot::localSingleplayer(), Slot::ai(AI::hard(), platform::AIColor::red),
                         Slot::ai(AI::hard(), platform::AIColor::blue), Slot::ai(AI::hard(), platform::AIColor::yellow)};
    struct Case { Slots stored; bool kept; };
    const Case cases[] = {
        {hardFour, true},
        {Slots{Slot::localSingleplayer()}, false},                                    // too few seats
        {Slots(5, Slot::localSingleplayer()), false},                                 // too many
        {Slots{Slot::ai(AI::hard(), platform::AIColor::red), Slot::localSingleplayer()}, false}, // no local first
    };
    for (const auto& c : cases) {
        stored = c.stored;
        platform::GameMenuModel<Game> model(dependencies());
        model.appear();
        EXPECT_EQ(model.playerSlots() == c.stored, c.kept);
        if (!c.kept) {
            EXPECT_EQ(model.playerSlots(), platform::defaultPlayerSlots<Game>());
        }
    }
    // The stored hard four-seat seating survives the menu and starts as shown.
    stored = hardFour;
    platform::GameMenuModel<Game> model(dependencies());
    model.appear();
    EXPECT_EQ(model.difficulty(), AI::hard());
    EXPECT_EQ(stored, hardFour);
    model.startNewGame();
    ASSERT_TRUE(startedWith());
    EXPECT_EQ(*startedWith(), hardFour);
}

TEST_F(GameMenuFixture, ADifficultyReachesEveryBotAndIsStored) {
    platform::GameMenuModel<Game> model(dependencies());
    model.appear();
    model.setDifficulty(AI::medium());
    for (const auto& slot : model.playerSlots())
        if (slot.isAi()) {
            EXPECT_EQ(*slot.aiConfiguration(), AI::medium());
        }
    EXPECT_EQ(stored, model.playerSlots());
}

TEST_F(GameMenuFixture, ASavedGameWhoseSeatingDoesNotFitCannotBeResumed) {
    platform::RestoredGameState<Game> saved;
    saved.data = Game::newGameCreationData({});
    saved.playerSlots = {Slot::localSingleplayer()};
    autoSave = saved;
    platform::GameMenuModel<Game> model(dependencies());
    EXPECT_FALSE(model.resumableGame());
    autoSave->playerSlots = platform::defaultPlayerSlots<Game>();
    EXPECT_TRUE(model.resumableGame());
}

TEST_F(GameMenuFixture, TheMenuIsDrivenByInputFromRootToStart) {
    auto host = show(DefaultGameMenu<Game>(dependencies(), look()));
    ASSERT_TRUE(tap(*host, "menu.playVsAi"));
    EXPECT_FALSE(host->frameOf("menu.resume"));
    ASSERT_TRUE(tap(*host, "menu.difficulty.2"));
    EXPECT_EQ(*stored[1].aiConfiguration(), AI::hard());
    ASSERT_TRUE(tap(*host, "menu.start"));
    ASSERT_TRUE(startedWith());
    EXPECT_EQ(*startedWith(), stored);
    ASSERT_TRUE(tap(*host, "menu.back"));
    ASSERT_TRUE(tap(*host, "menu.multiplayer"));
    ASSERT_TRUE(tap(*host, "menu.notNow")); // not signed in: back to the root
    EXPECT_TRUE(host->frameOf("menu.playVsAi"));
    ASSERT_TRUE(tap(*host, "menu.close"));
    EXPECT_TRUE(std::holds_alternative<platform::GameMenuUiEvent<Game>::didPressQuit>(events.back().value));
}

// A game's own pictures: its cover stands behind the title on the first page, the play page's
// picture heads the play page; a game without them keeps the gradient in its colour.
TEST_F(GameMenuFixture, AGamesPicturesHeadTheirPages) {
    auto l = look();
    l.coverImage = host::ui::Color(host::Rgba::hex(0xFF0000)).accessibilityIdentifier("cover");
    l.singleplayerCoverImage = host::ui::Color(host::Rgba::hex(0x0000FF)).accessibilityIdentifier("playCover");
    auto host = show(DefaultGameMenu<Game>(dependencies(), l));
    const auto cover = host->frameOf("cover");
    ASSERT_TRUE(cover);
    const double scale = host->pixelScale();
    const host::Rgba left = host->layer().pixel(static_cast<int>((cover->x + 6) * scale),
                                                static_cast<int>((cover->y + cover->height / 2) * scale));
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    ASSERT_TRUE(tap(*host, "menu.playVsAi"));
    EXPECT_TRUE(host->frameOf("playCover"));
    EXPECT_FALSE(host->frameOf("cover"));

    auto plain = show(DefaultGameMenu<Game>(dependencies(), look()));
    EXPECT_FALSE(plain->frameOf("cover"));
}

TEST_F(GameMenuFixture, TheInGameMenuOpensRulesAndTheAppMenu) {
    int rulesOpened = 0, quits = 0, dismissed = 0, options = 0;
    InGameOptionsMenuContent content;
    content.title = platform::QFString::localized("Games.ReversiTitle");
    content.services.settings = settings;
    content.howToPlay = [] { return menulook::BodyText("Rules").accessibilityIdentifier("rules"); };
    content.didOpenHowToPlay = [&] { ++rulesOpened; };
    content.didPressQuit = [&] { ++quits; };
    content.didPressDismiss = [&] { ++dismissed; };
    auto host = show(host::ui::ZStack({InGameBar(host::ui::EmptyView(), [&] { ++options; }), InGameOptionsMenu(content)}));
    ASSERT_TRUE(tap(*host, "ingame.more"));
    EXPECT_EQ(options, 1);
    ASSERT_TRUE(tap(*host, "ingame.howToPlay"));
    EXPECT_EQ(rulesOpened, 1);
    EXPECT_TRUE(host->frameOf("rules"));
    ASSERT_TRUE(tap(*host, "menu.back"));
    ASSERT_TRUE(tap(*host, "ingame.appMenu"));
    ASSERT_TRUE(tap(*host, "options.credits"));
    ASSERT_TRUE(tap(*host, "menu.back"));
    ASSERT_TRUE(tap(*host, "menu.back"));
    ASSERT_TRUE(tap(*host, "ingame.home"));
    EXPECT_EQ(quits, 1);
    ASSERT_TRUE(tap(*host, "menu.close"));
    EXPECT_EQ(dismissed, 1);
}

TEST_F(GameMenuFixture, PicturesOfTheMenusAndTheInGameBarInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        platform::AppLanguage::choose(language, *settings);
        auto host = show(DefaultGameMenu<Game>(dependencies(), look()));
        picture(*host, std::string("gamemenu-root-") + language);
        ASSERT_TRUE(tap(*host, "menu.playVsAi"));
        picture(*host, std::string("gamemenu-play-") + language);
        InGameOptionsMenuContent content;
        content.title = platform::QFString::localized("Games.ReversiTitle");
        content.services.settings = settings;
        auto ingame = show(host::ui::ZStack({InGameBar(menulook::MenuButton("Undo", [] {}, false), [] {}), InGameOptionsMenu(content)}));
        picture(*ingame, std::string("ingame-menu-") + language);
        auto bar = show(InGameBar(host::ui::EmptyView(), [] {}));
        picture(*bar, std::string("ingame-bar-") + language);
    }
}

} // namespace
} // namespace ui
