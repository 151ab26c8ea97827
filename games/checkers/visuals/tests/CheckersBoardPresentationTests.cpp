#include "games/checkers/session/tests/CheckersMatchFixture.hpp"
#include "games/checkers/visuals/CheckersBoardGeometry.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using testing::CheckersMatchFixture;
using testing::botSeat;
using testing::localSeat;

void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CheckersBoardGeometry, squaresAndPointsMapBothWays) {
    expectNear(geometry::squarePosition({0, 0}), {-0.175f, 0.0447625f, -0.175f});
    expectNear(geometry::squarePosition({7, 7}), {0.175f, 0.0447625f, 0.175f});
    expectNear(geometry::squarePosition({3, 4}), {-0.025f, 0.0447625f, 0.025f});
    for (std::int64_t x = 0; x < 8; ++x) {
        for (std::int64_t y = 0; y < 8; ++y)
            EXPECT_EQ(geometry::squareAt(geometry::squarePosition({x, y})), (CheckersPosition{x, y}));
    }
    const glm::vec3 outside[] = {{0.21f, 0.04f, 0.0f}, {0.0f, 0.04f, -0.2001f}, {NAN, 0.0f, 0.0f},
                                 {INFINITY, 0.0f, 0.0f}};
    for (const auto& point : outside)
        EXPECT_FALSE(geometry::squareAt(point));
}

struct TableFixture : CheckersMatchFixture {
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<CheckersBoardPresentation> board;

    explicit TableFixture(std::vector<platform::PlayerSlotState<Checkers>> seats = {botSeat(), localSeat()})
        : CheckersMatchFixture(std::move(seats)) {
        board = std::make_shared<CheckersBoardPresentation>(testing::catalogueBoardModels(), gameRoot);
        presentation = board;
    }

    const std::shared_ptr<host::Entity>& pieceOn(const CheckersPosition& square) {
        return board->piece(game().gameState().board().square(square)->id);
    }
};

TEST(CheckersBoardPresentation, piecesStandOnTheirSquaresAndCapturedOnesBesideTheBoard) {
    TableFixture f;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    EXPECT_EQ(f.board->tiles().size(), 64u);
    EXPECT_EQ(f.board->tiles()[10].entity()->name(), "CheckersTile(2, 1)");
    for (const CheckersBoardPiecePosition& p : f.game().gameState().board().allBoardPieces()) {
        expectNear(f.board->piece(p.piece.id)->position(), geometry::squarePosition(p.position));
        // Red (black) pieces on the far side.
        EXPECT_EQ(p.piece.color == CheckersColor::black, p.position.y < 3);
    }
    const CheckersPiecePosition king{CheckersPiecePosition::Board{CheckersPiece::king(pieceId(3), CheckersColor::black), {3, 4}}};
    EXPECT_EQ(f.board->restingOrientation(king), geometry::kingOrientation());
    const CheckersPiecePosition taken{CheckersPiecePosition::Boneyard{CheckersPiece::man(pieceId(15), CheckersColor::white), 4}};
    EXPECT_EQ(f.board->restingPosition(taken), testing::catalogueBoardModels().boneyard.whitePositions[4]);
}

// A click on a lit piece, then on a lit square; the piece slides there with the execution.
TEST(CheckersBoardPresentation, clicksMoveAPieceAndItComesToRestOnItsSquare) {
    TableFixture f;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    auto tile = [&](CheckersPosition s) -> const CheckersVisualTile& { return f.board->tiles()[static_cast<std::size_t>(s.y * 8 + s.x)]; };
    EXPECT_EQ(tile({1, 2}).pickupGlow(), 1.0f);
    EXPECT_EQ(tile({0, 1}).pickupGlow(), 0.0f);
    const auto piece = f.pieceOn({1, 2});
    EXPECT_TRUE(f.board->hovers(*piece));
    EXPECT_FALSE(f.board->hovers(*f.pieceOn({0, 1})));
    f.board->pressed(*piece);
    EXPECT_GT(piece->position().y, geometry::pieceHeight) << "the picked piece floats";
    EXPECT_EQ(tile({0, 3}).dropGlow(), 1.0f);
    EXPECT_EQ(tile({2, 3}).dropGlow(), 1.0f);
    EXPECT_TRUE(f.board->hovers(*tile({2, 3}).entity()));
    f.board->pressed(*tile({2, 3}).entity());
    f.play(1.0);
    expectNear(piece->position(), geometry::squarePosition({2, 3}));
    EXPECT_EQ(tile({2, 3}).dropGlow(), 0.0f);
}

// A drag onto a square the rules refuse warns there and sends the piece home.
TEST(CheckersBoardPresentation, aRefusedDropWarnsAndGoesHome) {
    TableFixture f;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    const auto piece = f.pieceOn({3, 2});
    ASSERT_TRUE(f.board->picksUp(*piece));
    EXPECT_FALSE(f.board->picksUp(*f.pieceOn({2, 1})));
    f.board->pickedUp(*piece);
    piece->setPosition(geometry::squarePosition({3, 4}) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->dropped(*piece);
    EXPECT_TRUE(f.board->warningGlow()->isEnabled());
    f.play(1.0);
    expectNear(piece->position(), geometry::squarePosition({3, 2}));
    EXPECT_FALSE(f.board->warningGlow()->isEnabled());
    EXPECT_TRUE(f.game().gameState().moves().empty());

    f.board->pickedUp(*piece);
    auto tile = [&](CheckersPosition s) -> const CheckersVisualTile& { return f.board->tiles()[static_cast<std::size_t>(s.y * 8 + s.x)]; };
    EXPECT_EQ(tile({4, 3}).dropGlow(), 1.0f) << "the squares the held piece may go to are lit";
    piece->setPosition(geometry::squarePosition({4, 3}) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.board->heldMoved(*piece);
    EXPECT_TRUE(tile({4, 3}).isHovered());
    EXPECT_FALSE(tile({2, 3}).isHovered());
    f.board->dropped(*piece);
    f.play(1.0);
    ASSERT_EQ(f.game().gameState().moves().size(), 1u);
    expectNear(piece->position(), geometry::squarePosition({4, 3}));
}

// Captures send the taken piece to its place beside the board; a replayed record shows every
// piece where the state puts it.
TEST(CheckersBoardPresentation, aCapturedPieceLeavesTheBoard) {
    // Black (3,2)-(4,3), white (5,5)-(5,4)... reached by playing the first moves until a capture.
    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    while (state.possibleMoves().empty() || !state.possibleMoves().front().isCapture())
        state = state.applying(state.possibleMoves().back());
    TableFixture f({localSeat(), localSeat()});
    f.start(CheckersMatchFixture::running(state.movesAsData()));
    const CheckersMove capture = state.possibleMoves().front();
    const CheckersPieceId takenId = state.board().square(*capture.captures)->id;
    f.receiver->receiveStateUpdate({CheckersStateUpdateMessageData::move{capture.from.x, capture.from.y, capture.to.x,
                                                                         capture.to.y}});
    f.play(2.0);
    const CheckersPiecePosition rest = f.game().gameState().piecePosition(takenId);
    ASSERT_TRUE(std::holds_alternative<CheckersPiecePosition::Boneyard>(rest.value));
    expectNear(f.board->piece(takenId)->position(), f.board->restingPosition(rest));
    for (const CheckersPiecePosition& p : f.game().gameState().piecePositions())
        expectNear(f.board->piece(p.piece().id)->position(), f.board->restingPosition(p));
}

} // namespace
} // namespace checkers
