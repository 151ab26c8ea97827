/*
 * Hands the shared debug statistics screen the address of checkers' own match generator, so that
 * screen needs to know nothing about how checkers' matches are made.
 */
#include "games/checkers/screens/CheckersDebugUI.hpp"

#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "uicomponents/menus/GameDebugStatisticsScreen.hpp"

namespace checkers {

host::ui::View CheckersDebugUI(std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies) {
    return ui::gameDebugStatisticsScreen(dependencies,
                                         &CheckersDatabaseStatistics::createRandomMatchesOnDates);
}

} // namespace checkers
