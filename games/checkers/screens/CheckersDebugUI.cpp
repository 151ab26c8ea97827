#include "games/checkers/screens/CheckersDebugUI.hpp"

#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "uicomponents/menus/DebugStatisticsScreen.hpp"

namespace checkers {

host::ui::View CheckersDebugUI(std::shared_ptr<platform::InGameUIDependencies<Checkers>> dependencies) {
    using Event = platform::InGameUiEvent<Checkers>;
    auto send = dependencies->sendEvent;
    const platform::AppDatabase database = dependencies->appDatabase;
    return ui::DebugStatisticsScreen([send] { send(Event{Event::dismissMenu{}}); },
                                     [database](const std::vector<ui::DebugStatistics::TimePoint>& dates) {
                                         CheckersDatabaseStatistics::createRandomMatchesOnDates(dates, database);
                                     });
}

} // namespace checkers
