#pragma once

#include "host/scene/Entity.hpp"

namespace backgammon {

// A clone of a piece or die model must hold a mesh. One that holds none is a broken asset: it
// is told as an error, and the piece keeps its own touch target, so that the match goes on.
void checkPieceMesh(const host::Entity& model);

} // namespace backgammon
