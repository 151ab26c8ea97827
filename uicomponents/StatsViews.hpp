#pragma once

#include "host/async/Task.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/LabelData.hpp"

#include <functional>
#include <vector>

namespace ui {

// Builds rows of statistics, asynchronously (a game reads its database); never fails.
using StatsBuilder = std::function<host::Task<std::vector<LabelDataInstance>>()>;

// A band of cards side by side, sharing its width and filling its height.
host::ui::View StatiticsHeader(const std::vector<LabelDataInstance>& dataToRender);

// A statistics screen's frame: a shaded 170-point band of header cards over a table of lines.
// Each time it appears it runs `headerStatsBuilder`, shows its rows, and only then runs
// `baseStatsBuilder`; the rows of the last run stay until replaced.
host::ui::View BaseStatsView(StatsBuilder headerStatsBuilder, StatsBuilder baseStatsBuilder);

// A titled section that opens and closes (animated) when its bar is tapped; closed at first.
// The content is built only while it is open.
host::ui::View StatsFoldout(const platform::QFString& titleLabel,
                            std::function<host::ui::View()> foldoutContent);

// A triangle pointing down, its tip centred at `tipPercentage` of the height.
host::ui::Shape DownArrow(double tipPercentage);

// A share (0 ... 1) as every page shows one: whole percent in the reader's locale's form
// ("67%" in English, "67 %" in German).
platform::QFString percentFigure(double fraction);

} // namespace ui
