/*
 * Builds the layout modifiers of View: the methods at the end wrap a view in a parameter struct,
 * and the element classes above them measure and place the wrapped child. Most elements work in
 * two steps: sizeThatFits alters the offer and measures the child, then placeChildren measures
 * again against the final rectangle and positions the result with detail::aligned. Both steps go
 * through the same helper for the offer, so the child is asked the same kind of question each
 * time. Traits such as id and zIndex are not layout: they are set on a copy of the view and move
 * to the outermost wrapper.
 */
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Views.hpp"

#include <cmath>

namespace host::ui {

using detail::ModifierElement;
using detail::modify;

// Width 40 in a rect with x 10 and width 100 gives x 10 for leading, 70 for trailing and 40 for
// center; right to left, leading gives 70. A size larger than the rect is not cut down: it sticks
// out on the side away from the alignment, or on both sides when centred.
Rect detail::aligned(Size size, const Rect& rect, Alignment alignment, bool rightToLeft) {
    HorizontalAlignment h = alignment.horizontal;
    if (rightToLeft && h != HorizontalAlignment::center) {
        h = h == HorizontalAlignment::leading ? HorizontalAlignment::trailing : HorizontalAlignment::leading;
    }
    double x = h == HorizontalAlignment::leading    ? rect.x
               : h == HorizontalAlignment::trailing ? rect.maxX() - size.width
                                                    : rect.midX() - size.width / 2;
    // The two text baseline alignments have no case here and end up centred.
    double y = alignment.vertical == VerticalAlignment::top      ? rect.y
               : alignment.vertical == VerticalAlignment::bottom ? rect.maxY() - size.height
                                                                 : rect.midY() - size.height / 2;
    return {x, y, size.width, size.height};
}

namespace {

bool isRightToLeft(const Element& e) {
    return e.environment().layoutDirection == WritingDirection::rightToLeft;
}

// A missing dimension stays missing, so the child is still asked for its ideal size, and an
// infinite offer stays infinite. The floor of zero matters when the insets are larger than the
// offer.
std::optional<double> shrink(std::optional<double> v, double by) {
    if (!v) {
        return v;
    }
    return std::max(0.0, *v - by);
}

// ---- padding

class PaddingElement final : public ModifierElement<PaddingElement, EdgeInsets> {
    // After the swap, `leading` holds the left inset in both writing directions, which is why
    // placeChildren can add it to r.x without asking for the direction again.
    EdgeInsets insets() const {
        EdgeInsets i = params();
        if (isRightToLeft(*this)) {
            std::swap(i.leading, i.trailing);
        }
        return i;
    }
    Size sizeThatFits(const ProposedSize& p) override {
        EdgeInsets i = insets();
        Element* child = onlyChild();
        Size s = child ? child->measure({shrink(p.width, i.horizontal()), shrink(p.height, i.vertical())})
                       : Size{};
        // Insets may be negative: a child 10 wide with -8 on both sides would come to -6, so the
        // sum stops at zero.
        return {std::max(0.0, s.width + i.horizontal()), std::max(0.0, s.height + i.vertical())};
    }
    void placeChildren(const Rect& r) override {
        EdgeInsets i = insets();
        Rect inner{r.x + i.leading, r.y + i.top, std::max(0.0, r.width - i.horizontal()),
                   std::max(0.0, r.height - i.vertical())};
        if (Element* child = onlyChild()) {
            // The child may answer with less than the inner rectangle, for example when it has a
            // fixed size; it is then centred in it. baseline() repeats this computation and has to
            // change along with it.
            Size s = child->measure(ProposedSize::of(inner.size()));
            child->place(detail::aligned(s, inner, Alignment::center()));
        }
    }
    std::optional<double> baseline(bool first, Size size) override {
        EdgeInsets i = insets();
        Element* child = onlyChild();
        if (!child) {
            return std::nullopt;
        }
        Size inner{std::max(0.0, size.width - i.horizontal()), std::max(0.0, size.height - i.vertical())};
        Size s = child->measure(ProposedSize::of(inner));
        auto b = child->baseline(first, s);
        // The last term is the gap above a centred child. With height 50, insets of 10 above and
        // below and a child 20 high whose baseline is at 15, the inner height is 30 and the result
        // is 15 + 10 + 5 = 30.
        return b ? std::optional<double>(*b + i.top + (inner.height - s.height) / 2) : std::nullopt;
    }
};

// ---- frames

struct FixedFrame {
    std::optional<double> width, height;
    Alignment alignment;
};

class FixedFrameElement final : public ModifierElement<FixedFrameElement, FixedFrame> {
    // A fixed dimension replaces the parent's offer; one left out passes the offer through.
    ProposedSize childProposal(const ProposedSize& p) const {
        return {params().width ? params().width : p.width, params().height ? params().height : p.height};
    }
    Size sizeThatFits(const ProposedSize& p) override {
        Element* child = onlyChild();
        Size s = child ? child->measure(childProposal(p)) : Size{};
        // The fixed value is reported even when the child measures larger or smaller, so the child
        // may overflow the frame; placeChildren then aligns it within the frame.
        return {params().width.value_or(s.width), params().height.value_or(s.height)};
    }
    void placeChildren(const Rect& r) override {
        if (Element* child = onlyChild()) {
            Size s = child->measure(childProposal(ProposedSize::of(r.size())));
            child->place(detail::aligned(s, r, params().alignment, isRightToLeft(*this)));
        }
    }
};

class FlexibleFrameElement final : public ModifierElement<FlexibleFrameElement, FrameBounds> {
    // The offer passed on: the proposal (or the ideal size) clamped to the bounds.
    ProposedSize childProposal(const ProposedSize& p) const {
        const FrameBounds& b = params();
        auto one = [](std::optional<double> v, std::optional<double> ideal, std::optional<double> lo,
                      std::optional<double> hi) -> std::optional<double> {
            // Without an offer the ideal size stands in; without either, the dimension stays
            // missing and the bounds are not applied to it. The maximum is applied last and wins
            // over a larger minimum: an offer of 50 with minimum 100 and maximum 80 becomes 80.
            if (!v) {
                v = ideal;
            }
            if (!v) {
                return v;
            }
            double x = *v;
            if (lo && *lo > x)
                x = *lo;
            if (hi && *hi < x)
                x = *hi;
            return x;
        };
        return {one(p.width, b.idealWidth, b.minWidth, b.maxWidth),
                one(p.height, b.idealHeight, b.minHeight, b.maxHeight)};
    }
    Size sizeThatFits(const ProposedSize& p) override {
        const FrameBounds& b = params();
        ProposedSize cp = childProposal(p);
        Element* child = onlyChild();
        Size s = child ? child->measure(cp) : Size{};
        auto one = [](double size, std::optional<double> offered, std::optional<double> lo,
                      std::optional<double> hi) {
            // A minimum lets the frame go below the child's size down to the offer; a maximum lets
            // it grow beyond the child up to the offer. A child of 50 offered 300 with only a
            // maximum of 200 arrives here with 200 offered and gives 200; with only a minimum of
            // 100 it gives 100.
            double result = size;
            double o = offered.value_or(size);
            if (lo)
                result = std::max(*lo, std::min(result, o));
            if (hi)
                result = std::min(*hi, std::max(result, o));
            // An infinite maximum with an infinite offer would make the frame infinite; it takes
            // the child's size instead.
            return std::isfinite(result) ? result : size;
        };
        return {one(s.width, cp.width, b.minWidth, b.maxWidth),
                one(s.height, cp.height, b.minHeight, b.maxHeight)};
    }
    void placeChildren(const Rect& r) override {
        if (Element* child = onlyChild()) {
            Size s = child->measure(childProposal(ProposedSize::of(r.size())));
            child->place(detail::aligned(s, r, params().alignment, isRightToLeft(*this)));
        }
    }
};

struct FixedSizeParams {
    bool horizontal, vertical;
};

// Dropping a dimension from the offer makes the child answer with its ideal size there, whatever
// the parent has room for. The result can exceed the rectangle and is then centred over it.
class FixedSizeElement final : public ModifierElement<FixedSizeElement, FixedSizeParams> {
    ProposedSize adjust(ProposedSize p) const {
        if (params().horizontal)
            p.width.reset();
        if (params().vertical)
            p.height.reset();
        return p;
    }
    Size sizeThatFits(const ProposedSize& p) override {
        Element* child = onlyChild();
        return child ? child->measure(adjust(p)) : Size{};
    }
    void placeChildren(const Rect& r) override {
        if (Element* child = onlyChild()) {
            Size s = child->measure(adjust(ProposedSize::of(r.size())));
            child->place(detail::aligned(s, r, Alignment::center()));
        }
    }
};

struct AspectParams {
    std::optional<double> ratio;
    ContentMode mode;
};

class AspectRatioElement final : public ModifierElement<AspectRatioElement, AspectParams> {
    // Ratios are width divided by height. A missing, non-positive or non-finite parameter is
    // replaced by the ratio of the child's ideal size, and an unusable ideal by 1, so the
    // divisions below never meet zero or NaN.
    ProposedSize proposalFor(const ProposedSize& p) {
        Element* child = onlyChild();
        double ratio = 1;
        if (params().ratio && *params().ratio > 0 && std::isfinite(*params().ratio)) {
            ratio = *params().ratio;
        } else if (child) {
            Size ideal = child->measure(ProposedSize::unspecified());
            ratio = ideal.height > 0 ? ideal.width / ideal.height : 1;
        }
        if (!(ratio > 0) || !std::isfinite(ratio)) {
            ratio = 1;
        }
        bool fill = params().mode == ContentMode::fill;
        // An infinite offer limits nothing, so it counts as missing and the other dimension
        // decides alone.
        std::optional<double> w = p.width && std::isfinite(*p.width) ? p.width : std::nullopt;
        std::optional<double> h = p.height && std::isfinite(*p.height) ? p.height : std::nullopt;
        if (w && h) {
            // Offered 200 by 100 with ratio 1, the height for the full width is 200. Fit finds
            // that too high and proposes 100 by 100; fill needs both sides covered and proposes
            // 200 by 200.
            double byWidth = *w / ratio;
            bool widthLimits = fill ? byWidth >= *h : byWidth <= *h;
            return widthLimits ? ProposedSize{*w, byWidth} : ProposedSize{*h * ratio, *h};
        }
        if (w)
            return {*w, *w / ratio};
        if (h)
            return {*h * ratio, *h};
        if (child) {
            Size ideal = child->measure(ProposedSize::unspecified());
            return {ideal.width, ideal.width / ratio};
        }
        return {};
    }
    Size sizeThatFits(const ProposedSize& p) override {
        Element* child = onlyChild();
        // The proposal is only an offer: the size reported is the child's own answer, which need
        // not have the ratio.
        return child ? child->measure(proposalFor(p)) : proposalFor(p).orDefault(0);
    }
    void placeChildren(const Rect& r) override {
        if (Element* child = onlyChild()) {
            Size s = child->measure(proposalFor(ProposedSize::of(r.size())));
            child->place(detail::aligned(s, r, Alignment::center()));
        }
    }
};

// ---- offset: moves the drawing and hit testing, not the layout

class OffsetElement final : public ModifierElement<OffsetElement, Point> {
    AnimatedParameter<Point> offset_;
    void rebuild() override {
        // params() holds the target; offset_ holds what is shown at a given time, which both draw
        // and hitTest read.
        offset_.update(params(), updateTransaction(), animationClock());
        ModifierElement::rebuild();
    }
    void draw(DrawContext& ctx) override {
        Point o = offset_.presented(ctx.now);
        // Asks the host to keep animating for as long as the offset is still moving.
        if (offset_.isAnimating(ctx.now) && host())
            host()->markAnimating();
        if (o == Point{}) {
            drawChildren(ctx);
            return;
        }
        ctx.list.pushTransform(AffineTransform::translation(o.x, o.y));
        drawChildren(ctx);
        ctx.list.pop();
    }
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        // The point moves the opposite way to the drawing: with an offset of 20, a pointer at x 30
        // is tested at 10. Using the presented offset keeps hits on the picture in the middle of
        // an animation.
        Point o = offset_.presented(now);
        return Element::hitTest({p.x - o.x, p.y - o.y}, now, path);
    }
};

// ---- background and overlay: a second view at the first's size

struct LayeredParams {
    View other;
    Alignment alignment;
    bool behind;
};

class LayeredElement final : public ModifierElement<LayeredElement, LayeredParams> {
    void rebuild() override {
        // The ids are set here over any the views carry, so the two children have distinct
        // identities. The list order must match the index choice in mainChild and otherChild.
        View main = content().id("content"), other = params().other.id("layer");
        if (params().behind) {
            reconcile(std::vector<View>{other, main}, environmentPtr());
        } else {
            reconcile(std::vector<View>{main, other}, environmentPtr());
        }
    }
    // With fewer than two layout children, the first one, if there is one, counts as the main view
    // and there is no layer.
    Element* mainChild() const {
        auto kids = layoutChildren();
        if (kids.size() < 2)
            return kids.empty() ? nullptr : kids.front();
        return params().behind ? kids[1] : kids[0];
    }
    Element* otherChild() const {
        auto kids = layoutChildren();
        if (kids.size() < 2)
            return nullptr;
        return params().behind ? kids[0] : kids[1];
    }
    Size sizeThatFits(const ProposedSize& p) override {
        Element* m = mainChild();
        return m ? m->measure(p) : Size{};
    }
    void placeChildren(const Rect& r) override {
        if (Element* m = mainChild()) {
            Size s = m->measure(ProposedSize::of(r.size()));
            m->place(detail::aligned(s, r, Alignment::center()));
        }
        if (Element* o = otherChild()) {
            // The layer is offered the final rectangle but never affects the size reported. An
            // overlay of 10 by 10 aligned topTrailing on a 100 by 40 view sits at x 90, y 0; a
            // larger layer overflows.
            Size s = o->measure(ProposedSize::of(r.size()));
            o->place(detail::aligned(s, r, params().alignment, isRightToLeft(*this)));
        }
    }
    std::optional<double> baseline(bool first, Size size) override {
        Element* m = mainChild();
        return m ? m->baseline(first, size) : std::nullopt;
    }
};

} // namespace

