/*
 * Makes sea battle's table from the shared template, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

namespace app {

TableGame seaBattleTableGame() {
    return tableGameOf<seabattle::SeaBattle>(GameId::seaBattle);
}

} // namespace app
