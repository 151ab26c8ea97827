/*
 * Turns a session's creation data into the totals to store, and fills the table with random
 * matches for debugging. The first path replays the saved moves through the game rules, so stored
 * figures come from the replay. The second draws totals and hands them to the inherited mock
 * writer.
 */
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <array>

namespace checkers {

std::optional<CheckersDatabaseStatistics::RunningMatch>
CheckersDatabaseStatistics::runningMatch(const CheckersCreateSessionMessageData& creationData,
                                         const CheckersGameConfiguration& config) {
    // A new game or a restart holds another alternative, so the pointer is null and nothing is
    // written.
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&creationData.value);
    if (!running)
        return std::nullopt;
    std::string refusal;
    // The replay fills the refusal text that the log line below reports when no state comes back.
    const auto state = CheckersGameState::fromStateData(config, running->state, &refusal);
    if (!state) {
        platform::logRefusedMatch(running->matchId, refusal);
        return std::nullopt;
    }
    return RunningMatch{running->matchId.uuidString(), state->matchTotals()};
}

void CheckersDatabaseStatistics::createRandomMatch(Clock::time_point date,
                                                   const platform::AppDatabase& database) {
    platform::PsuedoRandomNumberGenerator random;
    // The most each figure draws, in the table's order of figures; each colour's value is drawn apart.
    constexpr std::array<std::int64_t, 6> most{40, 20, 10, 10, 5, 3};
    CheckersMatchTotals totals;
    // Limits and figures are paired by index: the first figure, "moves", draws 1 to 40 and the
    // last, "quadJumps", 1 to 3. Reordering the table's figures means reordering the limits.
    for (std::size_t i = 0; i < most.size(); ++i) {
        const auto& figure = checkersMatchTable.figures[i];
        totals.*figure.firstSide = platform::randomInClosedRange(random, 1, most[i]);
        totals.*figure.secondSide = platform::randomInClosedRange(random, 1, most[i]);
    }
    // The winning colour, as real matches store it, so generated matches count as won or lost.
    totals.winner = platform::randomBool(random) ? "White" : "Black";
    writeMockMatch(date, database, totals);
}

void CheckersDatabaseStatistics::createRandomMatches(std::int64_t dayCount,
                                                     const platform::AppDatabase& database) {
    if (dayCount < 0)
        platform::fatalError("the number of days of random matches must not be negative");
    // Read once, so the matches lie whole days apart.
    const Clock::time_point now = Clock::now();
    // The bound is inclusive: 0 writes one match and 30 writes 31.
    for (std::int64_t day = 0; day <= dayCount; ++day)
        createRandomMatch(now - std::chrono::days(day), database);
}

void CheckersDatabaseStatistics::createRandomMatchesOnDates(const std::vector<Clock::time_point>& dates,
                                                            const platform::AppDatabase& database) {
    for (const Clock::time_point& date : dates)
        createRandomMatch(date, database);
}

} // namespace checkers
