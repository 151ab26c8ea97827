#pragma once

#include "host/ui/Environment.hpp"
#include "host/ui/Views.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// Whether the screen is wider than tall; the application writes it into the environment
// (host::ui::EnvironmentValues::orientation, landscape where nobody set it).
using DeviceOrientation = host::ui::Orientation;
inline DeviceOrientation orientation(const host::ui::EnvironmentValues& environment) {
    return environment.orientation;
}

// Two views side by side where the width is regular, one above the other where it is compact;
// nothing where the environment has no width class. Absent spacings are the default spacing.
// Side by side, the vertical part of `alignment` aligns them and `layoutOrder` says which side
// the top view takes; stacked, the horizontal part aligns them and the top view is always above.
struct ResponsiveHVStackLayout {
    enum class LayoutOrder { topGoesLeft, topGoesRight };
    std::optional<double> horizontalSpacing;
    std::optional<double> verticalSpacing;
    host::ui::Alignment alignment = host::ui::Alignment::center();
    LayoutOrder layoutOrder = LayoutOrder::topGoesLeft;
};
host::ui::View ResponsiveHVStack(ResponsiveHVStackLayout layout, std::function<host::ui::View()> topView,
                                 std::function<host::ui::View()> bottomView);

// The content in a vertical scroll view that scrolls and bounces only when it is taller than
// the space it is given.
host::ui::View scrollIfNecessary(const host::ui::View& content);

} // namespace ui
