/*
 * Makes outlines into views. A shape holds a function from a rectangle to a path and is at the
 * same time a view that paints that path with the foreground style; fill and stroke wrap a copy of
 * it with a paint of their own. Whatever changes the outline must rebuild the view half through
 * refreshed(), or the old outline would be drawn. Colours, gradients and plain backgrounds are
 * filled rectangles.
 */
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace host::ui {

namespace {

struct ShapeParams {
    Shape shape;
    std::optional<ShapeStyle> fill; // none and no stroke: the foreground style
    // When set, draw() strokes and returns, so a fill beside it would not be painted.
    std::optional<ShapeStyle> strokePaint;
    StrokeStyle stroke;
    bool strokeInside = false;
};

class ShapeElement final : public detail::LeafElement<ShapeElement, ShapeParams> {
    // A dimension without an offer becomes 10 points.
    Size sizeThatFits(const ProposedSize& p) override { return p.orDefault(10); }

    void draw(DrawContext& ctx) override {
        const ShapeParams& s = params();
        Rect f = presentedFrame(ctx.now);
        if (s.strokePaint) {
            // A stroke lies half on each side of its outline. With a line width of 4 the outline
            // moves in by 2, so the stroke's outer edge meets the frame.
            Shape shape = s.strokeInside ? s.shape.inset(s.stroke.lineWidth / 2) : s.shape;
            ctx.list.stroke(shape.path(f), resolve(*s.strokePaint, f), s.stroke);
            return;
        }
        ShapeStyle style = s.fill ? *s.fill : environment().foreground;
        if (const Rgba* c = std::get_if<Rgba>(&style); c && c->isClear()) {
            return;
        }
        ctx.list.fill(s.shape.path(f), resolve(style, f));
    }

    // The area inside the outline counts for stroked shapes as well: the middle of a stroked
    // circle is hit although nothing is painted there.
    bool containsContent(Point p, double now) const override {
        const ShapeParams& s = params();
        if (s.fill) {
            if (const Rgba* c = std::get_if<Rgba>(&*s.fill); c && c->isClear()) {
                return false; // clear colour lets the pointer through (use contentShape to catch it)
            }
        }
        Rect f = presentedFrame(now);
        // Limits hits to the frame even if the path reaches beyond it, as it does with a negative
        // inset.
        if (!f.contains(p)) {
            return false;
        }
        return s.shape.path(f).contains(p);
    }
};

View shapeView(ShapeParams params) {
    return detail::leaf<ShapeElement>(std::move(params));
}

} // namespace

// Leaves the view half empty, so this outline draws nothing until it is filled or stroked.
Shape::Shape() : name_("Rectangle"), path_([](const Rect& r) { return Path::rect(r); }) {}

Shape::Shape(std::string name, std::function<Path(const Rect&)> path)
    : name_(std::move(name)), path_(std::move(path)) {
    refreshed();
}

Shape& Shape::refreshed() {
    Shape description = *this;
    // The copy kept in the parameters drops its view half. Otherwise each refresh would hold the
    // view before it, and repeated insets would build a growing chain.
    static_cast<View&>(description) = View();
    static_cast<View&>(*this) = shapeView({description, std::nullopt, std::nullopt, {}, false});
    return *this;
}

Path Shape::path(const Rect& rect) const {
    // Each side moves in by the inset: 100 x 50 with 10 becomes 80 x 30. With 30 the height would
    // be -10 and is held at 0.
    Rect r = inset_ != 0 ? Rect{rect.x + inset_, rect.y + inset_, std::max(0.0, rect.width - 2 * inset_),
                                std::max(0.0, rect.height - 2 * inset_)}
                         : rect;
    return path_(r);
}

Shape Shape::inset(double amount) const {
    Shape s = *this;
    // Insets add up: 2 and then 3 gives 5. The receiver is unchanged.
    s.inset_ += amount;
    return s.refreshed();
}

View Shape::fill(const ShapeStyle& style) const {
    return shapeView({*this, style, std::nullopt, {}, false});
}

View Shape::stroke(const ShapeStyle& style, double lineWidth) const {
    StrokeStyle s;
    s.lineWidth = lineWidth;
    return stroke(style, s);
}

View Shape::stroke(const ShapeStyle& style, const StrokeStyle& strokeStyle) const {
    return shapeView({*this, std::nullopt, style, strokeStyle, false});
}

View Shape::strokeBorder(const ShapeStyle& style, double lineWidth) const {
    StrokeStyle s;
    s.lineWidth = lineWidth;
    return shapeView({*this, std::nullopt, style, s, true});
}

Shape Rectangle() {
    return Shape("Rectangle", [](const Rect& r) { return Path::rect(r); });
}
Shape RoundedRectangle(double cornerRadius, bool continuous) {
    // The name tells the two corner styles apart, but not the radius.
    return Shape(
        continuous ? "RoundedRectangle.continuous" : "RoundedRectangle",
        [cornerRadius, continuous](const Rect& r) { return Path::roundedRect(r, cornerRadius, continuous); });
}
Shape Circle() {
    return Shape("Circle", [](const Rect& r) {
        // In a frame of 100 x 60 the diameter is 60, starting 20 from the left.
        double d = std::min(r.width, r.height);
        return Path::ellipse({r.midX() - d / 2, r.midY() - d / 2, d, d});
    });
}
Shape Ellipse() {
    return Shape("Ellipse", [](const Rect& r) { return Path::ellipse(r); });
}
Shape Capsule() {
    return Shape("Capsule", [](const Rect& r) { return Path::capsule(r); });
}
Shape CustomShape(std::string name, std::function<Path(const Rect&)> path) {
    return Shape(std::move(name), std::move(path));
}

// A clear colour neither paints nor takes the pointer; see containsContent.
View Color(const Rgba& color) {
    return Rectangle().fill(color);
}
View LinearGradientView(const LinearGradientStyle& gradient) {
    return Rectangle().fill(gradient);
}
View RadialGradientView(const RadialGradientStyle& gradient) {
    return Rectangle().fill(gradient);
}

View View::background(const ShapeStyle& style) const {
    return background(Rectangle().fill(style));
}

} // namespace host::ui
