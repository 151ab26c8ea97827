#pragma once

#include "host/async/Task.hpp"
#include "host/graphics/Font.hpp"
#include "host/graphics/Paint.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/ui/Animation.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Gesture.hpp"
#include "host/ui/LayoutTypes.hpp"
#include "host/ui/Style.hpp"
#include "host/ui/Transition.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace host::ui {

class Element;
struct EnvironmentValues;
class Shape;

// The immutable description of one kind of view; the framework keeps a retained Element for it.
struct ViewSpec {
    virtual ~ViewSpec() = default;
    virtual std::unique_ptr<Element> makeElement() const = 0;
    // Views of different kinds never share an element (and so never share state).
    virtual std::string kind() const { return typeid(*this).name(); }
};

// What a parent reads of a child view, carried through the modifiers wrapped around it.
struct ViewTraits {
    std::optional<std::string> id; // explicit identity among siblings
    double layoutPriority = 0;
    double zIndex = 0;
    std::optional<Transition> transition;
    std::string accessibilityIdentifier;
};

// A flexible frame's bounds; unset members leave the child's own size.
struct FrameBounds {
    std::optional<double> minWidth, idealWidth, maxWidth;
    std::optional<double> minHeight, idealHeight, maxHeight;
    Alignment alignment = Alignment::center();
};

// A frame as large as offered in both directions (maxWidth and maxHeight: infinity).
inline FrameBounds unboundedFrame(Alignment alignment = Alignment::center()) {
    FrameBounds bounds;
    bounds.maxWidth = std::numeric_limits<double>::infinity();
    bounds.maxHeight = std::numeric_limits<double>::infinity();
    bounds.alignment = alignment;
    return bounds;
}

// A frame no wider than `width`, taking less when less is offered.
inline FrameBounds maximumWidthFrame(double width, Alignment alignment = Alignment::center()) {
    FrameBounds bounds;
    bounds.maxWidth = width;
    bounds.alignment = alignment;
    return bounds;
}

// A view: a value describing part of the screen. Build views with the functions of this
// folder (VStack, Text, Button...) and chain modifiers, each of which returns a new view:
//     VStack({ Text("Play").font(Font::system(28, FontWeight::bold)), Button("Start", start) })
//         .padding()
//         .background(RoundedRectangle(16).fill(Rgba::white()));
// A default-constructed View is empty: it takes no space and is left out of stacks.
class View {
public:
    View() = default;
    View(std::shared_ptr<const ViewSpec> spec) : spec_(std::move(spec)) {}

    bool isEmpty() const { return spec_ == nullptr; }
    const std::shared_ptr<const ViewSpec>& spec() const { return spec_; }
    const ViewTraits& traits() const { return traits_; }

    // Identity and traits.
    View id(std::string identity) const;
    View layoutPriority(double priority) const;
    View zIndex(double z) const;
    View transition(const Transition& transition) const;
    View accessibilityIdentifier(std::string identifier) const;

    // Layout.
    View padding(double amount = defaultPadding) const;
    View padding(Edges edges, double amount = defaultPadding) const;
    View padding(const EdgeInsets& insets) const;
    View frame(std::optional<double> width, std::optional<double> height,
               Alignment alignment = Alignment::center()) const;
    View frame(const FrameBounds& bounds) const;
    // Shorthands: as wide / tall as offered (maxWidth: infinity).
    View maxWidth(Alignment alignment = Alignment::center()) const;
    View maxHeight(Alignment alignment = Alignment::center()) const;
    View fixedSize(bool horizontal = true, bool vertical = true) const;
    View aspectRatio(std::optional<double> ratio, ContentMode mode = ContentMode::fit) const;
    View scaledToFit() const { return aspectRatio(std::nullopt, ContentMode::fit); }
    View scaledToFill() const { return aspectRatio(std::nullopt, ContentMode::fill); }
    View offset(double x, double y) const;
    View background(View background, Alignment alignment = Alignment::center()) const;
    View background(const ShapeStyle& style) const;
    View overlay(View overlay, Alignment alignment = Alignment::center()) const;
    // Safe areas are zero on a desktop window: kept so that screens read as designed.
    View ignoresSafeArea() const { return *this; }

