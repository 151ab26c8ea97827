/*
 * Lays out attributed text and checks it in two ways: through the measurements the layout reports,
 * and by drawing it and looking for ink in the pixels. The drawing tests share helpers that find
 * the first and last inked column or row. Margins are wide, because exact widths depend on the
 * font, and the checks mostly compare one layout with another.
 */
#include "host/graphics/Canvas.hpp"
#include "host/graphics/FontConfiguration.hpp"
#include "host/graphics/TextLayout.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

TextAttributes sized(double size) {
    TextAttributes a;
    a.font = Font::system(size);
    return a;
}

// The ink extent of a raster: the first and last column (or, `rows`, row) with ink.
std::pair<int, int> inkSpan(const ImageSurface& s, bool rows = false) {
    // Starts as an inverted range, so any inked pixel narrows it into place; a raster without ink
    // returns its width or height and -1. The alpha limit of 0.3 passes over faint antialiased
    // fringes.
    int first = rows ? s.height() : s.width(), last = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y).a > 0.3f) {
                first = std::min(first, rows ? y : x);
                last = std::max(last, rows ? y : x);
            }
    return {first, last};
}
std::pair<int, int> inkColumns(const ImageSurface& s) {
    return inkSpan(s);
}

TEST(TextLayoutTests, WrapWidthBreaksLinesAndLineLimitsEllipsize) {
    AttributedText text = AttributedText::plain("The quick brown fox jumps over the lazy dog", sized(16));
    TextLayout oneLine(text);
    EXPECT_EQ(oneLine.lineCount(), 1);
    EXPECT_FALSE(oneLine.isTruncated());
    TextLayout wrapped(text, {.wrapWidth = 120});
    EXPECT_GE(wrapped.lineCount(), 3);
    EXPECT_LE(wrapped.size().width, 120);
    // Three or more lines have to be taller than two and a half single ones.
    EXPECT_GT(wrapped.size().height, oneLine.size().height * 2.5);
    // The text needs at least three lines at this width, so a limit of two has to cut it.
    TextLayout limited(text, {.wrapWidth = 120, .lineLimit = 2});
    EXPECT_EQ(limited.lineCount(), 2);
    EXPECT_TRUE(limited.isTruncated());
    // The natural width is that of the unbroken text, even in a layout that wraps.
    EXPECT_NEAR(wrapped.naturalWidth(), oneLine.size().width, 1);
}

// Colour emoji come from a face of fixed-size bitmaps: they are scaled to the text's size like
// any other glyph, not drawn at the bitmaps' own 109 pixels over the lines around them.
TEST(TextLayoutTests, ColourEmojiStandAsLargeAsTheTextAroundThem) {
    // Installed before the first layout, so that the emoji's face is found among the project's
    // fonts.
    ASSERT_TRUE(FontConfiguration::install()) << "scripts/setup writes " << FontConfiguration::file();
    TextLayout text(AttributedText::plain("A\U0001F984", sized(16)));
    EXPECT_LT(text.size().height, 40);
    ImageSurface surface(120, 120);
    Canvas canvas(surface);
    canvas.drawText(text, {0, 0});
    const auto [top, bottom] = inkSpan(surface, true);
    const auto [left, right] = inkColumns(surface);
    // More than 16 columns of ink is wider than the letter alone at this size, and fewer than 48
    // rules out a bitmap drawn at its own size.
    EXPECT_GT(right - left, 16) << "the emoji draws beside the letter";
    EXPECT_LT(right - left, 48);
    EXPECT_LT(bottom - top, 30);
}

TEST(TextLayoutTests, EmptyTextHasNoSizeAndNoLines) {
    TextLayout empty(AttributedText::plain("", sized(20)));
    // Empty text does not even take up the height of one blank line.
    EXPECT_EQ(empty.size(), (Size{0, 0}));
    EXPECT_EQ(empty.lineCount(), 0);
    ImageSurface surface(10, 10);
    Canvas canvas(surface);
    canvas.drawText(empty, {0, 0}); // draws nothing, no failure
}

TEST(TextLayoutTests, RunsKeepTheirOwnSizesAndSizesDoNotDependOnPixelScale) {
    AttributedText small = AttributedText::plain("Aa", sized(10));
    AttributedText mixed = small;
    mixed.append(AttributedText::plain("Aa", sized(40)));
    // The tallest run sets the line's height and baseline. 40 against 10 points makes about four
    // times, and more than three is asked for.
    EXPECT_GT(TextLayout(mixed).size().height, TextLayout(small).size().height * 3);
    EXPECT_GT(TextLayout(mixed).firstBaseline(), TextLayout(small).firstBaseline() * 3);
    AttributedText doubled = small.scaled(2);
    // The slack of 1.5 leaves room for rounding of glyph widths.
    EXPECT_NEAR(TextLayout(doubled).size().width, TextLayout(small).size().width * 2, 1.5);
    // The separator goes between the items, so two items take one and none follows the last.
    EXPECT_EQ(AttributedText::joined({small, small}, AttributedText::plain(", ")).plainText(), "Aa, Aa");
}

