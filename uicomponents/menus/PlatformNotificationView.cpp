#include "uicomponents/menus/PlatformNotificationView.hpp"

#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace ui {

using namespace host::ui;
using namespace menulook;

namespace {

// Players joining or leaving: the first one's badge, carrying the sentence, in the first one's
// colour and with the first one's photo (the figure when there is none).
View playersBanner(const platform::PlatformNotification& notification,
                   std::weak_ptr<platform::PlatformNotificationController> weak) {
    const auto swatch = notification.color();
    const host::Rgba color{static_cast<float>(swatch.red()), static_cast<float>(swatch.green()),
                           static_cast<float>(swatch.blue()), 1.0f};
    const auto photo = playerPhoto(notification.players().front().playerData.gameCenterIcon);
    Image picture = photo ? *photo : Image::symbol("person.fill").renderingTemplate();
    return PlayerBadge(notification.text(), color, picture)
        .frame(maximumWidthFrame(520))
        .onTapGesture([weak] {
            if (auto c = weak.lock())
                c->dismiss();
        })
        .accessibilityIdentifier("notification.banner")
        .padding(Edges(Edge::leading) | Edge::trailing, 16)
        .padding(Edge::top, 20)
        .transition(Transition::move(Edge::top).combined(Transition::opacity()))
        .maxHeight(Alignment::top());
}

} // namespace

View PlatformNotificationView(std::shared_ptr<platform::PlatformNotificationController> controller) {
    return Component("PlatformNotificationView", [controller](Context& ctx) {
        ctx.onReceive(controller->showingPublisher(),
                      [](const std::optional<platform::PlatformNotification>&) {});
        const auto& showing = controller->showing();
        if (!showing)
            return EmptyView();
        std::weak_ptr<platform::PlatformNotificationController> weak = controller;
        if (!showing->players().empty())
            return playersBanner(*showing, weak);
        return HStack(VerticalAlignment::center, 10,
                      {
                          Image::symbol(showing->symbolName()).foregroundColor(cream()),
                          Text(tr(showing->text()))
                              .font(host::Font::system(16, host::FontWeight::semibold))
                              .foregroundColor(cream())
                              .lineLimit(2),
                      })
            .padding(Edges(Edge::leading) | Edge::trailing, 20)
            .padding(Edges(Edge::top) | Edge::bottom, 12)
            .background(Capsule().fill(cardColor().withAlpha(0.95f)))
            .onTapGesture([weak] {
                if (auto c = weak.lock())
                    c->dismiss();
            })
            .accessibilityIdentifier("notification.banner")
            .padding()
            .transition(Transition::move(Edge::top).combined(Transition::opacity()))
            .maxHeight(Alignment::top());
    });
}

} // namespace ui
