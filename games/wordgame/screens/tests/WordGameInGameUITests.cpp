/*
 * Drives the in-game page, its buttons and the win title through a real view host, without a
 * window or a running game. Tests build a state, render it, tap by accessibility identifier and
 * compare the recorded events, the pending reminders or the frames. Time comes from the test loop,
 * so advancing the loop moves both the waiting tasks and the clock the page reads. The state is
 * fixed when a page is built: an event is recorded but does not change it.
 */
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/screens/WordGameScreens.hpp"
#include "games/wordgame/screens/WordGameWinScreen.hpp"
#include "games/wordgame/session/WordGame.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/CaseTable.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace wordgame {
namespace {

using namespace host::ui;
using Event = platform::InGameUiEvent<WordGame>;
using wordgamecore::AllLanguageState;
using wordgamecore::Panel;

// The in-game page over a recording event sink, with reminders in a file of its own and a clock
// that runs with the test's loop.
struct WordGameInGameUITest : ::testing::Test {
    // Declared first and so destroyed last, after the services whose clock reads it.
    host::TestMainLoop loop;
    std::vector<std::string> events;
    std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies;
    std::shared_ptr<WordGameScreenServices> services = std::make_shared<WordGameScreenServices>();
    host::testing::TemporaryFolder folder{"wordgame-ui"};
    std::filesystem::path file = folder / "reminders.json";
    host::Date start{800000000};

    // The localizer installed here is global, and the destructor removes it so that it does not
    // reach other tests. German is the configured language, which shows up as "language=de" in the
    // reminder links.
    WordGameInGameUITest() {
        loc::installLocalizations();
        Configuration configuration = dailyConfiguration(Language::german);
        dependencies = std::make_shared<platform::InGameUIDependencies<WordGame>>(
            nullptr, [this](Event e) { events.push_back(name(e)); }, configuration,
            platform::AppDatabase::inMemory({}), [] { return CreateMessage{}; });
        services->reminders = std::make_shared<LocalNotificationCenter>(file);
        // The clock is `start` plus the loop's time: after advance(3601) it reads 3601 seconds
        // past `start`.
        services->now = [this] {
            return start.addingTimeInterval(loop.now());
        };
    }
    ~WordGameInGameUITest() override { platform::installQFStringLocalizer(nullptr); }

