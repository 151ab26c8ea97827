#include "host/scene/MipChain.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace host {
namespace {

float srgbToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// Colour bytes to light and back. Back is exact: the byte whose interval of light holds the
// value, found from a fine table and set right against the intervals' bounds.
class SrgbTables {
public:
    static const SrgbTables& shared() {
        static const SrgbTables tables;
        return tables;
    }
    float toLinear(std::uint8_t byte) const { return toLinear_[byte]; }
    std::uint8_t toByte(float linear) const {
        const float clamped = std::clamp(linear, 0.0f, 1.0f);
        int byte = guess_[static_cast<std::size_t>(clamped * (guessSteps - 1) + 0.5f)];
        while (byte < 255 && clamped >= lowerBound_[static_cast<std::size_t>(byte) + 1])
            ++byte;
        while (byte > 0 && clamped < lowerBound_[static_cast<std::size_t>(byte)])
            --byte;
        return static_cast<std::uint8_t>(byte);
    }

private:
    static constexpr std::size_t guessSteps = 4096;
    SrgbTables() {
        for (int b = 0; b < 256; ++b) {
            toLinear_[static_cast<std::size_t>(b)] = srgbToLinear(static_cast<float>(b) / 255.0f);
            // The light from which a value rounds to this byte: halfway to the byte below.
            lowerBound_[static_cast<std::size_t>(b)] =
                b == 0 ? 0.0f : srgbToLinear((static_cast<float>(b) - 0.5f) / 255.0f);
        }
        int byte = 0;
        for (std::size_t i = 0; i < guessSteps; ++i) {
            const float linear = static_cast<float>(i) / static_cast<float>(guessSteps - 1);
            while (byte < 255 && linear >= lowerBound_[static_cast<std::size_t>(byte) + 1])
                ++byte;
            guess_[i] = static_cast<std::uint8_t>(byte);
        }
    }
    std::array<float, 256> toLinear_{};
    std::array<float, 256> lowerBound_{};
    std::array<std::uint8_t, guessSteps> guess_{};
};

// Where a pixel of the smaller level samples the larger one along one axis: the two neighbours
// and the share of the second.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> result(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float centre =
            (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const float floor = std::floor(centre);
        const int first = static_cast<int>(floor);
        result[static_cast<std::size_t>(i)] = {std::clamp(first, 0, from - 1),
                                               std::clamp(first + 1, 0, from - 1), centre - floor};
    }
    return result;
}

// One row of a level in the values averaged: light for colour, bytes otherwise (alpha always
// as it is).
void rowValues(const RgbaBitmap& level, int y, bool srgb, std::vector<float>& out) {
    const SrgbTables& tables = SrgbTables::shared();
    const std::size_t count = static_cast<std::size_t>(level.width) * 4;
    out.resize(count);
    const std::uint8_t* row = level.pixels.data() + static_cast<std::size_t>(y) * count;
    for (std::size_t i = 0; i < count; ++i) {
        const bool colour = srgb && i % 4 != 3;
        out[i] = colour ? tables.toLinear(row[i]) : static_cast<float>(row[i]) / 255.0f;
    }
}

} // namespace

bool sampledAsSrgb(TextureSemantic semantic) {
    return semantic == TextureSemantic::color || semantic == TextureSemantic::hdrColor;
}

namespace {

// One level from the one above it: each pixel is the bilinear sample at its centre, which for
// even sizes is the mean of the 2x2 block it covers.
RgbaBitmap halveLevel(const RgbaBitmap& above, bool srgb) {
    RgbaBitmap level;
    level.width = std::max(1, above.width / 2);
    level.height = std::max(1, above.height / 2);
    level.pixels.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) * 4);
    const std::vector<Tap> across = taps(above.width, level.width);
    const std::vector<Tap> down = taps(above.height, level.height);
    const SrgbTables& tables = SrgbTables::shared();
    std::vector<float> top, bottom;
    int topRow = -1, bottomRow = -1;
    std::uint8_t* out = level.pixels.data();
    for (const Tap& vertical : down) {
        if (topRow != vertical.first) {
            // The bottom row of one output row is often the top of the next (odd heights).
            if (bottomRow == vertical.first) {
                std::swap(top, bottom);
                bottomRow = -1;
            } else {
                rowValues(above, vertical.first, srgb, top);
            }
            topRow = vertical.first;
        }
        if (bottomRow != vertical.second) {
            rowValues(above, vertical.second, srgb, bottom);
            bottomRow = vertical.second;
        }
        for (const Tap& horizontal : across) {
            const std::size_t left = static_cast<std::size_t>(horizontal.first) * 4;
            const std::size_t right = static_cast<std::size_t>(horizontal.second) * 4;
            for (std::size_t c = 0; c < 4; ++c) {
                const float upper = top[left + c] + (top[right + c] - top[left + c]) * horizontal.weight;
                const float lower =
                    bottom[left + c] + (bottom[right + c] - bottom[left + c]) * horizontal.weight;
                const float value = upper + (lower - upper) * vertical.weight;
                *out++ = srgb && c != 3
                             ? tables.toByte(value)
                             : static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
    }
    return level;
}

} // namespace

