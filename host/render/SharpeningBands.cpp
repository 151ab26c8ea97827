#include "host/render/SharpeningBands.hpp"

#include <algorithm>

namespace host {

void SharpeningBands::blurAll(const PixelRect& view, int count) {
    view_ = view;
    count_ = std::clamp(std::min(count, view.height), 1, maxBands);
    blurred_ = count_ == maxBands ? ~0u : (1u << count_) - 1u;
}

PixelRect SharpeningBands::band(int index) const {
    const int top = view_.y + view_.height * index / count_;
    const int bottom = view_.y + view_.height * (index + 1) / count_;
    return {view_.x, top, view_.width, bottom - top};
}

std::uint32_t SharpeningBands::nextBands(const Damage& changes) const {
    std::uint32_t drawn = 0;
    // A change inside a band that shows the smaller picture is not in that picture: the band
    // has to be drawn sharp now, or the change would not show.
    for (int i = 0; i < count_; ++i) {
        if (isBlurred(i) && changes.intersects(band(i))) drawn |= 1u << i;
    }
    for (int i = 0; i < count_; ++i) {
        if (isBlurred(i) && (drawn & (1u << i)) == 0) {
            drawn |= 1u << i;
            break;
        }
    }
    return drawn;
}

std::vector<PixelRect> SharpeningBands::next(const Damage& changes) const {
    const std::uint32_t drawn = nextBands(changes);
    std::vector<PixelRect> bands;
    for (int i = 0; i < count_; ++i) {
        if ((drawn & (1u << i)) != 0) bands.push_back(band(i));
    }
    return bands;
}

std::vector<PixelRect> SharpeningBands::takeNext(const Damage& changes) {
    std::vector<PixelRect> taken = next(changes);
    blurred_ &= ~nextBands(changes);
    return taken;
}

std::vector<PixelRect> SharpeningBands::blurredWithin(const PixelRect& clip) const {
    std::vector<PixelRect> parts;
    for (int i = 0; i < count_; ++i) {
        if (!isBlurred(i)) continue;
        const PixelRect part = intersection(band(i), clip);
        if (!part.isEmpty()) parts.push_back(part);
    }
    return parts;
}

} // namespace host