// Called by modify() together with asWrappedContent: the wrapper takes over the traits, and the
// content gives up those that concern its place among siblings. After id("a") and padding(8), the
// padding carries "a" and the inner view has no id.
View View::wrapped(std::shared_ptr<const ViewSpec> modifier) const {
    View out(std::move(modifier));
    out.traits_ = traits_;
    out.traits_.accessibilityIdentifier.clear(); // stays with the view it names
    return out;
}

View View::asWrappedContent() const {
    View out = *this;
    out.traits_.id.reset();
    out.traits_.zIndex = 0;
    out.traits_.layoutPriority = 0;
    out.traits_.transition.reset();
    return out;
}

// This and the trait setters below return a changed copy without adding an element, and a later
// call replaces the earlier value.
View View::id(std::string identity) const {
    View out = *this;
    out.traits_.id = std::move(identity);
    return out;
}
View View::layoutPriority(double priority) const {
    View out = *this;
    out.traits_.layoutPriority = priority;
    return out;
}
View View::zIndex(double z) const {
    View out = *this;
    out.traits_.zIndex = z;
    return out;
}
View View::transition(const Transition& transition) const {
    View out = *this;
    out.traits_.transition = transition;
    return out;
}
View View::accessibilityIdentifier(std::string identifier) const {
    View out = *this;
    out.traits_.accessibilityIdentifier = std::move(identifier);
    return out;
}

