/*
 * Checks the way from a font role to drawn text. A role and a language give a font and its size, a
 * label style derives its scale and kerning from that size, and TextRenderer measures styled text
 * or draws it into a bitmap. Sizes and styles are compared as values; drawn text is judged by
 * scanning the pixels for colour and position. Styles read the language from the environment when
 * they are made, so the tests that depend on it set the locale before calling a preset.
 */
#include "platform/widgets3d/QFFont.hpp"
#include "platform/widgets3d/QFLabelStyle.hpp"
#include "platform/widgets3d/TextRenderer.hpp"

#include "host/graphics/FontRegistry.hpp"
#include "platform/pictures/PixelWalk.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using R = QFFontType::Role;

// The table pins the size per role and language, as Arabic changes it for some roles and not by
// one common factor: Courier goes from 140 to 158. The second half checks when two requests give
// the same font.
TEST(QFFontTests, RolesResolveToTheirSizesAndShareOneFontPerInfo) {
    struct Case {
        QFFontType type;
        const char* language;
        double size;
    };
    const Case cases[] = {
        {R::sfProRounded_Regular_NormalSize, "en", 130},
        {R::sfProRounded_Regular_NormalSize, "ar", 158},
        {R::courier_Bold_NormalSize, "en", 140},
        {R::courier_Bold_NormalSize, "ar", 158},
        {R::sfProRounded_Semibold_ExtraLargeSize, "ar", 108},
        {R::newYorkSmall_Medium_SmallSize, "ar", 125},
        {QFFontType::caveat_Regular_CustomSize(40), "en", 40},
        {R::notoSerif_Bold_NormalSize, "de", 88},
    };
    for (const auto& c : cases) {
        auto info = QFFont::infoFor(c.type, c.language);
        // The info holds one of several alternatives, so the visitor is generic and needs a size
        // in all of them. The cast gives it a single return type, which std::visit requires.
        double size = std::visit([](const auto& v) { return static_cast<double>(v.size); }, info.value);
        EXPECT_EQ(size, c.size) << static_cast<int>(c.type.role) << " " << c.language;
    }
    // Two different roles can give the same font, so a font does not tell which role it was asked
    // for with. A custom size is part of the identity: 40 equals 40 but not 41.
    EXPECT_EQ(QFFont::forType(R::sfProRounded_Medium_SmallSize),
              QFFont::forType(R::sfProRounded_Medium_NormalSize));
    EXPECT_EQ(QFFont::forType(QFFontType::caveat_Regular_CustomSize(40)),
              QFFont::forType(QFFontType::caveat_Regular_CustomSize(40)));
    EXPECT_NE(QFFont::forType(QFFontType::caveat_Regular_CustomSize(40)),
              QFFont::forType(QFFontType::caveat_Regular_CustomSize(41)));
}

TEST(QFFontTests, EveryNamedFaceIsMappedToAnInstalledFace) {
    for (auto role :
         {R::helveticaNeueu_Medium_NormalSize, R::caveat_Regular_NormalSize, R::caveat_Bold_NormalSize,
          R::notoSerif_Regular_NormalSize, R::notoSerif_Bold_NormalSize, R::courier_Regular_NormalSize,
          R::courier_Bold_NormalSize}) {
        auto info = QFFont::infoFor(role, "en");
        // These seven roles have to resolve to the named alternative; for another one std::get
        // throws and the test fails.
        const auto& name = std::get<QFFont::FontInfo::named>(info.value).postScriptName;
        auto face = host::FontRegistry::face(name);
        // Stops here when there is no face, because the next line dereferences it.
        ASSERT_TRUE(face) << name;
        EXPECT_TRUE(host::FontRegistry::isInstalled(*face)) << name;
    }
}

// Expects the 130 points that the rounded role has outside Arabic without setting a locale, so the
// surrounding environment must not be an Arabic one.
TEST(QFLabelStyleTests, DerivedFieldsFollowTheFontSize) {
    auto style = QFLabelStyle::embossedLight16();
    EXPECT_FLOAT_EQ(style.pointsPerMm, 130.0f / 16.0f);
    // Kerning is a distance in millimetres times the points per millimetre: 130 / 16 = 8.125,
    // times 1.0. The division is done in float and then widened, as the style's scale is a float.
    EXPECT_DOUBLE_EQ(style.kerning, static_cast<double>(130.0f / 16.0f) * 1.0);
    auto handwritten = QFLabelStyle::handwrittenBold24();
    EXPECT_FLOAT_EQ(handwritten.pointsPerMm, 88.0f / 24.0f);
    // Differing only in the material's emissive colour: different styles.
    auto a = QFLabelStyle::embossedLight14(), b = a;
    // The change sits deep inside the material variant, so equality has to compare the material's
    // contents and not just its kind.
    std::get<QFLabelMaterial::physicallyBased>(b.material.value).emissive = host::Rgba::hex(0x123456);
    EXPECT_FALSE(a == b);
}

