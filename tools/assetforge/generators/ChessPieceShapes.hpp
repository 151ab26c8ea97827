#pragma once

// The shapes the chess stand-ins share: turned pieces from a profile, and a piece cut into
// bands (the pieces that break apart when taken).
#include "tools/assetforge/GlbScene.hpp"

#include <string>
#include <vector>

namespace tools::assetforge::chessshapes {

// A surface of revolution around +y from a profile of (radius, height) points, bottom to top.
// u runs around the piece, v up its profile (v = 1 at the foot), so a texture's rows band it.
Geometry lathe(const std::vector<glm::vec2>& profile, int segments = 32);

// A box whose every vertex maps to (0.5, 0.4): a flat band of the piece's colour.
Geometry block(glm::vec3 min, glm::vec3 max);

// A turned piece ("pawn", "rook", "knight", "bishop", "queen", "king") standing on its origin,
// for a square of 5 cm: the turned body, rook battlements, a king's cross, a knight's head.
Geometry classicPiece(const std::string& piece);

// A plainer set: cylinders and simple solids, the same heights.
Geometry minimalPiece(const std::string& piece);

// The triangles of `geometry` by the height of their centre: band i lies between cuts[i-1]
// and cuts[i] (the first from below, the last up to the top).
std::vector<Geometry> splitByHeight(const Geometry& geometry, const std::vector<float>& cuts);

// The highest point of a geometry.
float topOf(const Geometry& geometry);

} // namespace tools::assetforge::chessshapes
