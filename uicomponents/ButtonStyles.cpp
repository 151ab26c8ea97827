#include "uicomponents/ButtonStyles.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

#include <numbers>

namespace ui {
namespace {

using namespace host::ui;
using host::Rgba;

// How much a hovered slab lightens.
constexpr float hoverLightening = 0.1f;

// The label's paint: white in the middle warming to parchment towards the ends.
ShapeStyle labelPaint() {
    return RadialGradientStyle{host::evenStops({Rgba::white(), Rgba{0.94f, 0.86f, 0.71f, 1}}),
                               UnitPoint::center(), 0, 150};
}

// The slab: raised by a drop shadow, or sunk by an inner shadow while pressed.
View slabFill(Rgba color, bool pressed) {
    Shape slab = RoundedRectangle(20);
    View fill = slab.fill(color);
    if (!pressed) {
        return ZStack({slab.fill(Rgba::black(0.7f)).blur(2).offset(0, 2), fill});
    }
    View innerShadow = slab.stroke(Rgba::black(0.7f), 6).blur(2).offset(0, 2).clipShape(slab);
    return ZStack({fill, innerShadow});
}

// The side slots for an icon or a tick box, 40 points high and 40 wide; in a row too narrow for
// the title they narrow to 28 (icons and tick boxes are fitted square, so they shrink with them).
View slot(View content) {
    FrameBounds bounds;
    bounds.minWidth = 28;
    bounds.maxWidth = 40;
    bounds.minHeight = 40;
    bounds.maxHeight = 40;
    return content.frame(bounds);
}

// The empty slot across from an icon or a tick box, which keeps the title in the slab's middle.
// It gives way to the title in a narrow row: a title off the middle reads, a cut one does not.
// It takes no height: a spacer framed on its own would take all the height a page offers and
// stretch the button with it.
View balancingSlot() {
    FrameBounds bounds;
    bounds.maxWidth = 40;
    bounds.maxHeight = 0;
    return Spacer(0).frame(bounds);
}

// The pointer's highlight: the slab lightens a little while the pointer rests on it, as buttons
// answer a hovering pointer; a pressed slab shows its press instead.
View hoverHighlight(const ButtonConfiguration& configuration) {
    const bool lit = configuration.isHovered && !configuration.isPressed;
    return RoundedRectangle(20).fill(Rgba::white(lit ? hoverLightening : 0.0f));
}

// The room between the slots and the title; spacers give it, so the stack itself keeps none:
// with the stack's own default spacing on top, a 320-point window leaves a title such as "PLAY
// AGAINST BOTS" too little room even at half its size, and it is cut. A long title keeps this
// clear of the icon (at 4 it touched a home icon).
constexpr double gap = 8;

} // namespace

Rgba disabledMultiply() {
    return Rgba{0.55f, 0.55f, 0.55f, 1};
}

Rgba EmberwickButtonStyle::colorOf(Style style) {
    switch (style) {
    case Style::primary:
        return Rgba{0.161f, 0.478f, 0.6f, 1};
    case Style::secondary:
        return Rgba{0.443f, 0.353f, 0.302f, 1};
    case Style::destructive:
        return Rgba{0.627f, 0.184f, 0.184f, 1};
    }
    return Rgba::black();
}

EmberwickButtonStyle::EmberwickButtonStyle(Style style, std::optional<View> icon,
                                           std::optional<bool> checkbox, Weight weight)
    : color(colorOf(style)), icon(std::move(icon)), checkbox(checkbox), weight(weight) {}

EmberwickButtonStyle EmberwickButtonStyle::initColor(Rgba color, std::optional<View> icon,
                                                     std::optional<bool> checkbox, Weight weight) {
    EmberwickButtonStyle style;
    style.color = color;
    style.icon = std::move(icon);
    style.checkbox = checkbox;
    style.weight = weight;
    return style;
}

View EmberwickButtonStyle::operator()(const ButtonConfiguration& configuration) const {
    const bool thin = weight == Weight::thin;
    const bool pressed = configuration.isPressed;
    // The title is laid out first: the slots and spacers share what it leaves.
    std::vector<View> row;
    if (icon) {
        row.push_back(slot(icon->scaledToFit()));
    } else if (checkbox) {
        row.push_back(balancingSlot());
    }
    row.push_back(Spacer(gap));
    row.push_back(
        configuration.label.lineLimit(1)
            .minimumScaleFactor(0.5)
            .font(host::Font::system(thin ? 24 : 26, host::FontWeight::semibold, host::FontDesign::rounded))
            .textCaseUppercase()
            .layoutPriority(1));
    row.push_back(Spacer(gap));
    if (checkbox) {
        row.push_back(slot(Checkbox(*checkbox).compositingGroup().scaledToFit().padding(4)));
    } else if (icon) {
        row.push_back(balancingSlot());
    }
    FrameBounds bounds;
    bounds.maxWidth = infinity;
    bounds.minHeight = thin ? 35 : 40;
    Shape slab = RoundedRectangle(20);
    View border = slab.inset(10)
                      .stroke(labelPaint(), thin ? 2.0 : 5.0)
                      .allowsHitTesting(false)
                      .shadow(Rgba::black(), 4, 0, 2);
    View sheen = RadialGradientView(
        {host::evenStops({Rgba::white(0.05f), Rgba::white(0)}), UnitPoint::center(), 0, 150});
    return HStack(VerticalAlignment::center, 0, row)
        .shadow(Rgba::black(), 2, 0, 2)
        .frame(bounds)
        .foregroundStyle(labelPaint())
        .padding(20)
        .overlay(border)
        .offset(0, pressed ? 2 : 0)
        .background(ZStack({slabFill(color, pressed), sheen.clipShape(slab), hoverHighlight(configuration)}))
        .clipShape(slab)
        .colorMultiply(configuration.isEnabled ? Rgba::white() : disabledMultiply())
        .shadow(Rgba::black(0.5f), 4, 0, 4)
        .shadow(Rgba::black(0.5f), 4, 0, 4)
        .contentShape(slab);
}

View Checkbox(bool checked) {
    Shape box = RoundedRectangle(6, true);
    View sunken = box.stroke(Rgba::black(0.6f), 4).blur(3).offset(1, 2).clipShape(box);
    return ZStack({box.fill(Rgba{0.235f, 0.235f, 0.235f, 0.2f}), sunken,
                   Image::symbol("checkmark")
                       .font(host::Font::system(24, host::FontWeight::bold))
                       .foregroundColor(Rgba::white())
                       .opacity(checked ? 1 : 0)
                       .shadow(Rgba::black(0.33f), 2)})
        .aspectRatio(1, ContentMode::fit);
}

View emberwickToggleStyle(const ToggleConfiguration& configuration) {
    const bool on = configuration.isOn.get();
    Binding<bool> isOn = configuration.isOn;
    View indicator = Image::symbol(on ? "checkmark.circle" : "circle")
                         .resizable()
                         .scaledToFill()
                         .clipShape(Circle())
                         .padding(5)
                         .rotationEffect(on ? 0 : -2 * std::numbers::pi)
                         .frame(50, 32)
                         .onTapGesture([isOn] {
                             withAnimation(Animation::spring(0.5, 1.0, 0), [isOn] { isOn.set(!isOn.get()); });
                         });
    return HStack(VerticalAlignment::center, {configuration.label, Spacer(), indicator});
}

} // namespace ui
