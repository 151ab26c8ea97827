#include "uicomponents/menus/DebugStatisticsScreen.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/Controls.hpp"

namespace ui {

using namespace host::ui;

View DebugStatisticsScreen(std::function<void()> dismissMenu, std::vector<DebugStatisticsButton> buttons)
{
    std::vector<View> rows{Text("Debug Statistics")};
    for (auto& button : buttons) {
        rows.push_back(AsyncButton(platform::QFString::verbatim(button.label),
                                   [dismissMenu, fill = std::move(button.fill)]() -> host::Task<void> {
                                       if (dismissMenu) dismissMenu();
                                       co_await host::runOnWorker(fill);
                                   })
                           .accessibilityIdentifier("debug." + button.label));
    }
    return ScrollView(VStack(HorizontalAlignment::center, 10, rows), Axis::vertical, true);
}

} // namespace ui
