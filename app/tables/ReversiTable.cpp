/*
 * Makes reversi's table from the shared template, its game type included, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"

namespace app {

TableGame reversiTableGame() {
    return tableGameOf<reversi::Reversi>(GameId::reversi);
}

} // namespace app
