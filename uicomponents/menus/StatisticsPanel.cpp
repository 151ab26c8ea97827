#include "uicomponents/menus/StatisticsPanel.hpp"

#include "host/ui/Views.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"

namespace ui {

using namespace host::ui;

std::vector<LabelDataInstance> statisticsRows(const platform::AppDatabase& database,
                                              const std::vector<StatisticsRow>& table) {
    std::vector<LabelDataInstance> result;
    if (!database.hasConnection())
        return result;
    for (const StatisticsRow& row : table) {
        if (auto value = row.figure(database))
            result.emplace_back(row.title, std::move(*value));
    }
    return result;
}

View scrollingStatisticsPanel(View icon, View content, double maxHeight, std::function<void()> close,
                              const std::string& identifier) {
    // The limit bounds the scroll view, not the sheet: the sheet stays on the bottom edge, rises
    // as high as the window or the limit allows, and its list scrolls in all of that height.
    // Around the whole sheet the limit would centre it in a tall window, and the spacer above
    // the sheet would share the height with the list and leave it half of it.
    FrameBounds bounds;
    bounds.maxHeight = maxHeight;
    View list = ScrollView(std::move(content), Axis::vertical, true)
                    .frame(bounds)
                    .accessibilityIdentifier(identifier + ".list");
    return raiseOverlayLayerOrder(
               ignoreCustomBottomSafeArea(BottomPanel(std::move(icon), list, std::move(close))))
        .accessibilityIdentifier(identifier);
}

View statisticsPanel(View icon, StatsBuilder header, StatsBuilder all, std::function<void()> close,
                     const std::string& identifier) {
    return scrollingStatisticsPanel(std::move(icon), BaseStatsView(std::move(header), std::move(all)),
                                    statisticsPanelHeight, std::move(close), identifier);
}

} // namespace ui
