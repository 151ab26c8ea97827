/*
 * Lays children out in rows, columns and layers, and supplies the spacer, the empty view and the
 * divider. Rows and columns share one element that thinks in a main and a cross axis and turns
 * these into width and height at its borders. Its sizes() divides the main axis among the
 * children; measuring, placing and baselines all go through it, so they agree for the same offer.
 * Layers are simpler: each child is offered the full rectangle and aligned in it. The functions at
 * the end only fill in parameters.
 */
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host::ui {

namespace {

// Only the alignment across the stack's axis has an effect: `horizontal` for a column, `vertical`
// for a row.
struct StackParams {
    Axis axis = Axis::vertical;
    HorizontalAlignment horizontal = HorizontalAlignment::center; // VStack
    VerticalAlignment vertical = VerticalAlignment::center;       // HStack
    double spacing = defaultSpacing;
    std::vector<View> children;
};

// V and H stacks: children share the main axis by flexibility and priority.
class StackElement final : public detail::LeafElement<StackElement, StackParams> {
public:
    void rebuild() override { reconcile(params().children, environmentPtr()); }

private:
    bool vertical() const { return params().axis == Axis::vertical; }
    double along(Size s) const { return vertical() ? s.height : s.width; }
    double across(Size s) const { return vertical() ? s.width : s.height; }
    ProposedSize proposal(std::optional<double> main, std::optional<double> cross) const {
        return vertical() ? ProposedSize{cross, main} : ProposedSize{main, cross};
    }

    // Spacers are sized here and not through measure(), because a spacer would also grow across
    // the stack. Here its cross size is 0, and it takes the offer along the axis, or its minimum
    // if that is larger or nothing is offered.
    Size measureChild(Element* c, std::optional<double> main, std::optional<double> cross) {
        double minLength = 0;
        if (c->isSpacer(&minLength)) {
            double m = main ? std::max(minLength, *main) : minLength;
            return vertical() ? Size{0, m} : Size{m, 0};
        }
        return c->measure(proposal(main, cross));
    }

    // The children's sizes along the main axis for an offer of `main` x `cross`.
    std::vector<Size> sizes(std::optional<double> main, std::optional<double> cross) {
        std::vector<Element*> kids = layoutChildren();
        std::vector<Size> out(kids.size());
        // The test for no children matters: size() is unsigned, and 0 - 1 would wrap to a huge
        // number of gaps.
        double spacing = kids.empty() ? 0 : params().spacing * static_cast<double>(kids.size() - 1);
        // Without a finite length there is nothing to divide, so each child is measured with the
        // open offer as it is.
        if (!main || !std::isfinite(*main)) {
            for (std::size_t i = 0; i < kids.size(); ++i) {
                out[i] = measureChild(kids[i], main, cross);
            }
            return out;
        }
        double remaining = std::max(0.0, *main - spacing);
        // Least flexible first, highest priority first; lower priorities keep their minimum.
        std::vector<std::size_t> order(kids.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<double> minimum(kids.size()), maximum(kids.size()), flexibility(kids.size());
        for (std::size_t i = 0; i < kids.size(); ++i) {
            // Two trial measurements find the range: an offer of 0 gives the least length, an
            // infinite one the greatest. A child that grows without end gets infinite flexibility
            // and so sorts last within its priority.
            double lo = along(measureChild(kids[i], 0.0, cross));
            double hi = along(measureChild(kids[i], infinity, cross));
            minimum[i] = lo;
            maximum[i] = hi;
            flexibility[i] = std::isfinite(hi) ? hi - lo : infinity;
        }
        // The stable sort keeps children with equal priority and flexibility in their given order,
        // so the same input is always divided the same way.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            double pa = kids[a]->traits().layoutPriority, pb = kids[b]->traits().layoutPriority;
            if (pa != pb)
                return pa > pb;
            return flexibility[a] < flexibility[b];
        });
        std::size_t i = 0;
        while (i < order.size()) {
            double priority = kids[order[i]]->traits().layoutPriority;
            std::size_t end = i;
            // The sort has put equal priorities side by side, so a run of them forms one group,
            // which is served before the next.
            while (end < order.size() && kids[order[end]]->traits().layoutPriority == priority) {
                ++end;
            }
            // What all lower priorities need at least is set aside first. With 200 left, a text of
            // priority 1 that wants 180 and a child of priority 0 with a minimum of 40, the text
            // is offered 160 and the other child then gets the 40.
            double reserved = 0;
            for (std::size_t j = end; j < order.size(); ++j) {
                reserved += minimum[order[j]];
            }
            double available = std::max(0.0, remaining - reserved);
            // Bounded children (text, fixed frames) share what the unbounded ones (spacers,
            // flexible frames) leave above their minimum; the unbounded ones, last in the order,
            // then split the rest.
            for (std::size_t j = i; j < end; ++j) {
                std::size_t k = order[j];
                // An even share of what is left among the children not yet served. A child that
                // takes less than its share leaves more for those after it.
                double offer = available / static_cast<double>(end - j);
                if (std::isfinite(maximum[k])) {
                    double unboundedMinimum = 0;
                    double bounded = 0;
                    for (std::size_t m = j; m < end; ++m) {
                        std::size_t o = order[m];
                        if (std::isfinite(maximum[o])) {
                            // The count starts at `j`, so it includes the current child and the
                            // division below is never by zero.
                            bounded += 1;
                        } else {
                            unboundedMinimum += minimum[o];
                        }
                    }
                    // Example: 300 points for a child fixed at 50 and two spacers without a
                    // minimum. The fixed child is offered all 300 and takes 50; the spacers are
                    // then offered 250 / 2 = 125 each.
                    offer = std::max(0.0, available - unboundedMinimum) / bounded;
                }
                out[k] = measureChild(kids[k], offer, cross);
                // A child may answer with more than its offer, so the rest is held at 0 and not
                // allowed to go negative.
                available = std::max(0.0, available - along(out[k]));
                // `available` serves this group only; `remaining` carries over to the next
                // priority, which works out its own reserve from it.
                remaining = std::max(0.0, remaining - along(out[k]));
            }
            i = end;
        }
        return out;
    }

    Size sizeThatFits(const ProposedSize& p) override {
        std::optional<double> main = vertical() ? p.height : p.width;
        std::optional<double> cross = vertical() ? p.width : p.height;
        std::vector<Size> s = sizes(main, cross);
        if (s.empty()) {
            return {};
        }
        // The sum of what the children took, not the offer: a stack can come out shorter than
        // offered, or longer if the children insist.
        double total = params().spacing * static_cast<double>(s.size() - 1);
        double thickness = 0;
        for (const Size& size : s) {
            total += along(size);
            thickness = std::max(thickness, across(size));
        }
        // Children hung on a common baseline can need more height than the tallest of them.
        // Heights of 20 and 30 with baselines at 15 and 10 need 15 above and 20 below, so 35.
        if (!vertical() && isBaselineAligned()) {
            auto [above, below] = baselineExtent(s);
            thickness = above + below;
        }
        return vertical() ? Size{thickness, total} : Size{total, thickness};
    }

    bool isBaselineAligned() const {
        return params().vertical == VerticalAlignment::firstTextBaseline ||
               params().vertical == VerticalAlignment::lastTextBaseline;
    }
    // Finds the greatest extent above and below the shared baseline. `s` must come from sizes(),
    // as it is matched with the children by index.
    std::pair<double, double> baselineExtent(const std::vector<Size>& s) {
        std::vector<Element*> kids = layoutChildren();
        double above = 0, below = 0;
        bool first = params().vertical == VerticalAlignment::firstTextBaseline;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            // A child without a baseline stands on the line with its bottom edge.
            double b = kids[i]->baseline(first, s[i]).value_or(s[i].height);
            above = std::max(above, b);
            below = std::max(below, s[i].height - b);
        }
        return {above, below};
    }

    void placeChildren(const Rect& r) override {
        std::vector<Element*> kids = layoutChildren();
        // Divides again for the final rectangle, which need not be the size that was proposed
        // while measuring.
        std::vector<Size> s = sizes(vertical() ? r.height : r.width, vertical() ? r.width : r.height);
        bool rtl = environment().layoutDirection == WritingDirection::rightToLeft;
        double cursor = 0;
        double baselineY = 0;
        if (!vertical() && isBaselineAligned()) {
            // The shared line lies as far below the top as the child that reaches highest above it
            // needs.
            baselineY = r.y + baselineExtent(s).first;
        }
        bool first = params().vertical == VerticalAlignment::firstTextBaseline;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            Size size = s[i];
            Rect f;
            if (vertical()) {
                HorizontalAlignment h = params().horizontal;
                // In a right-to-left layout leading means the right side, so the two ends swap;
                // the centre stays.
                if (rtl && h != HorizontalAlignment::center) {
                    h = h == HorizontalAlignment::leading ? HorizontalAlignment::trailing
                                                          : HorizontalAlignment::leading;
                }
                double x = h == HorizontalAlignment::leading    ? r.x
                           : h == HorizontalAlignment::trailing ? r.maxX() - size.width
                                                                : r.midX() - size.width / 2;
                f = {x, r.y + cursor, size.width, size.height};
            } else {
                double y = 0;
                switch (params().vertical) {
                case VerticalAlignment::top:
                    y = r.y;
                    break;
                case VerticalAlignment::bottom:
                    y = r.maxY() - size.height;
                    break;
                case VerticalAlignment::center:
                    y = r.midY() - size.height / 2;
                    break;
                case VerticalAlignment::firstTextBaseline:
                case VerticalAlignment::lastTextBaseline:
                    // Moves each child up from the line by its own baseline, using the same
                    // fallback as baselineExtent().
                    y = baselineY - kids[i]->baseline(first, size).value_or(size.height);
                    break;
                }
                // Right to left, the row starts at the right edge. In a row from 0 to 300 with
                // spacing 8, a first child 80 wide stands at 220 and the next, 50 wide, at 300 -
                // 88 - 50 = 162.
                double x = rtl ? r.maxX() - cursor - size.width : r.x + cursor;
                f = {x, y, size.width, size.height};
            }
            kids[i]->place(f);
            cursor += along(size) + params().spacing;
        }
    }

    std::optional<double> baseline(bool first, Size size) override {
        std::vector<Element*> kids = layoutChildren();
        if (kids.empty()) {
            return std::nullopt;
        }
        if (!vertical()) {
            std::vector<Size> s = sizes(size.width, size.height);
            if (isBaselineAligned()) {
                // The shared line is the row's own baseline, measured from its top, so nested rows
                // can line up with it.
                return baselineExtent(s).first;
            }
            Element* c = kids.front();
            auto b = c->baseline(first, s.front());
            return b ? std::optional<double>(*b + (size.height - s.front().height) / 2) : std::nullopt;
        }
        // For a column, main is the height and cross the width, hence the swapped arguments.
        std::vector<Size> s = sizes(size.height, size.width);
        double cursor = 0;
        std::optional<double> result;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (auto b = kids[i]->baseline(first, s[i])) {
                // The last baseline needs the whole loop, each hit replacing the one before; the
                // first returns at once. Two children 20 high with baselines at 15 and spacing 8
                // give 15 for the first and 28 + 15 = 43 for the last. Children without a baseline
                // are passed over, and if none has one the result is empty.
                result = cursor + *b;
                if (first) {
                    return result;
                }
            }
            cursor += s[i].height + params().spacing;
        }
        return result;
    }
};

