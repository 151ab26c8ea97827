#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "platform/foundation/DateUtilities.hpp"
#include "uicomponents/Controls.hpp"

#include <string>

namespace ui {

using namespace host::ui;

namespace DebugStatistics {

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

} // namespace DebugStatistics

namespace {

// A coroutine of its own: what it uses lives in its frame, not in the button's action.
host::Task<void> addDated(std::function<void()> closeMenu,
                          std::function<void(const std::vector<DebugStatistics::TimePoint>&)> addMatches,
                          std::function<std::vector<DebugStatistics::TimePoint>()> dates) {
    if (closeMenu)
        closeMenu();
    // A named job: GCC destroys a lambda temporary of a co_await expression twice.
    std::function<void()> write = [addMatches, chosen = dates()] { addMatches(chosen); };
    co_await host::runOnWorker(write);
}

} // namespace

View DebugStatisticsScreen(std::function<void()> closeMenu,
                           std::function<void(const std::vector<DebugStatistics::TimePoint>&)> addMatches) {
    using Dates = std::function<std::vector<DebugStatistics::TimePoint>()>;
    int count = 0;
    auto button = [closeMenu, addMatches, &count](const char* title, Dates dates) {
        return AsyncButton(platform::QFString::verbatim(title),
                           [closeMenu, addMatches, dates] { return addDated(closeMenu, addMatches, dates); })
            .accessibilityIdentifier("debugStatistics." + std::to_string(count++));
    };
    auto daysBack = [](int days) -> Dates {
        return [days] { return DebugStatistics::datesBefore(std::chrono::system_clock::now(), days); };
    };
    // Built one after another: the buttons are numbered 0 to 6 in this order.
    std::vector<View> items{Text("Debug Statistics")};
    items.push_back(button("Add 30 days", daysBack(30)));
    items.push_back(button("Add 10 days", daysBack(10)));
    items.push_back(button("Add 5 days", daysBack(5)));
    items.push_back(button("Add 1 year", daysBack(365)));
    items.push_back(button("Add 2 years", daysBack(730)));
    items.push_back(button("Add 3 years", daysBack(1095)));
    items.push_back(button("Add custom dates", DebugStatistics::fixedDates));
    return ScrollView(VStack(HorizontalAlignment::center, 10, std::move(items)), Axis::vertical, true);
}

} // namespace ui
