/*
 * Draws the building blocks of dropdown, segmented, tabbed and tile pickers. A choice comes in as
 * an index or a flag and a press goes out through a callback, so the selection itself lives with
 * the caller. The dropdown control records its window frame at layout and, when pressed, hands a
 * positioned picker state to the controller from the environment. The segmented row needs two
 * builds: its segments report their frames as a preference, these are stored in state, and the
 * next build places a single fill from them.
 */
#include "uicomponents/Pickers.hpp"

#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "platform/foundation/FatalError.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace ui::detail {

using namespace host::ui;
using host::Rgba;

View dropdownLabel(const std::string& name) {
    Shape box = RoundedRectangle(8);
    return HStack(VerticalAlignment::center, {Text(name), Spacer(), Image::symbol("chevron.up.chevron.down")})
        .foregroundColor(Rgba::white())
        .font(host::Font::system(18, host::FontWeight::medium, host::FontDesign::rounded))
        .shadow(Rgba::black(0.33f), 2)
        .padding(Edges::vertical(), 8)
        .padding(Edges::horizontal(), 12)
        .background(box.fill(Rgba{0.851f, 0.851f, 0.851f, 0.2f}))
        .background(box.stroke(Rgba::white(), 1))
        .contentShape(box);
}

View dropdownList(const std::vector<std::string>& options, std::optional<std::size_t> chosen, double width,
                  std::function<void(std::size_t)> pick) {
    std::vector<View> rows;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Later backgrounds lie further behind, so the tint lies over opaque white: 0.5 grey at
        // 0.2 opacity gives a 0.9 grey for the chosen row. With no choice the comparison is false
        // for every row.
        View row = HStack(VerticalAlignment::center, {Text(options[i]), Spacer()})
                       .foregroundColor(Rgba::black())
                       .font(host::Font::system(18, host::FontWeight::regular, host::FontDesign::rounded))
                       .padding(Edges::horizontal(), 12)
                       .maxWidth()
                       .frame(std::nullopt, 50)
                       .background(Rgba{0.5f, 0.5f, 0.5f, chosen == i ? 0.2f : 0.0f})
                       .background(Rgba::white())
                       .contentShape(Rectangle());
        // Rows are identified by index, so options with equal text stay distinct.
        rows.push_back(
            buttonStyle(Button(row, [pick, i] { pick(i); }), plainButtonStyle).id(std::to_string(i)));
    }
    Shape box = RoundedRectangle(8);
    // The border is added after the clip, which would otherwise cut off its outer half.
    return VStack(HorizontalAlignment::center, 0, rows)
        .background(Rgba::white())
        .clipShape(box)
        .background(box.stroke(Rgba{0.5f, 0.5f, 0.5f, 1}, 1))
        .frame(width, std::nullopt)
        .accessibilityIdentifier("dropdown.list");
}

View dropdownControl(const std::string& name, std::function<DropdownPickerController::PickerState()> open) {
    return Component("DropdownControl", [name, open](Context& ctx) {
        auto controller = ctx.environmentObject<DropdownPickerController>();
        // The control's frame as last laid out: the next opening centres the list on it.
        const auto frame = ctx.stateObject<Rect>([] { return std::make_shared<Rect>(); });
        std::weak_ptr<DropdownPickerController> weak = controller;
        auto openList = [weak, frame, open] {
            auto c = weak.lock();
            if (!c)
                return;
            // `open` runs at the press, so the state reflects that moment. Subtracting the
            // overlay's origin turns the window position into one relative to the overlay: a
            // control at x 100 with width 200 has its middle at 200, which is 180 in an overlay
            // starting at 20.
            auto state = open();
            state.position = {frame->midX() - c->overlayFrame.x, frame->midY() - c->overlayFrame.y};
            c->setActivePickerState(std::move(state));
        };
        View control = buttonStyle(Button(dropdownLabel(name), openList), plainButtonStyle);
        FrameBounds least;
        least.minHeight = 30;
        return control.frame(least)
            .background(GeometryReader([frame](const GeometryProxy& proxy) {
                *frame = proxy.frameInWindow;
                return View(EmptyView());
            }))
            .onDisappear([weak] {
                // Closes the list along with its control, which could otherwise leave it open with
                // nothing beneath it.
                if (auto c = weak.lock())
                    c->setActivePickerState(std::nullopt);
            });
    });
}

