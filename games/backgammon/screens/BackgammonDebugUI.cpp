/*
 * Offers debug buttons that fill the statistics database with mock matches, over a number of days
 * or for a list of dates. Building the screen writes nothing; each button does its work when
 * pressed.
 */
#include "games/backgammon/screens/BackgammonDebugUI.hpp"

#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "uicomponents/menus/DebugStatisticsScreen.hpp"

namespace backgammon {

host::ui::View BackgammonDebugUI(std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies) {
    using Event = platform::InGameUiEvent<Backgammon>;
    // Copied out so that the button actions hold the database itself; dependencies must not be
    // null here.
    const platform::AppDatabase database = dependencies->appDatabase;
    // Makes a button for a span of days. Years are given as multiples of 365, so two years are 730
    // days.
    auto days = [database](const char* label, int count) {
        return ui::DebugStatisticsButton{label, [database, count] {
                                             BackgammonDatabaseStatistics::createMockMatches(count, database);
                                         }};
    };
    // The custom dates: none are listed.
    const std::vector<BackgammonDatabaseStatistics::Clock::time_point> customDates;
    // Closing goes through the game's event channel, and the callback keeps the dependencies alive
    // until then.
    return ui::DebugStatisticsScreen([dependencies] { dependencies->sendEvent(Event{Event::dismissMenu{}}); },
                                     {days("Add 30 days", 30),
                                      days("Add 10 days", 10),
                                      days("Add 5 days", 5),
                                      days("Add 1 year", 365),
                                      days("Add 2 years", 730),
                                      days("Add 3 years", 1095),
                                      {"Add custom dates", [database, customDates] {
                                           BackgammonDatabaseStatistics::createMockMatches(customDates,
                                                                                           database);
                                       }}});
}

} // namespace backgammon