View View::padding(double amount) const {
    return padding(EdgeInsets::all(amount));
}
View View::padding(Edges edges, double amount) const {
    return padding(EdgeInsets::on(edges, amount));
}
View View::padding(const EdgeInsets& insets) const {
    return modify<PaddingElement>(*this, insets);
}

View View::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) const {
    return modify<FixedFrameElement>(*this, FixedFrame{width, height, alignment});
}
View View::frame(const FrameBounds& bounds) const {
    return modify<FlexibleFrameElement>(*this, bounds);
}
// The frame fills a finite offered width, and `alignment` places the child in it. Under a missing
// or infinite offer it keeps the child's width.
View View::maxWidth(Alignment alignment) const {
    FrameBounds b;
    b.maxWidth = infinity;
    b.alignment = alignment;
    return frame(b);
}
View View::maxHeight(Alignment alignment) const {
    FrameBounds b;
    b.maxHeight = infinity;
    b.alignment = alignment;
    return frame(b);
}
View View::fixedSize(bool horizontal, bool vertical) const {
    return modify<FixedSizeElement>(*this, FixedSizeParams{horizontal, vertical});
}
View View::aspectRatio(std::optional<double> ratio, ContentMode mode) const {
    return modify<AspectRatioElement>(*this, AspectParams{ratio, mode});
}
View View::offset(double x, double y) const {
    return modify<OffsetElement>(*this, Point{x, y});
}
View View::background(View background, Alignment alignment) const {
    return modify<LayeredElement>(*this, LayeredParams{std::move(background), alignment, true});
}
View View::overlay(View overlay, Alignment alignment) const {
    return modify<LayeredElement>(*this, LayeredParams{std::move(overlay), alignment, false});
}

} // namespace host::ui
