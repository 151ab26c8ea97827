/*
 * Tests RelayedTransformCheck, which returns a value for a relayed position, orientation or scale
 * it accepts and nothing for one it refuses. The first two tests probe the limits of each kind of
 * value. The last one captures the log and counts the lines that runs of refusals leave, which
 * depends on the state a check keeps between calls.
 */
#include "platform/network/RelayedTransformCheck.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
// As the cases below show, these are the reach in x to either side, the reach in z to either side,
// the lowest y and the highest y.
constexpr RelayedTableBounds bounds{0.45f, 0.35f, -0.05f, 0.5f};

TEST(RelayedTransformCheck, PositionsOverTheTableAreTakenAndOthersRefused) {
    struct Case {
        glm::vec3 position;
        bool taken;
    };
    // The limits themselves are accepted: x 0.45, y 0.5 and z -0.35 pass together, while 0.46,
    // 0.51 or 0.36 on one axis is enough to refuse.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},    {{0.45f, 0.5f, -0.35f}, true}, {{-0.45f, -0.05f, 0.35f}, true},
        {{0.46f, 0.0f, 0.0f}, false},  {{0.0f, 0.0f, 0.36f}, false},  {{0.0f, 0.51f, 0.0f}, false},
        {{0.0f, -0.06f, 0.0f}, false}, {{nan, 0.0f, 0.0f}, false},    {{0.0f, infinity, 0.0f}, false},
    };
    for (const Case& c : cases) {
        // A new check for each case keeps an earlier refusal from affecting the next.
        RelayedTransformCheck check(bounds);
        EXPECT_EQ(check.position(c.position, "piece").has_value(), c.taken)
            << c.position.x << " " << c.position.y << " " << c.position.z;
    }
}

TEST(RelayedTransformCheck, OrientationsAreNormalisedAndScalesKeptWithinReason) {
    RelayedTransformCheck check(bounds);
    // Length 1.2 is near enough to one to be accepted and scaled to unit length; length 0.1 below
    // is refused rather than stretched.
    const auto turned = check.orientation(glm::quat(1.2f, 0.0f, 0.0f, 0.0f), "piece");
    ASSERT_TRUE(turned.has_value());
    EXPECT_FLOAT_EQ(glm::length(*turned), 1.0f);
    EXPECT_FALSE(check.orientation(glm::quat(0.1f, 0.0f, 0.0f, 0.0f), "piece"));
    EXPECT_FALSE(check.orientation(glm::quat(nan, 0.0f, 0.0f, 0.0f), "piece"));

    EXPECT_TRUE(check.scale(glm::vec3(1.0f), "piece"));
    // One component out of range refuses the whole scale, even when the other two are 1.
    EXPECT_FALSE(check.scale(glm::vec3(0.05f, 1.0f, 1.0f), "piece"));
    EXPECT_FALSE(check.scale(glm::vec3(1.0f, 10.5f, 1.0f), "piece"));
    EXPECT_FALSE(check.scale(glm::vec3(1.0f, 1.0f, infinity), "piece"));
}

// A flood of bad transforms costs one log line, and a good one starts the count again.
TEST(RelayedTransformCheck, EachRunOfRefusalsIsLoggedOnce) {
    host::ScopedLogCapture capture;
    RelayedTransformCheck check(bounds);
    const auto refusals = [&] {
        std::size_t n = 0;
        for (const host::LogRecord& record : capture.sink().records()) {
            n += record.message.find("refused a relayed") != std::string::npos;
        }
        return n;
    };
    for (int i = 0; i < 5; ++i) {
        check.position(glm::vec3(nan), "Checker 3");
    }
    EXPECT_EQ(refusals(), 1u);
    EXPECT_TRUE(capture.contains("Checker 3"));
    // This accepted position closes the run of five refusals, so the zero scale after it logs a
    // second line.
    EXPECT_TRUE(check.position(glm::vec3(0.0f), "Checker 3"));
    check.scale(glm::vec3(0.0f), "Checker 3");
    EXPECT_EQ(refusals(), 2u);
}

} // namespace
} // namespace platform
