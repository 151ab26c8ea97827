/*
 * Implements the view modifiers that change the environment or the way content is painted:
 * opacity, shadow, blur, masks, clips, transforms and glass. A modifier wraps the view in an
 * element through modify(), and that element keeps the modifier's parameters. Opacity, scale and
 * rotation get their new targets in rebuild() and are read as presented values in draw() and
 * hitTest(), so hits follow what is on screen. Groups opened on ctx.list are closed again before
 * draw() returns, which keeps the display list nested like the element tree.
 */
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"

#include <cmath>

namespace host::ui {

using detail::ModifierElement;
using detail::modify;

namespace {

// ---- environment

class EnvironmentElement final
    : public ModifierElement<EnvironmentElement, std::function<void(EnvironmentValues&)>> {
    // Works on a copy, so the change reaches the content below this element and leaves the
    // environment of its parent and siblings alone.
    EnvironmentPtr childEnvironment() override {
        auto env = std::make_shared<EnvironmentValues>(environment());
        // Calling an empty std::function would throw.
        if (params()) {
            params()(*env);
        }
        return env;
    }
};

// ---- layers: opacity, shadows, blur, compositing groups

struct LayerParams {
    // The modifiers at the end of the file fill this struct by position, so the order of the
    // fields matters.
    double opacity = 1;
    std::optional<Shadow> shadow;
    double blurRadius = 0;
    bool group = false; // a compositing group even when nothing else asks for a layer
    std::optional<Rgba> multiply{};
};

// Composites its content as one image when opacity, shadow, blur, grouping or a multiply colour
// asks for it. Only the opacity animates; the other parameters take effect at the next draw.
class LayerElement final : public ModifierElement<LayerElement, LayerParams> {
    AnimatedParameter<double> opacity_{1};
    void rebuild() override {
        // The target is limited to 0 to 1, so an opacity of 1.5 counts as 1.
        opacity_.update(std::clamp(params().opacity, 0.0, 1.0), updateTransaction(), animationClock());
        ModifierElement::rebuild();
    }
    void draw(DrawContext& ctx) override {
        // Clamped again because an animation curve may overshoot its target.
        double opacity = std::clamp(opacity_.presented(ctx.now), 0.0, 1.0);
        // Has to come before the return below: a fade-in that starts at 0 draws nothing at first
        // but must still tell the host that it is animating.
        if (opacity_.isAnimating(ctx.now) && host()) {
            host()->markAnimating();
        }
        if (opacity <= 0) {
            return;
        }
        if (opacity >= 1 && !params().shadow && params().blurRadius <= 0 && !params().group &&
            !params().multiply) {
            drawChildren(ctx); // nothing to composite: no offscreen layer
            return;
        }
        // Drawing the children into one layer makes overlapping children fade together instead of
        // showing through each other.
        draw::PushLayer layer;
        layer.opacity = opacity;
        layer.blurRadius = params().blurRadius;
        layer.multiply = params().multiply;
        if (params().shadow) {
            // One element adds at most one shadow; several shadow modifiers nest their layers, so
            // an outer shadow is cast by the inner one too.
            layer.shadows.push_back(*params().shadow);
        }
        ctx.list.pushLayer(layer);
        drawChildren(ctx);
        ctx.list.pop();
    }
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        // Uses the presented value, so content that is fading out can be hit until it has gone
        // completely.
        if (opacity_.presented(now) <= 0) {
            return false;
        }
        return Element::hitTest(p, now, path);
    }
};

// ---- masks and clips

class MaskElement final : public ModifierElement<MaskElement, View> {
    void rebuild() override {
        // The fixed ids become part of the child keys in Element::reconcile(), so content and mask
        // are not confused when both are of the same kind. Content comes first, and the methods
        // below depend on that order.
        reconcile(std::vector<View>{content().id("content"), params().id("mask")}, environmentPtr());
    }
    Size sizeThatFits(const ProposedSize& p) override {
        auto kids = layoutChildren();
        // The content alone sets the size; the mask does not influence layout.
        return kids.empty() ? Size{} : kids.front()->measure(p);
    }
    void placeChildren(const Rect& r) override {
        // Both children are offered the full rectangle and centred in it, so a mask smaller than
        // the content sits over its middle.
        for (Element* c : layoutChildren()) {
            Size s = c->measure(ProposedSize::of(r.size()));
            c->place(detail::aligned(s, r, Alignment::center()));
        }
    }
    void draw(DrawContext& ctx) override {
        auto kids = layoutChildren();
        if (kids.size() < 2) {
            drawChildren(ctx);
            return;
        }
        draw::PushLayer layer;
        layer.hasMask = true;
        // The order is fixed: replay() takes what precedes the marker as content and what follows
        // it as mask.
        ctx.list.pushLayer(layer);
        kids[0]->drawElement(ctx);
        ctx.list.beginMask();
        kids[1]->drawElement(ctx);
        ctx.list.pop();
    }
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        auto kids = layoutChildren();
        // Element::hitTest() is not used here because it would ask the mask as well, and ask it
        // first since it is the topmost child.
        if (kids.empty() || !kids[0]->hitTest(p, now, path)) {
            return false;
        }
        // The path runs from the innermost element outwards, so this element is added after its
        // content.
        path.push_back(this);
        return true;
    }
};

