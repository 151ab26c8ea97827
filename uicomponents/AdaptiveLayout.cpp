#include "uicomponents/AdaptiveLayout.hpp"

#include "host/ui/Component.hpp"

namespace ui {

using namespace host::ui;

View ResponsiveHVStack(View top, View bottom) {
    return Component("ResponsiveHVStack", [top, bottom](Context& ctx) {
        if (ctx.environment().horizontalSizeClass == SizeClass::regular) {
            return HStack({top, bottom});
        }
        return VStack({top, bottom});
    });
}

View scrollIfNecessary(const View& content) { return ScrollView(content, Axis::vertical); }

View WrappingHStack(std::vector<View> children, HorizontalAlignment alignment, FlowSpacing spacing, double lineSpacing) {
    return FlowStack(alignment, spacing, lineSpacing, std::move(children));
}

} // namespace ui
