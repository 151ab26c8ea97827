/*
 * Fills the statistics table with generated matches, one per requested date, and hands that writer
 * to the shared debug screen, which decides when to call it.
 */
#include "games/chess/screens/ChessDebugUI.hpp"

#include "games/chess/session/Chess.hpp"
#include "games/chess/stats/ChessDatabaseStatistics.hpp"

#include "uicomponents/menus/GameDebugStatisticsScreen.hpp"

#include <chrono>

namespace chess {

namespace ChessDebugStatistics {

void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database) {
    // One generator serves the whole loop, so successive matches continue the same run of draws.
    auto random = ChessDatabaseStatistics::RandomDraws::system();
    for (const auto& date : dates) {
        // Anything finer than a millisecond is cut off here.
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
        ChessDatabaseStatistics::writeRandomMatch(
            host::Date::fromUnixMilliseconds(static_cast<double>(milliseconds)), database, random);
    }
}

} // namespace ChessDebugStatistics

host::ui::View ChessDebugUI(std::shared_ptr<platform::InGameUIDependencies<Chess>> dependencies) {
    return ui::gameDebugStatisticsScreen(dependencies, &ChessDebugStatistics::addMatches);
}

} // namespace chess
