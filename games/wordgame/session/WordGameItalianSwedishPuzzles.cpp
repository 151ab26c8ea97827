// The running puzzles of the Italian and Swedish letters (see WordGameGameInstanceStart.hpp).

#include "games/wordgame/session/WordGameGameInstanceStart.hpp"

namespace wordgame {

template void WordGameGameInstance::start(const wordgamecore::State<wordgamecore::ItalianLetter>&,
                                          std::shared_ptr<WordGameTable<wordgamecore::ItalianLetter>>);
template void WordGameGameInstance::start(const wordgamecore::State<wordgamecore::SwedishLetter>&,
                                          std::shared_ptr<WordGameTable<wordgamecore::SwedishLetter>>);

} // namespace wordgame
