#pragma once

// Positions compared with a tolerance, for tests of where a table puts things.

#include <glm/geometric.hpp>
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

// Whether two places lie within `distance` of each other; by default two millimetres, where a
// piece or card another device carries counts as following the carrier's.
inline bool near(const glm::vec3& a, const glm::vec3& b, float distance = 0.002f) {
    return glm::distance(a, b) < distance;
}

} // namespace platform::testing
