#include "uicomponents/AdaptiveLayout.hpp"

#include "host/ui/Component.hpp"

namespace ui {

using namespace host::ui;

View ResponsiveHVStack(ResponsiveHVStackLayout layout, std::function<View()> topView,
                       std::function<View()> bottomView) {
    return Component("ResponsiveHVStack", [layout, topView, bottomView](Context& ctx) {
        const auto sizeClass = ctx.environment().horizontalSizeClass;
        if (sizeClass == SizeClass::regular) {
            const bool topFirst = layout.layoutOrder == ResponsiveHVStackLayout::LayoutOrder::topGoesLeft;
            // The builders run in the order their views stand in the row.
            View first = topFirst ? topView() : bottomView();
            View second = topFirst ? bottomView() : topView();
            return HStack(layout.alignment.vertical, layout.horizontalSpacing.value_or(defaultSpacing),
                          {std::move(first), std::move(second)});
        }
        if (sizeClass == SizeClass::compact) {
            View top = topView();
            View bottom = bottomView();
            return VStack(layout.alignment.horizontal, layout.verticalSpacing.value_or(defaultSpacing),
                          {std::move(top), std::move(bottom)});
        }
        return EmptyView();
    });
}

// The scroll view moves and bounces only when its content overflows, and only vertically.
View scrollIfNecessary(const View& content) {
    return ScrollView(content, Axis::vertical, true);
}

} // namespace ui
