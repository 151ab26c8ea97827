#pragma once

#include "games/chesswright/Types.hpp"

#include "host/scene/SceneMath.hpp"

#include <functional>
#include <optional>
#include <variant>

namespace chess {

// What the local player holds: a piece chosen by a click (selected), a piece carried by a drag
// (picked up), or nothing; and what the pointer is over. Pieces are named by their tags.
//
// A held piece is put down at a point of the board's space through the table's `PutDown`,
// which makes it a move when the point lies on a square the piece may go to, and otherwise
// puts it back (a cancel). Every operation takes the held piece first and leaves `Nothing`
// (or the new state) before it puts that piece down, so a put-down may start a new hold.
class ChessGrabState {
public:
    struct SelectedPiece {
        int tag = 0;
        chesswright::BoardLocation origin;
        bool operator==(const SelectedPiece&) const = default;
    };
    struct PickedUpPiece {
        int tag = 0;
        chesswright::BoardLocation origin;
        bool operator==(const PickedUpPiece&) const = default;
    };
    struct Nothing {
        bool operator==(const Nothing&) const = default;
    };
    using State = std::variant<Nothing, SelectedPiece, PickedUpPiece>;
    using PutDown = std::function<void(const State& held, const host::Vec3& at)>;
    // Where a held piece stands now, in the board's space.
    using WhereItStands = std::function<host::Vec3(int tag)>;

    const State& state() const { return state_; }
    std::optional<int> heldTag() const;
    std::optional<int> selectedTag() const;
    std::optional<int> pickedUpTag() const;

    // The piece under the pointer, and the square of the lit marker under it.
    std::optional<int> hoveredPiece;
    std::optional<chesswright::BoardLocation> hoveredTile;

    // A drag starts: `previous` is told of the piece held before, then `next` is held.
    void transition(State next, const std::function<void(const State& previous)>& previous);
    // A click selects: the piece held before is put down where it stands, then `next` is held.
    void replaceHeldPiece(State next, const PutDown& putDown, const WhereItStands& where);
    // The held piece is put down where it stands: a cancel.
    void releaseHeldPiece(const PutDown& putDown, const WhereItStands& where);
    // The held piece is put down on another piece's place or on a square's marker.
    void moveHeldPieceTo(const host::Vec3& at, const PutDown& putDown);
    // The table took the piece away (it moved, or a new board came): nothing is held, and
    // nothing is put down.
    void clear() { state_ = Nothing{}; }

private:
    State state_ = Nothing{};
};

} // namespace chess