struct ClipParams {
    Shape shape;
    bool antialias;
};

class ClipElement final : public ModifierElement<ClipElement, ClipParams> {
    void draw(DrawContext& ctx) override {
        // The shape follows the presented frame, so the clip moves along with a layout animation
        // instead of jumping to the final rectangle.
        ctx.list.pushClip(params().shape.path(presentedFrame(ctx.now)), params().antialias);
        drawChildren(ctx);
        ctx.list.pop();
    }
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        Rect f = presentedFrame(now);
        // The cheap frame test comes first and saves building the path for points outside. In a
        // circle filling a 100 by 100 frame, the point (5, 5) passes the frame test but fails the
        // path test.
        if (!f.contains(p) || !params().shape.path(f).contains(p)) {
            return false;
        }
        return Element::hitTest(p, now, path);
    }
};

// ---- transforms about an anchor

struct TransformParams {
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    UnitPoint anchor;
    // Applied after scale and rotation, relative to the same anchor.
    AffineTransform extra;
};

// The animated part of the parameters. Anchor and extra transform are not in it and therefore
// change at once.
struct TransformState {
    double scaleX = 1, scaleY = 1, rotation = 0;
    bool operator==(const TransformState&) const = default;
};
// Rotation is mixed as a plain number, so going from 0 to a full turn spins all the way round.
TransformState mix(const TransformState& a, const TransformState& b, double t) {
    return {ui::mix(a.scaleX, b.scaleX, t), ui::mix(a.scaleY, b.scaleY, t),
            ui::mix(a.rotation, b.rotation, t)};
}

} // namespace
} // namespace host::ui

namespace host::ui {
namespace {

class TransformElement final : public ModifierElement<TransformElement, TransformParams> {
    AnimatedParameter<TransformState> state_;
    void rebuild() override {
        state_.update({params().scaleX, params().scaleY, params().rotation}, updateTransaction(),
                      animationClock());
        ModifierElement::rebuild();
    }
    // The rightmost factor acts first: move the anchor to the origin, scale, rotate, apply the
    // extra transform, move back. With anchor (50, 50) and scale 2, the point (60, 50) becomes
    // (10, 0), then (20, 0), then (70, 50).
    AffineTransform transformAt(double now) const {
        TransformState s = state_.presented(now);
        Point a = params().anchor.in(presentedFrame(now));
        return AffineTransform::translation(a.x, a.y)
            .concatenating(params().extra)
            .concatenating(AffineTransform::rotation(s.rotation))
            .concatenating(AffineTransform::scaling(s.scaleX, s.scaleY))
            .concatenating(AffineTransform::translation(-a.x, -a.y));
    }
    void draw(DrawContext& ctx) override {
        // Reported before the return below, so content growing from scale 0 still counts as
        // animating.
        if (state_.isAnimating(ctx.now) && host()) {
            host()->markAnimating();
        }
        AffineTransform t = transformAt(ctx.now);
        // A zero determinant flattens the content to a line or a point, so there is no area to
        // paint.
        if (t.a * t.d - t.b * t.c == 0) {
            return; // scaled to nothing
        }
        ctx.list.pushTransform(t);
        drawChildren(ctx);
        ctx.list.pop();
    }
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        // Children are laid out without the transform, so the point is mapped back instead. With
        // the scale of 2 about (50, 50), a hit at (70, 50) is tested at (60, 50).
        return Element::hitTest(detail::inverse(transformAt(now), p), now, path);
    }
};

// ---- glass: a request to blur the 3D frame behind the view

struct BackdropParams {
    double radius;
    Shape shape;
};

// Sends its request to the host and puts nothing of its own into the display list; the content is
// drawn as usual.
class BackdropElement final : public ModifierElement<BackdropElement, BackdropParams> {
    void draw(DrawContext& ctx) override {
        Rect f = presentedFrame(ctx.now);
        if (host()) {
            // This refers to the top of the builder's transform stack, which may be reallocated
            // when the children push groups, so it must be used up before drawChildren(). It maps
            // the frame and shape to window points.
            const AffineTransform& t = ctx.list.transform();
            host()->addGlass({t.apply(f), params().shape.path(f).transformed(t), params().radius});
        }
        drawChildren(ctx);
    }
};

} // namespace

