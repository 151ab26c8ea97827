/*
 * Checks path geometry without drawing, by asking whether points lie inside a path and by
 * comparing bounds. The points are picked close to either side of the expected outline, so a small
 * change of shape turns a result. The y axis points down, as on screen, which decides what
 * clockwise means for arcs.
 */
#include "host/graphics/Path.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace host {
namespace {

TEST(PathTests, FillRulesDecideWhetherTheHoleOfARingIsInside) {
    // Both rectangles run the same way round, so the middle has a winding number of 2: inside for
    // nonZero, but outside for evenOdd since 2 is even. At (10, 10) it is 1, inside for both.
    Path ring = Path::rect({0, 0, 100, 100}).addRect({25, 25, 50, 50});
    EXPECT_TRUE(ring.contains({50, 50}, FillRule::nonZero));
    EXPECT_FALSE(ring.contains({50, 50}, FillRule::evenOdd));
    EXPECT_TRUE(ring.contains({10, 10}, FillRule::evenOdd));
}

TEST(PathTests, RoundedCornersLeaveTheCornerOutAndContinuousCornersAreTighter) {
    Rect r{0, 0, 100, 60};
    Path circular = Path::roundedRect(r, 20);
    Path continuous = Path::roundedRect(r, 20, true);
    EXPECT_FALSE(circular.contains({2, 2}));
    EXPECT_TRUE(circular.contains({50, 1}));
    EXPECT_EQ(circular.bounds(), r);
    // Both corners pass the diagonal where a circle of that radius does (0.29 r from each edge)...
    for (const Path* p : {&circular, &continuous}) {
        // With a radius of 20 the corner crosses the diagonal at 20 * (1 - 0.707), about 5.86,
        // which lies between the two points.
        EXPECT_FALSE(p->contains({5.3, 5.3}));
        EXPECT_TRUE(p->contains({6.5, 6.5}));
    }
    // ...but the continuous one leaves the straight edge farther from the corner point.
    EXPECT_TRUE(circular.contains({22, 0.05}));
    EXPECT_FALSE(continuous.contains({22, 0.05}));
    EXPECT_TRUE(continuous.contains({50, 30}));
    EXPECT_EQ(continuous.bounds(), r);
}

TEST(PathTests, RadiusIsClampedToHalfTheShorterSide) {
    // The radius of 500 is cut to 10, half the height, which makes the ends half circles.
    Path pill = Path::roundedRect({0, 0, 100, 20}, 500);
    EXPECT_EQ(pill, Path::capsule({0, 0, 100, 20}));
    EXPECT_FALSE(pill.contains({1, 1}));
    EXPECT_TRUE(pill.contains({10, 10}));
}

TEST(PathTests, ArcDirectionFollowsTheScreen) {
    // Clockwise on screen from the right (0) to the bottom (pi/2) sweeps the lower right quarter.
    Path cw;
    // Starting at the centre and closing turns the arc into a pie slice, so contains tests the
    // swept angle.
    cw.moveTo({50, 50}).addArc({50, 50}, 40, 0, std::numbers::pi / 2, true).close();
    EXPECT_TRUE(cw.contains({70, 70}));
    EXPECT_FALSE(cw.contains({70, 30}));
    Path ccw;
    // The same two angles the other way round sweep the remaining three quarters.
    ccw.moveTo({50, 50}).addArc({50, 50}, 40, 0, std::numbers::pi / 2, false).close();
    EXPECT_TRUE(ccw.contains({70, 30}));
    EXPECT_FALSE(ccw.contains({70, 70}));
}

TEST(PathTests, TransformedPathsMoveTheirBounds) {
    Path p = Path::ellipse({0, 0, 20, 10});
    // The scaling applies first and the shift second. The other way round, the origin would land
    // at (10, 14) and not at (5, 7).
    Rect b = p.transformed(AffineTransform::translation(5, 7).concatenating(AffineTransform::scaling(2, 2)))
                 .bounds();
    EXPECT_NEAR(b.x, 5, 1e-6);
    EXPECT_NEAR(b.y, 7, 1e-6);
    EXPECT_NEAR(b.width, 40, 1e-6);
    EXPECT_NEAR(b.height, 20, 1e-6);
}

TEST(PathTests, AffineInverseUndoesTheTransform) {
    // Uneven scaling after a turn makes the order of the inverse matter. The determinant is 2 *
    // 0.5 = 1, so an inverse exists.
    AffineTransform t = AffineTransform::translation(3, -4)
                            .concatenating(AffineTransform::rotation(0.7))
                            .concatenating(AffineTransform::scaling(2, 0.5));
    Point p = t.inverted().apply(t.apply(Point{11, 13}));
    EXPECT_NEAR(p.x, 11, 1e-9);
    EXPECT_NEAR(p.y, 13, 1e-9);
}

} // namespace
} // namespace host
