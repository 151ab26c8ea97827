/*
 * Starts a puzzle's entry point on its loop-back dependencies and, at destruction, tears it down
 * before draining the loop.
 */
#include "bench/wordgame/WordGameBenchTable.hpp"

#include "bench/wordgame/WordGameBenchInstances.hpp"
#include "games/wordgame/session/WordGameGameInstance.hpp"

namespace wordgame::bench {

WordGameBenchTable::~WordGameBenchTable() {
    if (entry)
        entry->tearDown();
    // Posted updates point at this table, so they run before its members go.
    loop.runUntilIdle();
}

void WordGameBenchTable::start(const CreateMessage& message) {
    WordGameGameInstance::Dependencies deps = dependenciesFor(*this);
    entry = WordGameGameInstance::create(deps, message,
                                         [this](const auto& state) { return tableFor(assets, root, state); });
}

} // namespace wordgame::bench
