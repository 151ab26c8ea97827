#pragma once

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/ItemIdentity.hpp"
#include "uicomponents/WrappingHStack.hpp"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

// The dropdown list that is open under one overlay, if any. One lives in every view that
// carries `dropdownPickerOverlay`; the pickers below it find it in the environment.
class DropdownPickerController final : public host::ui::ObservableObject {
public:
    struct PickerState {
        host::ui::Point position;                   // the list's centre, in the overlay's space
        std::vector<std::string> options;           // the names, resolved when the list opened
        std::optional<std::size_t> chosen;          // the current choice, if it is among them
        std::function<void(std::size_t)> didChange; // applies the row picked
    };
    const std::optional<PickerState>& activePickerState() const { return activePickerState_; }
    void setActivePickerState(std::optional<PickerState> state);
    // Where the overlay lies in the window, as last laid out: pickers measure against it.
    host::ui::Rect overlayFrame;

private:
    std::optional<PickerState> activePickerState_;
};

// Hosts the dropdown lists of the pickers inside `content`: an open list lies over it, centred on
// its control and as wide as `content` less the default padding, and nothing else of `content`
// takes clicks until a row is chosen or a picker goes away. Install it once per screen; a picker
// uses the nearest one above it.
host::ui::View dropdownPickerOverlay(host::ui::View content);

namespace detail {
// The closed dropdown control: the current name, a spacer and an up-and-down chevron.
host::ui::View dropdownLabel(const std::string& name);
// The open list: one 50-point row per option, the chosen one shaded; `pick` gets the index.
host::ui::View dropdownList(const std::vector<std::string>& options, std::optional<std::size_t> chosen,
                            double width, std::function<void(std::size_t)> pick);
// The control under an overlay: a click opens the list `open` makes, at the control's centre;
// the control going away closes whatever list is open.
host::ui::View dropdownControl(const std::string& name,
                               std::function<DropdownPickerController::PickerState()> open);
// One segment or tab: `content` on its selected fill or inside a thin outline.
host::ui::View pickerItem(host::ui::View content, bool selected, double cornerRadius,
                          std::function<void()> tap);
// One theme tile: the picture with a thick ring when chosen, a thin one otherwise.
host::ui::View themeTile(host::ui::View picture, bool chosen, std::function<void()> tap);
host::ui::View tabStrip(std::vector<host::ui::View> tabs);
// The platform's headline text style: 17 points, semibold.
host::Font headlineFont();
// `shape` stroked 1 point wide in the foreground style of its surroundings.
host::ui::View inForegroundStyle(host::ui::Shape shape);
// The segmented picker's row; `selected` gives the index of the segment equal to the selection.
// The fill is one view (identifier "segmented.selection") placed over the selected segment's
// measured frame, so a change of selection moves it rather than drawing it anew elsewhere.
host::ui::View segmentedRow(std::vector<host::ui::View> contents,
                            std::function<std::optional<std::size_t>()> selected,
                            std::vector<std::function<void()>> taps);
[[noreturn]] void tabbedPickerWithoutOptions();
} // namespace detail

// Choose one value of a short list: a translucent rounded control showing the current name; a
// click opens the list of every name over the screen, centred on the control; a row sets the
// value (in the menus' spring, also when it is the value already chosen) and closes the list.
// Under `dropdownPickerOverlay` nothing else takes clicks while the list is open. Outside one
// (a screen that installs none) the list opens over the window and a click outside closes it.
template <class T>
host::ui::View DropdownPicker(host::ui::Binding<T> selected, std::vector<T> choices,
                              std::function<platform::QFString(const T&)> getName) {
    using namespace host::ui;
    return Component("DropdownPicker", [selected, choices, getName](Context& ctx) {
        // The names are resolved when the list opens: a change of language while it is open
        // changes nothing in it.
        auto resolve = [selected, choices, getName] {
            DropdownPickerController::PickerState state;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                state.options.push_back(getName(choices[i]).description());
                if (!state.chosen && choices[i] == selected.get())
                    state.chosen = i;
            }
            state.didChange = [selected, choices](std::size_t i) {
                if (i < choices.size())
                    selected.set(choices[i]);
            };
            return state;
        };
        const std::string name = getName(selected.get()).description();
        auto open = ctx.state(false); // the list over the window, where no overlay hosts it
        if (optionalEnvironmentObject<DropdownPickerController>(ctx))
            return detail::dropdownControl(name, resolve);
        auto isOpen = open.binding();
        View control =
            buttonStyle(Button(detail::dropdownLabel(name), [open] { open.set(true); }), plainButtonStyle);
        FrameBounds least;
        least.minHeight = 30;
        return control.frame(least).overlayLayer(isOpen, [resolve, open](Rect anchor) {
            auto state = resolve();
            const double height = 50.0 * static_cast<double>(state.options.size());
            auto pick = [didChange = state.didChange, open](std::size_t i) {
                withAnimation(Animation::spring(0.5, 1.0, 0), [&] { didChange(i); });
                open.set(false);
            };
            return detail::dropdownList(state.options, state.chosen, std::max(anchor.width, 240.0), pick)
                .offset(0, -(anchor.height / 2 + height / 2));
        });
    });
}

