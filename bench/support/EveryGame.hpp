#pragma once
// The nine games as the benchmarks that open whole tables run them: one benchmark a game,
// named after it.
#include "app/GameList.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// A game and the name its benchmarks and kept pictures carry.
struct NamedGame {
    const char* name;
    app::GameId id;
};

// In the order of the game list's navigation.
inline constexpr NamedGame everyGame[] = {
    {"klondike", app::GameId::klondike},     {"chess", app::GameId::chess},
    {"wordgame", app::GameId::wordGame},     {"hearts", app::GameId::hearts},
    {"reversi", app::GameId::reversi},       {"checkers", app::GameId::checkers},
    {"backgammon", app::GameId::backgammon}, {"seabattle", app::GameId::seaBattle},
    {"yacht", app::GameId::yacht},
};

// Registers `run` once a game as "<family>/<game's name>", each set up by `setUp` (iterations,
// unit, timing). Answers true, so that a file registers them where its list of benchmarks has
// them, as BENCHMARK does.
inline bool registerForEveryGame(const std::string& family, void (*run)(benchmark::State&, const NamedGame&),
                                 void (*setUp)(benchmark::internal::Benchmark*)) {
    for (const NamedGame& game : everyGame) {
        benchmark::RegisterBenchmark((family + "/" + game.name).c_str(), [run,
                                                                          game](benchmark::State& state) {
            run(state, game);
        })->Apply(setUp);
    }
    return true;
}

} // namespace bench
