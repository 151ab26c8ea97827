#pragma once

#include "host/async/Task.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Transition.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/ItemIdentity.hpp"

#include <functional>
#include <optional>

namespace ui {

// A button whose action is asynchronous work. When the work takes longer than 0.2 s the label
// gives way to a spinner and the button is disabled until the work ends. Style it as any button.
host::ui::View AsyncButton(std::function<host::ui::View()> label, std::function<host::ui::View()> loading,
                           std::function<host::Task<void>()> action);
host::ui::View AsyncButton(const platform::QFString& title, std::function<host::Task<void>()> action);

// A knob-less slider, 43 points high: a translucent rounded track whose filled part shows the
// value. Dragging anywhere (past 10 points) moves the value with the finger, relative to where
// the drag began, clamped to [lower, upper]; right-to-left layouts fill from the right.
host::ui::View EmberwickSlider(host::ui::Binding<double> value, double lower, double upper);

// Lays `content` over `root` as a nearly full-height sheet with a see-through backdrop while
// `isPresented` holds (Escape or a downward swipe sets it back to false). `background` paints
// behind the content (clear by default).
host::ui::View cardSheet(const host::ui::View& root, host::ui::Binding<bool> isPresented,
                         std::function<host::ui::View()> content,
                         host::ui::ShapeStyle background = host::Rgba::clear());
// The item form: shown while the binding holds an item, built for it; dismissing clears it. An
// item of another identity (its `id`, or the value itself) is another sheet: the old one goes and
// the new one comes, with state of its own; an item of the same identity keeps the sheet.
template <class T>
host::ui::View cardSheet(const host::ui::View& root, host::ui::Binding<std::optional<T>> item,
                         std::function<host::ui::View(const T&)> content,
                         host::ui::ShapeStyle background = host::Rgba::clear()) {
    auto shown = host::ui::Binding<bool>([item] { return item.get().has_value(); },
                                         [item](const bool& on, const host::ui::Transaction& t) {
                                             if (!on) {
                                                 item.set(std::nullopt, t);
                                             }
                                         });
    return cardSheet(
        root, shown,
        [item, content]() -> host::ui::View {
            auto value = item.get();
            if (!value) {
                return host::ui::View();
            }
            return content(*value)
                .id(detail::identityText(detail::ownIdentifier(*value)))
                .transition(host::ui::Transition::move(host::ui::Edge::bottom));
        },
        std::move(background));
}

// A binding to the value inside an optional, or nothing when the optional is empty now.
template <class T>
std::optional<host::ui::Binding<T>> unwrapping(host::ui::Binding<std::optional<T>> binding) {
    auto now = binding.get();
    if (!now) {
        return std::nullopt;
    }
    T value = *now;
    return host::ui::Binding<T>::custom([value] { return value; }, [binding](const T& v) { binding.set(v); });
}

} // namespace ui
