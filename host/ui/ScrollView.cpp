/*
 * Scrolls one child by placing it at an offset inside a clipped frame. Layout uses the offset's
 * target; while the animated value is still catching up, drawing shifts the content by the
 * difference and hit testing takes the same shift back, so the pointer meets what is seen. Wheels
 * and drags change the offset and ask for a new layout. The content length is stored when children
 * are placed, and the limits, the indicator and the drag and wheel checks read it, so they hold
 * only after a layout.
 */
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Views.hpp"

#include <cmath>

namespace host::ui {

namespace {

struct ScrollParams {
    View content;
    Axis axis;
    bool showsIndicators;
    bool cuesHiddenContent;
};

// How tall the darkened band at a cut edge is, and the chevron inside it.
constexpr double cueBandHeight = 28;
constexpr double chevronHalfWidth = 10;
constexpr double chevronHeight = 6;

// A band darkening towards the bottom (or top) edge of `f`, with a chevron pointing past it.
void drawEdgeCue(DisplayListBuilder& list, const Rect& f, bool bottom) {
    // At most half the height, so the bands at both ends never overlap: a view 40 high gets 20
    // each.
    const double band = std::min(cueBandHeight, f.height / 2);
    const double edge = bottom ? f.maxY() : f.y;
    const double inner = bottom ? edge - band : edge + band;
    // `inner` lies above the edge at the bottom and below it at the top, so the smaller of the two
    // is the band's upper side. For a frame from 0 to 200, the bottom band starts at 172 and the
    // gradient runs from there to 200.
    const Rect r{f.x, std::min(edge, inner), f.width, band};
    list.fill(Path::rect(r), LinearGradient{{{Rgba::black(0.0f), 0}, {Rgba::black(0.7f), 1}},
                                            {f.midX(), inner},
                                            {f.midX(), edge}});
    const double tip = bottom ? edge - 6 : edge + 6;
    const double base = bottom ? tip - chevronHeight : tip + chevronHeight;
    Path chevron;
    chevron.moveTo({f.midX() - chevronHalfWidth, base})
        .lineTo({f.midX(), tip})
        .lineTo({f.midX() + chevronHalfWidth, base});
    list.stroke(chevron, Rgba::white(0.9f), StrokeStyle{3, LineCap::round, LineJoin::round});
}

// Clips its content and moves it by an offset the wheel and drags change. Past either end the
// content follows a drag at half speed and springs back when let go: only when it overflows.
class ScrollElement final : public detail::LeafElement<ScrollElement, ScrollParams> {
public:
    void rebuild() override {
        reconcile(params().content, environmentPtr());
        drag_.minimumDistance = 6;
        drag_.onChanged = [this](const DragValue& v) {
            dragged(v);
        };
        drag_.onEnded = [this](const DragValue& v) {
            released(v);
        };
    }

private:
    bool vertical() const { return params().axis == Axis::vertical; }
    double viewport() const { return vertical() ? frame().height : frame().width; }
    // Content of 900 in a viewport of 600 scrolls up to 300; content that fits gives 0, never a
    // negative limit.
    double maxOffset() const { return std::max(0.0, contentLength_ - viewport()); }
    // Half a point of slack keeps rounding from making fitting content scrollable.
    bool overflows() const { return contentLength_ > viewport() + 0.5; }

    Size sizeThatFits(const ProposedSize& p) override {
        Element* child = onlyChild();
        // No limit is proposed along the axis, so the content reports its full length; across it,
        // the content gets the offer.
        Size s = child ? child->measure(vertical() ? ProposedSize{p.width, std::nullopt}
                                                   : ProposedSize{std::nullopt, p.height})
                       : Size{};
        // A scroll view is as large as offered along its axis (its content's size without an offer).
        if (vertical()) {
            return {s.width, p.height ? *p.height : s.height};
        }
        return {p.width ? *p.width : s.width, s.height};
    }

    void placeChildren(const Rect& r) override {
        Element* child = onlyChild();
        if (!child) {
            return;
        }
        Size s = child->measure(vertical() ? ProposedSize{r.width, std::nullopt}
                                           : ProposedSize{std::nullopt, r.height});
        // Must be stored before the clamping below, because maxOffset() reads it.
        contentLength_ = vertical() ? s.height : s.width;
        // Content that shrank or a viewport that grew can leave the offset past the end, so it is
        // pulled back. A drag is exempt, as it may go past the ends on purpose. An offset already
        // in range is not touched, which leaves a running spring alone.
        if (!dragging_) {
            double clamped = std::clamp(offset_.target(), 0.0, maxOffset());
            if (clamped != offset_.target()) {
                offset_.reset(clamped);
            }
        }
        double o = offset_.target();
        // Content narrower than the view is widened across the axis to fill it.
        child->place(vertical() ? Rect{r.x, r.y - o, std::max(s.width, r.width), s.height}
                                : Rect{r.x - o, r.y, s.width, std::max(s.height, r.height)});
    }

    // The drawing offset relative to the laid-out one (springing back after a drag).
    double drawShift(double now) const { return offset_.target() - offset_.presented(now); }

