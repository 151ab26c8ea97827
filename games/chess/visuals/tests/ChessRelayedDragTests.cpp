#include "games/chess/visuals/ChessRelayedPiece.hpp"
#include "games/chess/visuals/tests/ChessTwoTables.hpp"
#include "platform/entities/tests/NearVectors.hpp"
#include "platform/network/tests/RelayedDragChecks.hpp"
#include "platform/network/tests/RelayedPositionCases.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace chess {
namespace {

using chesswright::BoardLocation;
using testing::at;
using testing::TwoTables;

using platform::testing::near;

// The player on turn carries a piece over the board: it follows on the other table and pushes
// the pieces it passes there too. Let go off the board, it goes home on both tables; let go on a
// square it may reach, it is played there on both; when its player leaves holding it, it goes
// home on the table that stays. The white player (on the arbitrating device) carries the g1
// knight, the black player (on the other device) the g8 knight once white has moved.
TEST(ChessRelayedDrag, TheOtherTableFollowsADragAndPutsThePieceDownOrBack) {
    enum class Ending { letGoOffTheBoard, letGoOnAReachableSquare, moverLeaves };
    const struct {
        const char* name;
        std::size_t mover;
        Ending ending;
    } cases[] = {
        {"white lets go beside the board", 0, Ending::letGoOffTheBoard},
        {"white lets go on f3", 0, Ending::letGoOnAReachableSquare},
        {"black lets go beside the board", 1, Ending::letGoOffTheBoard},
        {"black lets go on f6", 1, Ending::letGoOnAReachableSquare},
        {"black leaves holding the knight", 1, Ending::moverLeaves},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoTables t;
        if (c.mover == 1)
            t.move(t.devices[0], at(4, 1), at(4, 3));
        auto& mover = t.devices[c.mover];
        auto& watcher = t.devices[1 - c.mover];
        const int rank = c.mover == 0 ? 0 : 7, forward = c.mover == 0 ? 1 : -1;
        const BoardLocation from = at(6, rank), to = at(5, rank + 2 * forward), pawn = at(6, rank + forward);
        const int tag = t.tagOn(mover, from);
        ASSERT_TRUE(watcher.table->followsRemoteDrags(tag))
            << "the side to move is followed where it is not played";
        EXPECT_FALSE(mover.table->followsRemoteDrags(tag));
        EXPECT_FALSE(watcher.table->followsRemoteDrags(t.tagOn(watcher, at(3, c.mover == 0 ? 6 : 1))))
            << "the side that waits is not followed";

        const auto mirrored = watcher.table->pieceEntity(tag);
        const auto pushed = watcher.table->pieceEntity(t.tagOn(watcher, pawn));
        const host::Vec3 home = geometry::squareCentre(from);
        const host::Vec3 pawnHome = geometry::squareCentre(pawn);
        // Low beside the g pawn, on its h-file side: the pawn is pushed towards the f file.
        const host::Vec3 overThePawn = pawnHome + host::Vec3(0.008f, 0.0f, 0.0f);
        auto held = t.carry(mover, from, overThePawn);
        ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), overThePawn); }, 3.0))
            << "the watched knight reaches where it is carried";
        EXPECT_TRUE(watcher.table->remotelyCarried().count(tag));
        EXPECT_LT(pushed->position().x, pawnHome.x - 0.002f)
            << "the pawn under it is pushed aside on the watching table";

        switch (c.ending) {
        case Ending::letGoOffTheBoard: {
            const host::Vec3 beside{0.32f, 0.03f, 0.0f};
            held->setPosition(beside);
            ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), beside); }, 3.0));
            mover.table->dropped(*held);
            EXPECT_TRUE(platform::testing::bothPutBackAndStay(t, *held, *mirrored, home))
                << "both tables put the knight back and it stays there";
            EXPECT_TRUE(near(pushed->position(), pawnHome)) << "the pushed pawn is back on its square";
            EXPECT_TRUE(watcher.table->followsRemoteDrags(tag)) << "the move is still awaited";
            break;
        }
        case Ending::letGoOnAReachableSquare: {
            const host::Vec3 over = geometry::squareCentre(to, 0.03f);
            held->setPosition(over);
            ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), over); }, 3.0));
            mover.table->dropped(*held);
            const host::Vec3 rest = geometry::squareCentre(to);
            EXPECT_TRUE(t.playUntil(
                [&] { return near(mirrored->position(), rest) && near(held->position(), rest); }, 5.0))
                << "both tables put the knight down where it went";
            EXPECT_EQ(watcher.table->squareOf(tag), to);
            EXPECT_FALSE(watcher.table->followsRemoteDrags(tag)) << "its side's turn is over";
            EXPECT_TRUE(t.playUntil([&] { return near(pushed->position(), pawnHome); }, 2.0));
            break;
        }
        case Ending::moverLeaves:
            mover.leave();
            EXPECT_TRUE(t.playUntil([&] { return near(mirrored->position(), home); }, 5.0))
                << "the table that stays puts the knight back";
            EXPECT_TRUE(watcher.table->remotelyCarried().empty());
            break;
        }
    }
}

// What another device relays reaches a piece only while it follows drags, and only as a
// transform over the table: anything else leaves the piece where it is.
TEST(ChessRelayedDrag, OnlyFiniteTransformsOverTheTableReachAFollowingPiece) {
    platform::testing::expectOnlyFinitePositionsOverTheTableAreTaken<ChessRelayedPiece>({0.1f, 0.012f, 0.1f});
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    auto entity = host::Entity::make("Piece");
    ChessRelayedPiece piece(entity);
    piece.setRelays(true);
    piece.setScale(host::Vec3(0.0f));
    piece.setScale(host::Vec3(nan));
    piece.setOrientation(host::Quat(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(entity->scale(), host::Vec3(1.0f)) << "a piece is never squashed to nothing";
    EXPECT_EQ(entity->orientation(), host::Quat(1.0f, 0.0f, 0.0f, 0.0f))
        << "each table turns its pieces itself";
}

} // namespace
} // namespace chess
