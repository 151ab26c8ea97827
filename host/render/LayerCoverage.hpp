#pragma once

#include "host/render/PixelRect.hpp"

#include <cstdint>
#include <vector>

namespace host {

// Which parts of a 2D layer hold anything: the layer is cut into square tiles, and a tile
// whose pixels are all fully transparent adds nothing when the layer is composited over the
// frame. Most of a game's layer is transparent over the table, so compositing only the tiles
// with content saves a full-frame pass on a software rasteriser. Pure CPU work.
class LayerCoverage {
public:
    static constexpr int tileSize = 64;

    // A layer of the given size whose content is not known yet: every tile counts as covered.
    void reset(int width, int height);
    // Reads again the tiles that `rect` touches from the layer's premultiplied BGRA or RGBA
    // pixels (alpha in the fourth byte), `stride` bytes a row.
    void update(const std::uint8_t* pixels, int stride, const PixelRect& rect);
    // The covered part of `clip` as a few rectangles: runs of covered tiles along each row of
    // tiles, joined with the rows below them where they span the same columns.
    std::vector<PixelRect> coveredWithin(const PixelRect& clip) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool covered(int column, int row) const {
        return tiles_[static_cast<std::size_t>(row * columns_ + column)] != 0;
    }
    // The tile's pixels within the layer.
    PixelRect tile(int column, int row) const {
        return PixelRect{column * tileSize, row * tileSize, tileSize, tileSize}.clipped(width_, height_);
    }

private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> tiles_;
};

} // namespace host
