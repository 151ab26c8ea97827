// The running puzzles of the English and German letters (see WordGameEntryPointStart.hpp).

#include "games/wordgame/session/WordGameEntryPointStart.hpp"

namespace wordgame {

namespace core = wordgamecore;
template void WordGameEntryPoint::start(const core::State<core::EnglishLetter>&,
                                           std::shared_ptr<WordGameTable<core::EnglishLetter>>);
template void WordGameEntryPoint::start(const core::State<core::GermanLetter>&,
                                           std::shared_ptr<WordGameTable<core::GermanLetter>>);

} // namespace wordgame
