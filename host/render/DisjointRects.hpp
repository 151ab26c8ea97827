#pragma once

#include "host/render/FrameRects.hpp"

#include <vector>

namespace host {

// Pixels of a frame as rectangles that never overlap, each added rectangle taking only what
// is not covered yet. Unlike `Damage`, which merges rectangles that meet into their bounding
// box, an L-shaped area stays L-shaped: a band across the frame and a glass panel's column
// beside it are composed as themselves, not as the whole frame. Passes that blend (the 2D
// layer) may run once per rectangle, since no pixel lies in two.
class DisjointRects : public FrameRects {
public:
    void add(const PixelRect& rect);
};

// The parts of `rect` outside `cut`: up to four rectangles (above, below, left, right).
std::vector<PixelRect> subtract(const PixelRect& rect, const PixelRect& cut);

} // namespace host
