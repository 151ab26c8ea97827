// The running puzzles of two of the languages the entry point holds (see WordGameBenchInstances.hpp).
#include "bench/wordgame/WordGameBenchInstances.hpp"

#include "games/wordgamecore/Letters.hpp"

namespace wordgame {
template class WordGameInstance<wordgamecore::FrenchLetter>;
template class WordGameInstance<wordgamecore::SpanishLetter>;
} // namespace wordgame
