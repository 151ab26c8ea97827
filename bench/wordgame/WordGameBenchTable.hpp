#pragma once

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgame/session/WordGameGameInstance.hpp"
#include "games/wordgame/session/WordGameTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/Entity.hpp"

#include <cstdint>
#include <memory>

namespace wordgame {

namespace bench {

// The day every benchmark plays.
constexpr std::int64_t benchDay = 20250;

// One puzzle on the typewriter (stand-in models, already loaded), its requests coming back as
// executes on the next turn of the loop as the loop-back network returns them. The benchmarks
// play the American English puzzle; a puzzle in another language would get a silent table.
struct WordGameBenchTable {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    WordGameAssetManifest assets;
    std::shared_ptr<WordGameGameInstance> entry;

    WordGameBenchTable();
    ~WordGameBenchTable();
    void start(const CreateMessage& message);
};

// The table of a puzzle in letters L: the typewriter on the root for English, a silent table for
// the others. Each is made in a unit of its own (WordGameBenchTypewriter.cpp, WordGameBenchSilentTables.cpp).
template <wordgamecore::Letter L>
std::shared_ptr<WordGameTable<L>> tableFor(const WordGameAssetManifest& assets,
                                           const std::shared_ptr<host::Entity>& root,
                                           const wordgamecore::State<L>& state);
template <>
std::shared_ptr<WordGameTable<wordgamecore::EnglishLetter>>
tableFor(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& root,
         const wordgamecore::State<wordgamecore::EnglishLetter>& state);

// What the table's entry point plays under: the day's configuration, a clock an hour into the day
// that runs with the loop, and a loop-back network.
WordGameGameInstance::Dependencies dependenciesFor(WordGameBenchTable& table);

// The day's puzzle with half its words found and a word being typed.
CreateMessage midMatch();

} // namespace bench
} // namespace wordgame
