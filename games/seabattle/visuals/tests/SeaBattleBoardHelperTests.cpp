#include "games/seabattle/visuals/SeaBattleBoardHelper.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace seabattle {
namespace {

using Helper = SeaBattleBoardHelper;

// A board entity turned and moved in its parent, with a cell area of 0.2 by 0.3 whose corners
// stand 0.01 over it.
struct Board {
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<host::Entity> board = host::Entity::make("board");
    Helper::BoardVisualiser visualiser{{-0.1f, 0.01f, -0.15f}, {0.1f, 0.01f, 0.15f}};
    SeaBattleGameBoardNetworked replicated = SeaBattleGameBoardNetworked::make(0, 10, 10);
    Board() {
        root->addChild(board);
        board->setPosition({1.0f, 0.0f, 2.0f});
        board->setOrientation(glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
};

TEST(SeaBattleBoardHelper, TheVisualiserIsTheCellAreaBetweenItsCorners) {
    const Board b;
    const auto& v = b.visualiser;
    EXPECT_FLOAT_EQ(v.visualBoardLeft, -0.1f);
    EXPECT_FLOAT_EQ(v.visualBoardRight, 0.1f);
    EXPECT_FLOAT_EQ(v.visualBoardTop, -0.15f);
    EXPECT_FLOAT_EQ(v.visualBoardBottom, 0.15f);
    EXPECT_FLOAT_EQ(v.visualBoardWidth, 0.2f);
    EXPECT_FLOAT_EQ(v.visualBoardHeight, 0.3f);
    EXPECT_FLOAT_EQ(v.distanceOffset, 0.01f);
}

// Cells and points go both ways: a cell's centre lies in its cell; the edges belong to the
// board, a point a hair past the left edge to column -1.
TEST(SeaBattleBoardHelper, CellsAndPointsGoBothWays) {
    Board b;
    for (const GridPosition cell : {GridPosition{0, 0}, GridPosition{9, 9}, GridPosition{3, 7}}) {
        const glm::vec3 centre = Helper::cellCenter(b.replicated, b.visualiser, cell);
        EXPECT_EQ(centre.y, 0.0f);
        const glm::vec3 fromCorner =
            centre - glm::vec3(b.visualiser.visualBoardLeft, 0.0f, b.visualiser.visualBoardTop);
        EXPECT_EQ(Helper::cell(b.replicated, b.visualiser, fromCorner), cell);
        // Seen from the root, through the board's turn, and back.
        const glm::vec3 inRoot = Helper::cellPosition(*b.board, b.replicated, b.visualiser, *b.root, cell);
        const glm::vec3 back = Helper::pointOnBoard(*b.board, b.visualiser, *b.root, inRoot);
        EXPECT_EQ(Helper::cell(b.replicated, b.visualiser, back), cell);
        const glm::vec3 sunken =
            Helper::sunkenCellPosition(*b.board, b.replicated, b.visualiser, *b.board, cell);
        EXPECT_FLOAT_EQ(sunken.y, -0.0395f);
    }
    EXPECT_EQ(Helper::cell(b.replicated, b.visualiser, {-0.001f, 0.0f, 0.05f}).x, -1);
    EXPECT_EQ(Helper::cell(b.replicated, b.visualiser, {0.2f, 0.0f, 0.3f}), (GridPosition{10, 10}));

    // Edges, on a board that stands where its parent does (so that no turn rounds the corner).
    b.board->setPosition(glm::vec3(0.0f));
    b.board->setOrientation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto piece = host::Entity::make("piece");
    b.root->addChild(piece);
    const auto placeOnBoard = [&](const glm::vec3& local) {
        piece->setPosition(b.board->convertPositionTo(local, b.root.get()));
    };
    placeOnBoard({0.1f, 0.0f, 0.15f}); // the bottom-right corner
    EXPECT_TRUE(Helper::isOnBoard(*piece, *b.board, b.visualiser, *b.root)) << "edges included";
    placeOnBoard({0.1f + 1e-3f, 0.0f, 0.0f});
    EXPECT_FALSE(Helper::isOnBoard(*piece, *b.board, b.visualiser, *b.root));
}

TEST(SeaBattleBoardHelperDeathTest, APointOutsideEveryCellEndsTheProgram) {
    const Board b;
    EXPECT_DEATH(
        Helper::cell(b.replicated, b.visualiser, {std::numeric_limits<float>::infinity(), 0.0f, 0.0f}),
        "outside every cell");
}

// An orientation's turn about y, seen from another entity, leaves the parent as it was.
TEST(SeaBattleBoardHelper, AnOrientationsTurnIsSeenFromTheReference) {
    Board b;
    const std::size_t children = b.board->children().size();
    const glm::quat southNorth =
        Helper::orientationRotation(SeaBattleOrientation::southNorth, *b.board, *b.board);
    EXPECT_GT(std::abs(glm::dot(southNorth, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 0.99999f);
    const glm::quat westEast = Helper::orientationRotation(SeaBattleOrientation::westEast, *b.board, *b.root);
    const glm::quat expected =
        b.board->orientation() * glm::quat(std::cos(-0.7853982f), 0.0f, std::sin(-0.7853982f), 0.0f);
    EXPECT_GT(std::abs(glm::dot(westEast, expected)), 0.99999f);
    EXPECT_EQ(b.board->children().size(), children) << "the helper's entity is gone again";
}

} // namespace
} // namespace seabattle
