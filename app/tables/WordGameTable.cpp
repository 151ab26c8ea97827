#include "app/TableGameOf.hpp"
#include "games/wordgame/game/WordGameSessionFactory.hpp"

namespace app {

TableGame wordGameTableGame() { return tableGameOf<wordgame::WordGame>(GameId::wordGame); }

} // namespace app
