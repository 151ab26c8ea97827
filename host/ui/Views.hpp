#pragma once

#include "host/ui/Component.hpp"
#include "host/ui/Environment.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host::ui {

class SceneViewport;

// Stacks: children one after another (V, H) or on top of each other (Z). Spacing defaults to
// the one default spacing; right-to-left layouts mirror HStack.
View VStack(std::vector<View> children);
View VStack(HorizontalAlignment alignment, std::vector<View> children);
View VStack(HorizontalAlignment alignment, double spacing, std::vector<View> children);
View HStack(std::vector<View> children);
View HStack(VerticalAlignment alignment, std::vector<View> children);
View HStack(VerticalAlignment alignment, double spacing, std::vector<View> children);
View ZStack(std::vector<View> children);
View ZStack(Alignment alignment, std::vector<View> children);
// Lazy stacks build every child here: menus are short. They lay out like their stacks.
inline View LazyVStack(HorizontalAlignment alignment, double spacing, std::vector<View> children) {
    return VStack(alignment, spacing, std::move(children));
}

// Flexible space along its stack's axis (both axes outside a stack).
View Spacer(double minLength = defaultSpacing);
// A thin line across its stack.
View Divider();
// An empty view that still takes part in layout: takes no space.
View EmptyView();

// How far apart a flow stack's neighbours stand: exactly `amount`, or at least `amount` with the
// line's free width shared by the gaps (and, with borders, by the two ends too).
struct FlowSpacing {
    enum class Kind { constant, dynamic, dynamicIncludingBorders };
    Kind kind = Kind::constant;
    double amount = defaultSpacing;
};
// Children at their ideal sizes, left to right in lines that wrap at the width offered; its
// height is its lines'. Children of no width take no room; LineBreak() ends a line.
View FlowStack(HorizontalAlignment alignment, FlowSpacing spacing, double lineSpacing,
               std::vector<View> children);
View LineBreak();

// A button: the label is drawn by the environment's button style, which sees whether it is
// pressed, enabled and focused. Enter activates the focused (or default) button.
View Button(View label, std::function<void()> action);
View Button(const std::string& title, std::function<void()> action);
View buttonStyle(const View& view, ButtonStyle style);
// The plain style: the label, dimmed while pressed or disabled.
View plainButtonStyle(const ButtonConfiguration& configuration);

View Toggle(View label, Binding<bool> isOn);
View Toggle(const std::string& title, Binding<bool> isOn);
View toggleStyle(const View& view, ToggleStyle style);
View switchToggleStyle(const ToggleConfiguration& configuration);

// A one-line text field bound to a string; Enter runs `onSubmit`. Typing arrives as TextEvents.
View TextField(const std::string& placeholder, Binding<std::string> text,
               std::function<void()> onSubmit = nullptr);

// An indeterminate spinner (its arc turns on the animation clock).
View ProgressView();

// Content larger than the view scrolls with the wheel and by dragging; it bounces only when
// it overflows. Indicators show while it overflows. With `cuesHiddenContent`, a vertical one
// also darkens each edge that content lies beyond and puts a light chevron there, pointing the
// way it scrolls; the cue goes once that end is reached.
View ScrollView(View content, Axis axis = Axis::vertical, bool showsIndicators = true,
                bool cuesHiddenContent = false);

// A stack of pages over `root`, one per entry of `path`: pushing slides a page in from the
// trailing edge, Escape or a drag from the leading edge pops the top page.
View NavigationStack(Binding<std::vector<std::string>> path, View root,
                     std::function<View(const std::string&)> destination);

// The 3D view of a scene, laid out as any view; the application renders it under the 2D layer
// and pointer events no 2D view takes reach it.
View SceneView(std::shared_ptr<SceneViewport> viewport);

// Preferences flow from views up to an ancestor that reads them.
template <class T> struct PreferenceKey {
    const char* name;
    T defaultValue;
    std::function<T(const T&, const T&)> reduce; // combines values in tree order; none: the last wins
};
View preferenceErased(const View& view, const void* key, std::shared_ptr<const void> value);
View onPreferenceChangeErased(
    const View& view, const void* key,
    std::function<std::shared_ptr<const void>(const std::vector<std::shared_ptr<const void>>&)> reduce,
    std::function<bool(const void*, const void*)> equals, std::function<void(const void*)> action);
template <class T> View preference(const View& view, const PreferenceKey<T>& key, T value) {
    return preferenceErased(view, &key, std::make_shared<T>(std::move(value)));
}
template <class T>
View onPreferenceChange(const View& view, const PreferenceKey<T>& key, std::function<void(const T&)> action) {
    return onPreferenceChangeErased(
        view, &key,
        [key](const std::vector<std::shared_ptr<const void>>& values) -> std::shared_ptr<const void> {
            T result = key.defaultValue;
            bool first = true;
            for (const auto& v : values) {
                const T& next = *static_cast<const T*>(v.get());
                result = (first || !key.reduce) ? next : key.reduce(result, next);
                first = false;
            }
            return std::make_shared<T>(result);
        },
        [](const void* a, const void* b) {
            if constexpr (std::equality_comparable<T>) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            } else {
                return false;
            }
        },
        [action](const void* v) { action(*static_cast<const T*>(v)); });
}

} // namespace host::ui
