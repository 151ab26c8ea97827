/*
 * Draws small scenes through a Canvas onto an ImageSurface and judges the result by reading pixels
 * back, mostly with a tolerance because colours are rounded when stored. Sample points sit clearly
 * inside or outside the expected shape, so antialiased edges do not decide a result. Layers are
 * recorded between beginLayer and endLayer and reach the surface through composite. The kept
 * gradient rasters are state shared by the whole process, so the test that counts their bytes
 * first runs enough draw passes to empty them.
 */
#include "host/graphics/Blur.hpp"
#include "host/graphics/Canvas.hpp"
#include "host/graphics/GradientRasters.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace host {
namespace {

::testing::AssertionResult near(Rgba got, Rgba want, float tolerance = 0.03f) {
    // Each channel is compared on its own and the limit is inclusive. The default 0.03 is a little
    // under 8 steps of 255, so 0.5 stored as 128 (0.502) passes easily.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

// Reads one raw 32-bit pixel. The row offset is counted in bytes, through the stride, since rows
// may be longer than width * 4; x is applied after the cast and so counts pixels.
std::uint32_t word(ImageSurface& s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(s.data() + static_cast<std::ptrdiff_t>(y) * s.stride())[x];
}

TEST(CanvasTests, PixelsArePremultipliedArgbAndConvertToStraightRgba) {
    ImageSurface surface(4, 4);
    {
        // The inner scope ends the canvas before the raw memory is read.
        Canvas canvas(surface);
        canvas.fillRect({0, 0, 4, 4}, Rgba{1, 0, 0, 0.5f});
    }
    // Alpha in the top byte, red already multiplied by alpha.
    std::uint32_t p = word(surface, 1, 1);
    // 0.5 * 255 is 127.5, so either rounding, 127 or 128, has to pass.
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 1);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
    // Green and blue are the low two bytes and have to be exactly zero.
    EXPECT_EQ(p & 0xFFFF, 0u);
    RgbaBitmap straight = surface.toRgbaBitmap();
    ASSERT_TRUE(straight.isValid());
    // Straight RGBA divides the alpha out again: the stored red of about 128 over an alpha of 128
    // comes back as the full 255. Index 0 is the first pixel's red and index 3 its alpha.
    EXPECT_EQ(straight.pixels[0], 255);
    EXPECT_NEAR(straight.pixels[3], 128, 1);
    ImageSurface back = ImageSurface::fromRgba(straight);
    EXPECT_TRUE(near(back.pixel(2, 2), Rgba{1, 0, 0, 0.5f}));
}

TEST(CanvasTests, PixelScaleDrawsPointsAsSeveralPixels) {
    ImageSurface surface(20, 20);
    Canvas canvas(surface, 2);
    // At scale 2 the 5-point square covers pixels 0 to 9 each way, so (9, 9) is the last one
    // inside and (11, 11) is beyond it.
    canvas.fillRect({0, 0, 5, 5}, Rgba::white());
    EXPECT_TRUE(near(surface.pixel(9, 9), Rgba::white()));
    EXPECT_TRUE(near(surface.pixel(11, 11), Rgba::clear()));
}

TEST(CanvasTests, GradientsRunFromTheirFirstToTheirLastStop) {
    ImageSurface surface(100, 10);
    Canvas canvas(surface);
    // Both ends of the axis have the same y, so the colour changes along x only. The centre of
    // pixel 50 is at 50.5, which makes it about half red and half blue.
    canvas.fillRect({0, 0, 100, 10},
                    LinearGradient{evenStops({Rgba::hex(0xFF0000), Rgba::hex(0x0000FF)}), {0, 0}, {100, 0}});
    EXPECT_TRUE(near(surface.pixel(0, 5), Rgba{1, 0, 0, 1}, 0.05f));
    EXPECT_TRUE(near(surface.pixel(99, 5), Rgba{0, 0, 1, 1}, 0.05f));
    EXPECT_TRUE(near(surface.pixel(50, 5), Rgba{0.5f, 0, 0.5f, 1}, 0.05f));

    ImageSurface radial(100, 100);
    Canvas rc(radial);
    // The radius runs from 0 to 50 around the middle. Pixel 99 has its centre about 49.5 away, 99%
    // of the way to black.
    rc.fillRect({0, 0, 100, 100}, RadialGradient{evenStops({Rgba::white(), Rgba::black()}), {50, 50}, 0, 50});
    EXPECT_GT(radial.pixel(50, 50).r, 0.95f);
    EXPECT_LT(radial.pixel(99, 50).r, 0.05f);
}

// A large radial gradient is rasterised once and filled from that raster in the passes that
// follow; three draw passes without it and the raster goes, and the gradient drawn again looks
// the same.
TEST(CanvasTests, ARadialGradientsRasterGoesAfterThreeDrawPassesWithoutIt) {
    const RadialGradient backdrop{evenStops({Rgba::hex(0x6B4A2A), Rgba::hex(0x2A1A0E)}), {150, 100}, 0, 180};
    // Every call draws on a new surface, so nothing but the kept gradient raster can carry over
    // from one drawing to the next.
    const auto draw = [&backdrop] {
        ImageSurface window(300, 200);
        Canvas(window).fillRect({0, 0, 300, 200}, backdrop);
        return window;
    };
    // Four bytes for each pixel of the filled area: 240,000 bytes.
    const std::size_t rasterBytes = 300 * 200 * 4;
    for (int passesWithout : {1, 2, 3, 6}) {
        SCOPED_TRACE(std::to_string(passesWithout) + " passes without the gradient");
        // Four passes are one more than it takes to drop a raster, so whatever an earlier turn or
        // another test left is gone before counting starts.
        for (int i = 0; i < 4; ++i)
            noteGradientRastersDrawPass(); // nothing kept from before
        ASSERT_EQ(gradientRasterBytesKept(), 0u);
        const ImageSurface first = draw();
        // This pass closes the one the gradient was drawn in, so it does not count as a pass
        // without it.
        noteGradientRastersDrawPass();
        EXPECT_EQ(gradientRasterBytesKept(), rasterBytes);
        for (int pass = 0; pass < passesWithout; ++pass)
            noteGradientRastersDrawPass();
        // After 1 or 2 passes without the gradient the 240,000 bytes are still held; after 3 or 6
        // the count is back to 0.
        EXPECT_EQ(gradientRasterBytesKept(), passesWithout < 3 ? rasterBytes : 0u);
        const ImageSurface again = draw();
        // Compared exactly, not with near: a raster built anew after 3 or 6 passes has to give the
        // same pixels as the first one.
        for (auto [x, y] : {std::pair{150, 100}, std::pair{10, 10}, std::pair{290, 150}}) {
            EXPECT_EQ(again.pixel(x, y), first.pixel(x, y)) << x << "," << y;
        }
        // The count is one raster's size again, so the second drawing has not added another copy
        // beside a kept one.
        EXPECT_EQ(gradientRasterBytesKept(), rasterBytes);
    }
}

TEST(CanvasTests, StrokeCapsJoinsAndDashes) {
    struct Case {
        LineCap cap;
        bool coversPastTheEnd;
    };
    for (Case c : {Case{LineCap::butt, false}, Case{LineCap::square, true}, Case{LineCap::round, true}}) {
        ImageSurface surface(60, 20);
        Canvas canvas(surface);
        // The line starts at x 10 and is 8 wide, so square and round caps reach 4 further, to x 6,
        // and cover pixel 8, while a butt cap stops at 10. The stroke spans y 6 to 14, which puts
        // (30, 12) inside it for each cap.
        Path line = Path().moveTo({10, 10}).lineTo({50, 10});
        StrokeStyle style;
        style.lineWidth = 8;
        style.cap = c.cap;
        canvas.stroke(line, Rgba::black(), style);
        EXPECT_EQ(surface.pixel(8, 10).a > 0.5f, c.coversPastTheEnd) << static_cast<int>(c.cap);
        EXPECT_GT(surface.pixel(30, 12).a, 0.9f);
    }
    ImageSurface dashed(60, 20);
    Canvas canvas(dashed);
    StrokeStyle dash;
    dash.lineWidth = 4;
    // Ten on, ten off: ink from 0 to 10, a gap to 20, ink again to 30. The samples at 5, 15 and 25
    // are the middles of these stretches.
    dash.dash = {10, 10};
    canvas.stroke(Path().moveTo({0, 10}).lineTo({60, 10}), Rgba::black(), dash);
    EXPECT_GT(dashed.pixel(5, 10).a, 0.9f);
    EXPECT_LT(dashed.pixel(15, 10).a, 0.1f);
    EXPECT_GT(dashed.pixel(25, 10).a, 0.9f);

    // A sharp angle: the miter reaches far past the corner unless the limit bevels it.
    Path vee = Path().moveTo({10, 40}).lineTo({30, 10}).lineTo({50, 40});
    ImageSurface mitred(60, 50), bevelled(60, 50);
    StrokeStyle miter;
    // Half the width is 4 and the sine of half the angle about 0.555, so the miter's tip lies
    // about 7.2 above the corner, near y 2.8, and covers row 4.
    miter.lineWidth = 8;
    Canvas(mitred).stroke(vee, Rgba::black(), miter);
    // The miter is about 1.8 times as long as the stroke is wide. That is over a limit of 1, so
    // the corner is cut off near y 7.8 and row 4 stays empty.
    miter.miterLimit = 1;
    Canvas(bevelled).stroke(vee, Rgba::black(), miter);
    EXPECT_GT(mitred.pixel(30, 4).a, 0.5f);
    EXPECT_LT(bevelled.pixel(30, 4).a, 0.1f);
}

TEST(CanvasTests, ClipsLimitDrawingAndClearMakesTransparent) {
    ImageSurface surface(40, 40);
    Canvas canvas(surface);
    // The clip lasts until restore, so the clear further down is not held to the ellipse. Pixel
    // (1, 1) is about 26 from the centre, outside the radius of 20.
    canvas.save();
    canvas.clip(Path::ellipse({0, 0, 40, 40}));
    canvas.fillRect({0, 0, 40, 40}, Rgba::white());
    canvas.restore();
    EXPECT_TRUE(near(surface.pixel(1, 1), Rgba::clear()));
    EXPECT_TRUE(near(surface.pixel(20, 20), Rgba::white()));
    // Clears x and y from 10 to 30. (20, 20) is inside that square, while (20, 5) lies above it
    // and keeps its white.
    canvas.clear({10, 10, 20, 20});
    EXPECT_TRUE(near(surface.pixel(20, 20), Rgba::clear()));
    EXPECT_TRUE(near(surface.pixel(20, 5), Rgba::white()));
}

TEST(CanvasTests, ShadowsFallTowardsTheirOffsetAndStackedShadowsDarken) {
    // Composites a white box spanning 30 to 60 with the given shadows and returns the alpha on row
    // 45 at x 63, right of the box, and at x 26, left of it. Neither pixel is covered by the box,
    // so their alpha comes from the shadows alone.
    auto shadowAlpha = [](std::vector<Shadow> shadows) {
        ImageSurface surface(100, 100);
        Canvas canvas(surface);
        canvas.beginLayer({0, 0, 100, 100});
        canvas.fillRect({30, 30, 30, 30}, Rgba::white());
        Layer layer = canvas.endLayer();
        LayerEffects effects;
        effects.shadows = std::move(shadows);
        canvas.composite(layer, effects);
        return std::pair{surface.pixel(63, 45).a, surface.pixel(26, 45).a};
    };
    auto [below, above] = shadowAlpha({Shadow{Rgba::black(0.5f), 4, 6, 6}});
    EXPECT_GT(below, 0.2f);
    EXPECT_LT(above, 0.02f);
    // Shadows add up instead of replacing each other: under source-over blending, an alpha of 0.3
    // laid twice gives 1 - 0.7 * 0.7 = 0.51.
    auto [twice, ignored] =
        shadowAlpha({Shadow{Rgba::black(0.5f), 4, 6, 6}, Shadow{Rgba::black(0.5f), 4, 6, 6}});
    (void)ignored;
    EXPECT_GT(twice, below + 0.05f);
}

TEST(CanvasTests, BlurSpreadsAnEdgeAndKeepsTheCoverage) {
    ImageSurface surface(64, 64);
    Canvas canvas(surface);
    // A band from x 16 to 40 over the full height, with row 32 as far as possible from the top and
    // bottom borders.
    canvas.fillRect({16, 0, 24, 64}, Rgba::white());
    // The coverage along the middle row, which is 24 before the blur, one for each column of the
    // band.
    auto total = [&] {
        double sum = 0;
        for (int x = 0; x < 64; ++x)
            sum += surface.pixel(x, 32).a;
        return sum;
    };
    double before = total();
    gaussianBlur(surface, 8);
    // Pixel 42 is outside the band's right edge at 40 and gains coverage, pixel 37 just inside
    // loses some, and pixel 28 in the middle stays nearly full.
    EXPECT_GT(surface.pixel(42, 32).a, 0.05f);
    EXPECT_LT(surface.pixel(37, 32).a, 0.95f);
    EXPECT_GT(surface.pixel(28, 32).a, 0.9f);
    // Nothing lost away from the raster's border, where the blur only moves coverage.
    EXPECT_NEAR(total(), before, 1.5);
}

TEST(CanvasTests, MasksAndLayerOpacity) {
    ImageSurface surface(40, 20);
    Canvas canvas(surface);
    canvas.beginLayer({0, 0, 40, 20});
    canvas.fillRect({0, 0, 40, 20}, Rgba::hex(0x00FF00));
    Layer content = canvas.endLayer();
    canvas.beginLayer({0, 0, 40, 20});
    // The mask is black on purpose of the check: the green shows through it, so the mask's
    // coverage counts and not its brightness. Its right half is left empty.
    canvas.fillRect({0, 0, 20, 20}, Rgba::black());
    Layer mask = canvas.endLayer();
    LayerEffects effects;
    effects.opacity = 0.5;
    // The effects hold only a pointer, so the mask layer has to live until composite has returned.
    effects.mask = &mask;
    canvas.composite(content, effects);
    // Where the mask covers, full alpha times the opacity gives 0.5; where it is empty, nothing is
    // drawn.
    EXPECT_TRUE(near(surface.pixel(10, 10), Rgba{0, 1, 0, 0.5f}));
    EXPECT_TRUE(near(surface.pixel(30, 10), Rgba::clear()));
}

TEST(CanvasTests, ImagesScaleAndTint) {
    ImageSurface image(2, 2);
    {
        Canvas c(image);
        c.fillRect({0, 0, 1, 2}, Rgba::white());
        // White with no alpha leaves the right column transparent, so a tint must not give it any
        // colour.
        c.fillRect({1, 0, 1, 2}, Rgba{1, 1, 1, 0});
    }
    ImageSurface surface(40, 40);
    Canvas canvas(surface);
    // Two pixels are stretched over 40, so each becomes a strip 20 wide. Nearest scaling keeps the
    // border between them hard, with x 5 in the opaque strip and x 35 in the transparent one.
    canvas.drawImage(image, {0, 0, 40, 40}, 1, Rgba::hex(0x0000FF), true, ImageScaling::nearest);
    EXPECT_TRUE(near(surface.pixel(5, 20), Rgba{0, 0, 1, 1}));
    EXPECT_TRUE(near(surface.pixel(35, 20), Rgba::clear()));
    ImageSurface multiplied(40, 40);
    // The image is white, so multiplying it by the tint yields the tint itself: 1 * 0.5 is 0.5 for
    // green.
    Canvas(multiplied).drawImage(image, {0, 0, 40, 40}, 1, Rgba{1, 0.5f, 0, 1}, false, ImageScaling::nearest);
    EXPECT_TRUE(near(multiplied.pixel(5, 20), Rgba{1, 0.5f, 0, 1}));
    EXPECT_TRUE(near(multiplied.pixel(35, 20), Rgba::clear()));
}

TEST(CanvasTests, PngRoundTripAndDamagedFilesAreRefused) {
    const host::testing::TemporaryFolder dir{"playden-canvas"};
    ImageSurface surface(8, 8);
    // The right half stays untouched, so the round trip covers transparency as well as opaque
    // colour.
    Canvas(surface).fillRect({0, 0, 4, 8}, Rgba{0.2f, 0.4f, 0.6f, 1});
    ASSERT_TRUE(surface.writePng(dir / "a.png"));
    auto loaded = ImageSurface::loadPng(dir / "a.png");
    ASSERT_TRUE(loaded);
    // The channels are whole steps of 255 (51, 102 and 153), which allows a tighter tolerance than
    // elsewhere.
    EXPECT_TRUE(near(loaded->pixel(1, 1), Rgba{0.2f, 0.4f, 0.6f, 1}, 0.01f));
    EXPECT_TRUE(near(loaded->pixel(6, 1), Rgba::clear()));
    std::FILE* f = std::fopen((dir / "bad.png").c_str(), "wb");
    std::fputs("not a png", f);
    std::fclose(f);
    // A file that is there but holds no PNG and a file that is absent both give an empty result.
    EXPECT_FALSE(ImageSurface::loadPng(dir / "bad.png"));
    EXPECT_FALSE(ImageSurface::loadPng(dir / "missing.png"));
}

// Rasters of every size, small ones and window-sized ones alike (mapped on large pages of their
// own), start transparent everywhere, take drawing, and keep their pixels for as long as a
// copy shares them.
TEST(CanvasTests, RastersOfEverySizeStartTransparentAndKeepTheirPixelsWhileShared) {
    // At four bytes a pixel these run from 64 bytes to 8,388,608. 723 x 724 and 724 x 724 take
    // 2,093,808 and 2,096,704 bytes, both just under 2 MiB, and 2048 x 1024 is exactly four times
    // 2 MiB.
    const struct {
        int width, height;
    } sizes[] = {{4, 4}, {723, 724}, {724, 724}, {1280, 800}, {1000, 1000}, {2048, 1024}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Held in an optional so that the first owner can be destroyed in the middle of the test,
        // while the copy lives on.
        std::optional<ImageSurface> original(std::in_place, size.width, size.height);
        ASSERT_TRUE(original->isValid());
        const int right = size.width - 1, bottom = size.height - 1;
        // The four corners and the middle are read as raw words, since a start that is transparent
        // has to be exactly zero and not merely close to it.
        for (const auto& [x, y] :
             {std::pair{0, 0}, {right, 0}, {right / 2, bottom / 2}, {0, bottom}, {right, bottom}}) {
            EXPECT_EQ(word(*original, x, y), 0u) << "at " << x << ", " << y;
        }
        {
            Canvas canvas(*original);
            canvas.fillRect({0, 0, static_cast<double>(size.width), static_cast<double>(size.height)},
                            Rgba{0, 0, 1, 1});
        }
        ImageSurface shared = *original;
        // From here the copy is the only owner, and the pixels drawn through the first one have to
        // be still there.
        original.reset();
        EXPECT_TRUE(near(shared.pixel(right, bottom), Rgba{0, 0, 1, 1}));
        Canvas(shared).fillRect({0, 0, 2, 2}, Rgba{1, 0, 0, 1});
        EXPECT_TRUE(near(shared.pixel(1, 1), Rgba{1, 0, 0, 1}));
        // Samples the right edge at half height, which the 2 x 2 red square does not reach even at
        // the smallest size, where it is pixel (3, 1).
        EXPECT_TRUE(near(shared.copy().pixel(right, bottom / 2), Rgba{0, 0, 1, 1}));
    }
}

TEST(CanvasTests, ImpossibleSizesGiveAnInvalidSurface) {
    // A size of zero and one past the maximum do not throw; they give a surface that reports
    // itself invalid. A default-made surface can still be converted, and yields an invalid bitmap.
    EXPECT_FALSE(ImageSurface(0, 10).isValid());
    EXPECT_FALSE(ImageSurface(10, ImageSurface::maxDimension + 1).isValid());
    ImageSurface none;
    EXPECT_FALSE(none.toRgbaBitmap().isValid());
}

} // namespace
} // namespace host
