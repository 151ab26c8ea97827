// The running puzzles of the English and German letters (see WordGameEntryPointStart.hpp).

#include "games/wordgame/session/WordGameEntryPointStart.hpp"

namespace wordgame {

template void WordGameEntryPoint::start(const wordgamecore::State<wordgamecore::EnglishLetter>&,
                                        std::shared_ptr<WordGameTable<wordgamecore::EnglishLetter>>);
template void WordGameEntryPoint::start(const wordgamecore::State<wordgamecore::GermanLetter>&,
                                        std::shared_ptr<WordGameTable<wordgamecore::GermanLetter>>);

} // namespace wordgame
