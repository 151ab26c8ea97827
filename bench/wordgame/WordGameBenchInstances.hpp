#pragma once

#include "games/wordgame/session/WordGameInstance.hpp"
#include "games/wordgamecore/Letters.hpp"

// The entry point holds a running puzzle of every language, and each is a large template: the
// table's unit only refers to them, and they are compiled two to a unit
// (WordGameBench*Instances.cpp), so that no unit carries all six.
namespace wordgame {
extern template class WordGameInstance<wordgamecore::EnglishLetter>;
extern template class WordGameInstance<wordgamecore::GermanLetter>;
extern template class WordGameInstance<wordgamecore::FrenchLetter>;
extern template class WordGameInstance<wordgamecore::SpanishLetter>;
extern template class WordGameInstance<wordgamecore::ItalianLetter>;
extern template class WordGameInstance<wordgamecore::SwedishLetter>;
} // namespace wordgame
