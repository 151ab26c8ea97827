/*
 * Makes the entity that carries a board square's location, which is fixed at construction.
 */
#include "games/chess/visuals/ChessSelectableTile.hpp"

#include <string>

namespace chess {

ChessSelectableTile::ChessSelectableTile(chesswright::BoardLocation square)
    : host::Entity("ChessSelectableTile " + std::to_string(square.index)), boardLocation(square) {}

std::shared_ptr<ChessSelectableTile> ChessSelectableTile::make(chesswright::BoardLocation boardLocation) {
    return std::shared_ptr<ChessSelectableTile>(new ChessSelectableTile(boardLocation));
}

// The location is const, so a copy must be given it here.
std::shared_ptr<host::Entity> ChessSelectableTile::makeEmptyCopy() const {
    return make(boardLocation);
}

} // namespace chess
