/*
 * Checks the easing curves at their ends, at chosen points between, and in the special case of
 * bounces that do not grow. The tables go through Easer with a mode wrapped around a type; the
 * last check calls the curve function directly.
 */
#include "platform/animation/Easer.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

// Compared exactly, not within a tolerance: a motion has to land on its end value, and times
// outside 0 to 1 must hold the nearer end.
TEST(Easing, EveryTypeAndModeIsClampedAtTheEnds) {
    const std::vector<EasingType> types = {
        EasingType::back{1.7}, EasingType::bounce{3, 2}, EasingType::elastic{2, 3}, EasingType::power{2},
        EasingType::linear{},  EasingType::circle{},     EasingType::cubic{},       EasingType::quadratic{},
        EasingType::sine{},    EasingType::exponetial{}};
    for (const auto& type : types) {
        for (auto mode : {EasingMode::easeIn(type), EasingMode::easeOut(type), EasingMode::easeInOut(type)}) {
            Easer easer{mode};
            EXPECT_EQ(easer.ease(0.0), 0.0);
            EXPECT_EQ(easer.ease(1.0), 1.0);
            EXPECT_EQ(easer.ease(-0.5), 0.0);
            EXPECT_EQ(easer.ease(7.0), 1.0);
        }
    }
}

// Ease-out mirrors ease-in: quadratic at 0.25 is 1 - 0.75 * 0.75 = 0.4375. Negative parameters act
// as 0 here, so back{-1} leaves 0.3 cubed, 0.027, and power{-2} gives 0.3 to the power 0, which is
// 1.
TEST(Easing, KnownValues) {
    struct Case {
        EasingMode mode;
        double t, expected;
    };
    const std::vector<Case> cases = {
        {EasingMode::easeIn(EasingType::linear{}), 0.25, 0.25},
        {EasingMode::easeOut(EasingType::quadratic{}), 0.25, 0.4375},
        {EasingMode::easeInOut(EasingType::cubic{}), 0.25, 0.0625},
        {EasingMode::easeInOut(EasingType::cubic{}), 0.75, 0.9375},
        {EasingMode::easeIn(EasingType::exponetial{}), 0.5, 0.96875},
        {EasingMode::easeIn(EasingType::back{-1}), 0.3, 0.027},
        {EasingMode::easeIn(EasingType::power{2}), 0.3, 0.09},
        {EasingMode::easeIn(EasingType::power{-2}), 0.3, 1.0},
        {EasingMode::easeIn(EasingType::elastic{0, 0}), 0.5, 0.5 * std::sin(0.5 * M_PI / 2)},
        {EasingMode::easeIn(EasingType::bounce{3, 2}), 0.2, 0.24},
        {EasingMode::easeIn(EasingType::bounce{3, 2}), 0.5, 0.46875},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easer{c.mode}.ease(c.t), c.expected, 1e-9) << c.t;
}

// Three equal bounces and a closing half make 3.5 widths, so the first peak is at 0.5 / 3.5 = 1/7.
TEST(Easing, BounceWithBouncinessOneIsFinite) {
    Easer easer{EasingMode::easeIn(EasingType::bounce{3, 1})};
    for (double t = 0.05; t < 1.0; t += 0.05) {
        double v = easer.ease(t);
        EXPECT_TRUE(std::isfinite(v)) << t;
        EXPECT_GE(v, -1e-6);
        EXPECT_LE(v, 1.0 + 1e-3);
    }
    // Equal bounces: the peak of every bounce reaches the full height.
    EXPECT_NEAR(easeIn(EasingType::bounce{3, 1}, 1.0 / 7.0), 1.0, 1e-3);
}