    static std::string name(const Event& e) {
        if (std::holds_alternative<Event::dismissMenu>(e.value))
            return "dismissMenu";
        if (std::holds_alternative<Event::didPressQuit>(e.value))
            return "quit";
        // The "game." prefix keeps the game's own dismissMenu apart from the shared event of the
        // same name. The texts must follow the order of the enum's cases.
        static constexpr platform::CaseTable<WordGameUIEvent, const char*, 4> gameEvents{
            {"game.dismissMenu", "game.showUseHintMenu", "game.confirmUseHint", "game.showStatistics"}};
        if (const auto* game = std::get_if<Event::gameEvent>(&e.value))
            return gameEvents[game->event];
        return "other";
    }
    // The services and the dependencies are put in the environment as well as passed to the body,
    // so views deeper in the page can find them there.
    View page(const AllLanguageState& state) {
        return WordGameInGameUI{state}
            .body(dependencies)
            .environmentObject(services)
            .environmentObject(dependencies);
    }
    void settle(ViewHost& view) {
        // One round is not enough: tasks run by the loop may change what is shown, and the new
        // render may start further tasks. The last render brings the frames up to date before a
        // test reads them.
        for (int i = 0; i < 3; ++i) {
            view.render();
            loop.runUntilSettled();
        }
        view.render();
    }
    void tap(ViewHost& view, const std::string& id) {
        auto frame = view.frameOf(id);
        // A failed ASSERT returns from this helper only, so the calling test carries on with its
        // next line. The tree is printed to show which identifiers were there.
        ASSERT_TRUE(frame) << id << "\n" << view.dumpTree();
        host::ui::testing::click(view, frame->center());
        settle(view);
    }
    // Three hints an hour apart, starting an hour from now.
    AllLanguageState hintState(std::int64_t used, std::int64_t available) {
        AllLanguageState state;
        state.hintRevealTimes = {start.addingTimeInterval(3600), start.addingTimeInterval(7200),
                                 start.addingTimeInterval(10800)};
        state.usedHints = used;
        // The hint panel is open in each state made here; a test for another page has to replace
        // showingPanel.
        state.showingPanel = Panel{Panel::confirmHint{available}};
        return state;
    }
};

// The panel comes first, so the week's statistics replace the end-of-day screen while open.
TEST_F(WordGameInGameUITest, TheStatePicksThePage) {
    struct Case {
        const char* name;
        std::optional<Panel> panel;
        bool over;
        // Null means that none of the three pages is expected.
        const char* shown;
    };
    const Case cases[] = {
        {"a running puzzle without a panel", std::nullopt, false, nullptr},
        {"the hint panel", Panel{Panel::confirmHint{1}}, false, "wordgame.hintPanel"},
        {"the statistics", Panel{Panel::weeklyStatistics{}}, false, "wordgame.stats"},
        {"the end of the day", std::nullopt, true, "wordgame.win"},
        {"the statistics after the end", Panel{Panel::weeklyStatistics{}}, true, "wordgame.stats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One hint is available but the state has no panel of its own choosing: both the panel and
        // the end flag are overwritten from the case.
        AllLanguageState state = hintState(0, 1);
        state.showingPanel = c.panel;
        state.isGameOver = c.over;
        state.foundWordTexts = {"plane", "panel", "planet", "plate", "pleat", "petal", "leapt", "staple"};
        state.mustUseLetterTexts = {"a"};
        state.normalLetterTexts = {"p", "l", "n", "e", "t", "s"};
        ViewHost view(page(state), {1280, 800});
        settle(view);
        // All three identifiers are checked, so a case fails if a second page is shown beside the
        // expected one. With a null `shown` the right side is false for each of them.
        for (const char* id : {"wordgame.hintPanel", "wordgame.stats", "wordgame.win"})
            EXPECT_EQ(view.frameOf(id).has_value(), c.shown && std::string(c.shown) == id) << id;
        // The suffix keeps the two statistics cases from writing to the same picture.
        if (c.shown)
            host::ui::testing::keepPicture(view, std::string(c.shown) + (c.over ? "-over" : "") + ".png");
    }
}

// The panel rises as far as its rows need: the button under the three rows is inside the window.
TEST_F(WordGameInGameUITest, TheHintPanelsButtonIsInsideTheWindow) {
    ViewHost view(page(hintState(0, 0)), {1280, 800});
    settle(view);
    // The button's identifier carries the key of its text. With nothing available and the first
    // hint an hour away, that key is Menu.NotifyMe.
    const auto button = view.frameOf("wordgame.hint.Menu.NotifyMe");
    ASSERT_TRUE(button);
    EXPECT_GE(button->minY(), 0.0);
    EXPECT_LE(button->maxY(), 800.0);
}

TEST_F(WordGameInGameUITest, EveryHintUsedLeavesNoButton) {
    // Three used out of three reveal times leaves no next hint for a button to act on, while the
    // panel itself stays.
    ViewHost view(page(hintState(3, 3)), {1280, 800});
    settle(view);
    EXPECT_TRUE(view.frameOf("wordgame.hintPanel"));
    for (const char* key : {"Menu.UseHint", "Menu.NotifyMe", "Menu.CancelNotification"})
        EXPECT_FALSE(view.frameOf(std::string("wordgame.hint.") + key));
}

// An unlocked hint is used; a locked one offers a reminder, which can be taken back, and the
// button wakes by itself when the hint unlocks.
TEST_F(WordGameInGameUITest, TheHintButtonUsesRemindsAndWakesAtTheUnlock) {
    {
        AllLanguageState unlocked = hintState(0, 1);
        // The first reveal time moves to a minute before `start`, because the button compares it
        // with the clock; an available count of 1 would not be enough with the time still ahead.
        unlocked.hintRevealTimes[0] = start.addingTimeInterval(-60);
        ViewHost view(page(unlocked), {1280, 800});
        settle(view);
        tap(view, "wordgame.hint.Menu.UseHint");
        EXPECT_EQ(events, std::vector<std::string>{"game.confirmUseHint"});
    }
    // The first block left its event in the shared list, and the last check of this test expects
    // the list to be empty.
    events.clear();
    ViewHost view(page(hintState(0, 0)), {1280, 800});
    settle(view);
    tap(view, "wordgame.hint.Menu.NotifyMe");
    ASSERT_EQ(services->reminders->pendingRequests().size(), 1u);
    EXPECT_EQ(services->reminders->pendingRequests()[0].url,
              "playden://launch?target=resumewordgame&language=de");
    tap(view, "wordgame.hint.Menu.CancelNotification");
    // Checked in the centre and then on the page: taking the reminder back must also return the
    // button to its first form without a new state.
    EXPECT_TRUE(services->reminders->pendingRequests().empty());
    EXPECT_TRUE(view.frameOf("wordgame.hint.Menu.NotifyMe"));

    // One second past the first reveal at 3600, since a hint still counts as locked at the exact
    // moment. The state keeps its available count of 0, so it is the clock that turns the button.
    loop.advance(3601);
    settle(view);
    EXPECT_TRUE(view.frameOf("wordgame.hint.Menu.UseHint"));
    // Setting and cancelling a reminder stay between the page and the centre; the game is sent
    // nothing.
    EXPECT_TRUE(events.empty());
}

TEST_F(WordGameInGameUITest, TheWinScreenGoesHomeWithTwoEventsInOrder) {
    AllLanguageState over;
    // No panel is set, since an open panel would take the place of the win screen.
    over.isGameOver = true;
    over.foundWordTexts = {"plane", "panel"};
    over.mustUseLetterTexts = {"a"};
    over.normalLetterTexts = {"p", "l", "n", "e", "t", "s"};
    ViewHost view(page(over), {1280, 800});
    settle(view);
    tap(view, "wordgame.win.home");
    // Comparing the whole list checks the order and also that one tap sends nothing more.
    EXPECT_EQ(events, (std::vector<std::string>{"dismissMenu", "quit"}));
}

TEST_F(WordGameInGameUITest, ADayThatRanOutOfTimeIsNotAWin) {
    AllLanguageState state;
    state.isGameOver = true;
    state.endingReason = wordgamecore::EndingReason::foundAllWords;
    // The expected texts have no closing "!", which winScreenTitle strips.
    EXPECT_EQ(winScreenTitle(state), "You win");
    state.endingReason = wordgamecore::EndingReason::timeOver;
    EXPECT_EQ(winScreenTitle(state), "Time's up");
}

TEST_F(WordGameInGameUITest, TheBarAndTheOptionsMenuAskForTheirPagesAndTheOptionsCloseFirst) {
    // The bar and the options menu are laid out together in one host, outside the page, so that a
    // single event list shows how they differ.
    std::vector<View> bar = WordGameButtonLayout::buttons(nullptr, dependencies);
    ViewHost view(VStack(HorizontalAlignment::center, {HStack(VerticalAlignment::center, 10, bar),
                                                       WordGameInGameOptionsUI::buttons(dependencies)}),
                  {1280, 800});
    settle(view);
    tap(view, "wordgame.bar.stats");
    tap(view, "wordgame.bar.hint");
    tap(view, "wordgame.options.hint");
    // Each bar button sends one event. The options button sends two, closing its own menu before
    // it asks for the hint panel.
    EXPECT_EQ(events, (std::vector<std::string>{"game.showStatistics", "game.showUseHintMenu", "dismissMenu",
                                                "game.showUseHintMenu"}));
}

// The statistics panel stays inside the window at every height, and a week opened below the
// fold is reached by scrolling the panel.
TEST_F(WordGameInGameUITest, TheStatisticsPanelFitsTheWindowAndItsWeeksScrollIntoIt) {
    AllLanguageState state = hintState(0, 1);
    state.showingPanel = Panel{Panel::weeklyStatistics{}};
    // Each height gets a host of its own, so neither the scroll position nor an opened week
    // carries over.
    for (const double height : {800.0, 600.0, 1100.0}) {
        SCOPED_TRACE(height);
        ViewHost view(page(state), {1280, height});
        settle(view);
        const auto dismiss = view.frameOf("bottomPanel.dismiss");
        const auto lastWeek = view.frameOf("wordgame.stats.Last Week");
        ASSERT_TRUE(dismiss && lastWeek);
        EXPECT_GE(dismiss->minY(), 0.0);
        // At 600 the headers may start below the fold, so only the taller windows are held to
        // this.
        if (height >= 800) {
            EXPECT_LE(lastWeek->maxY(), height) << "both weeks' headers show without scrolling";
        }
        auto scrollToTheEnd = [&] {
            // Each drag goes from 60 above the bottom edge to the middle: at a height of 800, from
            // 740 to 400, or 340 points. Six of them are meant to reach the end of the panel
            // whatever its starting position.
            for (int i = 0; i < 6; ++i)
                host::ui::testing::drag(view, {640, height - 60}, {640, height / 2});
            // Four steps of half a second give time-driven movement two seconds to finish before
            // any frame is read.
            for (int i = 0; i < 4; ++i) {
                loop.advance(0.5);
                settle(view);
            }
        };
        // The header has to be inside the window before it can be tapped, which at the smallest
        // height may need scrolling. The second call is needed because opening the week adds rows
        // beneath the header.
        scrollToTheEnd();
        tap(view, "wordgame.stats.Last Week");
        scrollToTheEnd();
        const auto opened = view.frameOf("wordgame.stats.Last Week");
        ASSERT_TRUE(opened);
        // The limit is 50 + 6 * 35 = 260 points. The identifier's frame takes in the opened rows,
        // so its height tells an open week from a closed one.
        EXPECT_GT(opened->height, 50 + 6 * 35) << "the week is open";
        EXPECT_GE(opened->minY(), 0.0) << "the opened week is in the window";
        EXPECT_LE(opened->maxY(), height);
        if (height == 800.0)
            host::ui::testing::keepPicture(view, "wordgame.stats-last-week.png");
    }
}

} // namespace
} // namespace wordgame
