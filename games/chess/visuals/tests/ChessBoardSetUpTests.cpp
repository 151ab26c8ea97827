// The table a new board sets up: the board, its tiles and the piece root, the pieces arriving on
// their squares, turned as they rest, and the graveyards beside the board.
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/tests/ChessTableFixture.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace chess {
namespace {

using namespace chesswright;
using namespace testing;

// The pieces of a new board show up one after another above their squares and drop onto them;
// the table takes no input until the last (the 32nd, 1.24 s after the first) has landed.
TEST(ChessBoardPresentation, TheNewBoardsPiecesDropOntoTheirSquares) {
    TableFixture f;
    f.start(Chess::newGameCreationData({}));
    host::Entity& a1 = f.entityOn(GridPosition::a1);
    host::Entity& h8 = f.entityOn(GridPosition::h8);
    EXPECT_FALSE(f.board->isIdle());
    EXPECT_FALSE(h8.isEnabled()) << "the last piece has not shown up yet";
    f.play(0.3);
    EXPECT_TRUE(a1.isEnabled());
    EXPECT_GT(a1.position(f.board->root().get()).y, 0.01f) << "still falling, above the board's top";
    EXPECT_FALSE(f.board->picksUp(f.entityOn(GridPosition::e2)));
    f.play(1.6);
    EXPECT_TRUE(h8.isEnabled());
    EXPECT_FALSE(f.board->isIdle()) << "a new board holds the table for 2 s";
    EXPECT_FALSE(f.board->picksUp(f.entityOn(GridPosition::e2)));
    f.play(0.2);
    EXPECT_TRUE(f.board->isIdle());
    EXPECT_TRUE(f.board->picksUp(f.entityOn(GridPosition::e2)));
    EXPECT_NEAR(h8.scale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(h8.position(f.board->root().get()).y, 0.0f, 1e-5f) << "on the board's top";
}

// On the table a1 lies at white's left, nearest to white's side (+z), h8 across the board; the
// pieces stand on the board's top. In the piece root, a1 is its origin, files run towards -x and
// ranks towards +z. The table turns black's side near; the board on it keeps its place.
TEST(ChessBoardPresentation, TheOpeningStandsOnItsSquaresWithWhiteNearest) {
    TableFixture f;
    f.startSettled(Chess::newGameCreationData({}));
    const host::Vec3 a1 = f.tablePositionOf(GridPosition::a1);
    EXPECT_NEAR(a1.x, -0.175f, 1e-5f);
    EXPECT_NEAR(a1.z, 0.175f, 1e-5f);
    EXPECT_NEAR(f.tablePositionOf(GridPosition::h8).x, 0.175f, 1e-5f);
    EXPECT_NEAR(f.tablePositionOf(GridPosition::h8).z, -0.175f, 1e-5f);
    EXPECT_TRUE(f.board->isIdle());
    struct Square {
        GridPosition square;
        host::Vec3 inPieceRoot;
    };
    for (const Square c :
         {Square{GridPosition::a1, {0.0f, 0.0f, 0.0f}}, Square{GridPosition::h1, {-0.35f, 0.0f, 0.0f}},
          Square{GridPosition::a8, {0.0f, 0.0f, 0.35f}}, Square{GridPosition::h8, {-0.35f, 0.0f, 0.35f}}})
        EXPECT_LT(glm::distance(f.positionOf(c.square), c.inPieceRoot), 1e-5f) << static_cast<int>(c.square);
    EXPECT_EQ(f.board->root()->name(), "Piece root");
    EXPECT_LT(glm::distance(f.board->root()->position(), host::Vec3(0.175f, 0.0f, -0.175f)), 1e-6f)
        << "over a1, on the top of a board without a mesh";

    TableFixture black({botSeat(), localSeat()});
    black.startSettled(Chess::newGameCreationData({}));
    EXPECT_LT(glm::distance(black.tablePositionOf(GridPosition::a1), a1), 1e-5f)
        << "the board keeps white's side at +z for black too";
}

// The captured pieces of a colour lie in four files of ten beside the board, each plot a little
// off its grid point, drawn anew for every board. Black's graveyard of white pieces stands at the
// board's -x side (black's right), its first plot at black's end; white's graveyard of black
// pieces at +x (white's right), its first plot at white's end. (A board of the stand-in's size,
// 0.45 m: the graveyards stand 2.5 cm beyond its corners.)
TEST(ChessBoardPresentation, TheGraveyardsHaveFortyJitteredPlotsAColour) {
    TableFixture f;
    f.startSettled(Chess::newGameCreationData({}));
    struct Side {
        ChessPieceColor pieces;
        const char* name;
        host::Vec3 firstPlot, eleventhPlot; // on the table, off the jitter
    };
    const Side sides[] = {
        {ChessPieceColor::white, "Black Player's Graveyard", {-0.25f, 0.0f, -0.2f}, {-0.295f, 0.0f, -0.2f}},
        {ChessPieceColor::black, "White Player's Graveyard", {0.25f, 0.0f, 0.2f}, {0.295f, 0.0f, 0.2f}},
    };
    int offGrid = 0;
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const auto graveyard = f.gameRoot->findEntity(side.name);
        ASSERT_TRUE(graveyard);
        const auto onTable = [&](int i) {
            return f.gameRoot->convertPositionFrom(f.board->graveyardPlot(side.pieces, i),
                                                   f.board->root().get());
        };
        EXPECT_LT(glm::distance(onTable(0), side.firstPlot), 2 * geometry::graveyardJitter);
        EXPECT_LT(glm::distance(onTable(10), side.eleventhPlot), 2 * geometry::graveyardJitter)
            << "the 11th starts the next file";
        for (int i = 0; i < geometry::graveyardPlotCount; ++i) {
            const host::Vec3 plot =
                graveyard->convertPositionFrom(f.board->graveyardPlot(side.pieces, i), f.board->root().get());
            const host::Vec3 grid = geometry::graveyardSlot(side.pieces == ChessPieceColor::white, i);
            EXPECT_LE(std::abs(plot.x - grid.x), geometry::graveyardJitter + 1e-6f);
            EXPECT_LE(std::abs(plot.z - grid.z), geometry::graveyardJitter + 1e-6f);
            EXPECT_GT(std::abs(onTable(i).x), geometry::boardSize / 2) << "beside the board";
            offGrid += glm::distance(plot, grid) > 1e-6f ? 1 : 0;
        }
    }
    EXPECT_GT(offGrid, 70);
}

// The board model is the skin's board turned half round in the half-turned chess root, hit through
// the shapes made over its mesh in the board's own collision group; the piece root stands on its
// mesh's top over a1.
TEST(ChessBoardSetUp, TheBoardModelIsTurnedAndHitInItsOwnGroup) {
    ChessAssetManifest models = emptyModels();
    const float top = 0.02f;
    auto board = host::ModelEntity::make(
        "board model", host::ModelComponent{host::MeshResource::generateBox({0.45f, 2 * top, 0.45f}), {}});
    models.board.entity = board;
    TableFixture f({localSeat(), botSeat()}, models);
    f.startSettled(Chess::newGameCreationData({}));
    const auto model = f.gameRoot->findEntity("Board Model entity");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->parent()->name(), "Board entity");
    EXPECT_EQ(model->parent()->parent()->name(), "Chess root");
    EXPECT_GT(model->orientation().y, 0.999f) << "half turned in the board entity";
    EXPECT_LT(glm::distance(model->convertDirectionTo({0.0f, 0.0f, 1.0f}, f.gameRoot.get()),
                            host::Vec3(0.0f, 0.0f, 1.0f)),
              1e-5f)
        << "and so facing the table as the skin made it";
    const auto* collision = model->get<host::CollisionComponent>();
    ASSERT_TRUE(collision);
    ASSERT_EQ(collision->shapes.size(), 1u);
    EXPECT_NEAR(collision->shapes[0]->bounds().max.y, top, 1e-5f) << "the shape covers the mesh";
    EXPECT_EQ(collision->filter.group.rawValue, 2u);
    EXPECT_EQ(collision->filter.mask, host::CollisionGroup::all());
    EXPECT_NEAR(f.board->root()->position(f.gameRoot.get()).y, top, 1e-6f) << "the pieces stand on its top";
    EXPECT_NEAR(f.tablePositionOf(GridPosition::e2).y, top, 1e-6f);
}

// Every square has its tile in the piece root at the square's centre, in board index order,
// registered for the pointer. A tile hovers only while its square is lit and no piece is carried;
// a click on an unlit tile lowers the selected piece, on a lit one it plays the move.
TEST(ChessBoardSetUp, EverySquareHasATileThatHoversWhileLit) {
    TableFixture f({localSeat(), botSeat()});
    f.startSettled(Chess::newGameCreationData({}));
    const auto& tiles = f.board->tiles();
    ASSERT_EQ(tiles.size(), 64u);
    for (const auto& square : BoardLocation::all()) {
        const auto& tile = tiles[static_cast<std::size_t>(square.index)];
        EXPECT_EQ(tile->parent(), f.board->root().get());
        EXPECT_EQ(tile->boardLocation, square);
        EXPECT_LT(glm::distance(tile->position(), geometry::squareCentre(square)), 1e-6f) << square.index;
        EXPECT_TRUE(f.input->listens(tile.get()));
        EXPECT_FALSE(f.board->hoversTile(*tile)) << "nothing is lit";
    }
    const auto& e3 = *tiles[static_cast<std::size_t>(BoardLocation(GridPosition::e3).index)];
    const auto& e5 = *tiles[static_cast<std::size_t>(BoardLocation(GridPosition::e5).index)];
    f.board->pressed(f.entityOn(GridPosition::e2));
    EXPECT_TRUE(f.board->hoversTile(e3));
    EXPECT_FALSE(f.board->hoversTile(e5));
    f.board->markerClicked(e5);
    EXPECT_FALSE(f.board->selectedTag().has_value()) << "an unlit square lowers the piece";
    EXPECT_TRUE(f.board->litSquares().empty());

    f.board->pickedUp(f.entityOn(GridPosition::e2));
    EXPECT_FALSE(f.board->hoversTile(e3)) << "no tile hovers while a piece is carried";
    f.board->pickupCancelled(f.entityOn(GridPosition::e2));
    f.play(0.5);
    const int pawn = f.tagOn(GridPosition::e2);
    f.board->pressed(f.entityOn(GridPosition::e2));
    f.board->markerClicked(e3);
    f.loop.runUntilSettled();
    f.play(2.0);
    EXPECT_EQ(f.board->squareOf(pawn), BoardLocation(GridPosition::e3));
}

// The flat tokens turn half round whenever black's seat is played here (both seats played here
// included), and stand as they are for white alone or a spectator; the standing sets turn black's
// pieces only.
TEST(ChessBoardSetUp, TheFlatTokensFaceBlacksPlayerWheneverBlackIsPlayedHere) {
    struct Case {
        const char* name;
        std::int64_t skin;
        bool whiteHere, blackHere;
        bool whiteTurned, blackTurned;
    };
    const Case cases[] = {
        {"tokens, white here", 3, true, false, false, false},
        {"tokens, black here", 3, false, true, true, true},
        {"tokens, both here", 3, true, true, true, true},
        {"tokens, a spectator", 3, false, false, false, false},
        {"standing set, black here", 0, false, true, false, true},
        {"standing set, both here", 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChessAssetManifest models = emptyModels();
        models.configuration.cosmeticID = c.skin;
        TableFixture f({c.whiteHere ? localSeat() : botSeat(), c.blackHere ? localSeat() : botSeat()},
                       models);
        f.startSettled(Chess::newGameCreationData({}));
        const auto turned = [&](GridPosition square) {
            return std::abs(f.entityOn(square).orientation().y) > 0.999f;
        };
        EXPECT_EQ(turned(GridPosition::e1), c.whiteTurned);
        EXPECT_EQ(turned(GridPosition::e8), c.blackTurned);
    }
}

} // namespace
} // namespace chess
