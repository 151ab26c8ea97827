#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

#include <algorithm>

namespace host::ui {

namespace {

const Animation pageAnimation = Animation::easeInOut(0.15);

void pop(const Binding<std::vector<std::string>>& path) {
    std::vector<std::string> pages = path.get();
    if (pages.empty()) {
        return;
    }
    pages.pop_back();
    withAnimation(pageAnimation, [&] { path.set(pages); });
}

} // namespace

View NavigationStack(Binding<std::vector<std::string>> path, View root,
                     std::function<View(const std::string&)> destination) {
    return Component("NavigationStack", [path, root, destination](Context& ctx) {
        auto edgeDrag = ctx.state(0.0);
        std::vector<std::string> pages = path.get();
        // Drags are in window points: the edge is this stack's own leading edge, wherever the
        // stack stands in the window.
        const std::shared_ptr<Rect> frame = ctx.stateObject<Rect>([] { return std::make_shared<Rect>(); });
        std::vector<View> layers;
        // Pages under the top one keep their state but are neither drawn nor hit. A page that is
        // covered drifts 30 % of the width to the leading side as it fades (0.15 s), and comes
        // back the same way when the page over it goes; a swipe from the edge scrubs that.
        const std::size_t count = pages.size() + 1; // the root and the pages
        const double dragged = frame->width > 0 ? std::clamp(*edgeDrag / frame->width, 0.0, 1.0) : 0.0;
        auto layer = [&](View view, std::size_t index, std::string id) {
            const bool top = index + 1 == count;
            const bool underTop = index + 2 == count;
            double shown = top ? 1.0 : 0.0;
            if (underTop && dragged > 0)
                shown = dragged;
            View placed = view.offset(top ? std::max(0.0, *edgeDrag) : -0.3 * frame->width * (1.0 - shown), 0)
                              .opacity(shown)
                              .animation(pageAnimation, top);
            placed = placed.allowsHitTesting(top);
            // A page comes in from the trailing side and goes out there; the root stays.
            if (index > 0)
                placed = placed.transition(Transition::move(Edge::trailing).withAnimation(pageAnimation));
            return placed.id(std::move(id));
        };
        layers.push_back(layer(root, 0, "root"));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            View page = (destination ? destination(pages[i]) : View()).maxWidth().maxHeight();
            layers.push_back(layer(page, i + 1, std::to_string(i) + ":" + pages[i]));
        }
        DragGesture fromEdge;
        fromEdge.minimumDistance = 10;
        auto fromTheEdge = [path, frame](const DragValue& v) {
            return !path.get().empty() && v.startLocation.x - frame->x <= 24;
        };
        fromEdge.onChanged = [edgeDrag, fromTheEdge](const DragValue& v) {
            // Only a drag that starts at the leading edge pops, and only with a page to pop.
            if (!fromTheEdge(v)) {
                return;
            }
            edgeDrag.set(std::max(0.0, v.translation.width));
        };
        fromEdge.onEnded = [edgeDrag, path, frame, fromTheEdge](const DragValue& v) {
            // Past half the width, or let go moving right faster than 300 points a second: pop.
            if (fromTheEdge(v) && (v.translation.width > frame->width / 2 || v.velocity.x > 300)) {
                edgeDrag.set(0.0);
                pop(path);
            } else {
                withAnimation(pageAnimation, [&] { edgeDrag.set(0.0); });
            }
        };
        // The whole stack takes the swipe, also where a page shows nothing.
        View stack = ZStack(layers)
                         .contentShape(Rectangle())
                         .gesture(fromEdge)
                         .background(GeometryReader([frame](const GeometryProxy& geometry) {
                             *frame = geometry.frameInWindow;
                             return View(EmptyView());
                         }));
        return detail::exitCommandIf(stack, [path] {
            if (path.get().empty()) {
                return false;
            }
            pop(path);
            return true;
        });
    });
}

} // namespace host::ui
