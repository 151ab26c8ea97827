#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessInGameUI.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/StatisticsButtonChecks.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using namespace host::ui;
using Occupant = platform::PlayerSlotOccupant;

// Chess's pages and controls over a recording event sink, as the in-game overlay draws them.
struct ChessInGameUITest : ui::testing::InGamePageStackFixture<Chess, ChessInGamePage> {
    std::string stateType = "inProgress";

    std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies = recordingDependencies(
        ChessGameConfiguration{}, platform::statisticsTestDatabase<ChessDatabaseStatistics>(),
        [this] {
            ChessCreateSessionMessageData data;
            data.state.state.type = stateType;
            return data;
        },
        namingGameEvent(ChessInGameEvent::forfeit, "forfeit", "stats"));

    View pages() { return ChessIngameUI{stack}.body(dependencies).environmentObject(dependencies); }
    // The options sheet with a bare stand-in for the shared menu around the game's buttons.
    View optionsMenu() {
        return ChessInGameOptionsUI::body(
            dependencies, [](View buttons) { return buttons.accessibilityIdentifier("options.menu"); });
    }
    // White checkmated by the local player against a bot.
    static ChessInGamePage winPage() {
        ChessGameSummary summary;
        summary.endType = {ChessEndType::checkMate{ChessPieceColor::white}};
        const std::vector<Occupant> players{Occupant::localPlayer({}), Occupant::ai(platform::AIColor::red)};
        return {ChessInGamePage::winscreen{ChessWinScreenResult::make(summary.endType, players),
                                           chessWinScreenStatistics(summary)}};
    }
};

// Each picture button hands its own piece's event once per press, whatever the display order.
TEST_F(ChessInGameUITest, EachPromotionButtonSendsItsOwnEventOnce) {
    std::vector<ChessPawnPromotionEvent> sent;
    stack->push({ChessInGamePage::pawnPromotion{[&sent](ChessPawnPromotionEvent e) {
        sent.push_back(e);
    }}});
    ViewHost view(pages(), {1280, 800});
    settle(view);
    for (const char* id :
         {"chess.promote.bishop", "chess.promote.knight", "chess.promote.rook", "chess.promote.queen"})
        ASSERT_TRUE(tap(view, id)) << id;
    EXPECT_EQ(sent, (std::vector<ChessPawnPromotionEvent>{
                        ChessPawnPromotionEvent::didPressBishop, ChessPawnPromotionEvent::didPressKnight,
                        ChessPawnPromotionEvent::didPressRook, ChessPawnPromotionEvent::didPressQueen}));
    EXPECT_EQ(promotedPieceType(ChessPawnPromotionEvent::didPressRook), ChessPieceType::rook);
    EXPECT_TRUE(events.empty()) << "the panel never closes itself";
}

// The pieces' names stand in upper case in the rounded face, semibold, 75 points below the
// middle of their pictures.
TEST_F(ChessInGameUITest, ThePromotionNamesAreUpperCaseRoundedUnderTheirPictures) {
    stack->push({ChessInGamePage::pawnPromotion{[](ChessPawnPromotionEvent) {
    }}});
    ViewHost view(pages(), {1280, 800});
    settle(view);
    host::ui::testing::keepPicture(view, "chess-promotion-panel.png");
    const host::FontFace rounded =
        host::Font::system(16, host::FontWeight::semibold, host::FontDesign::rounded).face;
    ASSERT_NE(rounded, host::Font::system(16, host::FontWeight::semibold).face)
        << "a rounded face is installed";
    for (const char* id :
         {"chess.promote.bishop", "chess.promote.knight", "chess.promote.rook", "chess.promote.queen"}) {
        const auto picture = view.frameOf(id);
        ASSERT_TRUE(picture) << id;
        // The name drawn under the middle of this picture.
        const DisplayItem* label = nullptr;
        for (const DisplayItem* item : host::ui::testing::shownTextItems(view)) {
            const Point middle = item->bounds.center();
            if (middle.x > picture->x && middle.x < picture->x + picture->width && middle.y > picture->midY())
                label = item;
        }
        ASSERT_NE(label, nullptr) << id;
        const auto& text = std::get<draw::Text>(label->op).text;
        const std::string shown = text.plainText();
        EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](unsigned char c) { return std::islower(c); }))
            << shown;
        const auto& font = text.runs.front().attributes.font;
        EXPECT_EQ(font.face, rounded) << id;
        EXPECT_LE(font.size, 16.0);
        EXPECT_GE(font.size, 8.0) << "shrinks at most to half";
        EXPECT_NEAR(label->bounds.midY() - picture->midY(), 75.0, 6.0) << id;
    }
}

// Restart and home leave the win page, send their choice, and the emptied stack then lets the
// sheet close; the page says how the match ended.
TEST_F(ChessInGameUITest, TheWinPageSendsItsChoiceThenDismisses) {
    ui::testing::expectTheWinPageSendsItsChoiceThenDismisses(
        *this, "chess", *stack, winPage(), [this] { return pages(); }, {"chess.win.subtitle"});
}

// The statistics page closes itself by popping its page; the win page beneath shows again, and
// only an emptied stack lets the sheet close.
TEST_F(ChessInGameUITest, TheStatisticsPagePopsItselfAndDismissesOnlyWhenNothingIsLeft) {
    ui::testing::expectTheStatisticsPageDismissesOnlyWhenNothingIsLeft(
        *this, "chess", *stack, winPage(), {ChessInGamePage::statistics{}}, "chess.statistics",
        [this] { return pages(); });
}

// Forfeit asks first while the match is in progress and then sends the forfeit and closes the
// menu; once the match is over the button only closes the menu. Cancel sends nothing.
TEST_F(ChessInGameUITest, ForfeitAsksFirstOnlyWhileTheMatchIsInProgress) {
    struct Case {
        const char* state;
        const char* answer; // nullptr: no question is asked
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"inProgress", "forfeitPanel.confirm", {"forfeit", "dismissMenu"}},
        {"inProgress", "forfeitPanel.cancel", {}},
        {"won", nullptr, {"dismissMenu"}},
        {"stalemate", nullptr, {"dismissMenu"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + (c.answer ? c.answer : "-"));
        events.clear();
        stateType = c.state;
        ViewHost view(optionsMenu(), {800, 600});
        settle(view);
        ASSERT_TRUE(tap(view, "chess.forfeit.ask"));
        EXPECT_EQ(static_cast<bool>(view.frameOf("forfeitPanel")), c.answer != nullptr);
        if (c.answer) {
            EXPECT_FALSE(view.frameOf("options.menu")) << "the panel takes the menu's place";
            EXPECT_TRUE(events.empty()) << "nothing is sent before the answer";
            ASSERT_TRUE(tap(view, c.answer));
            EXPECT_FALSE(view.frameOf("forfeitPanel"));
            EXPECT_TRUE(view.frameOf("chess.forfeit.ask")) << "the menu is back";
        }
        EXPECT_EQ(events, c.events);
        // Restart asks nothing, whatever the state of the match.
        events.clear();
        ASSERT_TRUE(tap(view, "ingame.restart"));
        EXPECT_EQ(events, std::vector<std::string>{"restart"});
    }
}

// The bar's statistics button asks for the statistics page, and is drawn disabled when the
// controller switches it off.
TEST_F(ChessInGameUITest, TheStatisticsButtonSendsTheStatsEvent) {
    ui::testing::expectTheStatisticsButtonFollowsTheController<ChessButtonLayout>(*this, dependencies,
                                                                                  "stats");
}

} // namespace
} // namespace chess