struct ZStackParams {
    Alignment alignment;
    std::vector<View> children;
};

class ZStackElement final : public detail::LeafElement<ZStackElement, ZStackParams> {
public:
    void rebuild() override { reconcile(params().children, environmentPtr()); }

private:
    void placeChildren(const Rect& r) override {
        bool rtl = environment().layoutDirection == WritingDirection::rightToLeft;
        for (Element* c : layoutChildren()) {
            // Every child is offered the full rectangle, whatever its siblings take. One that
            // answers with a smaller size keeps it and is only aligned.
            Size s = c->measure(ProposedSize::of(r.size()));
            c->place(detail::aligned(s, r, params().alignment, rtl));
        }
    }
};

struct SpacerParams {
    double minLength;
};

// Announces itself through isSpacer(), which is how a row or column knows to stretch it along its
// axis only.
class SpacerElement final : public detail::LeafElement<SpacerElement, SpacerParams> {
    bool isSpacer(double* minLength) const override {
        *minLength = params().minLength;
        return true;
    }
    // Used where a parent measures the spacer like any other view: it then fills the offer both
    // ways, with the minimum as the lower limit of each.
    Size sizeThatFits(const ProposedSize& p) override {
        return {std::max(params().minLength, p.width.value_or(0)),
                std::max(params().minLength, p.height.value_or(0))};
    }
};

