/*
 * Makes backgammon's table wholly from the shared template, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/backgammon/game/BackgammonSessionFactory.hpp"

namespace app {

TableGame backgammonTableGame() {
    return tableGameOf<backgammon::Backgammon>(GameId::backgammon);
}

} // namespace app
