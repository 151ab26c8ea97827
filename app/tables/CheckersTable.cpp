/*
 * Makes checkers' table from the shared template, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/checkers/game/CheckersSessionFactory.hpp"

namespace app {

TableGame checkersTableGame() {
    return tableGameOf<checkers::Checkers>(GameId::checkers);
}

} // namespace app
