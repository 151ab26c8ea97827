#include "bench/wordgame/WordGameBenchTable.hpp"
#include "bench/wordgame/WordGameBenchInstances.hpp"

#include "games/wordgame/session/WordGameGameInstance.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace wordgame;
using bench::WordGameBenchTable;
using E = wordgamecore::EnglishLetter;
using Action = wordgamecore::Action<E>;

// One frame of the table mid-match while keys go down and come up and the typed word changes
// (rendering excluded): every tenth frame a letter is typed or erased through the whole road of
// an action.
void frameUpdateMidMatch(benchmark::State& state) {
    WordGameBenchTable table;
    table.start(bench::midMatch());
    auto instance = table.entry->instance<E>();
    const auto letters = instance->state().allLetters().elements();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 10 == 0) {
            const bool erase = instance->state().pendingWord.size() > 6;
            instance->store().broadcast(
                erase ? Action{Action::didPressErase{}}
                      : Action{Action::didPressLetter{
                            letters[static_cast<std::size_t>(frames) % letters.size()]}});
        }
        table.entry->tick(1.0 / 60.0);
        table.loop.runUntilIdle();
    }
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From the day's puzzle database to a typewriter ready for its first frame: the start state
// read and the match in progress restored, the keys, paper and meter built and ticked once.
void loadToFirstFrame(benchmark::State& state) {
    const bool readDatabase = state.range(0) != 0;
    const CreateMessage restored = bench::midMatch();
    for (auto _ : state) {
        WordGameBenchTable table;
        table.start(readDatabase
                        ? WordGameDailyPuzzles::startState(Language::americanEnglish, bench::benchDay)
                        : restored);
        table.entry->tick(1.0 / 60.0);
        table.loop.runUntilIdle();
        benchmark::DoNotOptimize(table.entry->currentCreationData().totalWordCount());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
