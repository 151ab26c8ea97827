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
    for (std::size_t i = 64 * 16 * 4; i < sky.pixels.size(); i += 4) sky.pixels[i] = sky.pixels[i + 1] = sky.pixels[i + 2] = 0;
    auto h = IrradianceHarmonics::fromEquirectangular(sky);
    EXPECT_GT(h.diffuse({0, 1, 0}).r, 0.85f);
    EXPECT_LT(h.diffuse({0, -1, 0}).r, 0.15f);
    EXPECT_NEAR(h.diffuse({1, 0, 0}).r, 0.5f, 0.08f);
}

TEST(EnvironmentLighting, EquirectangularLayoutPutsUpAtTheTopAndMinusZInTheMiddle) {
    EXPECT_NEAR(equirectangularDirection(0.5f, 0.0f).y, 1.0f, 1e-5f);
    const Vec3 centre = equirectangularDirection(0.5f, 0.5f);
    EXPECT_NEAR(centre.z, -1.0f, 1e-5f);
    EXPECT_NEAR(equirectangularDirection(0.75f, 0.5f).x, 1.0f, 1e-5f);
}

TEST(EnvironmentLighting, DefaultSkyIsBrighterAboveThanBelow) {
    auto h = IrradianceHarmonics::fromEquirectangular(defaultEnvironmentSky());
    EXPECT_GT(h.diffuse({0, 1, 0}).g, h.diffuse({0, -1, 0}).g * 2.0f);
}

} // namespace
} // namespace host::testing
