/*
 * Hands the shared debug statistics screen a writer that stores one sample sea battle match for
 * each date the screen passes in.
 */
#include "games/seabattle/screens/SeaBattleDebugUI.hpp"

#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "uicomponents/menus/GameDebugStatisticsScreen.hpp"

namespace seabattle {

host::ui::View SeaBattleDebugUI(std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies) {
    return ui::gameDebugStatisticsScreen(
        dependencies,
        [](const std::vector<ui::DebugStatistics::TimePoint>& dates, const platform::AppDatabase& database) {
            // Equal dates are not merged: three dates mean three inserts.
            for (const auto& date : dates)
                SeaBattleDatabaseStatistics::insertSampleMatch(date, database);
        });
}

} // namespace seabattle
