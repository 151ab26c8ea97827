#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Environment.hpp"
#include "host/ui/View.hpp"

#include <optional>

namespace ui {

// The look of the wide text buttons: a full-width rounded slab in `color` with its label in
// warm capitals, an optional icon at the leading side and an optional tick box at the trailing
// side. Apply it with host::ui::buttonStyle(view, EmberwickButtonStyle::primary()).
struct EmberwickButtonStyle {
    enum class Style { primary, secondary, destructive };
    enum class Weight { thin, regular };

    host::Rgba color;
    std::optional<host::ui::View> icon;
    std::optional<bool> checkbox; // none: no box; false: an empty box; true: ticked
    Weight weight = Weight::regular;

    EmberwickButtonStyle(Style style, std::optional<host::ui::View> icon = std::nullopt,
                         std::optional<bool> checkbox = std::nullopt, Weight weight = Weight::regular);
    static EmberwickButtonStyle initColor(host::Rgba color, std::optional<host::ui::View> icon = std::nullopt,
                                          std::optional<bool> checkbox = std::nullopt,
                                          Weight weight = Weight::regular);
    static EmberwickButtonStyle primary() { return EmberwickButtonStyle(Style::primary); }
    static EmberwickButtonStyle secondary() { return EmberwickButtonStyle(Style::secondary); }
    static EmberwickButtonStyle destructive() { return EmberwickButtonStyle(Style::destructive); }

    static host::Rgba colorOf(Style style);

    host::ui::View operator()(const host::ui::ButtonConfiguration& configuration) const;

private:
    EmberwickButtonStyle() = default;
};

// The sunken square tick box drawn in a button; unchecked keeps its size, only the tick hides.
host::ui::View Checkbox(bool checked);

// On/off rows: the label, then a circle at the trailing side that turns once and shows a tick
// when on. Only the circle takes taps.
host::ui::View emberwickToggleStyle(const host::ui::ToggleConfiguration& configuration);

// The grey a disabled control's colours are multiplied by.
host::Rgba disabledMultiply();

} // namespace ui
