/*
 * Tests the rigs that move and turn an entity, alone and combined. A rig makes a runner for a
 * start time and a starting transform, and each run returns the change since that start, not an
 * absolute pose, plus the finish time once done. Composites combine the changes of their children.
 * Rotations are compared without regard to the quaternion's sign.
 */
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/QuaternionMath.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const glm::quat identity = quatmath::identity();

void expectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The same rotation whatever the sign.
void expectRotation(const glm::quat& a, const glm::quat& b, float eps = 1e-5f) {
    // For unit quaternions this is the cosine of half the angle between the two rotations, and the
    // absolute value makes q and -q equal. The default tolerance of 1e-5 lets through about 0.009
    // radians, half a degree.
    float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    EXPECT_NEAR(dot, 1.0f, eps);
}

glm::quat aboutY(float angle) {
    return quatmath::aboutAxis(angle, {0, 1, 0});
}

} // namespace

TEST(TransformRigs, LinearTranslationReportsDeltasAndExactEnd) {
    LinearTranslation rig(2.0, {0, 1, 0});
    auto runner = rig.makeRunner(10.0, {4, 1, 0}, identity);
    // A run before the start at 10.0 gives no movement rather than one extrapolated backwards.
    expectVec(runner->run(9.0).translation(), {0, 0, 0});
    auto mid = runner->run(11.0);
    EXPECT_FALSE(mid.isFinished());
    // Half of the 2 s has passed, so half of the way from x = 4 to x = 0 is reported as -2.
    expectVec(mid.translation(), {-2, 0, 0});
    auto end = runner->run(12.5);
    ASSERT_TRUE(end.isFinished());
    EXPECT_EQ(end.atTime(), 12.0);
    // Compared exactly: the run at 12.5 must land on the target itself, without overshoot or
    // rounding.
    EXPECT_EQ(end.translation(), glm::vec3(-4, 0, 0));
    EXPECT_EQ(runner->description().rfind("LinearTranslationRunner(at: ", 0), 0u);
}

TEST(TransformRigs, ZeroDurationFinishesAtFirstRunWithFullDelta) {
    LinearRelativeTranslation rig(0.0, {1, 2, 3});
    auto r = rig.makeRunner(5.0, {0, 0, 0}, identity)->run(5.0);
    ASSERT_TRUE(r.isFinished());
    EXPECT_EQ(r.atTime(), 5.0);
    expectVec(r.translation(), {1, 2, 3});
}

TEST(TransformRigs, LinearRotationShortAndLongArcs) {
    const glm::quat end = aboutY(glm::half_pi<float>());
    auto shortRunner = LinearRotation(1.0, end, {}, true).makeRunner(0.0, {}, identity);
    expectRotation(shortRunner->run(0.5).orientation(), aboutY(glm::quarter_pi<float>()));
    auto longRunner = LinearRotation(1.0, end, {}, false).makeRunner(0.0, {}, identity);
    // The long way to a quarter turn about Y is 270 degrees the other way; half of it is 135
    // degrees, or 0.75 pi, about -Y.
    expectRotation(longRunner->run(0.5).orientation(),
                   quatmath::aboutAxis(0.75f * glm::pi<float>(), {0, -1, 0}));
    expectRotation(longRunner->run(1.0).orientation(), end);
    // From Q to -Q is no visible turn along the short path.
    const glm::quat q = aboutY(0.3f);
    auto same =
        LinearRotation(1.0, quatmath::fromVec4(-quatmath::asVec4(q)), {}, true).makeRunner(0.0, {}, q);
    // The orientation is a turn relative to the start q, so standing still gives the identity and
    // not q.
    expectRotation(same->run(0.5).orientation(), identity);
}

TEST(TransformRigs, OrbitQuadraticAndCubicCurves) {
    auto orbit = OrbitTranslation(1.0, glm::pi<float>(), {0, 1, 0}, {1, 0, 0}).makeRunner(0.0, {}, identity);
    auto end = orbit->run(1.0);
    // Half a turn around a centre one unit along x carries the origin to x = 2, and the entity
    // turns by the same half turn.
    expectVec(end.translation(), {2, 0, 0});
    expectRotation(end.orientation(), aboutY(glm::pi<float>()));

    auto arc =
        QuadraticTranslation(1.0, {5, 0, 0}, {6, 2, 0}, {7, 0, 0}).makeRunner(0.0, {0, 0, 0}, identity);
    expectVec(arc->run(0.0).translation(), {5, 0, 0}); // jumps to the curve's start
    // At the middle the three points weigh 1/4, 1/2 and 1/4: x = 1.25 + 3 + 1.75 = 6 and y = 2 / 2
    // = 1.
    expectVec(arc->run(0.5).translation(), {6, 1, 0});
    auto cubic =
        CubicBezierTranslation(1.0, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}).makeRunner(0.0, {0, 0, 0}, identity);
    expectVec(cubic->run(0.0).translation(), {0, 0, 0});
    // The curve begins at the starting position, and the middle weights are 1/8, 3/8, 3/8, 1/8: x
    // = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75.
    expectVec(cubic->run(0.5).translation(), {0.5f, 0.75f, 0});
    expectVec(cubic->run(1.0).translation(), {1, 0, 0});
}

