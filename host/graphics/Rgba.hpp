#pragma once

#include <algorithm>
#include <cstdint>

namespace host {

// A colour of the 2D raster: sRGB channels 0..1 and straight (not premultiplied) opacity.
// (host::Color is the 3D material colour; this one is what the 2D layer paints with.)
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, opaque.
    static Rgba hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
    static Rgba white(float alpha = 1) { return {1, 1, 1, alpha}; }
    static Rgba black(float alpha = 1) { return {0, 0, 0, alpha}; }
    static Rgba clear() { return {0, 0, 0, 0}; }

    Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba multipliedAlpha(float factor) const { return {r, g, b, a * factor}; }
    // Channel-wise product (a colour multiply, as a tint does).
    Rgba multiplied(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Linear mix: t = 0 gives this colour, 1 gives `to`.
    Rgba mixed(const Rgba& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    bool isClear() const { return a <= 0; }
    bool operator==(const Rgba&) const = default;
};

} // namespace host
