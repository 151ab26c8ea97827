// The running puzzles of the French and Spanish letters (see WordGameGameInstanceStart.hpp).

#include "games/wordgame/session/WordGameGameInstanceStart.hpp"

namespace wordgame {

template void WordGameGameInstance::start(const wordgamecore::State<wordgamecore::FrenchLetter>&,
                                          std::shared_ptr<WordGameTable<wordgamecore::FrenchLetter>>);
template void WordGameGameInstance::start(const wordgamecore::State<wordgamecore::SpanishLetter>&,
                                          std::shared_ptr<WordGameTable<wordgamecore::SpanishLetter>>);

} // namespace wordgame
