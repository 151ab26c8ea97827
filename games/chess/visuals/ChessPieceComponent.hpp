#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chesswright/Types.hpp"

#include "host/scene/SceneMath.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace chess {

// What a piece standing on the board is: its kind, colour and tag (its name in the match's
// messages), its sounds, how it moves now, and the square it rests on (where a pick-up starts and
// where it returns when let go). A captured piece gives it up for its graveyard's component.
struct ChessPieceComponent {
    enum class State { placed, moving, unsnapped, animatingIn };

    ChessPieceType type = ChessPieceType::pawn;
    ChessPieceColor color = ChessPieceColor::white;
    std::int64_t tag = 0;
    std::shared_ptr<platform::QFAudioGroup> audioGroupGrab;
    std::shared_ptr<platform::QFAudioGroup> audioGroupPlace;
    std::shared_ptr<platform::QFAudioGroup> audioGroupAttack;
    std::shared_ptr<platform::QFAudioGroup> audioGroupCapture;
    std::shared_ptr<platform::QFAudioGroup> audioGroupKnock;
    std::optional<host::Quat> rotationOverride;
    State state = State::placed;
    std::int64_t positionWhenGrabbedX = 0;
    std::int64_t positionWhenGrabbedY = 0;
    // Counts down the time a piece let go is held on its square (ChessPieceSystem).
    double snapTimer = 0.0;

    // White's pieces rest unturned, black's half a turn about +Y (not exactly: the real part is
    // the float rounding of cos(pi / 2)); the override wins for both.
    host::Quat restingOrientation() const { return rotationOverride.value_or(colorOrientation(color)); }
    static host::Quat colorOrientation(ChessPieceColor color) {
        return color == ChessPieceColor::white ? host::Quat(1.0f, 0.0f, 0.0f, 0.0f)
                                               : host::Quat(7.54979e-08f, 0.0f, 1.0f, 0.0f);
    }
    chesswright::BoardLocation restingSquare() const {
        return chesswright::BoardLocation::initWithXY(static_cast<int>(positionWhenGrabbedX),
                                                      static_cast<int>(positionWhenGrabbedY));
    }
    void setRestingSquare(chesswright::BoardLocation square) {
        positionWhenGrabbedX = square.x();
        positionWhenGrabbedY = square.y();
    }
};

// The board's own record: whether it has been placed on the table. Nothing in the scene carries
// it so far.
struct ChessBoardComponent {
    enum class PlacementState { unplaced, placed };
    PlacementState placementState = PlacementState::unplaced;
};

// One graveyard beside the board: the colour of the pieces it collects and its plots in its own
// space, in the order they are taken (the next piece takes the plot at its number of children).
struct ChessGraveyardComponent {
    struct Plot {
        host::Vec3 position{0.0f};
    };
    ChessPieceColor forPiecesOfColor = ChessPieceColor::white;
    std::vector<Plot> plots;
};

} // namespace chess
