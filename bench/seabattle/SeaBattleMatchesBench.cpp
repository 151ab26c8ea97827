#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"

namespace {

using namespace seabattle;

// A match ends in the game-over state.
bool ended(const SeaBattleHeadlessGame::Options&, const SeaBattleHeadlessGame::Report& report) {
    return report.finished && report.record.stateSerialized.state() == SeaBattleGameState::gameOver;
}

// Whole headless matches over the session hub, their options varied by number
// (`varyTwoSeatOptions`: bots, devices, delays, a leaver, a forger); divergences are counted.
[[maybe_unused]] const bool registered = bench::registerHeadlessMatches<SeaBattleHeadlessGame>(
    1000, "missiles", bench::twoSeatMatchOptions<SeaBattleHeadlessGame::Options>, ended);

} // namespace
