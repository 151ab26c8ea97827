#pragma once

#include "host/scene/BoundingBox.hpp"
#include "host/scene/MeshResource.hpp"

#include <optional>

namespace host {

// How much of a texture a part shows: the extent of its texture coordinates (more than 1 where
// the texture repeats across it, less where it shows a piece of an atlas).
struct UvSpan {
    float u = 0.0f;
    float v = 0.0f;
};
UvSpan uvSpanOf(const MeshResource::Data& mesh, const MeshResource::Part& part);

// The pixels of a `widthPx` x `heightPx` view that a box seen through `clip` (projection ×
// view × model) may cover, unclipped by the view's edges: the area of the rectangle around its
// corners. None when part of it lies behind the camera (it may cover any amount).
std::optional<double> screenArea(const BoundingBox& box, const Mat4& clip, double widthPx, double heightPx);

// How many of a `width` x `height` texture's largest levels a part never reads: its texels
// (the shown span of them) over the pixels it covers give how many texels fall on each pixel,
// and a level is left out while the next smaller one still holds half again as many texels as
// pixels along each side. A sampler picks a level from the most squeezed direction, so a
// level left out is never the one picked, and pictures do not change. 0 where nothing is
// known (`areaPx` none or a few pixels, a span of nothing).
int levelsBeyondShownSize(int width, int height, UvSpan span, std::optional<double> areaPx);

} // namespace host
