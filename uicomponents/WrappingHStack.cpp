/*
 * Lays children out in lines that wrap, and sizes the stack to those lines. WrappingHStack
 * classifies the children and hands one shared manager to a component; each layout pass reads the
 * offered width, assigns children to lines by the manager's widths and builds the rows. The rows'
 * height travels up as a preference, is stored in the component's state and becomes the reader's
 * frame height. The state starts at 0, so the real height arrives only after the first report.
 */
#include "uicomponents/WrappingHStack.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/async/Task.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/ViewHost.hpp"

#include <cmath>
#include <limits>

namespace ui {

using namespace host::ui;

namespace {

// The one marker every WrappingHHStackNewLine() hands out: a child is a marker when it is this
// very view, not wrapped in anything.
const View& newLineMarker() {
    static const View marker = Spacer(0);
    return marker;
}

// The stack reports its lines' height under this key; the last report wins.
const PreferenceKey<double>& heightPreferenceKey() {
    static const PreferenceKey<double> key{"WrappingHStack.HeightPreferenceKey", 0.0, nullptr};
    return key;
}

View spacer(double minLength) {
    return Spacer(minLength);
}

} // namespace

WrappingHSTackViewType WrappingHSTackViewType::classify(const View& child) {
    // Breaks are recognised by the spec they share with the single static marker, so a Spacer(0)
    // built elsewhere is an ordinary child. A view without a spec also counts as a child to show.
    if (child.spec() && child.spec() == newLineMarker().spec())
        return {Kind::newLine, {}};
    return {Kind::any, child};
}

WrappingHStackContentManager::WrappingHStackContentManager(std::vector<WrappingHSTackViewType> items,
                                                           std::function<std::vector<double>()> getWidths)
    : items_(std::move(items)), getWidths_(std::move(getWidths)) {}

// The optional, not an empty vector, marks the widths as unmeasured, so a stack without children
// is not measured again. Nothing resets the widths, so the returned reference holds for the
// manager's life.
const std::vector<double>& WrappingHStackContentManager::widths() {
    if (!widths_)
        widths_ = getWidths_();
    return *widths_;
}

double naturalWidth(const View& child) {
    if (WrappingHSTackViewType::classify(child).kind == WrappingHSTackViewType::Kind::newLine)
        return std::numeric_limits<double>::infinity();
    // A child that fills whatever it is offered measures enormous here, and assignLines then opens
    // a new line for it.
    const double greatest = std::numeric_limits<double>::max();
    ViewHost alone(child);
    return alone.sizeThatFits({greatest, greatest}).width;
}

// For width 100, spacing 8 and child widths 40, 40 and 30, the first child opens a line (running
// 40), the second fits (40 + 40 + 8 = 88), and the third would reach 126, so it opens the next
// line. The result is {0, 2}.
std::vector<long> InternalWrappingHStack::assignLines(const std::vector<WrappingHSTackViewType>& items,
                                                      const std::vector<double>& widths, double width,
                                                      double spacingValue) {
    std::vector<long> firstItems;
    // Starting as if a line were already full makes the first child with a width open a line,
    // given spacing that is not negative. Children of no width that come before it belong to no
    // line.
    double running = width;
    for (std::size_t i = 0; i < items.size() && i < widths.size(); ++i) {
        const double w = widths[i];
        if (items[i].kind == WrappingHSTackViewType::Kind::newLine) {
            firstItems.push_back(static_cast<long>(i));
            // Marking the line as full sends the next child with a width to a new line. A tile, a
            // break and a tile therefore give three lines, the middle one holding only the break.
            running = width;
        } else if (w > 0) {
            if (running + w + spacingValue > width) {
                firstItems.push_back(static_cast<long>(i));
                // A child wider than the whole stack is still placed; running then exceeds the
                // width, so the next child with a width starts another line.
                running = w;
            } else {
                running += w + spacingValue;
            }
        }
    }
    return firstItems;
}

long InternalWrappingHStack::lastItemOfLine(std::size_t line) const {
    if (line + 1 >= firstItemOfEachLine.size())
        return static_cast<long>(contentManager->items().size()) - 1;
    return firstItemOfEachLine[line + 1] - 1;
}

bool InternalWrappingHStack::usesEdgeSpacers(std::size_t line) const {
    switch (spacing.kind) {
    case WrappingHStackSpacing::Kind::constant:
        return true;
    // Stretching gaps already fill a line of several items. A single item has no gap, so only edge
    // spacers can move it to the side the alignment asks for.
    case WrappingHStackSpacing::Kind::dynamic:
        return firstItemOfEachLine[line] == lastItemOfLine(line);
    case WrappingHStackSpacing::Kind::dynamicIncludingBorders:
        return false;
    }
    return false;
}

View InternalWrappingHStack::body() const {
    const auto& items = contentManager->items();
    const auto& widths = contentManager->widths();
    const bool bordered = spacing.kind == WrappingHStackSpacing::Kind::dynamicIncludingBorders;
    std::vector<View> lines;
    for (std::size_t line = 0; line < firstItemOfEachLine.size(); ++line) {
        const long first = firstItemOfEachLine[line];
        const long last = lastItemOfLine(line);
        const bool edges = usesEdgeSpacers(line);
        std::vector<View> row;
        // Leading leaves out the spacer at the left and trailing the one at the right; centre gets
        // both, which share the free width.
        if (edges && alignment != HorizontalAlignment::leading)
            row.push_back(spacer(0));
        for (long i = first; i <= last; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const bool shown = items[index].kind == WrappingHSTackViewType::Kind::any && widths[index] > 0;
            if (bordered && i == first)
                row.push_back(spacer(spacing.amount));
            if (shown)
                row.push_back(items[index].view);
            if (i == last) {
                if (bordered)
                    row.push_back(spacer(spacing.amount));
            } else if (items[index].kind == WrappingHSTackViewType::Kind::any && !(widths[index] > 0)) {
                // a child that shows nothing takes no gap after it
            } else if (spacing.kind == WrappingHStackSpacing::Kind::constant) {
                // The fixed frame stops this spacer from stretching; the one in the branch below
                // has only a least length and takes a share of the line's free width.
                row.push_back(spacer(0).frame(spacing.amount, std::nullopt));
            } else {
                row.push_back(spacer(spacing.amount));
            }
        }
        if (edges && alignment != HorizontalAlignment::trailing)
            row.push_back(spacer(0));
        // Each row spans the full width, or its stretching spacers would have no free space to
        // share. The row's own spacing is 0, so gaps come only from the spacers pushed above.
        FrameBounds fullWidth;
        fullWidth.maxWidth = infinity;
        lines.push_back(
            HStack(VerticalAlignment::center, 0, std::move(row)).frame(fullWidth).id(std::to_string(line)));
    }
    return VStack(alignment, lineSpacing, std::move(lines));
}

// With 120 stored, a report of 120.6 or exactly 121 keeps 120, while 122 replaces it. This keeps
// tiny differences between passes from setting off another round of storing and layout.
double heightAfterReport(double stored, double reported) {
    return std::abs(stored - reported) > 1.0 ? reported : stored;
}

View WrappingHStack(std::vector<View> children, HorizontalAlignment alignment, WrappingHStackSpacing spacing,
                    double lineSpacing) {
    std::vector<WrappingHSTackViewType> items;
    for (const View& child : children)
        items.push_back(WrappingHSTackViewType::classify(child));
    // The widths follow the order of the items, since both lists come from the same children and
    // are matched by index. The manager is made outside the component's closure, so running that
    // closure again after a height change reuses the measured widths.
    auto manager = std::make_shared<WrappingHStackContentManager>(items, [children] {
        std::vector<double> widths;
        for (const View& child : children)
            widths.push_back(naturalWidth(child));
        return widths;
    });
    return Component("WrappingHStack", [manager, alignment, spacing, lineSpacing](Context& ctx) {
        auto height = ctx.state(0.0);
        View reader = GeometryReader([manager, alignment, spacing, lineSpacing](const GeometryProxy& proxy) {
            InternalWrappingHStack lines{
                proxy.size.width,
                alignment,
                spacing,
                lineSpacing,
                InternalWrappingHStack::assignLines(manager->items(), manager->widths(), proxy.size.width,
                                                    spacing.amount),
                manager};
            // The lines take the height they need whatever the reader is given, and say it.
            View inner = lines.body().fixedSize(false, true);
            // The background reader receives the size of the lines themselves, and the clear
            // colour is there only to carry the preference.
            return inner.background(GeometryReader([](const GeometryProxy& bounds) {
                return preference(View(host::ui::Color(host::Rgba::clear())), heightPreferenceKey(),
                                  bounds.size.height);
            }));
        });
        // The new height is stored after this update, by a task of its own.
        return onPreferenceChange<double>(reader.frame(std::nullopt, *height), heightPreferenceKey(),
                                          [height](const double& reported) {
                                              auto store = [height, reported] {
                                                  const double kept = heightAfterReport(*height, reported);
                                                  // A height that has settled is not set again, which
                                                  // ends the cycle of report, store and layout.
                                                  if (kept != *height)
                                                      height.set(kept);
                                              };
                                              // Without a main loop (a view drawn once, alone) the report is
                                              // already past the layout that made it, and is stored at once.
                                              if (!host::MainLoop::currentOrNull()) {
                                                  store();
                                                  return;
                                              }
                                              host::spawn([store]() -> host::Task<void> {
                                                  store();
                                                  co_return;
                                              });
                                          });
    });
}

View WrappingHHStackNewLine() {
    return newLineMarker();
}

} // namespace ui
