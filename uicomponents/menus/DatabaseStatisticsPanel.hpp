#pragma once

// A game's statistics panel whose rows are read straight from the statistics database.

#include "host/ui/Views.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// Rows of a statistics list, read from the database.
using DatabaseRows = std::vector<LabelDataInstance> (*)(const platform::AppDatabase&);

// The statistics panel (see statisticsPanel above) whose header rows and full list are read from
// `database` by `header` and `all`, on the main loop, each time it appears; above them, the line
// that tells of a result the game could not record (UnrecordedResultNotice).
inline host::ui::View statisticsPanel(host::ui::View icon, const platform::AppDatabase& database,
                                      DatabaseRows header, DatabaseRows all, std::function<void()> close,
                                      const std::string& identifier) {
    const auto reading = [database](DatabaseRows rows) -> StatsBuilder {
        return [database, rows]() -> host::Task<std::vector<LabelDataInstance>> {
            co_return rows(database);
        };
    };
    return scrollingStatisticsPanel(
        std::move(icon),
        host::ui::VStack(host::ui::HorizontalAlignment::center, 0,
                         {UnrecordedResultNotice(database), BaseStatsView(reading(header), reading(all))}),
        statisticsPanelHeight, std::move(close), identifier);
}

} // namespace ui
