#include "uicomponents/menus/GameMenu.hpp"
#include "uicomponents/menus/InGameOptionsMenu.hpp"

#include "MenuTestSupport.hpp"

#include "host/ui/Shape.hpp"
#include "runner/legibility/DrawnLayerText.hpp"
#include "uicomponents/Contrast.hpp"

#include <algorithm>
#include <cctype>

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
    // A save is there that cannot be read.
    bool unreadableSave = false;
    std::vector<platform::GameMenuUiEvent<Game>> events;
    // The fixture's fields as the menu's stores.
    struct Stores {
        GameMenuFixture* fixture;
        Game::ConfigurationType loadConfiguration() const { return Game::defaultConfiguration(); }
        void saveConfiguration(const Game::ConfigurationType&) const {}
        Slots loadPlayerSlots() const { return fixture->stored; }
        void savePlayerSlots(const Slots& s) const { fixture->stored = s; }
        bool hasSave(const Game::SaveSlot&) const {
            return fixture->autoSave.has_value() || fixture->unreadableSave;
        }
        std::optional<platform::RestoredGameState<Game>> load(const Game::SaveSlot&) const {
            return fixture->autoSave;
        }
        void remove(const Game::SaveSlot&) const { fixture->autoSave.reset(); }
    };
    platform::GameMenuUIDependencies<Game> dependencies() {
        auto stores = std::make_shared<Stores>(Stores{this});
        auto d = platform::GameMenuUIDependencies<Game>::over(stores, stores);
        d.sendEvent = [this](platform::GameMenuUiEvent<Game> e) {
            events.push_back(std::move(e));
        };
        return d;
    }
    const Slots* startedWith() const {
        if (events.empty())
            return nullptr;
        auto start = std::get_if<platform::GameMenuUiEvent<Game>::startGame>(&events.back().value);
        return start ? &start->initialPlayerSlots : nullptr;
    }
    // Draws the change an event made, then lets its animations run to their end.
    void settleAfterInput(host::ui::ViewHost& host) {
        host.render();
        loop.runUntilIdle();
        loop.advance(0.5);
        host.render();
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
                         Slot::ai(AI::hard(), platform::AIColor::blue),
                         Slot::ai(AI::hard(), platform::AIColor::yellow)};
    struct Case {
        Slots stored;
        bool kept;
    };
    const Case cases[] = {
        {hardFour, true},
        {Slots{Slot::localSingleplayer()}, false},    // too few seats
        {Slots(5, Slot::localSingleplayer()), false}, // too many
        {Slots{Slot::ai(AI::hard(), platform::AIColor::red), Slot::localSingleplayer()},
         false}, // no local first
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

// A saved match that cannot be read is kept, and the player is told so on the play page once a
// run, not at every showing of the menu.
TEST_F(GameMenuFixture, AnUnreadableSaveIsToldOnceInPlaceOfResume) {
    unreadableSave = true;
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        auto host = show(DefaultGameMenu<Game>(dependencies(), look()));
        ASSERT_TRUE(tap(*host, "menu.playVsAi"));
        EXPECT_FALSE(host->frameOf("menu.resume"));
        EXPECT_EQ(host->frameOf("menu.unreadableSave").has_value(), first);
        if (first)
            picture(*host, "gamemenu-unreadable-save-en");
    }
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
    l.singleplayerCoverImage =
        host::ui::Color(host::Rgba::hex(0x0000FF)).accessibilityIdentifier("playCover");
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
    // The root page stays under the play page, unseen: the cover's place shows the play page.
    const host::Rgba covered = host->layer().pixel(static_cast<int>((cover->x + 6) * scale),
                                                   static_cast<int>((cover->y + cover->height / 2) * scale));
    EXPECT_FALSE(covered.r > 0.9f && covered.b < 0.1f);

    auto plain = show(DefaultGameMenu<Game>(dependencies(), look()));
    EXPECT_FALSE(plain->frameOf("cover"));
}

// Where the text is drawn and seen; none when it is on a page under the top one.
std::optional<host::ui::Rect> seen(const host::ui::ViewHost& host, const std::string& text) {
    return host::ui::testing::shownText(host, text);
}

