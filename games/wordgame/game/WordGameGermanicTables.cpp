// The tables of the Germanic languages' puzzles (see WordGameSessionTable.hpp).

#include "games/wordgame/game/WordGameSessionTableMaking.hpp"

namespace wordgame {

namespace core = wordgamecore;
template TableOf<core::EnglishLetter> makeSessionTable(const Parts&, const core::State<core::EnglishLetter>&);
template TableOf<core::GermanLetter> makeSessionTable(const Parts&, const core::State<core::GermanLetter>&);
template TableOf<core::SwedishLetter> makeSessionTable(const Parts&, const core::State<core::SwedishLetter>&);

} // namespace wordgame
