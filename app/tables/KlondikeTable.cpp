#include "app/TableGameOf.hpp"
#include "games/klondike/game/KlondikeSessionFactory.hpp"

namespace app {

TableGame klondikeTableGame() { return tableGameOf<klondike::Klondike>(GameId::klondike); }

} // namespace app
