#pragma once

#include "host/scene/Entity.hpp"

namespace chess {

// Settles a piece on its square: a piece let go (unsnapped) is held on its square's centre, on the
// board and turned as at rest, for 0.2 s of tick time; meanwhile it overrides any other movement.
// A piece still arriving on a new board is left to its arrival. A piece without its component
// (a captured one) is skipped.
class ChessPieceSystem {
public:
    static constexpr double snapSeconds = 0.2;
    void update(host::Entity& entity, double deltaTime) const;
};

} // namespace chess
