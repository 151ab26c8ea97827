// The running puzzles of two of the languages the entry point holds (see WordGameBenchInstances.hpp).
#include "bench/wordgame/WordGameBenchInstances.hpp"

#include "games/wordgamecore/Letters.hpp"

namespace wordgame {
template class WordGameInstance<wordgamecore::EnglishLetter>;
template class WordGameInstance<wordgamecore::GermanLetter>;
} // namespace wordgame
