/*
 * Shows sheets, covers and overlays over the view tree for as long as a bool binding is true. The
 * View methods at the end wrap a view in an element whose rebuild reads the binding and hands the
 * host a complete presentation, or none when it is false. A dismiss function that sets the binding
 * false with an animation travels with it: to the swipe or tap handlers, into the content's
 * environment and to the host. The host keeps presentations by the element's address, so the
 * element withdraws its own when it disappears or is destroyed.
 */
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

#include <cmath>

namespace host::ui {

namespace {

// Shared by the slide from the bottom edge, the spring back of a half-dragged sheet and the change
// of the binding on dismissal, so they move alike.
const Animation presentationAnimation = Animation::spring(0.5, 1.0);

enum class PresentationKind { sheet, clearSheet, cover, overlay };

struct PresentationParams {
    PresentationKind kind;
    Binding<bool> isPresented;
    // Gets the presenting view's frame. Only the overlay makes use of it; the other kinds wrap a
    // function that ignores it.
    std::function<View(Rect)> content;
};

// Places its child at a window point with the child's own size, kept inside the window.
class PositionedElement final : public detail::LeafElement<PositionedElement, std::pair<View, Point>> {
public:
    void rebuild() override { reconcile(params().first, environmentPtr()); }

private:
    // Takes the whole offer, so the rectangle in placeChildren is the area the child is kept
    // inside. A missing dimension counts as 0.
    Size sizeThatFits(const ProposedSize& p) override { return p.orDefault(0); }
    void placeChildren(const Rect& r) override {
        if (Element* c = onlyChild()) {
            Size s = c->measure(ProposedSize::unspecified());
            // The upper bound is never less than the lower one, which std::clamp requires. In an
            // area from 0 to 400, a child 150 wide wanted at 300 goes to 250; one 500 wide has the
            // bound max(0, -100) = 0 and starts at the left edge.
            double x = std::clamp(params().second.x, r.x, std::max(r.x, r.maxX() - s.width));
            double y = std::clamp(params().second.y, r.y, std::max(r.y, r.maxY() - s.height));
            c->place({x, y, s.width, s.height});
        }
    }
};

// A sheet on a white card, or (clear) the content alone, as wide as the window, over which it
// draws its own card or panel.
View sheetPanel(View content, std::function<void()> dismiss, bool clear) {
    return Component("Sheet", [content, dismiss, clear](Context& ctx) {
        auto drag = ctx.state(0.0);
        DragGesture swipe;
        swipe.minimumDistance = 10;
        swipe.onChanged = [drag](const DragValue& v) {
            // The panel follows only downwards; an upward drag is held at 0.
            drag.set(std::max(0.0, v.translation.height));
        };
        swipe.onEnded = [drag, dismiss](const DragValue& v) {
            // Distance or speed is enough: 130 points let go slowly dismisses, and so does a flick
            // of 40 points at 1000. 40 points at 200 springs back.
            if (v.translation.height > 120 || v.velocity.y > 900) {
                dismiss();
            } else {
                withAnimation(presentationAnimation, [&] { drag.set(0.0); });
            }
        };
        if (clear) {
            // The content shape makes the see-through parts take the swipe too.
            return content.maxWidth().maxHeight().contentShape(Rectangle()).offset(0, *drag).gesture(swipe);
        }
        // The order of the modifiers matters: the shadow comes after the clip, which would cut it
        // off, and the offset comes after both, so card and shadow move together.
        Shape card = RoundedRectangle(16, true);
        return content.maxWidth()
            .maxHeight()
            .background(card.fill(Rgba::hex(0xFFFFFF)))
            .clipShape(card)
            .shadow(Rgba::black(0.3f), 16, 0, 4)
            .frame(FrameBounds{std::nullopt, std::nullopt, 760, std::nullopt, std::nullopt, std::nullopt})
            .padding(Edge::top, 40)
            .offset(0, *drag)
            .gesture(swipe);
    });
}

View presentationView(PresentationKind kind, View content, std::function<void()> dismiss) {
    View dim = Color(Rgba::black(0.35f))
                   .onTapGesture([] {}) // nothing behind a sheet takes clicks
                   .transition(Transition::opacity().withAnimation(Animation::easeInOut(0.25)));
    switch (kind) {
    case PresentationKind::sheet:
        // Two siblings rather than one nested view, so the dimming fades while the card slides.
        return Group(
            {dim, sheetPanel(std::move(content), dismiss, false)
                      .transition(Transition::move(Edge::bottom).withAnimation(presentationAnimation))});
    case PresentationKind::clearSheet:
        return sheetPanel(std::move(content), dismiss, true)
            .padding(Edge::top, 1)
            .transition(Transition::move(Edge::bottom).withAnimation(presentationAnimation));
    case PresentationKind::cover:
        return content.maxWidth()
            .maxHeight()
            .background(Color(Rgba::white()))
            .transition(Transition::move(Edge::bottom).withAnimation(presentationAnimation));
    case PresentationKind::overlay:
        // A clear fill lets the pointer through, so the content shape is what makes this layer
        // catch taps. The content lies over it, and a tap beside the content dismisses.
        return Group({Color(Rgba::clear()).contentShape(Rectangle()).onTapGesture(dismiss), content});
    }
    return content;
}

class PresentationElement final : public detail::ModifierElement<PresentationElement, PresentationParams> {
    void rebuild() override {
        detail::ModifierElement<PresentationElement, PresentationParams>::rebuild();
        if (!host()) {
            return;
        }
        const PresentationParams& p = params();
        if (!p.isPresented.get()) {
            host()->setPresentation(this, std::nullopt);
            return;
        }
        // The closure holds its own copy of the binding, since the host and the environment keep
        // it beyond this call, while `p` only refers to the current parameters.
        Binding<bool> binding = p.isPresented;
        std::function<void()> dismiss = [binding] {
            withAnimation(presentationAnimation, [&] { binding.set(false); });
        };
        View content = p.content ? p.content(frame()) : View();
        content = content.transformEnvironment([dismiss](EnvironmentValues& e) { e.dismiss = dismiss; });
        if (p.kind == PresentationKind::overlay) {
            auto spec = std::make_shared<detail::LeafSpec<PositionedElement, std::pair<View, Point>>>();
            // The anchor is the presenter's lower left corner: a frame at (20, 10) of 100 x 30
            // gives (20, 40), so the overlay hangs below it unless the window edge pushes it back.
            spec->params = {content, Point{frame().x, frame().maxY()}};
            content = View(spec);
        }
        host()->setPresentation(
            this, ViewHost::Presentation{this, presentationView(p.kind, content, dismiss), dismiss});
    }
    void willDisappear() override {
        if (host()) {
            host()->removePresentation(this);
        }
    }

public:
    // Covers an element destroyed while it still has a host: the host must not keep a key and a
    // presentation for a dead address.
    ~PresentationElement() override {
        if (host()) {
            host()->removePresentation(this);
        }
    }
};

View present(const View& view, PresentationKind kind, Binding<bool> isPresented,
             std::function<View(Rect)> content) {
    return detail::modify<PresentationElement>(
        view, PresentationParams{kind, std::move(isPresented), std::move(content)});
}

} // namespace

View View::sheet(Binding<bool> isPresented, std::function<View()> content) const {
    return present(*this, PresentationKind::sheet, std::move(isPresented),
                   [content](Rect) { return content(); });
}

View View::fullScreenCover(Binding<bool> isPresented, std::function<View()> content) const {
    return present(*this, PresentationKind::cover, std::move(isPresented),
                   [content](Rect) { return content(); });
}
View View::clearSheet(Binding<bool> isPresented, std::function<View()> content) const {
    return present(*this, PresentationKind::clearSheet, std::move(isPresented),
                   [content](Rect) { return content(); });
}

View View::overlayLayer(Binding<bool> isPresented, std::function<View(Rect anchor)> content) const {
    return present(*this, PresentationKind::overlay, std::move(isPresented), std::move(content));
}

} // namespace host::ui
