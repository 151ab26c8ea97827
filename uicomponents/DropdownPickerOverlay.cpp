#include "uicomponents/Pickers.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;

void DropdownPickerController::setActivePickerState(std::optional<PickerState> state) {
    if (!state && !activePickerState_)
        return;
    objectWillChange();
    activePickerState_ = std::move(state);
}

namespace {

// The open list, padded by the default amount and centred on the point where its control's
// centre was when it opened; a long list reaches past the layer's edges rather than scroll.
View openList(const std::shared_ptr<DropdownPickerController>& controller, Size layer) {
    const auto& state = *controller->activePickerState();
    std::weak_ptr<DropdownPickerController> weak = controller;
    auto pick = [weak, didChange = state.didChange](std::size_t i) {
        withAnimation(Animation::spring(0.5, 1.0, 0), [&] { didChange(i); });
        // Outside the spring: the list goes at once, and the screen takes clicks again.
        if (auto c = weak.lock())
            c->setActivePickerState(std::nullopt);
    };
    const double width = std::max(0.0, layer.width - 2 * defaultPadding);
    const double height = 50.0 * static_cast<double>(state.options.size()) + 2 * defaultPadding;
    // Placed by an inset from the layer's corner (negative where the padded list, as wide as the
    // layer, starts left of it or above it): the list is laid out, and hit, where it is drawn.
    const EdgeInsets corner{state.position.y - height / 2, state.position.x - layer.width / 2, 0, 0};
    return detail::dropdownList(state.options, state.chosen, width, pick)
        .padding()
        .padding(corner)
        .frame(layer.width, layer.height, Alignment::topLeading());
}

} // namespace

View dropdownPickerOverlay(View content) {
    return Component("DropdownPickerOverlay", [content](Context& ctx) {
        auto controller = ctx.stateObject<DropdownPickerController>(
            [] { return std::make_shared<DropdownPickerController>(); });
        ctx.observe(controller);
        const bool open = controller->activePickerState().has_value();
        // The layer itself takes no clicks: only the list's rows do.
        View layer = open ? GeometryReader([controller](const GeometryProxy& proxy) {
            return controller->activePickerState() ? openList(controller, proxy.size) : View(EmptyView());
        })
                          : View(EmptyView());
        return content.allowsHitTesting(!open)
            .environmentObject(controller)
            .background(GeometryReader([controller](const GeometryProxy& proxy) {
                controller->overlayFrame = proxy.frameInWindow;
                return View(EmptyView());
            }))
            .overlay(layer);
    });
}

} // namespace ui
