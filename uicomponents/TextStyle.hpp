#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/View.hpp"

#include <vector>

namespace ui {

// The interface's eighteen named looks of text. A style given to a container styles every
// text inside it (font, case, colour, spacing); its shadow falls under all the container draws.
enum class TextStyle {
    title,
    boxTitle,
    boxDescription,
    subtitle,
    body,
    bodyLight,
    back,
    caption,
    tableCell,
    tableLabel,
    h1,
    h2,
    h3,
    loading,
    statsTitle,
    statsSubtitle,
    scoreTitle,
    scoreLabel,
};

// Capitals in the rounded system font at `size`, medium, centred, painted top to bottom with
// `colors`, with one drop shadow.
struct GradientTextModifier {
    std::vector<host::Rgba> colors;
    double size = 34;
    host::Rgba shadowColor = host::Rgba::black();
    double shadowRadius = 0;
    double shadowX = 0;
    double shadowY = 0;

    host::ui::View body(const host::ui::View& content) const;
};

// `view` in the style's look.
host::ui::View textStyle(const host::ui::View& view, TextStyle style);

} // namespace ui
