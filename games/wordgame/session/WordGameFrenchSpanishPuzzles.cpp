// The running puzzles of the French and Spanish letters (see WordGameEntryPointStart.hpp).

#include "games/wordgame/session/WordGameEntryPointStart.hpp"

namespace wordgame {

template void WordGameEntryPoint::start(const wordgamecore::State<wordgamecore::FrenchLetter>&,
                                        std::shared_ptr<WordGameTable<wordgamecore::FrenchLetter>>);
template void WordGameEntryPoint::start(const wordgamecore::State<wordgamecore::SpanishLetter>&,
                                        std::shared_ptr<WordGameTable<wordgamecore::SpanishLetter>>);

} // namespace wordgame
