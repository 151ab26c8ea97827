/*
 * Builds a scrolling screen of debug buttons and the lists of dates they work with. The overload
 * taking addMatches wraps each preset in a fill function that makes its dates when run, then
 * passes the buttons to the general overload. Pressing a button closes the menu first and then
 * runs the fill through runOnWorker, so addMatches is called from that job too.
 */
#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "platform/foundation/DateUtilities.hpp"
#include "uicomponents/Controls.hpp"

#include <ctime>
#include <string>

namespace ui {

using namespace host::ui;

namespace DebugStatistics {

// Returns the newest date first and counts today as well, so 5 days give up to six dates; a
// negative count gives none.
std::vector<TimePoint> datesBefore(TimePoint now, int days) {
    // Days of the local calendar, at the same time of day across a change of clocks; a date the
    // calendar cannot form is skipped.
    const auto sinceEpoch = now.time_since_epoch();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    // The calendar functions work in whole seconds, so the part below a second is set aside here
    // and added back to each date.
    const auto fraction =
        sinceEpoch - std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(seconds));
    std::tm today{};
    if (!localtime_r(&seconds, &today))
        return {};
    std::vector<TimePoint> dates;
    for (int i = 0; i <= days; ++i) {
        // Each round starts from a fresh copy because mktime rewrites the structure it is given.
        // The day may drop to zero or below, which mktime carries into the earlier month: 3 March
        // less 5 days is day -2, which becomes 26 February in a common year.
        std::tm day = today;
        day.tm_mday -= i;
        // With -1, mktime works out for itself whether summer time applies on that day; keeping
        // today's flag could move the hour across a change of clocks.
        day.tm_isdst = -1;
        const std::time_t at = std::mktime(&day);
        if (at == static_cast<std::time_t>(-1))
            continue;
        dates.push_back(std::chrono::system_clock::from_time_t(at) + fraction);
    }
    return dates;
}

// The moments are read as GMT, so the list does not depend on the local time zone as datesBefore
// does. A moment that makeGMTDate cannot form is left out.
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

// A coroutine of its own: what it uses lives in its frame, not in the button's action, and the
// worker's job is a named value (GCC destroys a lambda temporary of a co_await expression twice).
host::Task<void> closeThenFill(std::function<void()> closeMenu, std::function<void()> fill) {
    // The menu callback may be empty. It runs before the first suspension, so closing does not
    // wait for the fill to finish.
    if (closeMenu)
        closeMenu();
    co_await host::runOnWorker(fill);
}

} // namespace

View DebugStatisticsScreen(std::function<void()> closeMenu, std::vector<DebugStatisticsButton> buttons) {
    std::vector<View> items{Text("Debug Statistics")};
    // The identifier holds the button's position, so inserting or reordering buttons changes the
    // identifiers of those that move.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        auto fill = std::move(buttons[index].fill);
        items.push_back(AsyncButton(platform::QFString::verbatim(buttons[index].label), [closeMenu, fill] {
                            return closeThenFill(closeMenu, fill);
                        }).accessibilityIdentifier("debugStatistics." + std::to_string(index)));
    }
    return ScrollView(VStack(HorizontalAlignment::center, 10, std::move(items)), Axis::vertical, true);
}

View DebugStatisticsScreen(std::function<void()> closeMenu,
                           std::function<void(const std::vector<DebugStatistics::TimePoint>&)> addMatches) {
    using Dates = std::function<std::vector<DebugStatistics::TimePoint>()>;
    // The dates function is called inside the action, not while the screen is built, so "now" is
    // the time of the fill even if the screen has been open for long.
    auto adding = [addMatches](Dates dates) -> std::function<void()> {
        return [addMatches, dates] {
            addMatches(dates());
        };
    };
    auto daysBack = [](int days) -> Dates {
        return [days] {
            return DebugStatistics::datesBefore(std::chrono::system_clock::now(), days);
        };
    };
    return DebugStatisticsScreen(std::move(closeMenu),
                                 {{"Add 30 days", adding(daysBack(30))},
                                  {"Add 10 days", adding(daysBack(10))},
                                  {"Add 5 days", adding(daysBack(5))},
                                  {"Add 1 year", adding(daysBack(365))},
                                  {"Add 2 years", adding(daysBack(730))},
                                  {"Add 3 years", adding(daysBack(1095))},
                                  {"Add custom dates", adding(DebugStatistics::fixedDates)}});
}

} // namespace ui
