#include "games/checkers/game/CheckersGameType.hpp"
#include "games/checkers/game/CheckersOverlayPages.hpp"
#include "games/checkers/game/CheckersTableHintBoxes.hpp"
#include "games/checkers/visuals/CheckersBoardGeometry.hpp"

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using Showing = platform::InGameUI<Checkers>::Showing;
using Occupant = platform::PlayerSlotOccupant;

struct CheckersOverlayPagesTest : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<platform::InGameUI<Checkers>> inGameUI = std::make_shared<platform::InGameUI<Checkers>>(
        platform::InGameUI<Checkers>::AssetMode{}, nullptr, nullptr, nullptr);
    CheckersOverlayPages pages{inGameUI};
};

// Pages reach the overlay on the match's one stack with what the end page needs; closing (a
// new or restarted match) empties the stack, so no stale win page waits under a later one,
// and takes the page off the table.
TEST_F(CheckersOverlayPagesTest, PagesArePushedOnTheOverlayAndCloseTakesThemOff) {
    CheckersMatchEnd end;
    end.reason = CheckersEndingReason::whiteHasNoPieces;
    end.players = {Occupant::ai(platform::AIColor::red), Occupant::localPlayer({})};
    end.winners = {end.players[1]};
    end.statistics = {{platform::QFString::localized("Checkers.Statistics.Moves"), 20, 21}};
    pages.showWin(end);
    pages.showStatistics();
    ASSERT_EQ(pages.stack->stack().size(), 2u);
    const auto* shown = std::get_if<Showing::inGameUi>(&inGameUI->showing().value);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->page.navigation, pages.stack);
    EXPECT_TRUE(std::holds_alternative<CheckersInGamePage::statisticsScreen>(pages.stack->current()->value));
    const auto* win = std::get_if<CheckersInGamePage::winscreen>(&pages.stack->stack().front().value);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->winnerPlayers, end.winners);
    EXPECT_EQ(win->players, end.players);
    EXPECT_EQ(win->statistics, end.statistics);

    pages.close();
    loop.runUntilIdle();
    EXPECT_TRUE(pages.stack->stack().empty());
    EXPECT_TRUE(inGameUI->showing().is<Showing::none>());
}

// The widget kit's two hint boxes (without models: a test session loads no interface assets).
struct CheckersHintBoxesTest : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    CheckersTableHintBoxes boxes{platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr), root};

    CheckersHintBoxesTest() { loc::installLocalizations(); }
    ~CheckersHintBoxesTest() override { platform::installQFStringLocalizer(nullptr); }
    // Half a second of frames; a message drawn on a worker is waited for, with a deadline.
    void settle() {
        for (int i = 0; i < 30; ++i) {
            loop.runUntilSettled(10.0);
            boxes.tick(1.0 / 60);
        }
    }
};

// Each seat's box stands at its own edge of the board, black's turned to face across it, drawn
// larger than the widget's own size, and both start hidden: they shrink away as the table opens.
TEST_F(CheckersHintBoxesTest, EachSeatsBoxStandsAtItsEdgeAndStartsHidden) {
    settle();
    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const auto place = boxes.place(seat);
        EXPECT_EQ(place->parent(), root.get());
        EXPECT_EQ(boxes.box(seat)->entity()->parent(), place.get());
        EXPECT_EQ(place->name(), "CheckersHintBox-" + std::to_string(seat));
        EXPECT_FLOAT_EQ(place->position().z,
                        seat == 0 ? geometry::hintBoxDistance : -geometry::hintBoxDistance);
        EXPECT_GT(place->scale().x, 1.2f) << "readable from the board's camera";
        EXPECT_FALSE(boxes.box(seat)->isVisible());
    }
    EXPECT_NEAR(std::abs(boxes.place(1)->orientation().y), 1.0f, 1e-6f) << "half a turn about the vertical";
}

// A box shows with a header and a message, or with an override alone; a message without a
// header, or nothing, hides it.
TEST_F(CheckersHintBoxesTest, ABoxShowsOnlyAWholeHint) {
    auto text = [](const char* key) {
        return platform::QFString::localized(key);
    };
    struct Case {
        const char* name;
        CheckersHint hint;
        bool visible;
    };
    const Case cases[] = {
        {"header and message",
         {text("Checkers.Hintbox.YourTurn"), text("Checkers.Hintbox.SelectAPieceToMove"), {}},
         true},
        {"message alone", {std::nullopt, text("Checkers.Hintbox.SelectAPieceToMove"), {}}, false},
        {"override alone", {std::nullopt, std::nullopt, text("Checkers.Hintbox.ContinueCapture")}, true},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.setHint(0, c.hint);
        settle();
        EXPECT_EQ(boxes.box(0)->isVisible(), c.visible);
        EXPECT_EQ(boxes.shown(0).has_value(), c.visible);
        EXPECT_FALSE(boxes.box(1)->isVisible()) << "the other seat's box is left alone";
    }
}

// Each player's badge stands at its seat's edge of the board beside that seat's box, clear of it,
// and leans towards the player who sees the table here, whichever seat that is.
TEST(CheckersBadges, EachPlayersBadgeStandsBesideItsSeatsBoxFacingTheViewer) {
    host::TestMainLoop loop;
    for (const std::size_t viewingSeat : {0u, 1u}) {
        SCOPED_TRACE(viewingSeat);
        auto root = host::Entity::make("game root");
        CheckersTableHintBoxes boxes(
            platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr), root,
            {Occupant::ai(platform::AIColor::red), Occupant::ai(platform::AIColor::blue)}, viewingSeat);
        for (int seat = 0; seat < 2; ++seat) {
            const auto badge = boxes.badgePlace(seat);
            ASSERT_TRUE(badge);
            EXPECT_EQ(badge->parent(), root.get());
            ASSERT_FALSE(badge->children().empty()) << "the badge's plate";
            const glm::vec3 at = badge->position(), box = boxes.place(seat)->position();
            EXPECT_NEAR(at.z, box.z, 1e-4f) << "at its seat's edge";
            EXPECT_GT(std::abs(at.x - box.x), 0.0925f * 1.5f) << "clear of the box";
            // The badge's face (+z) turns towards the viewing seat's side of the table.
            const float towards = viewingSeat == 0 ? 1.0f : -1.0f;
            EXPECT_GT(badge->convertDirectionTo({0.0f, 0.0f, 1.0f}, root.get()).z * towards, 0.0f);
        }
    }
}

} // namespace
} // namespace checkers
