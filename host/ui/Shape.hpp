#pragma once

#include "host/graphics/Path.hpp"
#include "host/ui/Style.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <optional>
#include <string>

namespace host::ui {

// An outline that fits itself to a rectangle. As a view it fills its frame's outline with the
// foreground style; fill and stroke give it its own paint.
class Shape : public View {
public:
    // A rectangle outline that is not yet a view (for parameters); use Rectangle() to draw one.
    Shape();
    Shape(std::string name, std::function<Path(const Rect&)> path);

    Path path(const Rect& rect) const;
    // The same shape drawn `amount` points inside its frame (outside for a negative amount).
    Shape inset(double amount) const;
    const std::string& name() const { return name_; }

    View fill(const ShapeStyle& style) const;
    View stroke(const ShapeStyle& style, double lineWidth = 1) const;
    View stroke(const ShapeStyle& style, const StrokeStyle& strokeStyle) const;
    // A stroke kept inside the frame.
    View strokeBorder(const ShapeStyle& style, double lineWidth = 1) const;

private:
    Shape& refreshed();
    std::string name_;
    std::function<Path(const Rect&)> path_;
    double inset_ = 0;
};

Shape Rectangle();
Shape RoundedRectangle(double cornerRadius, bool continuous = false);
Shape Circle(); // the largest circle centred in the frame
Shape Ellipse();
Shape Capsule();
// Any outline: `path` receives the frame.
Shape CustomShape(std::string name, std::function<Path(const Rect&)> path);

// Colours and gradients as views: they fill whatever frame they are given.
View Color(const Rgba& color);
View LinearGradientView(const LinearGradientStyle& gradient);
View RadialGradientView(const RadialGradientStyle& gradient);

} // namespace host::ui
