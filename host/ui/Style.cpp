/*
 * Turns a fill style into a raster paint by mapping its unit points onto a rectangle, and fades a
 * style by scaling the alpha of its colours.
 */
#include "host/ui/Style.hpp"

namespace host::ui {

host::Paint resolve(const ShapeStyle& style, const Rect& rect) {
    if (const Rgba* c = std::get_if<Rgba>(&style)) {
        return *c;
    }
    if (const auto* lin = std::get_if<LinearGradientStyle>(&style)) {
        return LinearGradient{lin->stops, lin->startPoint.in(rect), lin->endPoint.in(rect)};
    }
    // A further alternative added to ShapeStyle would land here and make std::get throw.
    const auto& rad = std::get<RadialGradientStyle>(style);
    return RadialGradient{rad.stops, rad.center.in(rect), rad.startRadius, rad.endRadius};
}

ShapeStyle withOpacity(const ShapeStyle& style, double opacity) {
    float f = static_cast<float>(opacity);
    if (const Rgba* c = std::get_if<Rgba>(&style)) {
        return c->multipliedAlpha(f);
    }
    ShapeStyle out = style;
    std::visit(
        [f](auto& s) {
            // A solid colour has no stops and has already returned above.
            if constexpr (!std::is_same_v<std::decay_t<decltype(s)>, Rgba>) {
                for (GradientStop& stop : s.stops) {
                    stop.color = stop.color.multipliedAlpha(f);
                }
            }
        },
        out);
    return out;
}

} // namespace host::ui