// The language the styles are made in, for the length of a test; the locale comes from the
// environment.
class MadeInLanguage {
public:
    // Copies the earlier value before setting the new one, because the pointer from getenv may not
    // survive setenv. LC_ALL is used as it overrides the other locale variables.
    explicit MadeInLanguage(const char* locale) {
        if (const char* was = std::getenv("LC_ALL"))
            previous_ = was;
        setenv("LC_ALL", locale, 1);
    }
    // Puts the environment back even when a test leaves early. A variable that was not set is
    // removed again, since being unset is not the same as being empty.
    ~MadeInLanguage() {
        if (previous_)
            setenv("LC_ALL", previous_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    // Empty when LC_ALL was not set at the start.
    std::optional<std::string> previous_;
};

// A style is sized by its font role as the language of the moment gives it, over its own row
// height: the rounded and Courier roles grow for Arabic, the named faces keep their size.
TEST(QFLabelStyleTests, PresetsAreSizedByTheirRoleInTheLanguageTheyAreMadeIn) {
    // Holds the preset as a function, not as a finished style: a style made while the table is
    // built would have the size of the language in force then.
    struct Case {
        const char* preset;
        QFLabelStyle (*make)();
        float rowHeight;
        float kerningMm;
        float englishPoints;
        float arabicPoints;
    };
    const Case cases[] = {
        {"embossedLight16", QFLabelStyle::embossedLight16, 16, 1.0f, 130, 158},
        {"glossyGoldLarge25", QFLabelStyle::glossyGoldLarge25, 25, 2.315f, 140, 158},
        {"typewriterBold28", QFLabelStyle::typewriterBold28, 28, 0, 140, 158},
        {"typewriterSpaced18", QFLabelStyle::typewriterSpaced18, 18, 1.875f, 140, 158},
        {"handwrittenBold24", QFLabelStyle::handwrittenBold24, 24, 0.3636f, 88, 88},
        {"goldGradientHelvetica19", QFLabelStyle::goldGradientHelvetica19, 19, 5.278f, 130, 130},
        {"goldGradientSmall", QFLabelStyle::goldGradientSmall, 7.5f, 2.6f, 130, 158},
    };
    for (const auto& c : cases) {
        for (const auto& [locale, points] :
             {std::pair{"en_US.UTF-8", c.englishPoints}, std::pair{"ar_EG.UTF-8", c.arabicPoints}}) {
            // Has to be constructed before the preset is called. It lasts for one turn of the
            // loop, so the next locale starts from the original environment.
            MadeInLanguage language(locale);
            const QFLabelStyle style = c.make();
            EXPECT_FLOAT_EQ(style.rowHeightInMm, c.rowHeight) << c.preset;
            // For typewriterBold28 this is 140 / 28 = 5 in English and 158 / 28, about 5.64, in
            // Arabic.
            EXPECT_FLOAT_EQ(style.pointsPerMm, points / c.rowHeight) << c.preset << " " << locale;
            // The millimetre value stays the same across languages while the kerning in points
            // grows: glossyGoldLarge25 has 5.6 * 2.315 = 12.964 in English and 6.32 * 2.315, about
            // 14.63, in Arabic.
            EXPECT_NEAR(style.kerning, points / c.rowHeight * c.kerningMm, 1e-4) << c.preset << " " << locale;
        }
    }
}

// The presets that take arguments carry them; the one with an offset keeps it.
TEST(QFLabelStyleTests, ArgumentsAndOffsetsOfPresetsAreKept) {
    const auto coral = host::Rgba::hex(0xFF6363);
    EXPECT_EQ(QFLabelStyle::embossedColored14(coral).colors, std::vector<host::Rgba>{coral});
    EXPECT_EQ(QFLabelStyle::notoSerif(coral, true).fontType, QFFontType(R::notoSerif_Bold_NormalSize));
    EXPECT_EQ(QFLabelStyle::notoSerif(coral, false).fontType, QFFontType(R::notoSerif_Regular_NormalSize));
    EXPECT_FLOAT_EQ(QFLabelStyle::serifLight(21).rowHeightInMm, 21.0f);
    EXPECT_EQ(QFLabelStyle::titleDark28().offset, (Rect{6, 0}));
    EXPECT_FALSE(QFLabelStyle::semiboldLight18().offset);
    // Only the look differs between the light and silver dissolving titles.
    auto light = QFLabelStyle::dissolveLight25(), silver = QFLabelStyle::dissolveSilver25();
    EXPECT_FALSE(light == silver);
    // Once the colours are copied over the two must be equal, which shows that no other compared
    // field differs.
    silver.colors = light.colors;
    EXPECT_TRUE(light == silver);
}

// A plain style with a colour fill and the system font; tests add the one feature they are about,
// such as a gradient, badge or shadow.
TextRenderer::Style solid(host::Rgba color, double size = 40) {
    TextRenderer::Style s;
    s.fill = TextRenderer::Fill::color(color);
    s.font = host::Font::system(size);
    return s;
}

TEST(TextRendererTests, MeasureUsesThePassedWidthAndMakesRoomForBadges) {
    std::vector<TextRenderer::StyledText> text{{"Hello", solid(host::Rgba::white())}};
    auto free = TextRenderer::measure(text);
    EXPECT_EQ(free.lineCount, 1);
    EXPECT_GT(free.rect.width, 40);
    // The passed width becomes the width of the box even where the text needs less.
    auto wrapped = TextRenderer::measure(text, 500.0);
    EXPECT_DOUBLE_EQ(wrapped.rect.width, 500.0);
    EXPECT_DOUBLE_EQ(wrapped.rect.x, 0.0);

    auto badged = text;
    badged[0].style.numericBadge = QFNumericBadge{{host::Rgba::white(), host::Rgba::black()}, 12, 6};
    // The box grows by the same amount on both sides, so x becomes negative by half the growth:
    // 100 becomes 120 and starts at -10, and 10 becomes 24 and starts at -7. The height comes to
    // 24 + 12 + 6 = 42 although 20 was passed.
    auto room = TextRenderer::measure(badged, 100.0, 20.0);
    EXPECT_DOUBLE_EQ(room.rect.width, 120.0);
    EXPECT_DOUBLE_EQ(room.rect.x, -10.0);
    EXPECT_DOUBLE_EQ(room.rect.height, 24.0 + 12 + 6);
    auto narrow = TextRenderer::measure(badged, 10.0, 20.0);
    EXPECT_DOUBLE_EQ(narrow.rect.width, 24.0);
    EXPECT_DOUBLE_EQ(narrow.rect.x, -7.0);
}

// A passed height is part of the box the lines are laid in: a line that would end below it is
// neither laid out nor counted.
TEST(TextRendererTests, APassedHeightHoldsOnlyTheLinesThatFitInIt) {
    const std::vector<TextRenderer::StyledText> text{{"one\ntwo\nthree", solid(host::Rgba::white())}};
    const auto free = TextRenderer::measure(text);
    ASSERT_EQ(free.lineCount, 3);
    // Takes the line height from the free measurement, so the cases hold for whatever metrics the
    // system font has.
    const double line = free.rect.height / 3;
    struct Case {
        double height;
        int lines;
    };
    // A line that ends exactly on the edge still fits, as 3 and 1 line heights show; half a line
    // more adds nothing, so 2.5 gives 2. The reported height stays the passed one, even with no
    // line in it.
    for (const Case c : {Case{3 * line, 3}, Case{2.5 * line, 2}, Case{line, 1}, Case{0.5 * line, 0}}) {
        SCOPED_TRACE(c.height);
        const auto boxed = TextRenderer::measure(text, 300.0, c.height);
        EXPECT_EQ(boxed.lineCount, c.lines);
        EXPECT_DOUBLE_EQ(boxed.rect.height, c.height);
    }
}

TEST(TextRendererTests, EmptyTextRendersNothingAndHugeTextIsClamped) {
    EXPECT_FALSE(TextRenderer::render({{"", solid(host::Rgba::white())}}));
    // One unbroken line of wide glyphs at size 130, with no width to wrap it. It still has to give
    // an image, with both sides kept within the limit.
    std::string longText(3000, 'W');
    auto image = TextRenderer::render({{longText, solid(host::Rgba::white(), 130)}});
    ASSERT_TRUE(image);
    EXPECT_LE(image->width, TextRenderer::maxRasterSide);
    EXPECT_LE(image->height, TextRenderer::maxRasterSide);
}

// The colour of the opaque pixel nearest the top or bottom of the glyphs.
host::Rgba edgeColor(const host::RgbaBitmap& image, bool top) {
    std::optional<PixelColor> edge;
    int edgeRow = -1;
    forEachPixel(image, [&](int, int y, PixelColor p) {
        // For the top, the first opaque pixel met is kept, which relies on rows being visited from
        // the top down. For the bottom, a pixel from a lower row replaces the one held. Partly
        // transparent edge pixels are passed over.
        if (p.a == 255 && (top ? !edge : y > edgeRow)) {
            edge = p;
            edgeRow = y;
        }
    });
    // With no opaque pixel the result is clear, where red is not greater than blue; one of the two
    // gradient checks then fails, so an empty image does not slip through.
    return edge ? host::Rgba{edge->r / 255.0f, edge->g / 255.0f, edge->b / 255.0f, 1} : host::Rgba::clear();
}

TEST(TextRendererTests, GradientFillsRunFromTheirFirstColour) {
    const auto red = host::Rgba::hex(0xFF0000), blue = host::Rgba::hex(0x0000FF);
    struct Case {
        GradientDirection direction;
        bool redOnTop;
    };
    for (auto c : {Case{GradientDirection::topToBottom, true}, Case{GradientDirection::bottomToTop, false}}) {
        auto style = solid(host::Rgba::white(), 80);
        style.fill = TextRenderer::Fill::makeGradient({red, blue}, c.direction);
        auto image = TextRenderer::render({{"IIII", style}});
        ASSERT_TRUE(image);
        auto top = edgeColor(*image, true), bottom = edgeColor(*image, false);
        // Compares red with blue instead of exact values, since the outermost opaque pixel can lie
        // a little way into the gradient.
        EXPECT_EQ(top.r > top.b, c.redOnTop);
        EXPECT_EQ(bottom.r > bottom.b, !c.redOnTop);
    }
}

// A gradient needs a colour: a style without one is a fault of the code that made it.
TEST(TextRendererTests, AGradientWithoutColoursStopsTheProgram) {
    auto style = solid(host::Rgba::white(), 80);
    // Making the fill with no colours has to go through; it is drawing it that ends the program,
    // so only the render call stands inside the death check.
    style.fill = TextRenderer::Fill::makeGradient({}, GradientDirection::topToBottom);
    EXPECT_DEATH((void)TextRenderer::render({{"IIII", style}}), "Failed to create gradient");
}

TEST(TextRendererTests, ShadowFallsBelowTheGlyphs) {
    auto style = solid(host::Rgba::white(), 60);
    style.shadow = QFShadowParameters{-6, 0};
    auto image = TextRenderer::render({{"I", style}});
    ASSERT_TRUE(image);
    // Below the last white row there are dark shadow pixels; above the first, none.
    int firstWhite = -1, lastWhite = -1, darkBelow = 0, darkAbove = 0;
    // Two passes are needed: which rows lie below the glyph is known only after its last white row
    // has been found.
    forEachPixel(*image, [&](int, int y, PixelColor p) {
        if (p.a == 255 && p.r > 200) {
            if (firstWhite < 0)
                firstWhite = y;
            lastWhite = y;
        }
    });
    // With no white pixel lastWhite would stay -1, every dark pixel would count as below, and a
    // shadow without a glyph would pass.
    ASSERT_GE(firstWhite, 0);
    forEachPixel(*image, [&](int, int y, PixelColor p) {
        // Counts clearly visible dark pixels and leaves out the faint ones; a comparison adds 1
        // when it holds and 0 otherwise.
        if (p.a > 40 && p.r < 60) {
            darkBelow += y > lastWhite;
            darkAbove += y < firstWhite;
        }
    });
    EXPECT_GT(darkBelow, 0);
    EXPECT_EQ(darkAbove, 0);
}

} // namespace
} // namespace platform
