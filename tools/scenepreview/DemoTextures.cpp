/*
 * Paints the demo table's pictures with plain arithmetic, reading no image files. Each texture
 * function starts from an opaque white bitmap, walks it row by row, derives a colour from the
 * pixel's position and stores it through put, which turns floats into bytes. Wood, board and sky
 * get their irregular look from noise, which blends hashed lattice values. No state is kept
 * between calls and no random source is used, so the same arguments give the same picture.
 */
#include "tools/scenepreview/DemoTextures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

using host::RgbaBitmap;
constexpr float pi = std::numbers::pi_v<float>;

// The product is taken in int before the cast, so width * height * 4 has to fit there: a square
// picture may be at most 23170 pixels wide.
RgbaBitmap blank(int width, int height) {
    return RgbaBitmap{width, height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
}

// Does no bounds check: x and y must lie inside the bitmap.
void put(RgbaBitmap& b, int x, int y, float r, float g, float bl, float a = 1.0f) {
    auto c = [](float v) {
        // Clamping comes before the cast because a float outside the byte's range has no defined
        // conversion, and the sky's sun does push channels above 1. Adding 0.5 rounds to nearest:
        // 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    std::uint8_t* p =
        b.pixels.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)) * 4;
    p[0] = c(r);
    p[1] = c(g);
    p[2] = c(bl);
    p[3] = c(a);
}

// Cheap deterministic value noise.
float hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so the negative lattice coordinates that the sky's
    // longitudes produce are fine here.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float noise(float x, float y) {
    // floor, not a bare cast, keeps the fraction in 0 to 1 for negative input: -0.3 lies in cell
    // -1 with fraction 0.7, where truncation would give cell 0 and -0.3.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // The smoothstep weights have zero slope at both ends, so neighbouring cells join without a
    // visible crease. A fraction of 0.25 becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

} // namespace

RgbaBitmap woodTexture(int size) {
    RgbaBitmap b = blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            // Long grain along u, wobbling rings across v.
            const float warp = noise(u * 3.0f, v * 10.0f) * 0.8f + noise(u * 14.0f, v * 50.0f) * 0.15f;
            // 46 rings from top to bottom. warp is measured in rings and shifts them by at most
            // 0.95 of one.
            const float rings = 0.5f + 0.5f * std::sin((v * 46.0f + warp) * 2.0f * pi);
            const float fibre = noise(u * 120.0f, v * 500.0f) * 0.6f + noise(u * 30.0f, v * 200.0f) * 0.4f;
            const float plank = std::fmod(v * 6.0f, 1.0f) < 0.012f ? 0.5f : 0.0f; // seams between planks
            // The fourth power leaves thin dark lines between wide light bands: a ring value of
            // 0.5 counts as only 0.0625.
            const float t = 0.35f * std::pow(rings, 4.0f) + 0.3f * fibre + plank;
            put(b, x, y, 0.60f - 0.22f * t, 0.39f - 0.16f * t, 0.21f - 0.10f * t);
        }
    }
    return b;
}

RgbaBitmap checkerboardTexture(int size, int squares) {
    RgbaBitmap b = blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplying before dividing spreads the remainder when squares does not divide size:
            // with 100 pixels and 8 squares, x = 12 is in square 0 and x = 13 in square 1. The
            // index also stays below squares.
            const int sx = x * squares / size, sy = y * squares / size;
            const float grain = 0.06f * noise(static_cast<float>(x) * 0.05f, static_cast<float>(y) * 0.6f);
            if ((sx + sy) % 2 == 0) {
                put(b, x, y, 0.93f - grain, 0.86f - grain, 0.70f - grain);
            } else {
                put(b, x, y, 0.16f - grain, 0.36f - grain, 0.24f - grain);
            }
        }
    }
    return b;
}

RgbaBitmap skyTexture(int width, int height) {
    RgbaBitmap b = blank(width, height);
    const float sunLongitude = -0.6f, sunLatitude = 0.55f;
    for (int y = 0; y < height; ++y) {
        // Taken at the pixel's centre, with the top row nearest +pi/2. A picture two rows high has
        // latitudes of pi/4 and -pi/4.
        const float latitude = (0.5f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)) * pi;
        for (int x = 0; x < width; ++x) {
            const float longitude =
                ((static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f) * 2.0f * pi;
            float r, g, bl;
            if (latitude >= 0.0f) {
                // The square root makes the colour change fastest near the horizon: a quarter of
                // the way up, t is already 0.5.
                const float t = std::pow(latitude / (pi / 2), 0.5f);
                r = 0.98f + (0.35f - 0.98f) * t;
                g = 0.86f + (0.58f - 0.86f) * t;
                bl = 0.70f + (0.88f - 0.70f) * t;
                const float cloud =
                    noise(longitude * 3.0f, latitude * 9.0f) * noise(longitude * 7.0f, latitude * 20.0f);
                // Only noise products above about 0.22 show, which leaves separate patches of
                // cloud. They fade to 40% strength towards the zenith.
                const float c = std::clamp(cloud * 1.6f - 0.35f, 0.0f, 1.0f) * (1.0f - t * 0.6f);
                r += (1.0f - r) * c * 0.6f;
                g += (1.0f - g) * c * 0.6f;
                bl += (1.0f - bl) * c * 0.6f;
            } else {
                const float t = std::min(1.0f, -latitude * 3.0f);
                r = 0.55f + (0.24f - 0.55f) * t;
                g = 0.45f + (0.20f - 0.45f) * t;
                bl = 0.36f + (0.16f - 0.36f) * t;
            }
            // Meridians close up towards the poles, so the cosine keeps the sun round on the
            // sphere. The longitude difference is not wrapped at the picture's edge; that works
            // because the sun is far enough from it for the glow to have died out.
            const float dx = (longitude - sunLongitude) * std::cos(latitude), dy = latitude - sunLatitude;
            const float sun = std::exp(-(dx * dx + dy * dy) * 90.0f);
            put(b, x, y, r + sun, g + sun * 0.9f, bl + sun * 0.7f);
        }
    }
    return b;
}

RgbaBitmap contactShadowTexture(int size) {
    RgbaBitmap b = blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Full strength out to 0.55 of the radius, zero from the rim outwards, so the square's
            // corners stay transparent. At d = 0.775 the falloff is 0.5 and the alpha 0.4.
            const float falloff = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
            put(b, x, y, 0, 0, 0, falloff * falloff * (3 - 2 * falloff) * 0.8f);
        }
    }
    return b;
}

RgbaBitmap grooveNormalTexture(int size) {
    RgbaBitmap b = blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float v = static_cast<float>(y) / static_cast<float>(size);
            // The slope depends on v alone, and 24 whole periods let the top and bottom edges meet
            // without a step.
            const float slope = 0.35f * std::cos(v * 2.0f * pi * 24.0f);
            const float len = std::sqrt(1 + slope * slope);
            // Stores the unit normal (0, slope, 1) / len with -1..1 mapped to 0..1. Level ground
            // gives (0.5, 0.5, 1); the steepest slope, 0.35, gives about (0.5, 0.67, 0.97).
            put(b, x, y, 0.5f, 0.5f + 0.5f * slope / len, 0.5f + 0.5f / len);
        }
    }
    return b;
}

} // namespace tools
