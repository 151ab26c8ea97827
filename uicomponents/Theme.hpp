#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Style.hpp"
#include "host/ui/Text.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/Color.hpp"

#include <vector>

namespace ui {

// A palette colour as the view framework paints it.
host::Rgba rgba(const Color& color);
// The palette's radial gradient as a fill.
host::ui::RadialGradientStyle radialStyle(const RadialGradient& gradient);
// The glow of the panels: the brown radial gradient, centred, out to 350 points.
host::ui::RadialGradientStyle panelGlow();

// A text showing a localized value's display text as it reads now.
host::ui::Text QFText(const platform::QFString& text);

} // namespace ui
