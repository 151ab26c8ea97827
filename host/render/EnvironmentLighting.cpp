/*
 * Turns an equirectangular sky picture into lighting data: nine harmonic coefficients for diffuse
 * light and an atlas of ever blurrier copies for reflections. It can also paint a plain sky to
 * feed them. Sums and blurs run in linear light, so bytes are decoded on reading and encoded again
 * when a picture is written. The harmonics and the painted sky share one mapping from texel to
 * direction, which keeps them agreed on where each texel faces.
 */
#include "host/render/EnvironmentLighting.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Bytes up to 10 take the straight segment (10 / 255 = 0.0392), those from 11 the power curve.
float srgbToLinear(std::uint8_t value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

std::uint8_t linearToSrgb(float c) {
    // Clamping first saturates bright highlights instead of letting the byte wrap, and keeps
    // negative values out. For example, 0.25 encodes to 0.537 and is stored as 137.
    c = std::clamp(c, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(s * 255.0f));
}

// The real spherical-harmonic basis up to band 2.
std::array<float, 9> basis(const Vec3& n) {
    // Expects a unit vector. One term of band 0 comes first, then three of band 1 and five of band
    // 2; the band factors in fromEquirectangular rely on this order.
    return {0.282095f,
            0.488603f * n.y,
            0.488603f * n.z,
            0.488603f * n.x,
            1.092548f * n.x * n.y,
            1.092548f * n.y * n.z,
            0.315392f * (3.0f * n.z * n.z - 1.0f),
            1.092548f * n.x * n.z,
            0.546274f * (n.x * n.x - n.y * n.y)};
}

} // namespace

Vec3 equirectangularDirection(float u, float v) {
    // On the middle row, u = 0.75 gives a longitude of pi/2 and so the direction +x.
    const float longitude = (u - 0.5f) * 2.0f * pi; // 0 at the centre column, looking at -z
    const float latitude = (0.5f - v) * pi;         // +pi/2 at the top row
    return {std::cos(latitude) * std::sin(longitude), std::sin(latitude),
            -std::cos(latitude) * std::cos(longitude)};
}

IrradianceHarmonics IrradianceHarmonics::fromEquirectangular(const RgbaBitmap& sky) {
    IrradianceHarmonics result;
    if (!sky.isValid())
        return result;
    // Sample at most 64x32 texels: ambient light needs no more detail than that.
    const int stepX = std::max(1, sky.width / 64);
    const int stepY = std::max(1, sky.height / 32);
    float weightSum = 0.0f;
    // Starts half a step in, so samples sit mid-block: a height of 1024 gives a step of 32 and
    // rows 16, 48, 80 and so on.
    for (int y = stepY / 2; y < sky.height; y += stepY) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(sky.height);
        const float solidAngle = std::cos((0.5f - v) * pi); // equal-angle rows shrink towards the poles
        for (int x = stepX / 2; x < sky.width; x += stepX) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(sky.width);
            const Vec3 dir = equirectangularDirection(u, v);
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(sky.width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            const Vec3 radiance(srgbToLinear(sky.pixels[at]), srgbToLinear(sky.pixels[at + 1]),
                                srgbToLinear(sky.pixels[at + 2]));
            const auto b = basis(dir);
            for (std::size_t i = 0; i < 9; ++i)
                result.coefficients[i] += radiance * b[i] * solidAngle;
            weightSum += solidAngle;
        }
    }
    if (weightSum <= 0.0f)
        return result;
    // Scales the weights to add up to the full sphere, 4 pi, so the result does not depend on how
    // many texels were sampled.
    const float normalise = 4.0f * pi / weightSum;
    // Convolution with the clamped cosine lobe turns radiance into irradiance.
    const float band[9] = {pi,        2.094395f, 2.094395f, 2.094395f, 0.785398f,
                           0.785398f, 0.785398f, 0.785398f, 0.785398f};
    // Dividing by pi lets diffuse() return light ready to multiply by a surface colour. A uniform
    // sky of radiance 1 gives a first coefficient of 0.282095 * 4 pi = 3.545, and diffuse()
    // returns 3.545 * 0.282095 = 1.
    for (std::size_t i = 0; i < 9; ++i)
        result.coefficients[i] *= normalise * band[i] / pi;
    return result;
}

Vec3 IrradianceHarmonics::diffuse(const Vec3& normal) const {
    const auto b = basis(normal);
    Vec3 sum(0.0f);
    for (std::size_t i = 0; i < 9; ++i)
        sum += coefficients[i] * b[i];
    // Three bands can only approximate the light and may dip below zero facing away from a strong
    // source.
    return glm::max(sum, Vec3(0.0f));
}

