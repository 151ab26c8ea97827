#include "uicomponents/menus/PlatformNotificationView.hpp"

#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace ui {

using namespace host::ui;
using namespace menulook;

namespace {

using WeakController = std::weak_ptr<platform::PlatformNotificationController>;

void dismiss(const WeakController& weak) {
    if (auto c = weak.lock())
        c->dismiss();
}

// The banner follows an upward drag (a downward one leaves it where it is) and springs back when
// let go; let go more than `bannerDismissDistance` points above the banner's resting top edge, it
// is dismissed. The pointer stays captured during a drag, so the release may be above the window.
View swipeToDismiss(const View& banner, State<double> dismissOffset, WeakController weak) {
    auto restingFrame = std::make_shared<Rect>();
    DragGesture swipe;
    swipe.minimumDistance = 10;
    swipe.onChanged = [dismissOffset](const DragValue& drag) {
        if (drag.translation.height < 0)
            withAnimation(Animation::spring(0.15, 0.85, 0.25),
                          [&] { dismissOffset.set(drag.translation.height); });
    };
    swipe.onEnded = [dismissOffset, restingFrame, weak](const DragValue& drag) {
        withAnimation(Animation::spring(0.5, 1.0, 0), [&] { dismissOffset.set(0.0); });
        if (drag.location.y - restingFrame->y < -bannerDismissDistance)
            dismiss(weak);
    };
    // The offset moves only the drawing: the frame read behind it is the banner's resting place.
    return banner.offset(0, *dismissOffset)
        .gesture(swipe)
        .background(GeometryReader([restingFrame](const GeometryProxy& geometry) {
            *restingFrame = geometry.frameInWindow;
            return View(EmptyView());
        }));
}

// Players joining or leaving: the first one's badge, carrying the sentence, in the first one's
// colour and with the first one's photo (the figure when there is none).
View playersBanner(const platform::PlatformNotification& notification, State<double> dismissOffset,
                   WeakController weak) {
    const auto swatch = notification.color();
    const host::Rgba color{static_cast<float>(swatch.red()), static_cast<float>(swatch.green()),
                           static_cast<float>(swatch.blue()), 1.0f};
    // Nobody in the list: a white badge with the default person image.
    const auto& players = notification.players();
    const auto photo =
        players.empty() ? std::nullopt : playerPhoto(players.front().playerData.gameCenterIcon);
    Image picture = photo ? *photo : Image::symbol("person.fill").renderingTemplate();
    const View badge =
        PlayerBadge(notification.text(), color, picture).accessibilityIdentifier("notification.banner");
    return swipeToDismiss(badge, dismissOffset, weak)
        .frame(unboundedFrame(Alignment::top()))
        .padding(Edge::top, 20)
        .transition(Transition::move(Edge::top).combined(Transition::opacity()));
}

// Any other notice: its symbol and sentence on a capsule.
View noticeBanner(const platform::PlatformNotification& notification, State<double> dismissOffset,
                  WeakController weak) {
    const View capsule = HStack(VerticalAlignment::center, 10,
                                {
                                    Image::symbol(notification.symbolName()).foregroundColor(cream()),
                                    Text(tr(notification.text()))
                                        .font(host::Font::system(16, host::FontWeight::semibold))
                                        .foregroundColor(cream())
                                        .lineLimit(2),
                                })
                             .padding(Edges(Edge::leading) | Edge::trailing, 20)
                             .padding(Edges(Edge::top) | Edge::bottom, 12)
                             .background(Capsule().fill(cardColor().withAlpha(0.95f)))
                             .accessibilityIdentifier("notification.banner");
    return swipeToDismiss(capsule, dismissOffset, weak)
        .frame(unboundedFrame(Alignment::top()))
        .padding(Edge::top, 20)
        .transition(Transition::move(Edge::top).combined(Transition::opacity()));
}

} // namespace

View PlatformNotificationView(std::shared_ptr<platform::PlatformNotificationController> controller) {
    return Component("PlatformNotificationView", [controller](Context& ctx) {
        ctx.onReceive(controller->showingPublisher(),
                      [](const std::optional<platform::PlatformNotification>&) {});
        // Kept while notifications follow one another, so a banner being dragged stays raised.
        auto dismissOffset = ctx.state(0.0);
        const auto& showing = controller->showing();
        if (!showing)
            return EmptyView();
        WeakController weak = controller;
        // Inset by the default amount on every edge, as the overlay of the in-game layer.
        using Notification = platform::PlatformNotification;
        if (std::holds_alternative<Notification::playersJoined>(showing->value) ||
            std::holds_alternative<Notification::playersLeft>(showing->value))
            return playersBanner(*showing, dismissOffset, weak).padding();
        return noticeBanner(*showing, dismissOffset, weak).padding();
    });
}

} // namespace ui
