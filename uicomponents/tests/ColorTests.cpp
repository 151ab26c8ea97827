#include "uicomponents/Color.hpp"
#include "uicomponents/UIColor.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

glm::vec4 rgb255(int r, int g, int b, float a = 1) {
    return {static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0), a};
}

TEST(ColorTest, HexValuesUseTheLow24BitsOnly) {
    EXPECT_EQ(Color::initHex(0x1E8C719), Color::initHex(0xE8C719));
    EXPECT_EQ(Color::initHex(0xE8C719).components(), rgb255(232, 199, 25));
    EXPECT_EQ(UIColor::initHex(0x000000, 0.5), (UIColor{0, 0, 0, 0.5}));
    EXPECT_EQ(UIColor::initHex(0xFF00E8C719, 1).components(), rgb255(232, 199, 25));
}

TEST(ColorTest, ComponentsFillRedGreenBlueOpacityOrGreyAndOpacity) {
    EXPECT_EQ(Color::initHex(0xF5ECDA).components(), rgb255(245, 236, 218));
    EXPECT_EQ(Color::gray(0.5, 0.25).components(), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(UIColor::initHex(0x638BC7, 1).components(), rgb255(0x63, 0x8B, 0xC7));
}

// The 2D views' palette and the platform's palette name the same colours: a swatch changed in
// one and not the other shows here, without this test holding a copy of either.
TEST(ColorTest, BothPalettesAgreeAndAliasesRepeatTheirColour) {
    using V = Color::QFSwatches;
    using P = UIColor::QFSwatches;
    struct Pair {
        const char* name;
        Color view;
        UIColor platform;
    };
#define PLAYDEN_SWATCH(name) Pair{#name, V::name(), P::name()}
    const std::vector<Pair> shared = {
        PLAYDEN_SWATCH(paleYellow),  PLAYDEN_SWATCH(darkBrown),   PLAYDEN_SWATCH(graphite),     PLAYDEN_SWATCH(slate),
        PLAYDEN_SWATCH(lavenderGray), PLAYDEN_SWATCH(silver),     PLAYDEN_SWATCH(lightGray),    PLAYDEN_SWATCH(offWhite),
        PLAYDEN_SWATCH(gold),        PLAYDEN_SWATCH(darkGold),    PLAYDEN_SWATCH(salmon),       PLAYDEN_SWATCH(blueDark),
        PLAYDEN_SWATCH(blueLight),   PLAYDEN_SWATCH(tealDark),    PLAYDEN_SWATCH(tealLight),    PLAYDEN_SWATCH(sageGray),
        PLAYDEN_SWATCH(mistGray),    PLAYDEN_SWATCH(greenDark),   PLAYDEN_SWATCH(greenLight),   PLAYDEN_SWATCH(pinkDark),
        PLAYDEN_SWATCH(pinkLight),   PLAYDEN_SWATCH(purpleDark),  PLAYDEN_SWATCH(purpleLight),  PLAYDEN_SWATCH(redDark),
        PLAYDEN_SWATCH(redLight),    PLAYDEN_SWATCH(yellowDark),  PLAYDEN_SWATCH(yellowLight),  PLAYDEN_SWATCH(black),
        PLAYDEN_SWATCH(midnight),    PLAYDEN_SWATCH(espresso),    PLAYDEN_SWATCH(charcoal),     PLAYDEN_SWATCH(darkGray),
        PLAYDEN_SWATCH(taupe),       PLAYDEN_SWATCH(lightTaupe),  PLAYDEN_SWATCH(steelBlueLight), PLAYDEN_SWATCH(steelBlue),
        PLAYDEN_SWATCH(gray85),      PLAYDEN_SWATCH(gray49),      PLAYDEN_SWATCH(tan),          PLAYDEN_SWATCH(olive),
        PLAYDEN_SWATCH(white),       PLAYDEN_SWATCH(gray71),      PLAYDEN_SWATCH(brightRed),    PLAYDEN_SWATCH(gray66),
        PLAYDEN_SWATCH(mustard),     PLAYDEN_SWATCH(lightLemon),  PLAYDEN_SWATCH(gray11),
    };
#undef PLAYDEN_SWATCH
    for (const auto& p : shared)
        EXPECT_EQ(p.view.components(), p.platform.components()) << p.name;
    EXPECT_EQ(V::blackAlias(), V::black());
    EXPECT_EQ(V::steelBlueAlias(), V::steelBlue());
    EXPECT_EQ(V::whiteAlias(), V::white());
    EXPECT_EQ(V::lightLemonAlias(), V::lightLemon());
    EXPECT_EQ(V::mustardAlias(), V::mustard());
    EXPECT_EQ(P::steelBlueAlias(), P::steelBlue());
}

// The backdrop's brown runs from a lighter centre to a darker rim, and the radial form spreads
// the same two colours from the middle of the view outwards.
TEST(ColorTest, BrownGradientDarkensOutwardsFromTheCentre) {
    const auto& colors = Color::QFSwatches::brownGradient();
    EXPECT_EQ(&colors, &Color::QFSwatches::brownGradient()) << "made once";
    ASSERT_EQ(colors.size(), 2u);
    const glm::vec4 centre = colors[0].components();
    const glm::vec4 rim = colors[1].components();
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_GT(centre[channel], rim[channel]) << "channel " << channel;
    for (const glm::vec4& brown : {centre, rim})
        EXPECT_TRUE(brown.r > brown.g && brown.g > brown.b) << "a brown: more red than green, more green than blue";
    RadialGradient radial = Color::QFSwatches::brownRadialGradient();
    EXPECT_EQ(radial.colors, colors);
    EXPECT_EQ(radial.center, glm::dvec2(0.5, 0.5));
    EXPECT_LT(radial.startRadius, radial.endRadius);
}

} // namespace
} // namespace ui
