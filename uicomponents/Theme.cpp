/*
 * Converts the palette's colours, gradients and localized strings into the types the view
 * framework draws.
 */
#include "uicomponents/Theme.hpp"

namespace ui {

host::Rgba rgba(const Color& color) {
    const glm::vec4 c = color.components();
    // A grayscale colour carries two components, level and opacity, so the level is repeated for
    // red, green and blue: (0.5, 1) becomes (0.5, 0.5, 0.5, 1).
    if (color.space == Color::Space::grayscale) {
        return {c[0], c[0], c[0], c[1]};
    }
    return {c[0], c[1], c[2], c[3]};
}

host::ui::RadialGradientStyle radialStyle(const RadialGradient& gradient) {
    std::vector<host::Rgba> colors;
    for (const Color& c : gradient.colors) {
        colors.push_back(rgba(c));
    }
    return {host::evenStops(colors),
            {gradient.center.x, gradient.center.y},
            gradient.startRadius,
            gradient.endRadius};
}

host::ui::RadialGradientStyle panelGlow() {
    return radialStyle(Color::QFSwatches::brownRadialGradient());
}

host::ui::Text QFText(const platform::QFString& text) {
    return host::ui::Text(text.description());
}

} // namespace ui
