/*
 * Connects reversi's generated matches to the shared debug statistics screen, which receives
 * addMatches as a plain function and so needs to know nothing of reversi's tables.
 */
#include "games/reversi/screens/ReversiDebugUI.hpp"

#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "uicomponents/menus/GameDebugStatisticsScreen.hpp"

namespace reversi {

namespace ReversiDebugStatistics {

void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database) {
    // Equal dates are not merged: each entry makes its own match, and an empty list writes
    // nothing.
    for (const auto& date : dates)
        ReversiDatabaseStatistics::createMockMatch(date, database);
}

} // namespace ReversiDebugStatistics

host::ui::View ReversiDebugUI(std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies) {
    return ui::gameDebugStatisticsScreen(dependencies, &ReversiDebugStatistics::addMatches);
}

} // namespace reversi