View pickerItem(View content, bool selected, double cornerRadius, std::function<void()> tap) {
    Shape shape = RoundedRectangle(cornerRadius);
    View background =
        selected ? View(shape.fill(Rgba::white(0.8f))) : View(shape.stroke(Rgba::white(0.3f), 1));
    View item = content.foregroundColor(selected ? Rgba::black() : Rgba::white())
                    .background(background)
                    .contentShape(shape);
    return buttonStyle(Button(item, std::move(tap)), plainButtonStyle);
}

namespace {
// A segment's button: plain, with the pointer's highlight, a light wash behind the segment
// while the pointer rests on it.
View segmentButtonStyle(const ButtonConfiguration& configuration) {
    const bool lit = configuration.isHovered && configuration.isEnabled && !configuration.isPressed;
    return plainButtonStyle(configuration)
        .background(RoundedRectangle(6).fill(Rgba::white(lit ? 0.18f : 0.0f)).allowsHitTesting(false));
}

// Where each segment (by index) and the row itself (index -1) lie in the window.
using SegmentFrames = std::map<long, Rect>;
// Merging is a union: {0: a} and {-1: r} give both entries, and for an index present in both the
// later report wins.
const PreferenceKey<SegmentFrames>& segmentFramesKey() {
    static const PreferenceKey<SegmentFrames> key{
        "SegmentFrames", {}, [](const SegmentFrames& a, const SegmentFrames& b) {
            SegmentFrames merged = a;
            for (const auto& [index, frame] : b)
                merged[index] = frame;
            return merged;
        }};
    return key;
}
View reportFrame(long index) {
    return GeometryReader([index](const GeometryProxy& proxy) {
        return preference(View(Color(Rgba::clear())), segmentFramesKey(),
                          SegmentFrames{{index, proxy.frameInWindow}});
    });
}
} // namespace

// `taps` needs an entry for each of `contents`, as both are read with the same index. An empty
// result from `selectedIndex` leaves every segment outlined.
View segmentedRow(std::vector<View> contents, std::function<std::optional<std::size_t>()> selectedIndex,
                  std::vector<std::function<void()>> taps) {
    return Component("SegmentedPicker", [contents, selectedIndex, taps](Context& ctx) {
        auto frames = ctx.state(SegmentFrames{});
        const std::optional<std::size_t> selected = selectedIndex();
        const SegmentFrames& measured = *frames;
        // The row and the chosen segment must both have been measured, which also makes the `at`
        // lookups below valid. On the first build the map is empty, so this is false.
        const bool placed = selected && measured.count(-1) && measured.count(static_cast<long>(*selected));
        Shape shape = RoundedRectangle(6);
        FrameBounds tallAsTheRow;
        tallAsTheRow.maxHeight = std::numeric_limits<double>::infinity();
        std::vector<View> segments;
        for (std::size_t i = 0; i < contents.size(); ++i) {
            const bool isSelected = selected == i;
            // Until the row is measured the fill stands in the segment itself.
            View background =
                isSelected ? (placed ? View(Color(Rgba::clear())) : View(shape.fill(Rgba::white(0.8f))))
                           : View(shape.stroke(Rgba::white(0.3f), 1));
            View item = contents[i]
                            .textCaseUppercase()
                            .padding(8)
                            .frame(tallAsTheRow)
                            .font(host::Font::system(17))
                            .foregroundColor(isSelected ? Rgba::black() : Rgba::white())
                            .background(background)
                            .background(reportFrame(static_cast<long>(i)))
                            .contentShape(shape);
            segments.push_back(buttonStyle(Button(item, taps[i]), segmentButtonStyle).id(std::to_string(i)));
        }
        View fill = EmptyView();
        if (placed) {
            const Rect row = measured.at(-1);
            const Rect target = measured.at(static_cast<long>(*selected));
            // Placed by its frame, which animates, from the row's top-left corner.
            fill = shape.fill(Rgba::white(0.8f))
                       .frame(target.width, target.height)
                       .accessibilityIdentifier("segmented.selection")
                       .padding(EdgeInsets{target.y - row.y, target.x - row.x, 0, 0});
        }
        // Fixing the height to the ideal one stops the segments, whose maximum height is infinite,
        // from taking all the height offered; they match the tallest label instead. The constant
        // id keeps the fill the same view when the choice changes, so it can move instead of being
        // replaced.
        View rowView =
            HStack(VerticalAlignment::center, 2, segments)
                .fixedSize(false, true)
                .background(ZStack(Alignment::topLeading(), {reportFrame(-1), fill.id("selection")}),
                            Alignment::topLeading())
                .padding(2)
                .background(RoundedRectangle(8).stroke(Rgba::white(0.3f), 2));
        return onPreferenceChange<SegmentFrames>(rowView, segmentFramesKey(),
                                                 [frames](const SegmentFrames& reported) {
                                                     // Storing frames rebuilds the row, which may report
                                                     // again; skipping equal maps ends that cycle.
                                                     if (reported != *frames)
                                                         frames.set(reported);
                                                 });
    });
}

