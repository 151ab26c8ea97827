#include "uicomponents/Color.hpp"
#include "uicomponents/UIColor.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

glm::vec4 rgb255(int r, int g, int b, float a = 1) {
    return {static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(b / 255.0), a};
}

TEST(ColorTest, HexValuesUseTheLow24BitsOnly) {
    EXPECT_EQ(Color::initHex(0xE8C719), Color::QFSwatches::gold());
    EXPECT_EQ(Color::initHex(0x1E8C719), Color::QFSwatches::gold());
    EXPECT_EQ(Color::QFSwatches::gold().components(), rgb255(232, 199, 25));
    EXPECT_EQ(UIColor::initHex(0x000000, 0.5), (UIColor{0, 0, 0, 0.5}));
    EXPECT_EQ(UIColor::initHex(0xFF00E8C719, 1).components(), rgb255(232, 199, 25));
}

TEST(ColorTest, ComponentsFillRedGreenBlueOpacityOrGreyAndOpacity) {
    EXPECT_EQ(Color::QFSwatches::cream().components(), rgb255(245, 236, 218));
    EXPECT_EQ(Color::gray(0.5, 0.25).components(), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(UIColor::QFSwatches::blueLight().components(), rgb255(0x63, 0x8B, 0xC7));
}

TEST(ColorTest, BothPalettesAgreeAndAliasesRepeatTheirColour) {
    struct Pair { Color view; UIColor platform; int hex; };
    const std::vector<Pair> shared = {
        {Color::QFSwatches::paleYellow(), UIColor::QFSwatches::paleYellow(), 0xEEE7AF},
        {Color::QFSwatches::tealDark(), UIColor::QFSwatches::tealDark(), 0x35837B},
        {Color::QFSwatches::redLight(), UIColor::QFSwatches::redLight(), 0xE03D27},
        {Color::QFSwatches::gray11(), UIColor::QFSwatches::gray11(), 0x1D1D1D},
        {Color::QFSwatches::mustard(), UIColor::QFSwatches::mustard(), 0xEBCD3E},
    };
    for (const auto& p : shared) {
        EXPECT_EQ(p.view, Color::initHex(p.hex));
        EXPECT_EQ(p.platform, UIColor::initHex(p.hex, 1));
    }
    EXPECT_EQ(UIColor::QFSwatches::gray6(), UIColor::initHex(0x101010, 1));
    EXPECT_EQ(UIColor::QFSwatches::paleGold(), UIColor::initHex(0xE8DB9F, 1));
    EXPECT_EQ(Color::QFSwatches::sand(), Color::initHex(0xD6B15F));
    EXPECT_EQ(Color::QFSwatches::blackAlias(), Color::initHex(0x000000));
    EXPECT_EQ(Color::QFSwatches::steelBlueAlias(), Color::initHex(0x5F809F));
    EXPECT_EQ(Color::QFSwatches::whiteAlias(), Color::initHex(0xFFFFFF));
    EXPECT_EQ(Color::QFSwatches::lightLemonAlias(), Color::initHex(0xFFFBC1));
    EXPECT_EQ(Color::QFSwatches::mustardAlias(), Color::initHex(0xEBCD3E));
    EXPECT_EQ(UIColor::QFSwatches::steelBlueAlias(), UIColor::initHex(0x5F809F, 1));
}

TEST(ColorTest, BrownGradientIsMadeOnceAndSpreadTo350Points) {
    const auto& first = Color::QFSwatches::brownGradient();
    EXPECT_EQ(&first, &Color::QFSwatches::brownGradient());
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], Color::sRGB(0.263, 0.216, 0.188));
    EXPECT_EQ(first[1], Color::sRGB(0.137, 0.113, 0.098));
    RadialGradient radial = Color::QFSwatches::brownRadialGradient();
    EXPECT_EQ(radial.colors, first);
    EXPECT_EQ(radial.center, glm::dvec2(0.5, 0.5));
    EXPECT_EQ(radial.startRadius, 0);
    EXPECT_EQ(radial.endRadius, 350);
}

} // namespace
} // namespace ui
