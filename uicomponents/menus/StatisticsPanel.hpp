#pragma once

#include "platform/contract/AppDatabase.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/LabelData.hpp"
#include "uicomponents/StatsViews.hpp"

#include "host/ui/View.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// One row of a game's statistics list: its title and its figure read from the statistics
// database, already written out. A figure the database cannot give leaves the row out.
struct StatisticsRow {
    platform::QFString title;
    std::function<std::optional<platform::QFString>(const platform::AppDatabase&)> figure;
};

// The rows whose figures the database gives, in the table's order; none without a connection.
std::vector<LabelDataInstance> statisticsRows(const platform::AppDatabase& database,
                                              const std::vector<StatisticsRow>& table);

// A figure as a decimal number with at most two digits after the point; nothing stays nothing.
template <typename T> std::optional<platform::QFString> decimalFigure(const std::optional<T>& value) {
    if (!value)
        return std::nullopt;
    return platform::QFString::initNumber(static_cast<double>(*value), platform::QFNumberStyle::decimal, 2);
}

// A page's way back: takes the page off `navigation` while the stack still exists.
template <typename Stack> std::function<void()> poppingPage(const std::shared_ptr<Stack>& navigation) {
    return [weak = std::weak_ptr<Stack>(navigation)] {
        if (auto stack = weak.lock())
            stack->pop();
    };
}

// A statistics page over the table: a bottom panel under the game's icon that scrolls
// `content` in a list at most `maxHeight` points high, as high as the window lets it be; its
// chevron calls `close`. The list carries the identifier followed by ".list".
host::ui::View scrollingStatisticsPanel(host::ui::View icon, host::ui::View content, double maxHeight,
                                        std::function<void()> close, const std::string& identifier);

// The most a game's lifetime statistics scroll in, in points.
inline constexpr double statisticsPanelHeight = 800;

// A game's lifetime statistics over the table: a scrolling statistics panel of the header rows
// and then the full list (`BaseStatsView`, read afresh each time it appears), scrolling in at
// most statisticsPanelHeight.
host::ui::View statisticsPanel(host::ui::View icon, StatsBuilder header, StatsBuilder all,
                               std::function<void()> close, const std::string& identifier);

} // namespace ui
