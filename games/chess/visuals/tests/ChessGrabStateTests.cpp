/*
 * Checks how the held piece changes hands: which state remains after each action, and which piece
 * is put down where. Every case starts from a given state, performs one action with recording
 * callbacks, and compares both the final state and the log. A last test starts a new hold from
 * inside a put-down.
 */
#include "games/chess/visuals/ChessGrabState.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chess {
namespace {

using chesswright::BoardLocation;
using chesswright::GridPosition;
using State = ChessGrabState::State;

// Records every put-down as "tag@x"; a piece stands at x = its tag.
struct PutDowns {
    std::vector<std::string> log;
    // The callback captures this, so a PutDowns must stay where it was made; a copy would write
    // into the first one's log. A put-down with nothing held would be logged with tag -1 and so
    // fail the comparison instead of passing unseen.
    ChessGrabState::PutDown putDown = [this](const State& held, const host::Vec3& at) {
        const auto* selected = std::get_if<ChessGrabState::SelectedPiece>(&held);
        const auto* picked = std::get_if<ChessGrabState::PickedUpPiece>(&held);
        const int tag = selected ? selected->tag : picked ? picked->tag : -1;
        log.push_back(std::to_string(tag) + "@" + std::to_string(static_cast<int>(at.x)));
    };
    // Standing places differ by tag, so the log tells a piece put down in place, as in 1@1, from
    // one put down at a move's target, as in 1@7.
    ChessGrabState::WhereItStands where = [](int tag) {
        return host::Vec3(static_cast<float>(tag), 0.0f, 0.0f);
    };
};

const ChessGrabState::SelectedPiece selectedOne{1, BoardLocation(GridPosition::e2)};
const ChessGrabState::PickedUpPiece carriedTwo{2, BoardLocation(GridPosition::g1)};

TEST(ChessGrabState, EachWayOfPuttingDownPutsTheHeldPieceDownOnce) {
    struct Case {
        const char* name;
        State before;
        std::function<void(ChessGrabState&, PutDowns&)> act;
        State after;
        std::vector<std::string> putDowns;
    };
    const Case cases[] = {
        {"a second click puts the first piece down where it stands",
         selectedOne,
         [](ChessGrabState& g, PutDowns& p) {
             g.replaceHeldPiece(ChessGrabState::SelectedPiece{3, {}}, p.putDown, p.where);
         },
         ChessGrabState::SelectedPiece{3, {}},
         {"1@1"}},
        {"a release puts the piece down where it stands",
         carriedTwo,
         [](ChessGrabState& g, PutDowns& p) { g.releaseHeldPiece(p.putDown, p.where); },
         ChessGrabState::Nothing{},
         {"2@2"}},
        {"a release with nothing held only clears",
         ChessGrabState::Nothing{},
         [](ChessGrabState& g, PutDowns& p) { g.releaseHeldPiece(p.putDown, p.where); },
         ChessGrabState::Nothing{},
         {}},
        {"a move puts the piece down at the target",
         selectedOne,
         [](ChessGrabState& g, PutDowns& p) {
             g.moveHeldPieceTo({7.0f, 0.0f, 0.0f}, p.putDown);
         },
         ChessGrabState::Nothing{},
         {"1@7"}},
        {"a drag over a selection puts nothing down",
         selectedOne,
         [](ChessGrabState& g, PutDowns& p) {
             // A transition puts nothing down by itself; it hands the previous state to its
             // callback, which decides what to do with it.
             g.transition(carriedTwo, [&](const State& previous) {
                 p.log.push_back(std::holds_alternative<ChessGrabState::SelectedPiece>(previous)
                                     ? "told of the selection"
                                     : "?");
             });
         },
         carriedTwo,
         {"told of the selection"}},
    };
    for (const auto& c : cases) {
        ChessGrabState grab;
        PutDowns p;
        // Sets the starting state with an empty callback, so the log holds only what the action
        // under test causes.
        grab.transition(c.before, {});
        c.act(grab, p);
        EXPECT_EQ(grab.state(), c.after) << c.name;
        EXPECT_EQ(p.log, c.putDowns) << c.name;
    }
}

// The state is taken before the piece is put down, so a put-down that starts a new hold keeps it.
TEST(ChessGrabState, APutDownMayStartANewHold) {
    ChessGrabState grab;
    grab.transition(carriedTwo, {});
    grab.moveHeldPieceTo({5.0f, 0.0f, 0.0f},
                         [&](const State&, const host::Vec3&) { grab.transition(selectedOne, {}); });
    // The new hold is a selection, so heldTag answers for it as selectedTag does, while
    // pickedUpTag stays empty now that the carried piece is gone.
    EXPECT_EQ(grab.selectedTag(), 1);
    EXPECT_EQ(grab.heldTag(), 1);
    EXPECT_FALSE(grab.pickedUpTag());
}

} // namespace
} // namespace chess
