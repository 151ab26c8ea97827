#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <string>

namespace ui {

namespace detail {
// The black cover of a transition while `loadingToBlack`, else nothing.
host::ui::View transitionCover(bool loadingToBlack);
// Fades the cover in, calls `swap` under it at 0.2 s, and fades it out from 0.25 s.
void runTransition(host::ui::State<bool> loadingToBlack, std::function<void()> swap);
} // namespace detail

// Shows `content(route)`; when the bound route changes the screen fades to black (0.15 s), the
// content is swapped under the black at 0.2 s, and it fades back in from 0.25 s.
template <class P>
host::ui::View TransitionView(host::ui::Binding<P> desiredPath,
                              std::function<host::ui::View(const P&)> content) {
    using namespace host::ui;
    return Component("TransitionView", [desiredPath, content](Context& ctx) {
        auto currentPath = ctx.state(desiredPath.get());
        auto loadingToBlack = ctx.state(false);
        std::function<void(const P&)> change = [currentPath, loadingToBlack](const P& route) {
            detail::runTransition(loadingToBlack, [currentPath, route] { currentPath.set(route); });
        };
        return content(*currentPath)
            .onChange(desiredPath.get(), change)
            .overlay(detail::transitionCover(*loadingToBlack));
    });
}

// A card-shaped backdrop for menu content: rounded top corners, a three-step vertical gradient
// of `color` (lighter, itself, darker) and a soft shadow; it runs down to the bottom edge.
host::ui::View MenuCardView(host::Rgba color, host::ui::View content);
host::ui::Shape MenuCardShape();
// 60 % of the colour plus 40 % white (light) or black (dark).
host::Rgba menuCardLight(host::Rgba color);
host::Rgba menuCardDark(host::Rgba color);

} // namespace ui