TEST(CompositeRigs, CallRunsOnceAndDelayFinishesAtTheSeeingRun) {
    int calls = 0;
    auto sequence = InSequence(RigList{call([&] { ++calls; })}).makeRunner(0, {}, identity);
    sequence->run(0);
    sequence->run(1);
    // The delay keeps the composite unfinished at 0.5, so the second run passes a call that has
    // already been made and must not repeat it.
    auto parallel = InParallel(RigList{call([&] { ++calls; }), delay(1.0)}).makeRunner(0, {}, identity);
    parallel->run(0);
    parallel->run(0.5);
    EXPECT_EQ(calls, 2);

    auto d = Delay(1.0).makeRunner(5.0, {}, identity);
    EXPECT_FALSE(d->run(5.6).isFinished());
    auto r = d->run(6.2);
    ASSERT_TRUE(r.isFinished());
    // This Delay reports the run that saw it end, 6.2, not the due time 5.0 + 1.0 = 6.0.
    // MetaDelay, by contrast, reports the due time.
    EXPECT_EQ(r.atTime(), 6.2);
}

TEST(CompositeRigs, SequenceChainsChildrenAtExactTimes) {
    InSequence rig(RigList{std::make_shared<LinearRelativeTranslation>(1.0, glm::vec3(1, 0, 0)),
                           std::make_shared<LinearRelativeTranslation>(1.0, glm::vec3(0, 1, 0))});
    auto runner = rig.makeRunner(0.0, {2, 0, 0}, identity);
    auto r0 = runner->run(0.0);
    EXPECT_FALSE(r0.isFinished());
    expectVec(r0.translation(), {0, 0, 0});
    auto r1 = runner->run(1.5);
    EXPECT_FALSE(r1.isFinished());
    // The first child ended at 1.0 and gives its full step. The second starts from 1.0 but has not
    // moved yet in this run; had it been run at 1.5 too, y would be 0.5.
    expectVec(r1.translation(), {1, 0, 0});
    auto r2 = runner->run(2.5);
    ASSERT_TRUE(r2.isFinished());
    EXPECT_EQ(r2.atTime(), 2.0);
    expectVec(r2.translation(), {1, 1, 0});

    // Made at 0 but first run at 0.4: the first child starts at 0.4.
    auto late = rig.makeRunner(0.0, {}, identity);
    late->run(0.4);
    // Half a second after the real start at 0.4, half of the first step is done.
    expectVec(late->run(0.9).translation(), {0.5f, 0, 0});
    // Empty composites finish when first run.
    auto empty = InSequence(RigList{}).makeRunner(0, {}, identity)->run(3.0);
    ASSERT_TRUE(empty.isFinished());
    EXPECT_EQ(empty.atTime(), 3.0);
    auto emptyParallel = InParallel(RigList{}).makeRunner(0, {}, identity)->run(3.0);
    EXPECT_EQ(emptyParallel.atTime(), 3.0);
}

TEST(CompositeRigs, ParallelComposesInOrderAndFinishesAtTheLatest) {
    auto rotY = std::make_shared<LinearAxisRotation>(1.0, glm::half_pi<float>(), glm::vec3(0, 1, 0));
    auto rotX = std::make_shared<LinearAxisRotation>(1.0, glm::half_pi<float>(), glm::vec3(1, 0, 0));
    auto yx = InParallel(RigList{rotY, rotX}).makeRunner(0, {}, identity)->run(1.0).orientation();
    auto xy = InParallel(RigList{rotX, rotY}).makeRunner(0, {}, identity)->run(1.0).orientation();
    // The child listed first is the right-hand factor of the product, so the order of the list
    // decides the final orientation.
    expectRotation(yx, quatmath::product(quatmath::aboutAxis(glm::half_pi<float>(), {1, 0, 0}),
                                         aboutY(glm::half_pi<float>())));
    // The two orders give clearly different rotations: the dot product is 0.5 in size, far below
    // the limit.
    EXPECT_LT(std::abs(glm::dot(quatmath::asVec4(yx), quatmath::asVec4(xy))), 0.99f);

    auto both = InParallel(RigList{std::make_shared<LinearRelativeTranslation>(1.0, glm::vec3(1, 0, 0)),
                                   std::make_shared<LinearRelativeTranslation>(2.0, glm::vec3(0, 1, 0))})
                    .makeRunner(3.0, {}, identity);
    EXPECT_FALSE(both->run(4.5).isFinished());
    auto r = both->run(6.0);
    ASSERT_TRUE(r.isFinished());
    // The children start together at 3.0 and end at 4.0 and 5.0. The later end is reported, and
    // the shorter child keeps its full step in the sum.
    EXPECT_EQ(r.atTime(), 5.0);
    expectVec(r.translation(), {1, 1, 0});
}

TEST(CompositeRigs, Descriptions) {
    Delay d(1.5, std::source_location::current());
    // The text before the duration depends on the source location, so only the tail is compared.
    EXPECT_NE(d.description().find(", duration: 1.5)"), std::string::npos);
    EXPECT_NE(Delay(2.0).description().find("duration: 2.0)"), std::string::npos);
    auto seq = InSequence(RigList{delay(1.0)}).description();
    EXPECT_EQ(seq.rfind("InSequence(at: ", 0), 0u);
    EXPECT_NE(seq.find("{\n   Delay(at: "), std::string::npos);
    EXPECT_EQ(seq.substr(seq.size() - 2), "\n}");
}
