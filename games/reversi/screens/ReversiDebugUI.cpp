#include "games/reversi/screens/ReversiDebugUI.hpp"

#include "games/reversi/session/Reversi.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "platform/foundation/DateUtilities.hpp"
#include "uicomponents/Controls.hpp"

namespace reversi {

using namespace host::ui;

namespace ReversiDebugStatistics {

std::vector<TimePoint> datesBefore(TimePoint now, int days) {
    std::vector<TimePoint> dates;
    for (int i = 0; i <= days; ++i)
        dates.push_back(now - std::chrono::hours(24) * i);
    return dates;
}

std::vector<TimePoint> fixedDates() {
    struct Moment {
        int day, month, year, hour, minute;
    };
    static constexpr Moment moments[] = {{22, 7, 2024, 8, 12}, {23, 7, 2024, 6, 28}, {28, 7, 2024, 8, 40},
                                         {29, 7, 2024, 5, 30}, {30, 7, 2024, 6, 23}, {2, 8, 2024, 2, 3},
                                         {4, 8, 2024, 4, 33}};
    std::vector<TimePoint> dates;
    for (const auto& m : moments) {
        if (const auto date = platform::makeGMTDate(m.day, m.month, m.year, m.hour, m.minute)) {
            const auto seconds = std::chrono::duration<double>(date->timeIntervalSince1970());
            dates.push_back(TimePoint(std::chrono::duration_cast<TimePoint::duration>(seconds)));
        }
    }
    return dates;
}

void addMatches(const std::vector<TimePoint>& dates, const platform::AppDatabase& database) {
    for (const auto& date : dates)
        ReversiDatabaseStatistics::createMockMatch(date, database);
}

} // namespace ReversiDebugStatistics

View ReversiDebugUI(std::shared_ptr<platform::InGameUIDependencies<Reversi>> dependencies) {
    using Event = platform::InGameUiEvent<Reversi>;
    auto button = [dependencies](const char* title, std::function<std::vector<ReversiDebugStatistics::TimePoint>()> dates) {
        return ui::AsyncButton(platform::QFString::verbatim(title), [dependencies, dates]() -> host::Task<void> {
            dependencies->sendEvent(Event{Event::dismissMenu{}});
            const auto database = dependencies->appDatabase;
            const auto chosen = dates();
            co_await host::runOnWorker([database, chosen] { ReversiDebugStatistics::addMatches(chosen, database); });
        });
    };
    auto daysBack = [](int days) {
        return [days] { return ReversiDebugStatistics::datesBefore(std::chrono::system_clock::now(), days); };
    };
    return ScrollView(VStack(HorizontalAlignment::center, 10,
                             {Text("Debug Statistics"), button("Add 30 days", daysBack(30)),
                              button("Add 10 days", daysBack(10)), button("Add 5 days", daysBack(5)),
                              button("Add 1 year", daysBack(365)), button("Add 2 years", daysBack(730)),
                              button("Add 3 years", daysBack(1095)),
                              button("Add custom dates", ReversiDebugStatistics::fixedDates)}),
                      Axis::vertical, true);
}

} // namespace reversi