View tabStrip(std::vector<View> tabs) {
    return HStack(VerticalAlignment::center, 4, std::move(tabs))
        .padding(Edges::vertical(), 3)
        .padding(Edges::horizontal(), 0.5)
        .clipShape(Rectangle(), false);
}

host::Font headlineFont() {
    return host::Font::system(17, host::FontWeight::semibold);
}

// The colour is read from the environment inside a component, so it follows the foreground style
// set around the shape.
View inForegroundStyle(Shape shape) {
    return Component("ForegroundStroke",
                     [shape](Context& context) { return shape.stroke(context.environment().foreground, 1); });
}

void tabbedPickerWithoutOptions() {
    platform::fatalError("Tabbed picker did not have any options this is not allowed");
}

View themeTile(View picture, bool chosen, std::function<void()> tap) {
    FrameBounds bounds;
    bounds.minWidth = 80;
    bounds.maxWidth = 100;
    bounds.minHeight = 80;
    bounds.maxHeight = 100;
    Shape tile = RoundedRectangle(10);
    // A negative inset grows the outline, and half the stroke lies on each side of it: 3 out with
    // width 6 covers 0 to 6 outside the tile, 1 out with width 2 covers 0 to 2. The padding of 6
    // below holds the wider ring, so choosing a tile does not change its size.
    View ring = tile.inset(chosen ? -3 : -1).stroke(Rgba::white(chosen ? 0.8f : 0.5f), chosen ? 6 : 2);
    return picture.frame(bounds)
        .aspectRatio(std::nullopt, ContentMode::fill)
        .clipShape(tile)
        .background(ZStack({tile.fill(Rgba{0.1f, 0.098f, 0.082f, 1}), ring}))
        .padding(6)
        .onTapGesture(std::move(tap));
}

} // namespace ui::detail

namespace ui {

// Outlines the chosen tab together with the baseline of the whole strip, in the coordinates of
// that tab's frame, so the path runs far outside `r`. Indices count from 0. The path stays open at
// the bottom, which leaves a gap in the stroked baseline under the chosen tab.
host::ui::Shape TabShape(long tabsCount, long choosenIndex) {
    return host::ui::CustomShape("TabShape", [tabsCount, choosenIndex](const host::ui::Rect& r) {
        const double w = r.width, h = r.height, n = static_cast<double>(tabsCount),
                     c = static_cast<double>(choosenIndex);
        const double pi = std::numbers::pi;
        host::Path path;
        // The sums take the tabs to be `w` wide with gaps of 8, and the baseline runs 8 past both
        // ends. With 3 tabs of width 100 and index 1 it starts at r.x - 116 and ends at r.x + 216.
        path.moveTo({r.x - c * w - 8 * (c + 1), r.y + h + 2});
        path.lineTo({r.x - 4, r.y + h + 2});
        // Each arc starts where the line before it ended. With y pointing down, pi / 2 is the
        // lowest point of the circle, so this one turns from the baseline up into the tab's left
        // side, 2 outside the frame; the right side mirrors it.
        path.addArc({r.x - 4, r.y + h}, 2, pi / 2, 0, false);
        path.lineTo({r.x - 2, r.y});
        path.addArc({r.x, r.y}, 2, pi, 3 * pi / 2, true);
        path.lineTo({r.x + w, r.y - 2});
        path.addArc({r.x + w, r.y}, 2, 3 * pi / 2, 2 * pi, true);
        path.lineTo({r.x + w + 2, r.y + h});
        path.addArc({r.x + w + 4, r.y + h}, 2, pi, pi / 2, false);
        path.lineTo({r.x + (n - c) * w + 8 * (n - c), r.y + h + 2});
        return path;
    });
}

} // namespace ui