// Stands in as the parameter type of an element that has no parameters.
struct Nothing {};

class EmptyElement final : public detail::LeafElement<EmptyElement, Nothing> {
    Size sizeThatFits(const ProposedSize&) override { return {}; }
};

} // namespace

// The shorter forms pass on to the longer ones, adding centre alignment and then the default
// spacing, so only the full form builds the element. The rows below work the same way.
View VStack(std::vector<View> children) {
    return VStack(HorizontalAlignment::center, std::move(children));
}
View VStack(HorizontalAlignment alignment, std::vector<View> children) {
    return VStack(alignment, defaultSpacing, std::move(children));
}
View VStack(HorizontalAlignment alignment, double spacing, std::vector<View> children) {
    // The vertical alignment is left at its default, since a column does not use it.
    return detail::leaf<StackElement>(StackParams{.axis = Axis::vertical,
                                                  .horizontal = alignment,
                                                  .spacing = spacing,
                                                  .children = std::move(children)});
}
View HStack(std::vector<View> children) {
    return HStack(VerticalAlignment::center, std::move(children));
}
View HStack(VerticalAlignment alignment, std::vector<View> children) {
    return HStack(alignment, defaultSpacing, std::move(children));
}
View HStack(VerticalAlignment alignment, double spacing, std::vector<View> children) {
    return detail::leaf<StackElement>(StackParams{.axis = Axis::horizontal,
                                                  .vertical = alignment,
                                                  .spacing = spacing,
                                                  .children = std::move(children)});
}
View ZStack(std::vector<View> children) {
    return ZStack(Alignment::center(), std::move(children));
}
// Later children are placed after earlier ones in the same rectangle; the list order is kept as
// given.
View ZStack(Alignment alignment, std::vector<View> children) {
    return detail::leaf<ZStackElement>(ZStackParams{alignment, std::move(children)});
}

View Spacer(double minLength) {
    return detail::leaf<SpacerElement>(SpacerParams{minLength});
}
View EmptyView() {
    return detail::leaf<EmptyElement>(Nothing{});
}

View Divider() {
    // One point thick across whatever stack holds it.
    return Rectangle()
        .fill(Rgba::black(0.15f))
        .frame(FrameBounds{1, std::nullopt, infinity, 1, std::nullopt, 1});
}

} // namespace host::ui
