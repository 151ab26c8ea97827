#pragma once

#include "host/scene/SceneMath.hpp"
#include "host/scene/TextureResource.hpp"

#include <array>

namespace host {

// Image-based ambient light from an environment's sky texture. Sky textures are
// equirectangular (latitude-longitude) pictures: the top row looks straight up (+y), the middle
// row along the horizon, and the picture's centre column looks towards -z.
//
// Diffuse light comes from nine spherical-harmonic coefficients of the sky's irradiance,
// computed here on the CPU; glossy reflections sample the sky texture's mip levels by roughness.
struct IrradianceHarmonics {
    std::array<Vec3, 9> coefficients{};

    // Builds the coefficients from an sRGB sky picture (converted to linear light).
    static IrradianceHarmonics fromEquirectangular(const RgbaBitmap& sky);
    // The irradiance divided by pi (what a white diffuse surface facing `normal` reflects).
    Vec3 diffuse(const Vec3& normal) const;
};

// Glossy reflections: the sky at increasing blur, for roughness 0, 0.25, 0.5, 0.75 and 1, as
// `reflectionLevels` pictures of reflectionWidth x reflectionHeight stacked top to bottom in one
// sRGB bitmap. Sampled without mipmaps: explicit per-pixel levels of detail are very slow on
// software rasterisers.
inline constexpr int reflectionLevels = 5;
inline constexpr int reflectionWidth = 128;
inline constexpr int reflectionHeight = 64;
RgbaBitmap reflectionAtlas(const RgbaBitmap& sky);

// The neutral environment used when a view names none: a soft bright sky over a warm, darker
// floor, so that every material reads correctly without a scene-specific environment.
RgbaBitmap defaultEnvironmentSky(int width = 128, int height = 64);

// The world direction an equirectangular pixel centre looks along (u, v in 0...1).
Vec3 equirectangularDirection(float u, float v);

} // namespace host
