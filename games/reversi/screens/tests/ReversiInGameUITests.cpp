#include "games/reversi/screens/ReversiAssets.hpp"
#include "games/reversi/screens/ReversiInGameUI.hpp"
#include "games/reversi/session/Reversi.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "uicomponents/tests/PictureChecks.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using namespace host::ui;

// The page host over a recording event sink, as the in-game overlay draws it.
struct ReversiInGameUITest : ui::testing::InGamePageStackFixture<Reversi, ReversiInGamePage> {
    std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies = recordingDefaultDependencies();

    View host() { return ReversiInGameUI{stack}.body(dependencies); }
    static ReversiInGamePage win(int black, int white) {
        ReversiGameStatistics stats;
        stats.scoreBlack = black;
        stats.scoreWhite = white;
        return {ReversiInGamePage::win{{platform::PlayerSlotOccupant::localPlayer({}),
                                        platform::PlayerSlotOccupant::ai(platform::AIColor::red)},
                                       stats}};
    }
};

// The icon (pass page, statistics, options menu, a draw), the box and the covers are reversi's own.
TEST(ReversiPictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(ReversiAssets::all(), reversiBundleName);
}

TEST_F(ReversiInGameUITest, AnEmptyStackDrawsNothing) {
    ui::testing::expectAnEmptyStackDrawsNothing(*this, host(), {"reversi.pass", "reversi.win"});
}

// The pass button passes, pops the page and, once it has gone from an otherwise empty stack,
// the host is told to take the sheet away; with a page beneath, that page shows instead.
TEST_F(ReversiInGameUITest, ThePassButtonPassesAndDismissesOnlyWhenNoPageIsLeft) {
    for (const bool pageBeneath : {false, true}) {
        SCOPED_TRACE(pageBeneath ? "a page beneath" : "the only page");
        events.clear();
        int passes = 0;
        stack->setStack({});
        if (pageBeneath)
            stack->push(win(40, 24));
        stack->push({ReversiInGamePage::pass{[&passes] {
            ++passes;
        }}});
        ViewHost view(host(), {1280, 800});
        settle(view);
        ASSERT_TRUE(tap(view, "reversi.pass"));
        EXPECT_EQ(passes, 1);
        EXPECT_EQ(stack->stack().size(), pageBeneath ? 1u : 0u);
        if (pageBeneath) {
            EXPECT_TRUE(view.frameOf("reversi.win"));
            EXPECT_TRUE(events.empty());
        } else {
            EXPECT_EQ(events, std::vector<std::string>{"dismissMenu"});
        }
    }
}

// Restart and home leave the win page first, then the host hears the choice and, after the
// page has gone, that the sheet may close.
// At a desk, Enter passes as the button does.
TEST_F(ReversiInGameUITest, EnterPressesThePassButton) {
    int passes = 0;
    stack->push({ReversiInGamePage::pass{[&passes] {
        ++passes;
    }}});
    ViewHost view(host(), {1280, 800});
    settle(view);
    EXPECT_TRUE(view.handle(host::InputEvent{host::ui::testing::keyDown(host::Key::enter)}));
    settle(view);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(stack->stack().empty());
    EXPECT_EQ(events, std::vector<std::string>{"dismissMenu"});
}

TEST_F(ReversiInGameUITest, TheWinPageSendsItsChoiceThenDismisses) {
    ui::testing::expectTheWinPageSendsItsChoiceThenDismisses(*this, "reversi", *stack, win(33, 31),
                                                             [this] { return host(); });
}

} // namespace
} // namespace reversi
