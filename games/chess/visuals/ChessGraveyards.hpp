#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessPieceComponent.hpp"

#include "host/scene/BoundingBox.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/SceneMath.hpp"

#include <array>
#include <memory>
#include <random>

namespace chess {

// The two graveyards beside the board, one entity for the captured pieces of each colour:
// "Black Player's Graveyard" holds the white pieces black has taken, at black's right, "White
// Player's Graveyard" the black ones at white's right. Each stands at a corner of the board's
// bounds and holds forty plots in its own space (see geometry::graveyardSlot) in its
// ChessGraveyardComponent, drawn anew for each board with each plot a little off its grid point; a
// captured piece is filed into the next free plot as a child of its graveyard.
class ChessGraveyards {
public:
    // The graveyards in `boardEntity`, beside a board model of the given bounds.
    void build(host::Entity& boardEntity, const host::BoundingBox& boardBounds);

    // Empties both graveyards' plots and draws them anew.
    void redraw();
    // The place of the next piece of a colour in its graveyard's space (the last plot once all
    // are taken).
    host::Vec3 reserve(ChessPieceColor color);
    // The place of a colour's n-th captured piece, in its graveyard's space.
    host::Vec3 plot(ChessPieceColor color, int index) const;
    // The graveyard entity for captured pieces of a colour.
    const std::shared_ptr<host::Entity>& graveyard(ChessPieceColor color) const {
        return entities_[color == ChessPieceColor::white ? 0 : 1];
    }

private:
    std::array<std::shared_ptr<host::Entity>, 2> entities_;
    std::array<int, 2> taken_{0, 0};
    std::mt19937 jitter_{std::random_device{}()};
};

} // namespace chess
