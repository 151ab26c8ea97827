#include "games/chess/visuals/tests/ChessTwoTables.hpp"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace chess {
namespace {

using chesswright::BoardLocation;
using testing::at;
using testing::TwoTables;

// A person's move made on another device ends with a check mark over the square it went to:
// shown once the move has been played on this table, just above the tallest piece and facing the
// viewer, full size after 0.25 s, gone after 2 s, and the table shows nothing else meanwhile.
// The table where the move was made shows none.
TEST(ChessMoveCheckMark, AMoveFromAnotherDeviceIsMarkedOverItsSquareForTwoSeconds) {
    TwoTables t;
    auto& mover = t.devices[0];
    auto& watcher = t.devices[1];
    const BoardLocation from = at(4, 1), to = at(4, 3);
    const int tag = t.tagOn(mover, from);
    auto held = t.carry(mover, from, geometry::squareCentre(to, 0.03f));
    mover.table->dropped(*held);
    const auto& mark = watcher.table->moveCheckMark();
    ASSERT_TRUE(t.playUntil([&] { return mark.isShown(); }, 5.0));
    EXPECT_EQ(watcher.table->squareOf(tag), to);
    EXPECT_FALSE(watcher.table->isIdle()) << "the mark holds the table";
    EXPECT_LT(mark.entity()->scale().x, 0.5f) << "it grows in";
    const host::Vec3 over = geometry::squareCentre(to) + host::Vec3(0.0f, ChessMoveCheckMark::height, 0.0f);
    EXPECT_LT(glm::distance(mark.entity()->position(), over), 1e-5f);
    // The watcher plays black: its table is seen from the game root's -z side.
    const host::Vec3 facing = glm::normalize(mark.face()->convertDirectionTo(
        {0.0f, 1.0f, 0.0f}, watcher.table->root()->parent()->parent()->parent()));
    EXPECT_LT(facing.z, -0.5f) << "its face leans towards black's side, where its viewer sits";
    EXPECT_GT(facing.y, 0.5f) << "and up, towards the camera above";

    const struct {
        double after;
        bool shown;
        float scale;
    } moments[] = {{0.3, true, 1.0f}, {1.8, true, 1.0f}, {2.1, false, 1.0f}};
    double elapsed = 0.0;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.after);
        t.play(moment.after - elapsed);
        elapsed = moment.after;
        EXPECT_EQ(mark.isShown(), moment.shown);
        EXPECT_EQ(watcher.table->isIdle(), !moment.shown);
        if (moment.shown) {
            EXPECT_FLOAT_EQ(mark.entity()->scale().x, moment.scale);
        }
    }
    EXPECT_FALSE(mover.table->moveCheckMark().isShown()) << "the mover's own table marks nothing";
}

} // namespace
} // namespace chess
