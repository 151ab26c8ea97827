#include "games/reversi/screens/ReversiDebugUI.hpp"

#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "uicomponents/menus/DebugStatisticsScreen.hpp"

namespace reversi {

namespace ReversiDebugStatistics {

void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database) {
    for (const auto& date : dates)
        ReversiDatabaseStatistics::createMockMatch(date, database);
}

} // namespace ReversiDebugStatistics

host::ui::View ReversiDebugUI(std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies) {
    using Event = platform::InGameUiEvent<Reversi>;
    auto send = dependencies->sendEvent;
    const platform::AppDatabase database = dependencies->appDatabase;
    return ui::DebugStatisticsScreen([send] { send(Event{Event::dismissMenu{}}); },
                                     [database](const std::vector<ReversiDebugStatistics::TimePoint>& dates) {
                                         ReversiDebugStatistics::addMatches(dates, database);
                                     });
}

} // namespace reversi
