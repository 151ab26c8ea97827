#pragma once

#include "host/scene/SceneMath.hpp"

namespace chess {

// A captured piece lying in its graveyard beside the board: where it lies (in the chess root's
// space) and how it stands there. A piece pushed aside there glides back to this.
struct ChessPieceGraveyardComponent {
    host::Vec3 position{0.0f};
    double defaultScale = 1.0;
    host::Quat defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace chess
