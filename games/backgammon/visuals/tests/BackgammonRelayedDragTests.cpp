#include "games/backgammon/visuals/BackgammonRelayedPiece.hpp"
#include "games/backgammon/visuals/tests/BackgammonTwoTables.hpp"

#include "platform/entities/tests/NearVectors.hpp"
#include "platform/network/tests/RelayedDragChecks.hpp"
#include "platform/network/tests/RelayedDragEndings.hpp"
#include "platform/network/tests/RelayedPositionCases.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace backgammon {
namespace {

using testing::TwoTables;

using platform::testing::near;

// The player on turn picks up a checker and carries it over the board: the other table's checker
// follows. Let go where no move ends, it goes home on both tables; let go on a point it may
// reach, it is put down there on both; when the player leaves holding it, it goes home on the
// table that stays. Between turns the watching table shows no relayed drag.
TEST(BackgammonRelayedDrag, TheOtherTableFollowsADragAndPutsThePieceDownOrBack) {
    using platform::testing::DragEnding;
    for (const auto& [ending, name] : platform::testing::dragEndings) {
        SCOPED_TRACE(name);
        TwoTables t(3);
        ASSERT_TRUE(t.playUntil([&] { return t.moverReady().has_value(); }, 10.0));
        const std::size_t moverIndex = *t.moverReady();
        auto& mover = t.devices[moverIndex];
        auto& watcher = t.devices[1 - moverIndex];
        ASSERT_TRUE(t.playUntil([&] { return watcher.table->followsRemoteDrags(); }, 3.0))
            << "the watching table follows drags while the other player's move is awaited";
        EXPECT_FALSE(mover.table->followsRemoteDrags());

        const BackgammonPieceId id = mover.instance->highlights().pickable.front();
        const auto& held = mover.table->piece(id);
        const auto& mirrored = watcher.table->piece(id);
        const glm::vec3 home = mirrored->position();
        mover.table->pickedUp(*held);
        const glm::vec3 overTheBar{0.0f, home.y + 0.03f, 0.05f};
        held->setPosition(overTheBar);
        mover.table->heldMoved(*held);
        ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), overTheBar); }, 3.0))
            << "the watched checker reaches where it is carried";

        switch (ending) {
        case DragEnding::letGoWhereItMayNotGo: { // over the bar, where no move ends
            mover.table->dropped(*held);
            EXPECT_TRUE(platform::testing::bothPutBackAndStay(t, *held, *mirrored, home))
                << "both tables put the checker back and it stays there";
            EXPECT_TRUE(watcher.table->followsRemoteDrags()) << "the move is still awaited";
            break;
        }
        case DragEnding::letGoWhereItMayGo: { // on a point the piece may reach
            const auto places = mover.instance->destinationsOf(id);
            const auto onBoard = std::find_if(places.begin(), places.end(), [](const BackgammonPosition& p) {
                return p.kind() == BackgammonPosition::Kind::board;
            });
            ASSERT_NE(onBoard, places.end());
            const glm::vec3 over = mover.table->restingPosition(*onBoard) + glm::vec3(0.0f, 0.03f, 0.0f);
            held->setPosition(over);
            mover.table->heldMoved(*held);
            ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), over); }, 3.0));
            const auto movesBefore = watcher.instance->gameState().moves.size();
            mover.table->dropped(*held);
            ASSERT_TRUE(
                t.playUntil([&] { return watcher.instance->gameState().moves.size() > movesBefore; }, 3.0));
            EXPECT_FALSE(watcher.table->followsRemoteDrags()) << "the awaited move came";
            const auto placed = watcher.instance->gameState().positionOfPiece(id);
            ASSERT_TRUE(placed);
            EXPECT_TRUE(placed->position.samePlace(*onBoard));
            const glm::vec3 rest = watcher.table->restingPosition(placed->position);
            EXPECT_TRUE(t.playUntil(
                [&] { return near(mirrored->position(), rest) && near(held->position(), rest); }, 3.0))
                << "both tables put the checker down where it went";
            break;
        }
        case DragEnding::moverLeaves:
            mover.leave();
            EXPECT_TRUE(t.playUntil([&] { return near(mirrored->position(), home); }, 5.0))
                << "the table that stays puts the checker back";
            break;
        }
    }
}

// What another device relays reaches a checker only while this table waits for that device's
// move, and only as a transform over the table: anything else leaves the checker where it is.
TEST(BackgammonRelayedDrag, OnlyFiniteTransformsOverTheTableReachAFollowingPiece) {
    platform::testing::expectOnlyFinitePositionsOverTheTableAreTaken<BackgammonRelayedPiece>(
        {0.1f, 0.02f, 0.1f});
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    auto entity = host::Entity::make("Piece");
    BackgammonRelayedPiece piece(entity);
    piece.setRelays(true);
    piece.setOrientation(glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    piece.setOrientation(glm::quat(nan, 0.0f, 0.0f, 1.0f));
    piece.setScale(glm::vec3(0.0f));
    EXPECT_EQ(entity->orientation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        << "a zero or broken rotation is refused";
    EXPECT_EQ(entity->scale(), glm::vec3(1.0f)) << "a checker is never squashed to nothing";
    piece.setOrientation(glm::quat(0.0f, 0.0f, 0.0f, 2.0f));
    EXPECT_NEAR(glm::length(entity->orientation()), 1.0f, 1e-5f) << "a rotation is taken as a unit one";
}

} // namespace
} // namespace backgammon
