#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/screens/CheckersWinScreen.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/StatisticsButtonChecks.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace checkers {
namespace {

using namespace host::ui;
using Occupant = platform::PlayerSlotOccupant;
using Data = CheckersCreateSessionMessageData;

// Checkers' pages and controls over a recording event sink, as the in-game overlay draws them.
// Every wait is a fixed number of manual-clock steps; the statistics read on a worker are
// waited for with a deadline, never without one.
struct CheckersInGameUITest : ui::testing::InGamePageStackFixture<Checkers, CheckersInGamePage> {
    Data match{Data::newGame{host::UUID::random()}};

    std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies = recordingDependencies(
        Checkers::defaultConfiguration(), platform::statisticsTestDatabase<CheckersDatabaseStatistics>(),
        [this] { return match; }, namingGameEvent(CheckersInGameEvent::forfeit, "forfeit", "showStatistics"));

    void settle(ViewHost& view) {
        for (int i = 0; i < 3; ++i) {
            view.render();
            loop.runUntilSettled(10.0);
            loop.advance(0.5);
        }
        view.render();
    }
    View pages() { return CheckersIngameUI{stack}.body(dependencies).environmentObject(dependencies); }
    // The options sheet with a bare stand-in for the shared menu around the game's buttons.
    View optionsMenu() {
        return CheckersInGameOptionsUI::body(
            dependencies, [](View buttons) { return buttons.accessibilityIdentifier("options.menu"); });
    }
    CheckersInGamePage winPage() const {
        return {CheckersInGamePage::winscreen{
            {Occupant::localPlayer({})},
            {Occupant::localPlayer({}), Occupant::ai(platform::AIColor::red)},
            {{platform::QFString::localized("Checkers.Statistics.Moves"), 20, 19}}}};
    }
};

// Restart and home take the win page off the stack, send their choice, and the emptied stack
// then lets the sheet close.
TEST_F(CheckersInGameUITest, TheWinPageSendsItsChoiceThenDismisses) {
    ui::testing::expectTheWinPageSendsItsChoiceThenDismisses(*this, "checkers", *stack, winPage(),
                                                             [this] { return pages(); });
}

// A button of a page whose stack was already emptied (a restart from elsewhere) still sends.
TEST_F(CheckersInGameUITest, AWinPageButtonSendsEvenWhenTheStackIsEmpty) {
    const CheckersInGamePage win = winPage();
    const auto& page = std::get<CheckersInGamePage::winscreen>(win.value);
    ViewHost view(
        CheckersWinScreen(CheckersWinScreenContent::make(page.winnerPlayers, page.players, page.statistics),
                          stack, dependencies->sendEvent),
        {1280, 800});
    settle(view);
    ASSERT_TRUE(tap(view, "checkers.win.home"));
    EXPECT_EQ(events, std::vector<std::string>{"quit"});
}

// The statistics page pops itself; a win page beneath shows again and nothing is sent, and
// only closing the last page lets the sheet close, once.
TEST_F(CheckersInGameUITest, TheStatisticsPageDismissesOnlyWhenNothingIsLeft) {
    ui::testing::expectTheStatisticsPageDismissesOnlyWhenNothingIsLeft(
        *this, "checkers", *stack, winPage(), {CheckersInGamePage::statisticsScreen{}}, "checkers.statistics",
        [this] { return pages(); });
}

// Forfeit asks first while the match can still be given up, and then sends the forfeit before
// closing the menu; a match with a forced ending only closes the menu; Cancel sends nothing and
// brings the menu's buttons back.
TEST_F(CheckersInGameUITest, ForfeitAsksFirstOnlyWhileTheMatchIsOpen) {
    const host::UUID id = host::UUID::random();
    struct Case {
        const char* name;
        Data match;
        const char* answer; // nullptr: no question is asked
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"new match, confirmed", {Data::newGame{id}}, "forfeitPanel.confirm", {"forfeit", "dismissMenu"}},
        {"running match, cancelled", {Data::runningGame{{}, id}}, "forfeitPanel.cancel", {}},
        {"restarted match, confirmed",
         {Data::restart{id}},
         "forfeitPanel.confirm",
         {"forfeit", "dismissMenu"}},
        {"black gave up",
         {Data::runningGame{{{}, CheckersForcedEndingReason::blackForfeited}, id}},
         nullptr,
         {"dismissMenu"}},
        {"draw agreed",
         {Data::runningGame{{{}, CheckersForcedEndingReason::agreedDraw}, id}},
         nullptr,
         {"dismissMenu"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        match = c.match;
        ViewHost view(optionsMenu(), {800, 600});
        settle(view);
        ASSERT_TRUE(tap(view, "checkers.forfeit.ask"));
        EXPECT_EQ(static_cast<bool>(view.frameOf("forfeitPanel")), c.answer != nullptr);
        if (c.answer) {
            EXPECT_FALSE(view.frameOf("options.menu")) << "the panel takes the menu's place";
            EXPECT_TRUE(events.empty()) << "nothing is sent before the answer";
            // The way back says so; it is not the settings' "Undo changes".
            EXPECT_TRUE(host::ui::testing::shownText(view, "CANCEL"));
            EXPECT_FALSE(host::ui::testing::shownText(view, "UNDO"));
            ASSERT_TRUE(tap(view, c.answer));
            EXPECT_FALSE(view.frameOf("forfeitPanel"));
            EXPECT_TRUE(view.frameOf("checkers.forfeit.ask")) << "the menu is back";
        }
        EXPECT_EQ(events, c.events);
    }
}

// Restart in the options menu and the bar's statistics button send their events.
TEST_F(CheckersInGameUITest, RestartAndTheStatisticsButtonSendTheirEvents) {
    {
        ViewHost view(optionsMenu(), {800, 600});
        settle(view);
        ASSERT_TRUE(tap(view, "ingame.restart"));
    }
    auto controller = std::make_shared<platform::GameButtonController<Checkers>>();
    ViewHost bar(HStack(CheckersButtonLayout::buttons(controller, dependencies)), {400, 200});
    settle(bar);
    ASSERT_TRUE(tap(bar, "checkers.stats"));
    EXPECT_EQ(events, (std::vector<std::string>{"restart", "showStatistics"}));
}

} // namespace
} // namespace checkers