    void draw(DrawContext& ctx) override {
        Rect f = presentedFrame(ctx.now);
        if (offset_.isAnimating(ctx.now) && host()) {
            host()->markAnimating();
        }
        ctx.list.pushClip(Path::rect(f));
        double shift = drawShift(ctx.now);
        bool shifted = std::abs(shift) > 1e-6;
        if (shifted) {
            ctx.list.pushTransform(vertical() ? AffineTransform::translation(0, shift)
                                              : AffineTransform::translation(shift, 0));
        }
        drawChildren(ctx);
        // Pops the shift only if it was pushed; the last pop in this method belongs to the clip.
        if (shifted) {
            ctx.list.pop();
        }
        if (params().showsIndicators && overflows()) {
            double length = viewport();
            // The bar has the visible share of the length, but at least 24 points. A viewport of
            // 600 over content of 900 gives 400; at offset 150 of 300 it starts at (600 - 400) *
            // 0.5 = 100.
            double bar = std::max(24.0, length * length / contentLength_);
            // Past the ends the offset is out of range; clamping keeps the bar in the frame.
            double o = std::clamp(offset_.presented(ctx.now), 0.0, maxOffset());
            double pos = (length - bar) * (maxOffset() > 0 ? o / maxOffset() : 0);
            Rect r = vertical() ? Rect{f.maxX() - 6, f.y + pos + 2, 3, bar - 4}
                                : Rect{f.x + pos + 2, f.maxY() - 6, bar - 4, 3};
            ctx.list.fill(Path::capsule(r), Rgba::black(0.35f));
        }
        // Drawn after the shift is popped, so the cues stay at the edges of the view. Each shows
        // only when more than half a point is hidden on its side.
        if (params().cuesHiddenContent && vertical() && overflows()) {
            const double o = offset_.presented(ctx.now);
            if (o > 0.5)
                drawEdgeCue(ctx.list, f, false);
            if (o < maxOffset() - 0.5)
                drawEdgeCue(ctx.list, f, true);
        }
        ctx.list.pop();
    }

    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        // Comes first because content outside the frame is clipped, so it must not be hit either.
        if (!presentedFrame(now).contains(p)) {
            return false;
        }
        double shift = drawShift(now);
        Point q = vertical() ? Point{p.x, p.y - shift} : Point{p.x - shift, p.y};
        if (!Element::hitTest(q, now, path)) {
            path.push_back(this); // the scroll view itself takes wheels and drags
        }
        return true;
    }

    void setOffset(double value, bool animated) {
        if (animated) {
            offset_.set(value, Transaction{Animation::spring(0.45, 1.0), false}, animationClock());
        } else {
            offset_.reset(value);
        }
        if (host()) {
            // The child is placed at the offset's target, so a new offset needs a new layout.
            host()->setNeedsLayout();
        }
    }

    bool scroll(const ScrollEvent& event) override {
        if (!overflows()) {
            // Not taken when there is nothing to scroll. When the content overflows, the event
            // counts as taken even at an end.
            return false;
        }
        // A horizontal view falls back to the vertical delta, so a plain wheel moves it as well.
        double delta = vertical() ? event.dy : (event.dx != 0 ? event.dx : event.dy);
        double before = offset_.target();
        setOffset(std::clamp(before + delta, 0.0, maxOffset()), false);
        (void)before;
        return true;
    }

    DragGesture* dragGesture() override { return overflows() ? &drag_ : nullptr; }

    void dragged(const DragValue& v) {
        if (!dragging_) {
            dragging_ = true;
            dragStart_ = offset_.target();
        }
        // The translation counts from the start of the drag, so it is applied to the offset stored
        // then and not to the current one. With a limit of 300 and a start at 280, a drag of -60
        // gives 340, which the lines below halve to 320.
        double raw = dragStart_ - (vertical() ? v.translation.height : v.translation.width);
        // Rubber band beyond the ends.
        if (raw < 0)
            raw = raw / 2;
        if (raw > maxOffset())
            raw = maxOffset() + (raw - maxOffset()) / 2;
        setOffset(raw, false);
    }

    void released(const DragValue& v) {
        dragging_ = false;
        double velocity = vertical() ? v.velocity.y : v.velocity.x;
        // Carries the content on for 0.15 seconds' worth of its speed: from offset 100, a velocity
        // of -1000 aims at 250. The clamp also brings a drag past an end back into range.
        double target = std::clamp(offset_.target() - velocity * 0.15, 0.0, maxOffset());
        // Lay out at the final offset and let the drawing spring there from where it is.
        double from = offset_.target();
        offset_.reset(from);
        offset_.set(target, Transaction{Animation::spring(0.45, 1.0), false}, animationClock());
        if (host()) {
            host()->setNeedsLayout();
        }
    }

    Animated<double> offset_{0};
    double contentLength_ = 0;
    bool dragging_ = false;
    double dragStart_ = 0;
    DragGesture drag_;
};

} // namespace

View ScrollView(View content, Axis axis, bool showsIndicators, bool cuesHiddenContent) {
    return detail::leaf<ScrollElement>(
        ScrollParams{std::move(content), axis, showsIndicators, cuesHiddenContent});
}

} // namespace host::ui
