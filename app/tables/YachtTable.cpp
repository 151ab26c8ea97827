/*
 * Makes yacht's table from the shared template, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"

namespace app {

TableGame yachtTableGame() {
    return tableGameOf<yacht::Yacht>(GameId::yacht);
}

} // namespace app
