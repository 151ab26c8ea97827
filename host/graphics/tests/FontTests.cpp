/*
 * Checks that the font names, designs and symbols asked for lead to installed faces and real
 * glyphs, by asking the registry, the font configuration and fontconfig itself. Names go through
 * FontRegistry to a family, weight and slant, and FontConfiguration then tells which file draws
 * that face. Both keep state for the whole process: the configuration has to be installed before
 * its files are listed, and a registered name outlasts the test that added it.
 */
#include "host/graphics/Canvas.hpp"
#include "host/graphics/FontConfiguration.hpp"
#include "host/graphics/FontRegistry.hpp"
#include "host/graphics/SymbolIcons.hpp"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace host {
namespace {

TEST(FontTests, EveryMappedNameAndDesignResolvesToAnInstalledFace) {
    for (const std::string& name : FontRegistry::postScriptNames()) {
        auto face = FontRegistry::face(name);
        // Stops the test for a name without a face, since the next check dereferences it.
        ASSERT_TRUE(face) << name;
        EXPECT_TRUE(FontRegistry::isInstalled(*face)) << name << " -> " << face->family;
    }
    for (FontDesign d :
         {FontDesign::standard, FontDesign::rounded, FontDesign::serif, FontDesign::monospaced}) {
        for (FontWeight w : {FontWeight::thin, FontWeight::light, FontWeight::regular, FontWeight::medium,
                             FontWeight::semibold, FontWeight::bold, FontWeight::black}) {
            FontFace face = FontRegistry::systemFace(w, d);
            EXPECT_TRUE(FontRegistry::isInstalled(face)) << face.family << " " << face.weight;
        }
    }
    EXPECT_TRUE(FontRegistry::isInstalled({FontRegistry::symbolFamily(), 400, false}));
    // Fontconfig offers its closest match for any family, so isInstalled has to tell a real hit
    // from a substitute.
    EXPECT_FALSE(FontRegistry::isInstalled({"No Such Family Anywhere", 400, false}));
}

// Text takes only the faces the project installs, and a name resolves to the very face it names,
// not to a stand-in, whatever other fonts the machine has.
TEST(FontTests, TextIsDrawnOnlyWithTheProjectsOwnFacesAndEveryNameResolvesToItsFace) {
    ASSERT_TRUE(FontConfiguration::install()) << "scripts/setup writes " << FontConfiguration::file();
    // The closing slash keeps a sibling folder whose name merely starts with "faces" from passing
    // the prefix check.
    const std::string faces = (FontConfiguration::file().parent_path() / "faces").string() + "/";
    const auto files = FontConfiguration::fontFiles();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test.
    for (const std::string& file : files)
        EXPECT_EQ(file.rfind(faces, 0), 0u) << file << " is not one of the project's faces";

    std::vector<FontFace> named;
    for (const std::string& name : FontRegistry::postScriptNames())
        named.push_back(*FontRegistry::face(name));
    for (FontDesign d :
         {FontDesign::standard, FontDesign::rounded, FontDesign::serif, FontDesign::monospaced})
        for (FontWeight w : {FontWeight::thin, FontWeight::regular, FontWeight::semibold, FontWeight::bold})
            named.push_back(FontRegistry::systemFace(w, d));
    for (const FontFace& face : named) {
        const auto resolved = FontConfiguration::resolve(face.family, face.weight, face.italic);
        // A font file can carry several family names, so the wanted one has to be among them, not
        // necessarily first.
        EXPECT_NE(std::find(resolved.families.begin(), resolved.families.end(), face.family),
                  resolved.families.end())
            << face.family << " " << face.weight << " is drawn by " << resolved.file;
    }
    // A character the word puzzle's typewriter face lacks (the hint patterns' non-breaking
    // hyphen) comes from the other monospaced face, not from whatever sorts first.
    const FontFace courier = *FontRegistry::face("Courier New Bold");
    EXPECT_EQ(std::filesystem::path(FontConfiguration::resolve(courier.family, courier.weight, false).file)
                  .filename(),
              "LiberationMono-Bold.ttf");
    // The same face is asked for with a character it lacks, so the answer names another file,
    // still monospaced and still bold.
    EXPECT_EQ(std::filesystem::path(
                  FontConfiguration::resolve(courier.family, courier.weight, false, U'\u2011').file)
                  .filename(),
              "DejaVuSansMono-Bold.ttf");
}

TEST(FontTests, UnknownNamesFallBackToTheSystemFontAndRegisteredNamesResolve) {
    // Compared at the same size, so the whole face has to equal the system one and not just its
    // family.
    EXPECT_EQ(Font::named("Unknown-Face", 12).face, Font::system(12).face);
    // This test does not take the name out again, so it stays registered for tests that run later
    // in the process.
    FontRegistry::registerFace("Test-Serif", {"DejaVu Serif", 700, false});
    EXPECT_EQ(Font::named("Test-Serif", 12).face.family, "DejaVu Serif");
}

TEST(FontTests, EverySymbolHasAGlyphInTheIconFont) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FontRegistry::symbolFamily().c_str()));
    // Fontconfig expects both substitution steps before a match: the first applies the
    // configuration's rules, the second fills in whatever the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    ASSERT_TRUE(match);
    // The set is borrowed from the match and not a copy, so the match is destroyed only after the
    // last lookup in it.
    FcCharSet* chars = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(match, FC_CHARSET, 0, &chars), FcResultMatch);
    for (const std::string& name : SymbolIcons::names()) {
        EXPECT_TRUE(FcCharSetHasChar(chars, *SymbolIcons::codePoint(name))) << name;
    }
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    // An unknown name gives an empty result, not a code point for some placeholder glyph.
    EXPECT_FALSE(SymbolIcons::codePoint("no.such.symbol"));
}

TEST(FontTests, SymbolsDrawInkInsideTheirBox) {
    ImageSurface surface(40, 40);
    Canvas canvas(surface);
    ASSERT_TRUE(canvas.drawSymbol("xmark", {0, 0, 40, 40}, 32, Rgba::black()));
    // Counts the pixels that are more than half covered; each comparison adds 0 or 1.
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            inked += surface.pixel(x, y).a > 0.5f;
    EXPECT_GT(inked, 40);
    // The cross passes through the middle; the corners of the box stay empty.
    EXPECT_GT(surface.pixel(20, 20).a, 0.5f);
    EXPECT_LT(surface.pixel(1, 1).a, 0.1f);
    // The return value tells whether the symbol exists, so an unknown one is reported and not
    // passed over in silence.
    EXPECT_FALSE(canvas.drawSymbol("no.such.symbol", {0, 0, 40, 40}, 32, Rgba::black()));
}

} // namespace
} // namespace host
