/*
 * Covers a screen change with black and draws the card behind menu content. A spawned task sets
 * the cover's flag, calls the swap and clears the flag again, so the view that shows the cover has
 * to read that same flag. The card is one shape filled with a gradient derived from a single
 * colour.
 */
#include "uicomponents/MenuCards.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"

namespace ui {

using namespace host::ui;
using host::Rgba;

namespace detail {

View transitionCover(bool loadingToBlack) {
    if (!loadingToBlack) {
        return View();
    }
    return host::ui::Color(Rgba::black())
        .maxWidth()
        .maxHeight()
        .ignoresSafeArea()
        .transition(Transition::opacity());
}

void runTransition(State<bool> loadingToBlack, std::function<void()> swap) {
    host::spawn([loadingToBlack, swap]() -> host::Task<void> {
        constexpr double fade = 0.15, pause = 0.05;
        // The flag inserts and removes the cover, so it has to change inside an animation for the
        // opacity transition to play.
        withAnimation(Animation::linear(fade), [&] { loadingToBlack.set(true); });
        co_await host::sleepFor(fade);
        co_await host::sleepFor(pause);
        if (host::isCancelled()) {
            co_return;
        }
        swap();
        co_await host::sleepFor(pause);
        if (host::isCancelled()) {
            co_return;
        }
        withAnimation(Animation::linear(fade), [&] { loadingToBlack.set(false); });
    });
}

} // namespace detail

// The square-cornered rectangle starts 20 below the top and covers the rounded one's lower
// corners, so only the upper two stay round.
Shape MenuCardShape() {
    return CustomShape("MenuCardShape", [](const Rect& r) {
        host::Path path;
        path.addRect({r.x, r.y + 20, r.width, r.height - 20});
        path.addRoundedRect(r, 20, true);
        return path;
    });
}

// Each channel moves 40 % of the way to 1, so 0.5 becomes 0.7; the alpha passed in is dropped.
Rgba menuCardLight(Rgba c) {
    return {c.r + 0.4f * (1 - c.r), c.g + 0.4f * (1 - c.g), c.b + 0.4f * (1 - c.b), 1};
}
Rgba menuCardDark(Rgba c) {
    return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
}

View MenuCardView(Rgba color, View content) {
    View card =
        MenuCardShape()
            .fill(LinearGradientStyle{host::evenStops({menuCardLight(color), color, menuCardDark(color)}),
                                      UnitPoint::top(), UnitPoint::bottom()})
            .shadow(Rgba::black(0.33f), 4);
    // Only the backdrop ignores the safe area; the content stays inside it.
    return VStack({content.frame(unboundedFrame())}).background(ZStack({card}).ignoresSafeArea());
}

} // namespace ui
