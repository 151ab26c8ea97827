// The tables of the languages the benchmarks never start: the entry point can start a puzzle of
// any language, so each needs one, and a silent table is the cheapest.
#include "bench/wordgame/WordGameBenchTable.hpp"

#include "games/wordgame/session/SilentWordGameTable.hpp"

namespace wordgame::bench {

template <wordgamecore::Letter L>
std::shared_ptr<WordGameTable<L>> tableFor(const WordGameAssetManifest&, const std::shared_ptr<host::Entity>&,
                                           const wordgamecore::State<L>&) {
    return std::make_shared<SilentWordGameTable<L>>();
}

template std::shared_ptr<WordGameTable<wordgamecore::GermanLetter>>
tableFor(const WordGameAssetManifest&, const std::shared_ptr<host::Entity>&,
         const wordgamecore::State<wordgamecore::GermanLetter>&);
template std::shared_ptr<WordGameTable<wordgamecore::FrenchLetter>>
tableFor(const WordGameAssetManifest&, const std::shared_ptr<host::Entity>&,
         const wordgamecore::State<wordgamecore::FrenchLetter>&);
template std::shared_ptr<WordGameTable<wordgamecore::SpanishLetter>>
tableFor(const WordGameAssetManifest&, const std::shared_ptr<host::Entity>&,
         const wordgamecore::State<wordgamecore::SpanishLetter>&);
template std::shared_ptr<WordGameTable<wordgamecore::ItalianLetter>>
tableFor(const WordGameAssetManifest&, const std::shared_ptr<host::Entity>&,
         const wordgamecore::State<wordgamecore::ItalianLetter>&);
template std::shared_ptr<WordGameTable<wordgamecore::SwedishLetter>>
tableFor(const WordGameAssetManifest&, const std::shared_ptr<host::Entity>&,
         const wordgamecore::State<wordgamecore::SwedishLetter>&);

} // namespace wordgame::bench
