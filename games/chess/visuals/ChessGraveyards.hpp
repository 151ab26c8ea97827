#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"

#include "host/scene/SceneMath.hpp"

#include <array>
#include <random>

namespace chess {

// The plots of the captured pieces beside the board (see geometry::graveyardSlot), drawn anew for
// each board with each plot a little off its grid point, and how many of each colour's are taken.
class ChessGraveyards {
public:
    ChessGraveyards() { redraw(); }

    // Empties both graveyards and draws their plots anew.
    void redraw();
    // The place of the next piece of a colour (the last plot once all are taken).
    host::Vec3 reserve(ChessPieceColor color);
    // The place of a colour's n-th captured piece.
    host::Vec3 plot(ChessPieceColor color, int index) const;

private:
    std::array<std::array<host::Vec3, geometry::graveyardPlotCount>, 2> plots_{};
    std::array<int, 2> taken_{0, 0};
    std::mt19937 jitter_{std::random_device{}()};
};

} // namespace chess
