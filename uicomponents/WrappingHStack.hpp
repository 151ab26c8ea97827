#pragma once

#include "host/ui/LayoutTypes.hpp"
#include "host/ui/View.hpp"
#include "host/ui/Views.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Children laid out left to right in lines that wrap at the width offered. Each child is
// measured once, alone, at its natural width (the first layout pass does it); the lines are
// worked out again for every width, and the stack takes the height its lines report.
//     WrappingHStack({tileA, tileB, WrappingHHStackNewLine(), tileC}, HorizontalAlignment::leading,
//                    WrappingHStack::Spacing::constant(8), 0)

// How the children of one line stand apart.
struct WrappingHStackSpacing {
    enum class Kind {
        constant,               // exactly `amount` between neighbours
        dynamic,                // at least `amount`; the line's free width goes to the gaps
        dynamicIncludingBorders // as dynamic, with a gap of at least `amount` at both ends too
    };
    Kind kind = Kind::constant;
    double amount = 0; // the constant, or the least spacing

    static WrappingHStackSpacing constant(double spacing) { return {Kind::constant, spacing}; }
    static WrappingHStackSpacing dynamic(double minSpacing) { return {Kind::dynamic, minSpacing}; }
    static WrappingHStackSpacing dynamicIncludingBorders(double minSpacing) {
        return {Kind::dynamicIncludingBorders, minSpacing};
    }
    bool operator==(const WrappingHStackSpacing&) const = default;
};

// The kind of one child: a view to show, or a forced line break.
struct WrappingHSTackViewType {
    enum class Kind { any, newLine };
    Kind kind = Kind::any;
    host::ui::View view; // for `any`

    // A marker made by WrappingHHStackNewLine() is a break; anything else, a marker inside a
    // modifier included, is a child to show.
    static WrappingHSTackViewType classify(const host::ui::View& child);
};

// The children of one stack and their widths, measured on the first read and kept for the
// manager's life (every copy of the stack and each layout pass share the one manager).
class WrappingHStackContentManager {
public:
    WrappingHStackContentManager(std::vector<WrappingHSTackViewType> items,
                                 std::function<std::vector<double>()> getWidths);

    const std::vector<WrappingHSTackViewType>& items() const { return items_; }
    // One width per item, in their order; measured by `getWidths` at the first read only.
    const std::vector<double>& widths();

private:
    std::vector<WrappingHSTackViewType> items_;
    std::function<std::vector<double>()> getWidths_;
    std::optional<std::vector<double>> widths_;
};

// A child's width when nothing limits it, measured alone as a window of its own would size it;
// a line break is infinitely wide.
double naturalWidth(const host::ui::View& child);

// The lines of one layout pass at one width.
struct InternalWrappingHStack {
    double width = 0;
    host::ui::HorizontalAlignment alignment = host::ui::HorizontalAlignment::leading;
    WrappingHStackSpacing spacing;
    double lineSpacing = 0;
    std::vector<long> firstItemOfEachLine; // strictly increasing indexes into the items
    std::shared_ptr<WrappingHStackContentManager> contentManager;

    // First fit in the children's order: a child that would pass `width` with the spacing opens
    // the next line (a line that fills the width exactly still fits); a break opens a line that
    // shows nothing; a child of no width joins whatever line is open. Only the least spacing
    // counts, never the border gaps.
    static std::vector<long> assignLines(const std::vector<WrappingHSTackViewType>& items,
                                         const std::vector<double>& widths, double width,
                                         double spacingValue);
    long lastItemOfLine(std::size_t line) const;
    // Whether the line is pushed to its side by spacers at its ends.
    bool usesEdgeSpacers(std::size_t line) const;

    host::ui::View body() const;
};

// The stack; `children` may hold WrappingHHStackNewLine() markers.
host::ui::View WrappingHStack(std::vector<host::ui::View> children, host::ui::HorizontalAlignment alignment,
                              WrappingHStackSpacing spacing, double lineSpacing);
// The same over a collection: each element, through `keyPath`, made into a child by `content`.
template <class Element>
host::ui::View WrappingHStack(const std::vector<Element>& elements,
                              std::function<Element(const Element&)> keyPath,
                              host::ui::HorizontalAlignment alignment, WrappingHStackSpacing spacing,
                              double lineSpacing, std::function<host::ui::View(const Element&)> content) {
    std::vector<host::ui::View> children;
    for (const Element& element : elements)
        children.push_back(content(keyPath(element)));
    return WrappingHStack(std::move(children), alignment, spacing, lineSpacing);
}

// A marker among a stack's children that ends the line; it is never shown.
host::ui::View WrappingHHStackNewLine();

// The height the stack keeps after its lines report `reported`: sub-point changes are let go.
double heightAfterReport(double stored, double reported);

} // namespace ui