// The standard menu is a card navigation in the game's colour: the title bar carries the name
// and a close cross; a page slides in from the right and the bar gets a back chevron; the
// chevron, Escape and a swipe from the card's left edge each go back one page.
TEST_F(GameMenuFixture, TheMenuIsACardNavigationInTheGamesColour) {
    auto l = look();
    l.color = host::Rgba{0.2f, 0.4f, 0.8f, 1};
    l.coverImage = host::ui::Color(host::Rgba::hex(0x808080)); // the name is then only in the title bar
    auto host = show(DefaultGameMenu<Game>(dependencies(), l));
    const auto close = host->frameOf("menu.close");
    ASSERT_TRUE(close);
    EXPECT_FALSE(host->frameOf("menu.back"));
    // The card's top, beside the title, is the game's colour (the gradient starts at it).
    const double scale = host->pixelScale();
    const host::Rgba top = host->layer().pixel(static_cast<int>((close->x - 60) * scale),
                                               static_cast<int>((close->y + 4) * scale));
    EXPECT_NEAR(top.r, 0.2f, 0.05f);
    EXPECT_NEAR(top.g, 0.4f, 0.05f);
    EXPECT_NEAR(top.b, 0.8f, 0.05f);
    const auto title = seen(*host, "REVERSI");
    ASSERT_TRUE(title);
    EXPECT_LT(title->y, close->maxY() + 60) << "the name stands in the title bar";

    // A push slides the page in from the right.
    const auto button = host->frameOf("menu.playVsAi");
    ASSERT_TRUE(button);
    host::ui::testing::click(*host, button->center());
    loop.runUntilIdle();
    loop.advance(0.05);
    host->render();
    const auto sliding = seen(*host, "Difficulty");
    settleAfterInput(*host);
    const auto settled = seen(*host, "Difficulty");
    ASSERT_TRUE(sliding);
    ASSERT_TRUE(settled);
    EXPECT_GT(sliding->x, settled->x + 40) << "the page comes in from the right";
    EXPECT_TRUE(host->frameOf("menu.back"));
    EXPECT_FALSE(seen(*host, "Flip the board")) << "the root page is under the play page";

    // Back by the chevron, by Escape and by a swipe from the left edge.
    auto onPlayPage = [&] {
        return seen(*host, "Difficulty").has_value();
    };
    ASSERT_TRUE(tap(*host, "menu.back"));
    EXPECT_FALSE(onPlayPage());
    EXPECT_TRUE(seen(*host, "Flip the board"));
    ASSERT_TRUE(tap(*host, "menu.playVsAi"));
    ASSERT_TRUE(onPlayPage());
    host->handle(host::ui::testing::keyDown(host::Key::escape));
    settleAfterInput(*host);
    EXPECT_FALSE(onPlayPage());
    EXPECT_TRUE(events.empty()) << "Escape on a page only goes back";
    ASSERT_TRUE(tap(*host, "menu.playVsAi"));
    const auto card = host->frameOf("menu.start");
    ASSERT_TRUE(card);
    const double edge = host->frameOf("cardNavigation")->x + 4;
    host::ui::testing::drag(*host, {edge, card->center().y}, {edge + 400, card->center().y});
    settleAfterInput(*host);
    EXPECT_FALSE(onPlayPage()) << "a swipe from the left edge goes back";
    EXPECT_TRUE(events.empty());
    // Escape on the root page quits.
    host->handle(host::ui::testing::keyDown(host::Key::escape));
    loop.runUntilIdle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<platform::GameMenuUiEvent<Game>::didPressQuit>(events.back().value));
}

// The in-game menu is a card navigation too: a swipe from its left edge leaves how to play,
// Escape leaves a page and, on the first page, dismisses the menu.
TEST_F(GameMenuFixture, TheInGameMenuGoesBackBySwipeAndEscape) {
    int dismissed = 0;
    InGameOptionsMenuContent content;
    content.title = platform::QFString::localized("Games.ReversiTitle");
    content.services.settings = settings;
    content.howToPlay = [] {
        return menulook::BodyText("The rules of the game");
    };
    content.didPressDismiss = [&] {
        ++dismissed;
    };
    auto host = show(InGameOptionsMenu(content));
    const auto close = host->frameOf("menu.close");
    ASSERT_TRUE(close);
    auto onRules = [&] {
        return seen(*host, "The rules of the game").has_value();
    };
    ASSERT_TRUE(tap(*host, "ingame.howToPlay"));
    ASSERT_TRUE(onRules());
    EXPECT_FALSE(seen(*host, "HOW TO PLAY")) << "the first page is under the rules";
    const double edge = host->frameOf("cardNavigation")->x + 4;
    host::ui::testing::drag(*host, {edge, 400}, {edge + 400, 400});
    settleAfterInput(*host);
    EXPECT_FALSE(onRules());
    EXPECT_TRUE(seen(*host, "HOW TO PLAY"));
    ASSERT_TRUE(tap(*host, "ingame.appMenu"));
    host->handle(host::ui::testing::keyDown(host::Key::escape));
    settleAfterInput(*host);
    EXPECT_TRUE(seen(*host, "HOW TO PLAY"));
    EXPECT_EQ(dismissed, 0);
    host->handle(host::ui::testing::keyDown(host::Key::escape));
    EXPECT_EQ(dismissed, 1);
}

