#include "uicomponents/menus/PlatformNotificationView.hpp"

#include "uicomponents/menus/MenuLook.hpp"

namespace ui {

using namespace host::ui;
using namespace menulook;

View PlatformNotificationView(std::shared_ptr<platform::PlatformNotificationController> controller) {
    return Component("PlatformNotificationView", [controller](Context& ctx) {
        ctx.onReceive(controller->showingPublisher(), [](const std::optional<platform::PlatformNotification>&) {});
        const auto& showing = controller->showing();
        if (!showing) return EmptyView();
        std::weak_ptr<platform::PlatformNotificationController> weak = controller;
        return HStack(VerticalAlignment::center, 10, {
                   Image::symbol(showing->symbolName()).foregroundColor(cream()),
                   Text(tr(showing->text())).font(host::Font::system(16, host::FontWeight::semibold)).foregroundColor(cream()).lineLimit(2),
               })
            .padding(Edges(Edge::leading) | Edge::trailing, 20)
            .padding(Edges(Edge::top) | Edge::bottom, 12)
            .background(Capsule().fill(cardColor().withAlpha(0.95f)))
            .onTapGesture([weak] { if (auto c = weak.lock()) c->dismiss(); })
            .accessibilityIdentifier("notification.banner")
            .padding()
            .transition(Transition::move(Edge::top).combined(Transition::opacity()))
            .maxHeight(Alignment::top());
    });
}

} // namespace ui
