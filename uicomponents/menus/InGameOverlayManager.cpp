/*
 * Turns what views inside the overlay report into the layout of its two layers. The helpers attach
 * a value to a view under one of three preference keys, and each key's function merges two reports
 * into one. InGameOverlayManager listens for the merged values around its stack and writes them to
 * component state, which its next build reads. Data thus goes up as preferences and comes back
 * down as padding, layer order and the sheet's presence.
 */
#include "uicomponents/menus/InGameOverlayManager.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;

const PreferenceKey<SafeAreaValue>& customBottomSafeAreaKey() {
    // Built on the first call and shared from then on, so the reporting views and the listening
    // manager refer to the same key object.
    static const PreferenceKey<SafeAreaValue> key{
        "CustomBottomSafeArea", SafeAreaValue::use(0),
        [](const SafeAreaValue& value, const SafeAreaValue& next) {
            // Tested before the maximum because an ignore carries the value 0: use(60) with ignore
            // must give ignore, while use(40) with use(60) gives use(60).
            if (next.kind == SafeAreaValue::Kind::ignore || value.kind == SafeAreaValue::Kind::ignore)
                return SafeAreaValue::ignore();
            return SafeAreaValue::use(std::max(value.value, next.value));
        }};
    return key;
}

const PreferenceKey<double>& customLayerOrderKey() {
    static const PreferenceKey<double> key{"CustomLayerOrder", 0.0,
                                           [](const double& value, const double& next) {
                                               return std::max(value, next);
                                           }};
    return key;
}

const PreferenceKey<bool>& hideViewPortKey() {
    static const PreferenceKey<bool> key{"HideViewPort", false, [](const bool& value, const bool& next) {
                                             return value || next;
                                         }};
    return key;
}

View useCustomBottomSafeArea(const View& view, double points) {
    return preference(view, customBottomSafeAreaKey(), SafeAreaValue::use(points));
}
View ignoreCustomBottomSafeArea(const View& view) {
    return preference(view, customBottomSafeAreaKey(), SafeAreaValue::ignore());
}
View raiseOverlayLayerOrder(const View& view) {
    // Reports merge by maximum, not by sum, so two raised views still give 1.
    return preference(view, customLayerOrderKey(), 1.0);
}
View hideViewPort(const View& view) {
    return preference(view, hideViewPortKey(), true);
}

View InGameOverlayManager(std::function<View()> inGameView, std::function<View()> viewPort) {
    return Component("InGameOverlayManager", [inGameView, viewPort](Context& ctx) {
        auto bottomSafeArea = ctx.state(SafeAreaValue::use(0));
        auto customLayerOrder = ctx.state(0.0);
        auto showViewPort = ctx.state(false);

        std::vector<View> layers;
        if (*showViewPort) {
            layers.push_back(viewPort()
                                 .frame(unboundedFrame())
                                 .padding(Edge::bottom, (*bottomSafeArea).bottomPadding())
                                 .zIndex(*customLayerOrder));
        }
        // Added after the sheet, so the controls lie above it until a raised order lifts the
        // sheet.
        layers.push_back(inGameView());
        // Reports arrive a turn after the build that changed them; each is applied animated.
        View stack = ZStack(Alignment::center(), layers);
        stack = onPreferenceChange<SafeAreaValue>(
            stack, customBottomSafeAreaKey(), [bottomSafeArea](const SafeAreaValue& v) {
                // The state handle is captured by copy, as this handler outlives the build that
                // made it.
                withAnimation(Animation::standard(), [&] { bottomSafeArea.set(v); });
            });
        stack = onPreferenceChange<double>(stack, customLayerOrderKey(), [customLayerOrder](const double& v) {
            withAnimation(Animation::standard(), [&] { customLayerOrder.set(v); });
        });
        return onPreferenceChange<bool>(stack, hideViewPortKey(), [showViewPort](const bool& hidden) {
            // The key says hidden and the state says shown, hence the negation: a merged false
            // puts the sheet in the tree.
            withAnimation(Animation::standard(), [&] { showViewPort.set(!hidden); });
        });
    });
}

} // namespace ui