TEST_F(GameMenuFixture, TheInGameMenuOpensRulesAndTheAppMenu) {
    int rulesOpened = 0, quits = 0, dismissed = 0, options = 0;
    InGameOptionsMenuContent content;
    content.title = platform::QFString::localized("Games.ReversiTitle");
    content.services.settings = settings;
    content.howToPlay = [] {
        return menulook::BodyText("Rules").accessibilityIdentifier("rules");
    };
    content.didOpenHowToPlay = [&] {
        ++rulesOpened;
    };
    content.didPressQuit = [&] {
        ++quits;
    };
    content.didPressDismiss = [&] {
        ++dismissed;
    };
    auto host = show(
        host::ui::ZStack({InGameBar(host::ui::EmptyView(), [&] { ++options; }), InGameOptionsMenu(content)}));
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

// In a narrow upright window (320 x 560) the play page keeps the difficulty's title on one line
// above its choices, and New Game stands in the window without scrolling, in either language.
TEST_F(GameMenuFixture, ANarrowWindowKeepsTheDifficultyOnOneLineAndNewGameInView) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        platform::AppLanguage::choose(language, *settings);
        auto host = show(DefaultGameMenu<Game>(dependencies(), look()), {320, 560});
        ASSERT_TRUE(tap(*host, "menu.playVsAi"));
        picture(*host, std::string("gamemenu-play-narrow-") + language);
        std::string name = platform::QFString::localized("Game.Difficulty.Difficulty").description();
        auto title = seen(*host, name);
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!title)
            title = seen(*host, name); // drawn upper-cased
        const auto choices = host->frameOf("menu.difficulty");
        ASSERT_TRUE(title);
        ASSERT_TRUE(choices);
        EXPECT_LT(title->height, 60) << "one line, not a letter a line";
        EXPECT_GT(title->width, 60);
        EXPECT_LE(title->maxY(), choices->minY() + 1) << "the title above its choices";
        const auto start = host->frameOf("menu.start");
        ASSERT_TRUE(start);
        EXPECT_LE(start->maxY(), 560) << "New Game reachable without scrolling";
    }
}

// Every difficulty's title stands in the same 50 points, whatever the length of its word in the
// language or the width of the window, so the choices line up the same in every language.
TEST_F(GameMenuFixture, EveryDifficultyChoiceIsFiftyPointsWideInEveryLanguageAndWindow) {
    const host::Size windows[] = {{320, 560}, {1024, 768}};
    for (const char* language : {"en", "de"}) {
        for (const auto& window : windows) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(window.width));
            platform::AppLanguage::choose(language, *settings);
            auto host = show(DefaultGameMenu<Game>(dependencies(), look()), window);
            ASSERT_TRUE(tap(*host, "menu.playVsAi"));
            for (int i = 0; i < 3; ++i) {
                const auto choice = host->frameOf("menu.difficulty." + std::to_string(i));
                ASSERT_TRUE(choice) << i;
                EXPECT_NEAR(choice->width, 50, 0.5) << i;
            }
        }
    }
}

// The difficulty's choices are drawn at one size in every language and read where they are
// drawn, in 1280 x 800 and 640 x 800 windows: each title's capitals at least 11 pixels tall with a
// typical stroke at 4.5 to 1, the long German "SCHWER" as tall as "LEICHT" beside it. (Shrunk to
// fit their 50 points, the German titles stood 8 to 9 pixels tall, and each shrunk on its own,
// "SCHWER" was drawn smaller than "LEICHT".)
TEST_F(GameMenuFixture, EveryDifficultyChoiceReadsAtOneSize) {
    for (const char* language : {"en", "de"}) {
        for (const host::Size window : {host::Size{1280, 800}, host::Size{640, 800}}) {
            const std::string shown = std::string(language) + "-" + std::to_string(int(window.width));
            SCOPED_TRACE(shown);
            platform::AppLanguage::choose(language, *settings);
            auto host = show(DefaultGameMenu<Game>(dependencies(), look()), window);
            ASSERT_TRUE(tap(*host, "menu.playVsAi"));
            picture(*host, "gamemenu-difficulty-" + shown);
            std::vector<float> heights;
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                const auto choice = host->frameOf("menu.difficulty." + std::to_string(i));
                ASSERT_TRUE(choice);
                // The chosen segment is filled white under black lettering, the others are outlined.
                const host::Rgba middle = host->layer().pixel(static_cast<int>(choice->minX() - 4),
                                                              static_cast<int>(choice->midY()));
                const bool chosen = ui::relativeLuminance(middle) > 0.5 && middle.a > 0.5f;
                // The segment as drawn, its padding round the title's 50 points included.
                const host::Rect segment{choice->minX() - 6, choice->minY() - 6, choice->width + 12,
                                         choice->height + 12};
                const auto drawn = runner::legibility::measureDrawnLayerText(
                    host->layer(), segment,
                    chosen ? runner::legibility::darkInk() : runner::legibility::lightInk(0.5));
                ASSERT_TRUE(drawn);
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << "strongest " << drawn->strongestContrast;
                heights.push_back(drawn->heightPixels);
            }
            const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
            EXPECT_LE(*high - *low, 1.0f) << heights[0] << ", " << heights[1] << ", " << heights[2];
        }
    }
}