// The environment modifiers below all go through here. Their closures run later, when the child
// environment is made, so they capture their arguments by value.
View View::transformEnvironment(std::function<void(EnvironmentValues&)> transform) const {
    return modify<EnvironmentElement>(*this, std::move(transform));
}
View View::font(const host::Font& font) const {
    return transformEnvironment([font](EnvironmentValues& e) { e.font = font; });
}
View View::foregroundStyle(const ShapeStyle& style) const {
    return transformEnvironment([style](EnvironmentValues& e) { e.foreground = style; });
}
View View::multilineTextAlignment(TextAlignment alignment) const {
    return transformEnvironment([alignment](EnvironmentValues& e) { e.multilineTextAlignment = alignment; });
}
View View::lineLimit(int lines) const {
    // Negative counts are stored as 0.
    return transformEnvironment([lines](EnvironmentValues& e) { e.lineLimit = std::max(0, lines); });
}
View View::minimumScaleFactor(double factor) const {
    return transformEnvironment([factor](EnvironmentValues& e) {
        // std::clamp would let NaN through, so non-finite factors become 1. A factor of 0 becomes
        // 0.01.
        e.minimumScaleFactor = std::isfinite(factor) ? std::clamp(factor, 0.01, 1.0) : 1.0;
    });
}
View View::textCaseUppercase(bool uppercase) const {
    return transformEnvironment([uppercase](EnvironmentValues& e) { e.uppercase = uppercase; });
}
View View::kerning(double points) const {
    return transformEnvironment([points](EnvironmentValues& e) { e.kerning = points; });
}
View View::underline(bool on) const {
    return transformEnvironment([on](EnvironmentValues& e) { e.underline = on; });
}
View View::fontWeight(FontWeight weight) const {
    return transformEnvironment([weight](EnvironmentValues& e) { e.fontWeight = weight; });
}
View View::disabled(bool disabled) const {
    // Combined with the inherited value: inside a disabled parent, disabled(false) does not enable
    // the content again.
    return transformEnvironment([disabled](EnvironmentValues& e) { e.isEnabled = e.isEnabled && !disabled; });
}
View View::environmentObject(std::shared_ptr<void> object, const std::type_info& type) const {
    // The closure shares ownership of the object, but holds the type by reference. A type_info
    // obtained from typeid lives until the program ends.
    return transformEnvironment([object, &type](EnvironmentValues& e) { e.setObject(type, object); });
}

View View::opacity(double opacity) const {
    return modify<LayerElement>(*this, LayerParams{opacity, std::nullopt, 0, false});
}
View View::shadow(const Rgba& color, double radius, double x, double y) const {
    return modify<LayerElement>(*this, LayerParams{1, Shadow{color, radius, x, y}, 0, false});
}
View View::blur(double radius) const {
    // A negative or NaN radius becomes 0, which needs no layer.
    return modify<LayerElement>(*this, LayerParams{1, std::nullopt, std::max(0.0, radius), false});
}
View View::colorMultiply(const Rgba& color) const {
    // Multiplying by white changes nothing, so the view is returned without a wrapper.
    if (color == Rgba::white()) {
        return *this;
    }
    return modify<LayerElement>(*this, LayerParams{1, std::nullopt, 0, true, color});
}
View View::compositingGroup() const {
    // Sets the group flag so that a layer is made although every other value is neutral.
    return modify<LayerElement>(*this, LayerParams{1, std::nullopt, 0, true});
}
View View::mask(View mask) const {
    return modify<MaskElement>(*this, std::move(mask));
}
View View::clipShape(const Shape& shape, bool antialiased) const {
    return modify<ClipElement>(*this, ClipParams{shape, antialiased});
}
View View::clipped() const {
    return clipShape(Rectangle());
}
View View::cornerRadius(double radius) const {
    return clipShape(RoundedRectangle(radius));
}
View View::scaleEffect(double scale, UnitPoint anchor) const {
    return scaleEffect(scale, scale, anchor);
}
View View::scaleEffect(double x, double y, UnitPoint anchor) const {
    return modify<TransformElement>(*this, TransformParams{x, y, 0, anchor, {}});
}
View View::rotationEffect(double radians, UnitPoint anchor) const {
    return modify<TransformElement>(*this, TransformParams{1, 1, radians, anchor, {}});
}
View View::transformEffect(const AffineTransform& transform) const {
    // With the top leading anchor, the matrix works relative to the view's own corner and not to
    // the window's origin.
    return modify<TransformElement>(*this, TransformParams{1, 1, 0, UnitPoint::topLeading(), transform});
}
View View::backdropBlur(double radius, const Shape& shape) const {
    return modify<BackdropElement>(*this, BackdropParams{radius, shape});
}

} // namespace host::ui
