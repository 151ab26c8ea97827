/*
 * Makes the hearts table from the shared template, overriding no entry.
 */
#include "app/TableGameOf.hpp"
#include "games/hearts/game/HeartsSessionFactory.hpp"

namespace app {

TableGame heartsTableGame() {
    return tableGameOf<hearts::Hearts>(GameId::hearts);
}

} // namespace app
