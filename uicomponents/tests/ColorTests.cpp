/*
 * Checks how colours are made from hex numbers and grey levels, and the relations within the brown
 * gradient. Components are compared exactly, while the gradient is tested by ordering, so its
 * shades can be retuned as long as they still darken outwards and stay brown.
 */
#include "uicomponents/Color.hpp"
#include "uicomponents/UIColor.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Divides in double and narrows afterwards; the exact comparisons depend on this rounding matching
// that of the colours under test.
glm::vec4 rgb255(int r, int g, int b, float a = 1) {
    return {static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0), a};
}

TEST(ColorTest, HexValuesUseTheLow24BitsOnly) {
    // The leading 1 sits just above the low 24 bits and is dropped, leaving E8, C7, 19, which is
    // 232, 199, 25.
    EXPECT_EQ(Color::initHex(0x1E8C719), Color::initHex(0xE8C719));
    EXPECT_EQ(Color::initHex(0xE8C719).components(), rgb255(232, 199, 25));
    EXPECT_EQ(UIColor::initHex(0x000000, 0.5), (UIColor{0, 0, 0, 0.5}));
    // The FF above the colour does not act as opacity, which comes from the second argument.
    EXPECT_EQ(UIColor::initHex(0xFF00E8C719, 1).components(), rgb255(232, 199, 25));
}

TEST(ColorTest, ComponentsFillRedGreenBlueOpacityOrGreyAndOpacity) {
    EXPECT_EQ(Color::initHex(0xF5ECDA).components(), rgb255(245, 236, 218));
    // A grey uses the first two components for level and opacity, with 0 and 1 filling the rest,
    // so the fourth is not its opacity.
    EXPECT_EQ(Color::gray(0.5, 0.25).components(), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(UIColor::initHex(0x638BC7, 1).components(), rgb255(0x63, 0x8B, 0xC7));
}

// The backdrop's brown runs from a lighter centre to a darker rim, and the radial form spreads
// the same two colours from the middle of the view outwards.
TEST(ColorTest, BrownGradientDarkensOutwardsFromTheCentre) {
    const auto& colors = Color::QFSwatches::brownGradient();
    // Compares addresses, not values: both calls must return the same object.
    EXPECT_EQ(&colors, &Color::QFSwatches::brownGradient()) << "made once";
    ASSERT_EQ(colors.size(), 2u);
    const glm::vec4 centre = colors[0].components();
    const glm::vec4 rim = colors[1].components();
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_GT(centre[channel], rim[channel]) << "channel " << channel;
    for (const glm::vec4& brown : {centre, rim})
        EXPECT_TRUE(brown.r > brown.g && brown.g > brown.b)
            << "a brown: more red than green, more green than blue";
    RadialGradient radial = Color::QFSwatches::brownRadialGradient();
    EXPECT_EQ(radial.colors, colors);
    EXPECT_EQ(radial.center, glm::dvec2(0.5, 0.5));
    EXPECT_LT(radial.startRadius, radial.endRadius);
}

} // namespace
} // namespace ui
