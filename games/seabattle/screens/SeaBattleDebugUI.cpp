#include "games/seabattle/screens/SeaBattleDebugUI.hpp"

#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "uicomponents/menus/DebugStatisticsScreen.hpp"

namespace seabattle {

host::ui::View SeaBattleDebugUI(std::shared_ptr<platform::InGameUIDependencies<SeaBattle>> dependencies) {
    using Event = platform::InGameUiEvent<SeaBattle>;
    auto send = dependencies->sendEvent;
    const platform::AppDatabase database = dependencies->appDatabase;
    return ui::DebugStatisticsScreen([send] { send(Event{Event::dismissMenu{}}); },
                                     [database](const std::vector<ui::DebugStatistics::TimePoint>& dates) {
                                         for (const auto& date : dates)
                                             SeaBattleDatabaseStatistics::insertSampleMatch(date, database);
                                     });
}

} // namespace seabattle