// In the same narrow window the card and the root page's buttons stay inside the window, in
// either language: the cover at the head of the page is cut to the width offered, where filled by
// its proportions it widened the column, the card and its buttons past the window's edges; and
// the play page's difficulty choices, each as wide as its title, widened its card to 330 points.
TEST_F(GameMenuFixture, ANarrowWindowKeepsTheCardAndTheRootPageButtonsInside) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        platform::AppLanguage::choose(language, *settings);
        auto host = show(DefaultGameMenu<Game>(dependencies(), look()), {320, 560});
        picture(*host, std::string("gamemenu-root-narrow-") + language);
        const auto card = host->frameOf("cardNavigation");
        ASSERT_TRUE(card);
        EXPECT_GE(card->minX(), 0) << "the card within the window";
        EXPECT_LE(card->maxX(), 320);
        for (const char* identifier : {"menu.playVsAi", "menu.multiplayer"}) {
            SCOPED_TRACE(identifier);
            const auto button = host->frameOf(identifier);
            ASSERT_TRUE(button);
            EXPECT_GE(button->minX(), 0) << "the button within the window";
            EXPECT_LE(button->maxX(), 320);
        }
        // The play page too: the difficulty's choices shrink their titles rather than widen it.
        ASSERT_TRUE(tap(*host, "menu.playVsAi"));
        const auto playCard = host->frameOf("cardNavigation");
        ASSERT_TRUE(playCard);
        EXPECT_GE(playCard->minX(), 0) << "the play page's card within the window";
        EXPECT_LE(playCard->maxX(), 320);
    }
}

// In a window as narrow as a small phone every button title of the menu's pages is drawn whole,
// in either language: an icon's slot and the empty one across from it give way to the title,
// where they left it a third of its row and "PLAY AGAINST BOTS" was cut to "PLAY A...". The
// play page's spaced-out heading keeps its two lines (it was wrapped again down to "GE-", "GEN").
TEST_F(GameMenuFixture, ANarrowWindowDrawsEveryButtonTitleWhole) {
    struct Case {
        const char* page; // the button that opens the page; none: the root page
        const char* button;
    };
    const Case cases[] = {
        {nullptr, "menu.playVsAi"},          {nullptr, "menu.multiplayer"},
        {"menu.playVsAi", "menu.start"},     {"menu.playVsAi", "menu.resume"},
        {"menu.multiplayer", "menu.notNow"},
    };
    platform::RestoredGameState<Game> saved;
    saved.data = Game::newGameCreationData({});
    saved.playerSlots = platform::defaultPlayerSlots<Game>();
    autoSave = saved;
    for (const char* language : {"en", "de"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.button);
            platform::AppLanguage::choose(language, *settings);
            auto host = show(DefaultGameMenu<Game>(dependencies(), look()), {320, 560});
            if (c.page) {
                ASSERT_TRUE(tap(*host, c.page));
            }
            const auto button = host->frameOf(c.button);
            ASSERT_TRUE(button);
            EXPECT_FALSE(testing::textsIn(*host, *button).empty()) << "a title is drawn";
            EXPECT_EQ(testing::cutTextsIn(*host, *button), std::vector<std::string>{});
            EXPECT_EQ(testing::cutTextsIn(*host, {0, 0, 320, 560}), std::vector<std::string>{})
                << "nor any other text of the page, its heading above all";
        }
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
        auto ingame = show(host::ui::ZStack({InGameBar(menulook::MenuButton(
                                                           "Undo", [] {}, false),
                                                       [] {}),
                                             InGameOptionsMenu(content)}));
        picture(*ingame, std::string("ingame-menu-") + language);
        auto bar = show(InGameBar(host::ui::EmptyView(), [] {}));
        picture(*bar, std::string("ingame-bar-") + language);
    }
}

} // namespace
} // namespace ui
