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
            result.emplace_back(platform::QFString::localized(row.key), std::move(*value));
    }
    return result;
}

View scrollingStatisticsPanel(View icon, View content, double maxHeight, std::function<void()> close,
                              const std::string& identifier) {
    View panel =
        BottomPanel(std::move(icon), ScrollView(std::move(content), Axis::vertical, true), std::move(close));
    FrameBounds bounds;
    bounds.maxHeight = maxHeight;
    return raiseOverlayLayerOrder(ignoreCustomBottomSafeArea(panel.frame(bounds)))
        .accessibilityIdentifier(identifier);
}

View statisticsPanel(View icon, StatsBuilder header, StatsBuilder all, std::function<void()> close,
                     const std::string& identifier) {
    return scrollingStatisticsPanel(std::move(icon), BaseStatsView(std::move(header), std::move(all)), 800,
                                    std::move(close), identifier);
}

} // namespace ui
