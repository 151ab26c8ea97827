// The tables of the Romance languages' puzzles (see WordGameSessionTable.hpp).

#include "games/wordgame/game/WordGameSessionTableMaking.hpp"

namespace wordgame {

namespace core = wordgamecore;
template TableOf<core::SpanishLetter> makeSessionTable(const Parts&, const core::State<core::SpanishLetter>&);
template TableOf<core::ItalianLetter> makeSessionTable(const Parts&, const core::State<core::ItalianLetter>&);
template TableOf<core::FrenchLetter> makeSessionTable(const Parts&, const core::State<core::FrenchLetter>&);

} // namespace wordgame
