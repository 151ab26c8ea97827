/*
 * Drives ChessSquareMarkers on real host entities and reads the outcome back from the
 * FeedbackComponent of each marker. One test checks how markers are tied to tiles, one plays a
 * held piece and then a check inside a scene, and one starts with the board outside a scene. The
 * helper lists follow the order of tileMarkers, so an expected list has to be written in board
 * order whatever order the squares were passed in.
 */
#include "games/chess/visuals/ChessSquareMarkers.hpp"

#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using chesswright::BoardLocation;
using chesswright::GridPosition;
using platform::FeedbackType;

// The markers are built from a reference to the root, so the root is declared before them: members
// are destroyed in reverse order, and the markers go first.
struct MarkersInAScene {
    host::Scene scene;
    std::shared_ptr<host::Entity> root = host::Entity::make("Piece root");
    std::unique_ptr<ChessSquareMarkers> markers;

    MarkersInAScene() {
        // The root joins the scene before the markers are made, so the calls under test show on
        // the components at once; the last test covers the opposite order.
        scene.addAnchor(root);
        markers = std::make_unique<ChessSquareMarkers>(nullptr, *root);
    }
    const platform::FeedbackComponent& of(GridPosition square) const {
        return *markers->tileMarkers()[static_cast<std::size_t>(BoardLocation(square).index)]
                    ->get<platform::FeedbackComponent>();
    }
    // The squares whose markers show `type`, in board order.
    std::vector<int> showing(FeedbackType type) const {
        std::vector<int> squares;
        for (const auto& marker : markers->tileMarkers()) {
            const auto* component = marker->get<platform::FeedbackComponent>();
            if (component && component->type == type)
                squares.push_back(static_cast<int>(component->subId));
        }
        return squares;
    }
    std::vector<int> hovered() const {
        std::vector<int> squares;
        for (const auto& marker : markers->tileMarkers()) {
            // Needs a feedback component on every marker, which the first test asserts.
            if (marker->get<platform::FeedbackComponent>()->hovered)
                squares.push_back(static_cast<int>(marker->get<platform::FeedbackComponent>()->subId));
        }
        return squares;
    }
};

int index(GridPosition square) {
    return BoardLocation(square).index;
}

// Every square's tile holds the marker made for it, with the square's board index as its id.
TEST(ChessSquareMarkers, EachTileHoldsTheMarkerMadeForItsSquare) {
    MarkersInAScene m;
    ASSERT_EQ(m.markers->tiles().size(), 64u);
    for (const auto& square : BoardLocation::all()) {
        const auto& marker = m.markers->tileMarkers()[static_cast<std::size_t>(square.index)];
        EXPECT_EQ(marker->parent(), m.markers->tiles()[static_cast<std::size_t>(square.index)].get());
        // ASSERT rather than EXPECT, because the lines below dereference the component.
        ASSERT_TRUE(marker->has<platform::FeedbackComponent>());
        EXPECT_EQ(marker->get<platform::FeedbackComponent>()->subId, square.index);
        EXPECT_EQ(marker->get<platform::FeedbackComponent>()->type, FeedbackType::hidden);
        EXPECT_EQ(m.markers->squareOf(*marker), square);
    }
}

// A held piece: its targets show available, its own square cancel; the hovered marker is the
// lit square it would go to, else its own; letting go hides them all. A check warns on the
// checking pieces' squares until it ends.
TEST(ChessSquareMarkers, TheServiceShowsTargetsCancelHoverAndWarnings) {
    MarkersInAScene m;
    m.markers->light({BoardLocation(GridPosition::e3), BoardLocation(GridPosition::e4)});
    m.markers->showHeld(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e4));
    // Board order runs file by file within a rank, then rank by rank: e3 is index 20 and e4 is 28.
    EXPECT_EQ(m.showing(FeedbackType::available),
              (std::vector{index(GridPosition::e3), index(GridPosition::e4)}));
    EXPECT_EQ(m.showing(FeedbackType::cancel), std::vector{index(GridPosition::e2)});
    EXPECT_EQ(m.hovered(), std::vector{index(GridPosition::e4)});

    // The lit squares stay e3 and e4 across calls to showHeld, so e5 is no target and the hover
    // falls back to e2.
    m.markers->showHeld(BoardLocation(GridPosition::e2), BoardLocation(GridPosition::e5));
    EXPECT_EQ(m.hovered(), std::vector{index(GridPosition::e2)}) << "off its targets: its own square";

    // Letting go is played as two calls: clear, then showHeld with neither a held nor a hovered
    // square.
    m.markers->clear();
    m.markers->showHeld(std::nullopt, std::nullopt);
    EXPECT_TRUE(m.showing(FeedbackType::available).empty());
    EXPECT_TRUE(m.showing(FeedbackType::cancel).empty());
    EXPECT_TRUE(m.hovered().empty());

    // Passed as e8 (60) then b4 (25), but read back in board order, so b4 comes first.
    m.markers->showCheck({BoardLocation(GridPosition::e8), BoardLocation(GridPosition::b4)});
    EXPECT_EQ(m.showing(FeedbackType::warning),
              (std::vector{index(GridPosition::b4), index(GridPosition::e8)}));
    // d1 is not one of the two warned squares, so lighting it must leave the count at 2.
    m.markers->light({BoardLocation(GridPosition::d1)});
    EXPECT_EQ(m.showing(FeedbackType::warning).size(), 2u) << "targets leave the warnings alone";
    m.markers->showCheck({});
    EXPECT_TRUE(m.showing(FeedbackType::warning).empty());
}

// Off a scene only the bookkeeping changes; the markers show it once the board is in one.
TEST(ChessSquareMarkers, ABoardOutsideASceneShowsItsMarkersOnceInOne) {
    host::Scene scene;
    auto root = host::Entity::make("Piece root");
    ChessSquareMarkers markers(nullptr, *root);
    markers.light({BoardLocation(GridPosition::f3)});
    markers.showHeld(BoardLocation(GridPosition::g1), std::nullopt);
    EXPECT_TRUE(markers.isLit(BoardLocation(GridPosition::f3)));
    // The reference is kept while the root joins the scene, so the same marker is examined before
    // and after.
    const auto& f3 = *markers.tileMarkers()[static_cast<std::size_t>(index(GridPosition::f3))];
    EXPECT_EQ(f3.get<platform::FeedbackComponent>()->type, FeedbackType::hidden);
    scene.addAnchor(root);
    // Repeats the earlier call unchanged: the expectation below covers the state after this call,
    // not after addAnchor alone.
    markers.showHeld(BoardLocation(GridPosition::g1), std::nullopt);
    EXPECT_EQ(f3.get<platform::FeedbackComponent>()->type, FeedbackType::available);
}

} // namespace
} // namespace chess
