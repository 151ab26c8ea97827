#pragma once

// A position or direction checked component by component, for tests of where a table puts things.

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <string_view>

namespace platform::testing {

// `actual` within `tolerance` of `expected` on every axis; `what` names the vector in a failure.
inline void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f,
                       std::string_view what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

} // namespace platform::testing