namespace {

// Linear-light picture of floats, rows wrapping horizontally (the sky is a panorama).
struct LinearImage {
    int width = 0, height = 0;
    std::vector<Vec3> texels;
    // Does no wrapping or range check; callers must bring x and y into range first.
    Vec3& at(int x, int y) { return texels[static_cast<std::size_t>(y * width + x)]; }
};

LinearImage downsample(const RgbaBitmap& sky, int width, int height) {
    LinearImage out{width, height, std::vector<Vec3>(static_cast<std::size_t>(width * height), Vec3(0.0f))};
    // Average every source texel into the target texel it falls in.
    std::vector<float> counts(out.texels.size(), 0.0f);
    for (int y = 0; y < sky.height; ++y) {
        const int ty = y * height / sky.height;
        for (int x = 0; x < sky.width; ++x) {
            const int tx = x * width / sky.width;
            const std::size_t s = (static_cast<std::size_t>(y) * static_cast<std::size_t>(sky.width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            out.at(tx, ty) += Vec3(srgbToLinear(sky.pixels[s]), srgbToLinear(sky.pixels[s + 1]),
                                   srgbToLinear(sky.pixels[s + 2]));
            counts[static_cast<std::size_t>(ty * width + tx)] += 1.0f;
        }
    }
    for (std::size_t i = 0; i < counts.size(); ++i)
        out.texels[i] /= std::max(counts[i], 1.0f);
    return out;
}

// A separable box blur, run three times (close to a Gaussian); wraps around horizontally and
// widens towards the poles, where a texel covers less of the sphere.
LinearImage blur(LinearImage image, int radius) {
    if (radius <= 0)
        return image;
    for (int pass = 0; pass < 3; ++pass) {
        // Each direction reads one image and writes the other, so no texel is averaged from values
        // already blurred in the same sweep.
        LinearImage horizontal = image;
        for (int y = 0; y < image.height; ++y) {
            const float latitude =
                (0.5f - (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height)) * pi;
            // Where the cosine is 0.4, a radius of 3 becomes 7 (7.5 truncated). The floor of 0.1
            // limits the widening to ten times, and half the width limits the window to about one
            // turn.
            const int r = std::min(image.width / 2, static_cast<int>(static_cast<float>(radius) /
                                                                     std::max(std::cos(latitude), 0.1f)));
            for (int x = 0; x < image.width; ++x) {
                Vec3 sum(0.0f);
                // The remainder of a negative number is negative in C++, hence the added width and
                // second remainder: with width 8, column -3 becomes 5.
                for (int k = -r; k <= r; ++k)
                    sum += image.at(((x + k) % image.width + image.width) % image.width, y);
                horizontal.at(x, y) = sum / static_cast<float>(2 * r + 1);
            }
        }
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                Vec3 sum(0.0f);
                int n = 0;
                // Rows do not wrap. Those past a pole are skipped and the sum is divided by the
                // rows really used, so the edges do not darken: row 0 with radius 2 averages three
                // rows of a taller image.
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = y + k;
                    if (yy < 0 || yy >= image.height)
                        continue;
                    sum += horizontal.at(x, yy);
                    ++n;
                }
                image.at(x, y) = sum / static_cast<float>(n);
            }
        }
    }
    return image;
}

} // namespace

RgbaBitmap reflectionAtlas(const RgbaBitmap& sky) {
    RgbaBitmap atlas;
    atlas.width = reflectionWidth;
    atlas.height = reflectionHeight * reflectionLevels;
    // Filling with 255 also sets alpha, which the loop below leaves alone. An invalid sky
    // therefore yields an opaque white atlas.
    atlas.pixels.assign(static_cast<std::size_t>(atlas.width * atlas.height) * 4, 255);
    if (!sky.isValid())
        return atlas;
    const LinearImage base = downsample(sky, reflectionWidth, reflectionHeight);
    const int radii[reflectionLevels] = {0, 2, 4, 8, 16};
    for (int level = 0; level < reflectionLevels; ++level) {
        // The three passes add up, so each gets about a third of the radius, plus one so that
        // small radii do not become 0: the levels use 0, 1, 2, 3 and 6. Each level blurs the
        // unblurred base, not the level before.
        LinearImage image = blur(base, radii[level] / 3 + (radii[level] > 0 ? 1 : 0));
        for (int y = 0; y < reflectionHeight; ++y) {
            for (int x = 0; x < reflectionWidth; ++x) {
                const Vec3 c = image.at(x, y);
                // Levels are stacked by rows, the sharpest first.
                const std::size_t at = (static_cast<std::size_t>(level * reflectionHeight + y) *
                                            static_cast<std::size_t>(reflectionWidth) +
                                        static_cast<std::size_t>(x)) *
                                       4;
                atlas.pixels[at] = linearToSrgb(c.r);
                atlas.pixels[at + 1] = linearToSrgb(c.g);
                atlas.pixels[at + 2] = linearToSrgb(c.b);
            }
        }
    }
    return atlas;
}

RgbaBitmap defaultEnvironmentSky(int width, int height) {
    RgbaBitmap sky;
    sky.width = width;
    sky.height = height;
    sky.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const Vec3 zenith(0.62f, 0.68f, 0.78f), horizon(0.85f, 0.84f, 0.80f), floor(0.22f, 0.19f, 0.16f);
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const Vec3 dir = equirectangularDirection(u, v);
            Vec3 c;
            if (dir.y >= 0.0f) {
                // The exponent below 1 brings in the zenith colour early: at dir.y = 0.5 the mix
                // is already 0.66.
                c = glm::mix(horizon, zenith, std::pow(dir.y, 0.6f));
                // A broad bright patch high in the sky gives glossy surfaces a readable highlight.
                const float patch = std::max(0.0f, glm::dot(dir, glm::normalize(Vec3(-0.4f, 0.8f, 0.45f))));
                // The high power narrows the patch: 20 degrees off its axis about 0.22 is left.
                // The sum can exceed 1 and is clamped when encoded.
                c += Vec3(0.9f, 0.88f, 0.82f) * std::pow(patch, 24.0f);
            } else {
                // Starts darker than the sky just above and reaches the plain floor colour at
                // dir.y = -0.25.
                c = glm::mix(horizon * 0.55f, floor, std::min(1.0f, -dir.y * 4.0f));
            }
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            sky.pixels[at] = linearToSrgb(c.r);
            sky.pixels[at + 1] = linearToSrgb(c.g);
            sky.pixels[at + 2] = linearToSrgb(c.b);
            sky.pixels[at + 3] = 255;
        }
    }
    return sky;
}

} // namespace host