TEST(TextLayoutTests, AlignmentPlacesShortLinesInsideTheWrapBox) {
    AttributedText text = AttributedText::plain("LONG FIRST LINE HERE\nSHORT", sized(16));
    auto inkOfLastLine = [&](TextAlignment alignment) {
        TextLayout layout(text, {.wrapWidth = 300, .alignment = alignment});
        // The cast drops the fraction, so 2 is added to keep the last column and row on the
        // surface: 100.7 becomes 102.
        ImageSurface surface(static_cast<int>(layout.size().width) + 2,
                             static_cast<int>(layout.size().height) + 2);
        Canvas canvas(surface);
        // Hides the upper half, so only the ink of the short second line is measured. The 1000s
        // merely reach past the surface.
        canvas.clipRect({0, layout.size().height / 2, 1000, 1000});
        canvas.drawText(layout, {0, 0});
        return inkColumns(surface);
    };
    auto leading = inkOfLastLine(TextAlignment::leading);
    auto center = inkOfLastLine(TextAlignment::center);
    auto trailing = inkOfLastLine(TextAlignment::trailing);
    EXPECT_LT(leading.first, 4);
    EXPECT_GT(center.first, leading.first + 20);
    EXPECT_GT(trailing.first, center.first + 20);
}

TEST(TextLayoutTests, GradientGlyphsShadeFromTopToBottom) {
    TextAttributes a = sized(60);
    // The heaviest weight gives stems wide enough that a column 3 pixels in from the first ink is
    // fully covered.
    a.font = Font::system(60, FontWeight::black);
    TextLayout layout(AttributedText::plain("HH", a));
    ImageSurface surface(static_cast<int>(layout.size().width) + 2,
                         static_cast<int>(layout.size().height) + 2);
    Canvas canvas(surface);
    double h = layout.size().height;
    canvas.drawText(layout, {0, 0},
                    LinearGradient{evenStops({Rgba::hex(0xFF0000), Rgba::hex(0x0000FF)}), {0, 0}, {0, h}});
    // Find the top and bottom inked rows of a stem and compare their colours.
    int x = inkColumns(surface).first + 3;
    // The first covered row is kept and the last one overwritten. Without any such row both stay
    // -1, and the assertion below ends the test before a pixel at -1 is read.
    int top = -1, bottom = -1;
    for (int y = 0; y < surface.height(); ++y) {
        if (surface.pixel(x, y).a > 0.9f) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    ASSERT_GT(bottom, top);
    EXPECT_GT(surface.pixel(x, top).r, surface.pixel(x, bottom).r);
    EXPECT_LT(surface.pixel(x, top).b, surface.pixel(x, bottom).b);
}

// A run with its own colour keeps it where the text's paint is a gradient (a black letter on a
// card inside a gold-lettered button); the runs without one take the gradient.
TEST(TextLayoutTests, ARunsOwnColourWinsOverAGradientPaint) {
    TextAttributes black = sized(60);
    black.font = Font::system(60, FontWeight::black);
    black.paint = Rgba::black();
    // The two runs differ in nothing but the paint, so any difference in colour comes from it.
    TextAttributes plain = black;
    plain.paint.reset();
    AttributedText text;
    text.runs = {{"H", black}, {"H", plain}};
    TextLayout layout(text);
    ImageSurface surface(static_cast<int>(layout.size().width) + 2,
                         static_cast<int>(layout.size().height) + 2);
    Canvas canvas(surface);
    const double h = layout.size().height;
    canvas.drawText(layout, {0, 0},
                    LinearGradient{evenStops({Rgba::hex(0xFF0000), Rgba::hex(0xFF0000)}), {0, 0}, {0, h}});
    // The brightest red in each half: none in the black letter, full red in the other.
    const auto reddest = [&](int from, int to) {
        float red = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = from; x < to; ++x)
                if (surface.pixel(x, y).a > 0.9f)
                    red = std::max(red, surface.pixel(x, y).r);
        return red;
    };
    // Two equal letters have equal widths, so the middle of the surface falls between them.
    EXPECT_LT(reddest(0, surface.width() / 2), 0.1f);
    EXPECT_GT(reddest(surface.width() / 2, surface.width()), 0.9f);
}

} // namespace
} // namespace host
