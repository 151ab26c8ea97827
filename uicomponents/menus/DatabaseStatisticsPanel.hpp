#pragma once

// A game's statistics panel whose rows are read straight from the statistics database.

#include "uicomponents/menus/StatisticsPanel.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// Rows of a statistics list, read from the database.
using DatabaseRows = std::vector<LabelDataInstance> (*)(const platform::AppDatabase&);

// The statistics panel (see statisticsPanel above) whose header rows and full list are read from
// `database` by `header` and `all`, on the main loop, each time it appears.
inline host::ui::View statisticsPanel(host::ui::View icon, const platform::AppDatabase& database,
                                      DatabaseRows header, DatabaseRows all, std::function<void()> close,
                                      const std::string& identifier) {
    const auto reading = [database](DatabaseRows rows) -> StatsBuilder {
        return [database, rows]() -> host::Task<std::vector<LabelDataInstance>> {
            co_return rows(database);
        };
    };
    return statisticsPanel(std::move(icon), reading(header), reading(all), std::move(close), identifier);
}

} // namespace ui
