#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Views.hpp"

#include <algorithm>
#include <cmath>

namespace host::ui {

namespace {

struct FlowParams {
    HorizontalAlignment alignment = HorizontalAlignment::leading;
    FlowSpacing spacing;
    double lineSpacing = 0;
    std::vector<View> children;
};

struct Nothing {};

// Ends its line in a flow stack; nothing is shown for it.
class LineBreakElement final : public detail::LeafElement<LineBreakElement, Nothing> {
    Size sizeThatFits(const ProposedSize&) override { return {}; }
};

// Children at their ideal sizes, left to right, in lines that wrap at the width offered.
class FlowElement final : public detail::LeafElement<FlowElement, FlowParams> {
public:
    void rebuild() override { reconcile(params().children, environmentPtr()); }

private:
    struct Line {
        std::vector<std::size_t> items; // visible children of the line
        double height = 0;
    };

    double minimumGap() const { return params().spacing.amount; }

    // Lines for a width: a child starts a new line when it, with the gaps between it and its
    // neighbours, would pass the width (the border gaps of a bordered spacing are not counted); a
    // line break is a line of its own that shows nothing, and the next child starts the line
    // after it; children of no width take no room and open no line.
    std::vector<Line> lines(double width, std::vector<Size>& sizes) {
        std::vector<Element*> kids = layoutChildren();
        sizes.assign(kids.size(), {});
        std::vector<Line> out;
        double used = 0;
        bool open = false;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (dynamic_cast<LineBreakElement*>(kids[i])) {
                out.push_back({});
                open = false;
                continue;
            }
            sizes[i] = kids[i]->measure(ProposedSize::unspecified());
            if (sizes[i].width <= 0) {
                continue;
            }
            if (open && used + minimumGap() + sizes[i].width > width + 1e-6) {
                open = false;
            }
            if (!open) {
                out.push_back({});
                used = sizes[i].width;
                open = true;
            } else {
                used += minimumGap() + sizes[i].width;
            }
            out.back().items.push_back(i);
            out.back().height = std::max(out.back().height, sizes[i].height);
        }
        return out;
    }

    Size sizeThatFits(const ProposedSize& p) override {
        std::vector<Size> sizes;
        double width = p.width && std::isfinite(*p.width) ? *p.width : infinity;
        auto ls = lines(width, sizes);
        double height = 0, widest = 0;
        for (std::size_t l = 0; l < ls.size(); ++l) {
            height += ls[l].height + (l > 0 ? params().lineSpacing : 0);
            double w = 0;
            for (std::size_t k = 0; k < ls[l].items.size(); ++k) {
                w += sizes[ls[l].items[k]].width + (k > 0 ? minimumGap() : 0);
            }
            widest = std::max(widest, w);
        }
        return {std::isfinite(width) ? width : widest, height};
    }

    void placeChildren(const Rect& r) override {
        std::vector<Size> sizes;
        auto ls = lines(r.width, sizes);
        std::vector<Element*> kids = layoutChildren();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            kids[i]->place({r.x, r.y, 0, 0}); // hidden unless a line places it
        }
        bool rtl = environment().layoutDirection == WritingDirection::rightToLeft;
        double y = r.y;
        for (const Line& line : ls) {
            double content = 0;
            for (std::size_t i : line.items) {
                content += sizes[i].width;
            }
            const std::size_t n = line.items.size();
            double gap = minimumGap();
            double x = 0;
            const double free = r.width - content;
            switch (params().spacing.kind) {
            case FlowSpacing::Kind::constant:
                break;
            case FlowSpacing::Kind::dynamic:
                if (n >= 2) {
                    gap = std::max(minimumGap(), free / static_cast<double>(n - 1));
                }
                break;
            case FlowSpacing::Kind::dynamicIncludingBorders:
                gap = std::max(minimumGap(), free / static_cast<double>(n + 1));
                x = gap;
                break;
            }
            if (params().spacing.kind != FlowSpacing::Kind::dynamicIncludingBorders &&
                !(params().spacing.kind == FlowSpacing::Kind::dynamic && n >= 2)) {
                double lineWidth = content + gap * static_cast<double>(n > 0 ? n - 1 : 0);
                if (params().alignment == HorizontalAlignment::center) {
                    x = (r.width - lineWidth) / 2;
                } else if (params().alignment == HorizontalAlignment::trailing) {
                    x = r.width - lineWidth;
                }
            }
            for (std::size_t i : line.items) {
                double left = rtl ? r.maxX() - x - sizes[i].width : r.x + x;
                kids[i]->place(
                    {left, y + (line.height - sizes[i].height) / 2, sizes[i].width, sizes[i].height});
                x += sizes[i].width + gap;
            }
            y += line.height + params().lineSpacing;
        }
    }
};

} // namespace

View FlowStack(HorizontalAlignment alignment, FlowSpacing spacing, double lineSpacing,
               std::vector<View> children) {
    return detail::leaf<FlowElement>(FlowParams{alignment, spacing, lineSpacing, std::move(children)});
}

View LineBreak() {
    return detail::leaf<LineBreakElement>(Nothing{});
}

} // namespace host::ui
