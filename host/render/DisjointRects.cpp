/*
 * Keeps a set of rectangles free of overlap by cutting each new one against those already held and
 * storing the pieces that remain.
 */
#include "host/render/DisjointRects.hpp"

namespace host {

std::vector<PixelRect> subtract(const PixelRect& rect, const PixelRect& cut) {
    const PixelRect inside = intersection(rect, cut);
    if (inside.isEmpty())
        return {rect};
    std::vector<PixelRect> parts;
    const auto keep = [&parts](const PixelRect& r) {
        if (!r.isEmpty())
            parts.push_back(r);
    };
    // Above and below take the full width, left and right just the overlap's height, so no pixel
    // lies in two pieces: cutting {2,3,4,5} from {0,0,10,10} leaves {0,0,10,3}, {0,8,10,2},
    // {0,3,2,5} and {6,3,4,5}.
    keep({rect.x, rect.y, rect.width, inside.y - rect.y}); // above
    keep({rect.x, inside.y + inside.height, rect.width,
          rect.y + rect.height - inside.y - inside.height});    // below
    keep({rect.x, inside.y, inside.x - rect.x, inside.height}); // left
    keep({inside.x + inside.width, inside.y, rect.x + rect.width - inside.x - inside.width,
          inside.height}); // right
    return parts;
}

void DisjointRects::add(const PixelRect& rect) {
    if (rect.isEmpty())
        return;
    std::vector<PixelRect> uncovered{rect};
    for (const PixelRect& covered : rects_) {
        std::vector<PixelRect> left;
        for (const PixelRect& part : uncovered) {
            for (const PixelRect& piece : subtract(part, covered))
                left.push_back(piece);
        }
        uncovered = std::move(left);
        if (uncovered.empty())
            return;
    }
    rects_.insert(rects_.end(), uncovered.begin(), uncovered.end());
}

} // namespace host