// A row of segments, one per option, each as wide as its content and as tall as the tallest;
// the selected one stands on a light fill. A tap selects in a quick spring, and the fill glides
// from the segment that had the selection to the tapped one.
template <class T>
host::ui::View SegmentedPicker(host::ui::Binding<T> selection, std::vector<T> options,
                               std::function<host::ui::View(const T&)> view) {
    using namespace host::ui;
    std::vector<View> contents;
    std::vector<std::function<void()>> taps;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const T option = options[i];
        contents.push_back(view(option));
        taps.push_back([selection, option] {
            withAnimation(Animation::spring(0.1, 1.0, 0), [&] { selection.set(option); });
        });
    }
    // Asked on every build, so a change made elsewhere shows at once.
    auto selected = [selection, options]() -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i] == selection.get())
                return i;
        return std::nullopt;
    };
    return detail::segmentedRow(std::move(contents), std::move(selected), std::move(taps));
}

// The raised outline of the chosen tab, running on as a base line under the whole strip.
host::ui::Shape TabShape(long tabsCount, long choosenIndex);

// Tabs above the content of the chosen one; the picker owns its choice, starting at the first
// option. Options must not be empty (a programming error that stops the program).
template <class T>
host::ui::View TabbedPicker(std::vector<T> options, std::function<host::ui::View(const T&)> label,
                            std::function<host::ui::View(const T&)> view) {
    using namespace host::ui;
    if (options.empty()) {
        detail::tabbedPickerWithoutOptions();
    }
    return Component("TabbedPicker", [options, label, view](Context& ctx) {
        auto selection = ctx.state(options.front());
        std::vector<View> tabs;
        for (std::size_t i = 0; i < options.size(); ++i) {
            const T option = options[i];
            View caption = label(option)
                               .lineLimit(1)
                               .minimumScaleFactor(0.5)
                               .textCaseUppercase()
                               .padding(16)
                               .maxWidth()
                               .font(detail::headlineFont());
            const bool chosen = option == *selection;
            View tab = detail::pickerItem(caption, chosen, 1, [selection, option] {
                withAnimation(Animation::spring(0.5, 0.85, 0), [&] { selection.set(option); });
            });
            if (chosen) {
                // The raised outline of the chosen tab, running on as the strip's base line.
                tab = tab.background(detail::inForegroundStyle(
                    TabShape(static_cast<long>(options.size()), static_cast<long>(i))));
            }
            tabs.push_back(tab.id(std::to_string(i)));
        }
        return VStack(HorizontalAlignment::center, {detail::tabStrip(tabs), view(*selection)});
    });
}

// Picture tiles (80 to 100 points a side) in wrapping rows; the chosen one wears a thick ring.
// Each tile is known by its item's identifier, `id`, so a tile keeps its place in the view's
// memory when the items are reordered.
template <class T, class Id>
host::ui::View ThemePicker(host::ui::Binding<T> selected, std::vector<T> items,
                           std::function<Id(const T&)> id,
                           std::function<host::ui::View(const T&)> itemBuilder) {
    using namespace host::ui;
    std::vector<View> tiles;
    for (const T& item : items) {
        tiles.push_back(detail::themeTile(itemBuilder(item), item == selected.get(), [selected, item] {
                            withAnimation(Animation::spring(0.15, 0.85, 0.25), [&] { selected.set(item); });
                        }).id(detail::identityText(id(item))));
    }
    return WrappingHStack(tiles, HorizontalAlignment::leading, WrappingHStackSpacing::constant(8), 0);
}

// The picker of identifiable items: each is known by its own identifier.
template <class T>
host::ui::View ThemePicker(host::ui::Binding<T> selected, std::vector<T> items,
                           std::function<host::ui::View(const T&)> itemBuilder) {
    using Id = decltype(detail::ownIdentifier(std::declval<const T&>()));
    return ThemePicker<T, Id>(
        selected, std::move(items), [](const T& item) { return detail::ownIdentifier(item); },
        std::move(itemBuilder));
}

} // namespace ui
