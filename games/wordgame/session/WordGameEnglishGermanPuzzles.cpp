// The running puzzles of the English and German letters (see WordGameGameInstanceStart.hpp).

#include "games/wordgame/session/WordGameGameInstanceStart.hpp"

namespace wordgame {

template void WordGameGameInstance::start(const wordgamecore::State<wordgamecore::EnglishLetter>&,
                                          std::shared_ptr<WordGameTable<wordgamecore::EnglishLetter>>);
template void WordGameGameInstance::start(const wordgamecore::State<wordgamecore::GermanLetter>&,
                                          std::shared_ptr<WordGameTable<wordgamecore::GermanLetter>>);

} // namespace wordgame
