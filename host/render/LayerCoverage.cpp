/*
 * Keeps one byte per tile telling whether any pixel in it has alpha, and turns those bytes into
 * rectangles to draw. reset must run first, since it sets the size that the other calls clip to;
 * update then replaces its guess of "covered" with what the pixels hold, and coveredWithin reads
 * the result.
 */
#include "host/render/LayerCoverage.hpp"

#include "host/render/RedrawTracker.hpp"

#include <algorithm>

namespace host {

void LayerCoverage::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounded up, so that a partial tile at the right or bottom edge gets a place of its own: a
    // width of 130 gives (130 + 63) / 64 = 3 columns.
    columns_ = (width_ + tileSize - 1) / tileSize;
    rows_ = (height_ + tileSize - 1) / tileSize;
    tiles_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 1);
}

void LayerCoverage::update(const std::uint8_t* pixels, int stride, const PixelRect& rect) {
    const PixelRect r = rect.clipped(width_, height_);
    if (r.isEmpty() || pixels == nullptr)
        return;
    for (int row = r.y / tileSize; row <= (r.y + r.height - 1) / tileSize; ++row) {
        for (int column = r.x / tileSize; column <= (r.x + r.width - 1) / tileSize; ++column) {
            const int left = column * tileSize, right = std::min(left + tileSize, width_);
            const int top = row * tileSize, bottom = std::min(top + tileSize, height_);
            // The whole tile is read, not just its part inside the rectangle, since a pixel
            // elsewhere in it may still hold something. The first pixel with alpha settles the
            // answer.
            bool any = false;
            for (int y = top; y < bottom && !any; ++y) {
                const std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(y) * stride;
                for (int x = left; x < right; ++x) {
                    if (line[x * 4 + 3] != 0) {
                        any = true;
                        break;
                    }
                }
            }
            tiles_[static_cast<std::size_t>(row * columns_ + column)] = any ? 1 : 0;
        }
    }
}

std::vector<PixelRect> LayerCoverage::coveredWithin(const PixelRect& clip) const {
    std::vector<PixelRect> rects;
    const PixelRect c = clip.clipped(width_, height_);
    if (c.isEmpty())
        return rects;
    const int firstRow = c.y / tileSize, lastRow = (c.y + c.height - 1) / tileSize;
    const int firstColumn = c.x / tileSize, lastColumn = (c.x + c.width - 1) / tileSize;
    // Runs of the row above, in tile columns, with the rectangle each one grows.
    struct Run {
        int first, last;
        std::size_t rect;
    };
    std::vector<Run> above, current;
    for (int row = firstRow; row <= lastRow; ++row) {
        current.clear();
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!covered(column, row))
                continue;
            int last = column;
            while (last + 1 <= lastColumn && covered(last + 1, row))
                ++last;
            const PixelRect span{column * tileSize, row * tileSize, (last - column + 1) * tileSize, tileSize};
            // Only a run with exactly the same columns is extended, so the united rectangle takes
            // in no empty tile. Columns 1 to 3 above columns 1 to 2 stay two rectangles.
            auto same = std::find_if(above.begin(), above.end(),
                                     [&](const Run& run) { return run.first == column && run.last == last; });
            if (same != above.end()) {
                rects[same->rect] = unite(rects[same->rect], span);
                current.push_back({column, last, same->rect});
            } else {
                rects.push_back(span);
                current.push_back({column, last, rects.size() - 1});
            }
            column = last;
        }
        std::swap(above, current);
    }
    // The rectangles were built from whole tiles and may reach past the clip or the layer, so they
    // are cut back here.
    for (PixelRect& rect : rects)
        rect = intersection(rect, c);
    return rects;
}

} // namespace host
