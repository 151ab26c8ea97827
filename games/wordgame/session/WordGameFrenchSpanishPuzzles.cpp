// The running puzzles of the French and Spanish letters (see WordGameEntryPointStart.hpp).

#include "games/wordgame/session/WordGameEntryPointStart.hpp"

namespace wordgame {

namespace core = wordgamecore;
template void WordGameEntryPoint::start(const core::State<core::FrenchLetter>&,
                                           std::shared_ptr<WordGameTable<core::FrenchLetter>>);
template void WordGameEntryPoint::start(const core::State<core::SpanishLetter>&,
                                           std::shared_ptr<WordGameTable<core::SpanishLetter>>);

} // namespace wordgame
