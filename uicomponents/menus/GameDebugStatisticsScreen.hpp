#pragma once

#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "platform/ingame/InGameUiEvent.hpp"
#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

// A game's debug statistics screen on its in-game overlay: a button closes the menu
// (`dismissMenu`) and then has `addMatches` write matches on its dates into the match's
// statistics database.
template <typename Game>
host::ui::View gameDebugStatisticsScreen(
    const std::shared_ptr<platform::InGameUIDependencies<Game>>& dependencies,
    std::function<void(const std::vector<DebugStatistics::TimePoint>&, const platform::AppDatabase&)>
        addMatches) {
    using Event = platform::InGameUiEvent<Game>;
    return DebugStatisticsScreen(
        [send = dependencies->sendEvent] { send(Event{typename Event::dismissMenu{}}); },
        [database = dependencies->appDatabase, addMatches = std::move(addMatches)](
            const std::vector<DebugStatistics::TimePoint>& dates) { addMatches(dates, database); });
}

} // namespace ui
