// The running puzzles of the Italian and Swedish letters (see WordGameEntryPointStart.hpp).

#include "games/wordgame/session/WordGameEntryPointStart.hpp"

namespace wordgame {

namespace core = wordgamecore;
template void WordGameEntryPoint::start(const core::State<core::ItalianLetter>&,
                                           std::shared_ptr<WordGameTable<core::ItalianLetter>>);
template void WordGameEntryPoint::start(const core::State<core::SwedishLetter>&,
                                           std::shared_ptr<WordGameTable<core::SwedishLetter>>);

} // namespace wordgame
