/*
 * Checks the light taken from equirectangular sky pictures: diffuse light through
 * IrradianceHarmonics, and reflections through an atlas with one picture per roughness level. The
 * skies are painted by hand so that the right answer is known beforehand, and the tolerances leave
 * room for approximation. The direction test fixes the layout that the other tests' painted rows
 * and columns depend on.
 */
#include "host/render/EnvironmentLighting.hpp"

#include "host/render/tests/RenderTestSupport.hpp"

namespace host::testing {
namespace {

TEST(EnvironmentLighting, UniformSkyLightsEveryDirectionEqually) {
    // A uniform sky of radiance L gives a white diffuse surface L in every direction.
    auto h = IrradianceHarmonics::fromEquirectangular(solidBitmap(64, 32, 188, 188, 188)); // ~0.5 linear
    for (Vec3 n : {Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)}) {
        const Vec3 d = h.diffuse(n);
        EXPECT_NEAR(d.r, 0.5f, 0.03f);
        EXPECT_NEAR(d.g, d.b, 1e-4f);
    }
}

TEST(EnvironmentLighting, BrightUpperHalfLightsUpFacingSurfacesMore) {
    RgbaBitmap sky = solidBitmap(64, 32, 255, 255, 255);
    // Starts at row 16 of 32, the first below the horizon, and blackens the colours while leaving
    // alpha as it was.
    for (std::size_t i = 64 * 16 * 4; i < sky.pixels.size(); i += 4)
        sky.pixels[i] = sky.pixels[i + 1] = sky.pixels[i + 2] = 0;
    auto h = IrradianceHarmonics::fromEquirectangular(sky);
    EXPECT_GT(h.diffuse({0, 1, 0}).r, 0.85f);
    EXPECT_LT(h.diffuse({0, -1, 0}).r, 0.15f);
    // A surface facing sideways sees as much of the white half as of the black one, hence about
    // 0.5.
    EXPECT_NEAR(h.diffuse({1, 0, 0}).r, 0.5f, 0.08f);
}

TEST(EnvironmentLighting, EquirectangularLayoutPutsUpAtTheTopAndMinusZInTheMiddle) {
    EXPECT_NEAR(equirectangularDirection(0.5f, 0.0f).y, 1.0f, 1e-5f);
    const Vec3 centre = equirectangularDirection(0.5f, 0.5f);
    EXPECT_NEAR(centre.z, -1.0f, 1e-5f);
    // Three quarters across is +x, so the picture runs from left to right as seen from inside the
    // sky.
    EXPECT_NEAR(equirectangularDirection(0.75f, 0.5f).x, 1.0f, 1e-5f);
}

TEST(EnvironmentLighting, DefaultSkyIsBrighterAboveThanBelow) {
    auto h = IrradianceHarmonics::fromEquirectangular(defaultEnvironmentSky());
    EXPECT_GT(h.diffuse({0, 1, 0}).g, h.diffuse({0, -1, 0}).g * 2.0f);
}

TEST(EnvironmentLighting, ReflectionLevelsSpreadABrightSpotMoreAsRoughnessGrows) {
    RgbaBitmap sky = solidBitmap(256, 128, 0, 0, 0);
    // An 8 by 8 spot round the picture's centre, which is the direction -z.
    for (int y = 60; y < 68; ++y) {
        for (int x = 124; x < 132; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * 256 + x) * 4);
            sky.pixels[at] = sky.pixels[at + 1] = sky.pixels[at + 2] = 255;
        }
    }
    const RgbaBitmap atlas = reflectionAtlas(sky);
    ASSERT_EQ(atlas.width, reflectionWidth);
    ASSERT_EQ(atlas.height, reflectionHeight * reflectionLevels);
    // The levels are stacked downwards in the atlas, so level l begins at row l *
    // reflectionHeight.
    auto level = [&](int l, int x, int y) {
        return pixel(atlas, x, l * reflectionHeight + y).r;
    };
    const int cx = reflectionWidth / 2, cy = reflectionHeight / 2;
    // Both start outside the range of possible values, so level 0 passes and only sets the mark
    // for the next.
    float previousPeak = 256, previousSpread = -1;
    for (int l = 0; l < reflectionLevels; ++l) {
        // The spread is measured relative to the peak, since the spot dims as it widens; the lower
        // bound of 1 avoids dividing by zero.
        const float peak = level(l, cx, cy), spread = level(l, cx + 6, cy) / std::max(peak, 1.0f);
        EXPECT_LE(peak, previousPeak) << l;     // the spot dims...
        EXPECT_GE(spread, previousSpread) << l; // ...and widens
        previousPeak = peak;
        previousSpread = spread;
    }
    EXPECT_GT(level(0, cx, cy), 200);
    EXPECT_LT(level(0, cx + 6, cy), 5);
    EXPECT_GT(level(reflectionLevels - 1, cx + 6, cy), 5);
}

} // namespace
} // namespace host::testing
