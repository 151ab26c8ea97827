/*
 * Makes the chess table from the shared template, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/chess/game/ChessSessionFactory.hpp"

namespace app {

TableGame chessTableGame() {
    return tableGameOf<chess::Chess>(GameId::chess);
}

} // namespace app
