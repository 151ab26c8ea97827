// The measured table: the typewriter of the English puzzle, on the stand-in models.
#include "bench/wordgame/WordGameBenchTable.hpp"

#include "games/wordgame/assets/tests/StandInModels.hpp"
#include "games/wordgame/visuals/WordGameTypewriter.hpp"

namespace wordgame::bench {

WordGameBenchTable::WordGameBenchTable()
    : assets(WordGameAssetManifest::fromModels(testing::standInModels(), Configuration{})) {}

template <>
std::shared_ptr<WordGameTable<wordgamecore::EnglishLetter>>
tableFor(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& root,
         const wordgamecore::State<wordgamecore::EnglishLetter>& state) {
    return WordGameTypewriter<wordgamecore::EnglishLetter>::create(assets, root, state, nullptr);
}

} // namespace wordgame::bench
