#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace checkers;

// The options of match number `n` (see `varyTwoSeatOptions`), every fifth with a forfeit.
CheckersHeadlessMatchOptions optionsFor(std::uint64_t n) {
    auto o = bench::twoSeatMatchOptions<CheckersHeadlessMatchOptions>(n);
    if (n % 5 == 4)
        o.forfeitAfterMoves = 6 + static_cast<int>(n % 30);
    return o;
}

std::string describe(const std::optional<int>& device, const char* nobody) {
    return device ? "device " + std::to_string(*device) : nobody;
}

// The settings of match `n`, so that it can be played again alone.
std::string settingsOf(const CheckersHeadlessMatchOptions& o) {
    return std::to_string(o.deviceCount) + " devices, white " + describe(o.seatHolders[0], "bot") +
           ", black " + describe(o.seatHolders[1], "bot") + ", forger " + describe(o.forgingDevice, "none") +
           ", leaving " + describe(o.leavingDevice, "none") + ", delay " + std::to_string(o.deliveryDelay);
}

// A match ends when its record, replayed, is over.
bool ended(const CheckersHeadlessMatchOptions&, const CheckersHeadlessGame::Report& report) {
    const auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
    return report.finished && replayed && replayed->isOver();
}

// Whole headless matches, one per iteration, from match number `first` on; the counters sum
// up every iteration run. A match that went wrong is named on the error stream with its settings.
void playMatches(benchmark::State& state, std::uint64_t first) {
    bench::runReportedMatches<CheckersHeadlessGame>(state, first, "moves", optionsFor, ended, settingsOf);
}

// The whole series, its quarters and a sample of its first 40 matches.
[[maybe_unused]] const bool seriesRegistered = bench::registerLongMatchSeries(playMatches, 40);

// One match of the series alone, the one PLAYDEN_CHECKERS_MATCH names (0 when unset):
// PLAYDEN_CHECKERS_MATCH=123 bench_checkers_matches --benchmark_filter=headlessMatchAlone
void headlessMatchAlone(benchmark::State& state) {
    const char* chosen = std::getenv("PLAYDEN_CHECKERS_MATCH");
    playMatches(state, chosen ? std::strtoull(chosen, nullptr, 10) : 0);
}
BENCHMARK(headlessMatchAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