    // Look.
    View font(const host::Font& font) const;
    View foregroundStyle(const ShapeStyle& style) const;
    View foregroundColor(const Rgba& color) const { return foregroundStyle(color); }
    View multilineTextAlignment(TextAlignment alignment) const;
    View lineLimit(int lines) const;
    View minimumScaleFactor(double factor) const;
    View textCaseUppercase(bool uppercase = true) const;
    // For every text inside: letter spacing in points, an underline, a weight override.
    View kerning(double points) const;
    View underline(bool on = true) const;
    View fontWeight(FontWeight weight) const;
    View opacity(double opacity) const;
    // Shadows stack: two equal shadows are darker than one.
    View shadow(const Rgba& color, double radius, double x = 0, double y = 0) const;
    View blur(double radius) const;
    View mask(View mask) const;
    View clipShape(const Shape& shape, bool antialiased = true) const;
    View clipped() const;
    View cornerRadius(double radius) const;
    View compositingGroup() const;
    // Multiplies every colour drawn inside by `color` (white: unchanged; grey dims a disabled control).
    View colorMultiply(const Rgba& color) const;
    View scaleEffect(double scale, UnitPoint anchor = UnitPoint::center()) const;
    View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center()) const;
    View rotationEffect(double radians, UnitPoint anchor = UnitPoint::center()) const;
    View transformEffect(const AffineTransform& transform) const;
    // Asks the renderer to blur the 3D frame behind this view's shape (a glass panel).
    View backdropBlur(double radius, const Shape& shape) const;

    // Environment.
    View transformEnvironment(std::function<void(EnvironmentValues&)> transform) const;
    View disabled(bool disabled = true) const;
    View environmentObject(std::shared_ptr<void> object, const std::type_info& type) const;
    template <class T> View environmentObject(std::shared_ptr<T> object) const {
        return environmentObject(std::static_pointer_cast<void>(std::move(object)), typeid(T));
    }
    template <class Key, class T> View environment(const Key& key, T value) const {
        // Keys are told apart by address: keep the caller's key, not a copy.
        const Key* k = &key;
        return transformEnvironment([k, value](auto& env) { env.set(*k, value); });
    }

    // Life cycle.
    View onAppear(std::function<void()> action) const;
    View onDisappear(std::function<void()> action) const;
    // Runs `action` with the new value whenever `value` differs from the last build's.
    template <class T> View onChange(const T& value, std::function<void(const T&)> action) const {
        auto shared = std::make_shared<T>(value);
        return onChangeErased(
            [shared](const void* other) { return *static_cast<const T*>(other) == *shared; }, shared,
            [action, shared] { action(*shared); });
    }
    // Starts a task when the view appears and cancels it when it disappears.
    View task(std::function<host::Task<void>()> makeTask) const;
    // Animates the changes under this view whenever `value` changes.
    template <class T> View animation(const std::optional<Animation>& animation, const T& value) const {
        auto shared = std::make_shared<T>(value);
        return animationErased(
            animation, [shared](const void* other) { return *static_cast<const T*>(other) == *shared; },
            shared);
    }

    // Input.
    View onTapGesture(std::function<void()> action, int count = 1) const;
    View gesture(DragGesture drag) const;
    View onHover(std::function<void(bool)> action) const;
    View contentShape(const Shape& shape) const;
    View allowsHitTesting(bool enabled) const;
    // Escape pressed while nothing closer to the focus wants it.
    View onExitCommand(std::function<void()> action) const;
    // Enter presses this button when nothing focused takes the key.
    View defaultAction() const;
    View focusable(bool focusable = true) const;

    // Presentations (see Presentation.hpp for sheets and overlay layers).
    View sheet(Binding<bool> isPresented, std::function<View()> content) const;
    View fullScreenCover(Binding<bool> isPresented, std::function<View()> content) const;
    // A sheet without a card of its own: the content, nearly full height, over a see-through
    // backdrop (nothing behind it is interactive); swipe down or Escape to close.
    View clearSheet(Binding<bool> isPresented, std::function<View()> content) const;
    // A layer over the whole window (dropdown lists): clicks outside it and Escape close it.
    View overlayLayer(Binding<bool> isPresented, std::function<View(Rect anchor)> content) const;

    // Wraps this view in a modifier spec (for modifiers defined elsewhere): the wrapper takes
    // over what the parent reads (identity, priority, z-index, transition).
    View wrapped(std::shared_ptr<const ViewSpec> modifier) const;
    // This view as the inside of a wrapper: without the traits the wrapper took over.
    View asWrappedContent() const;

private:
    View onChangeErased(std::function<bool(const void*)> equals, std::shared_ptr<const void> value,
                        std::function<void()> action) const;
    View animationErased(const std::optional<Animation>& animation, std::function<bool(const void*)> equals,
                         std::shared_ptr<const void> value) const;

    std::shared_ptr<const ViewSpec> spec_;
    ViewTraits traits_;
};

// Views listed in place: stacks take the group's views as their own children.
View Group(std::vector<View> views);

// One view per element, identified by `identity` so that state follows the element.
template <class T, class IdFn, class ViewFn>
View ForEach(const std::vector<T>& items, IdFn identity, ViewFn makeView) {
    std::vector<View> views;
    views.reserve(items.size());
    for (const T& item : items) {
        views.push_back(View(makeView(item)).id(identity(item)));
    }
    return Group(std::move(views));
}

} // namespace host::ui
