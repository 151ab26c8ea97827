#include "host/render/SharpeningBands.hpp"

#include <algorithm>

namespace host {

void SharpeningBands::blurAll(const PixelRect& view, int count) {
    view_ = view;
    count_ = std::clamp(std::min(count, view.height), 1, maxBands);
    blurred_ = everyBand();
}

PixelRect SharpeningBands::band(int index) const {
    const int top = view_.y + view_.height * index / count_;
    const int bottom = view_.y + view_.height * (index + 1) / count_;
    return {view_.x, top, view_.width, bottom - top};
}

std::optional<int> SharpeningBands::nextBand(const Damage& changes) const {
    // Part of a band a change reaches is drawn anyway: drawn sharp as a whole instead, it
    // leaves a band fewer for later frames.
    std::optional<int> first;
    for (int i = 0; i < count_; ++i) {
        if (!isBlurred(i))
            continue;
        if (changes.intersects(band(i)))
            return i;
        if (!first)
            first = i;
    }
    return first;
}

std::optional<PixelRect> SharpeningBands::next(const Damage& changes) const {
    const std::optional<int> index = nextBand(changes);
    if (!index)
        return std::nullopt;
    return band(*index);
}

std::optional<PixelRect> SharpeningBands::takeNext(const Damage& changes) {
    const std::optional<int> index = nextBand(changes);
    if (!index)
        return std::nullopt;
    blurred_ &= ~(1u << *index);
    return band(*index);
}

std::vector<PixelRect> SharpeningBands::blurredWithin(const PixelRect& clip) const {
    std::vector<PixelRect> parts;
    for (int i = 0; i < count_; ++i) {
        if (!isBlurred(i))
            continue;
        const PixelRect part = intersection(band(i), clip);
        if (!part.isEmpty())
            parts.push_back(part);
    }
    return parts;
}

std::vector<PixelRect> SharpeningBands::sharpWithin(const PixelRect& clip) const {
    // The bands run across the whole view, so what lies between the blurred parts is a
    // rectangle too.
    std::vector<PixelRect> parts;
    int top = clip.y;
    for (const PixelRect& blurred : blurredWithin(clip)) {
        if (blurred.y > top)
            parts.push_back({clip.x, top, clip.width, blurred.y - top});
        top = blurred.y + blurred.height;
    }
    if (top < clip.y + clip.height)
        parts.push_back({clip.x, top, clip.width, clip.y + clip.height - top});
    return parts;
}

} // namespace host