int levelsAboveShownSize(int width, int height, int largestViewSide) {
    if (largestViewSide <= 0)
        return 0;
    int levels = 0;
    while (std::max(width / 2, height / 2) >= largestViewSide) {
        width /= 2;
        height /= 2;
        ++levels;
    }
    return levels;
}

namespace {
std::atomic<int> largestSideShown{0};
} // namespace

void noteLargestShownSide(int pixels) {
    int known = largestSideShown.load();
    while (pixels > known && !largestSideShown.compare_exchange_weak(known, pixels)) {
    }
}

int largestShownSide() {
    return largestSideShown.load();
}

std::vector<RgbaBitmap> makeMipLevels(const RgbaBitmap& base, bool srgb) {
    std::vector<RgbaBitmap> levels;
    if (!base.isValid())
        return levels;
    const RgbaBitmap* above = &base;
    while (above->width > 1 || above->height > 1) {
        levels.push_back(halveLevel(*above, srgb));
        above = &levels.back();
    }
    return levels;
}

namespace {

struct WaitingChain {
    std::weak_ptr<TextureResource> texture;
    std::uint64_t generation = 0;
    std::vector<RgbaBitmap> levels;
};

std::mutex chainsMutex;
// Keyed by the texture's address; the weak pointer tells a texture gone (whose address a new one
// may take) from a live one.
std::map<const TextureResource*, WaitingChain>& chains() {
    static auto* instance = new std::map<const TextureResource*, WaitingChain>; // outlives static holders
    return *instance;
}

void eraseChainsOfTexturesGone(std::map<const TextureResource*, WaitingChain>& all) {
    std::erase_if(all, [](const auto& item) { return item.second.texture.expired(); });
}

} // namespace

void PreparedMipChains::keep(const std::shared_ptr<TextureResource>& texture,
                             std::vector<RgbaBitmap> levels) {
    if (!texture)
        return;
    std::lock_guard lock(chainsMutex);
    auto& all = chains();
    eraseChainsOfTexturesGone(all);
    all.insert_or_assign(texture.get(), WaitingChain{texture, texture->generation(), std::move(levels)});
}

std::optional<std::vector<RgbaBitmap>> PreparedMipChains::take(const TextureResource& texture) {
    std::lock_guard lock(chainsMutex);
    auto& all = chains();
    const auto found = all.find(&texture);
    if (found == all.end())
        return std::nullopt;
    WaitingChain chain = std::move(found->second);
    all.erase(found);
    const auto held = chain.texture.lock();
    if (held.get() != &texture || chain.generation != texture.generation())
        return std::nullopt;
    return std::move(chain.levels);
}

std::size_t PreparedMipChains::waiting() {
    std::lock_guard lock(chainsMutex);
    return static_cast<std::size_t>(std::count_if(
        chains().begin(), chains().end(), [](const auto& item) { return !item.second.texture.expired(); }));
}

std::size_t PreparedMipChains::bytesHeld() {
    std::lock_guard lock(chainsMutex);
    std::size_t bytes = 0;
    for (const auto& [key, chain] : chains()) {
        for (const RgbaBitmap& level : chain.levels)
            bytes += level.pixels.size();
    }
    return bytes;
}

void PreparedMipChains::forgetTexturesGone() {
    std::lock_guard lock(chainsMutex);
    eraseChainsOfTexturesGone(chains());
}

} // namespace host
