#pragma once

// What a game's two-device drag test (see TwoDeviceTables and RelayedDragEndings.hpp) checks
// when a drag ends where the held thing may not go: both tables put it back, and it stays.

#include "platform/entities/tests/NearVectors.hpp"

#include "host/scene/Entity.hpp"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace platform::testing {

// Plays `tables` until the held entity and its copy on the watching table both lie near their
// homes (at most three seconds), then a second more; fails, saying which, when they do not get
// there or do not stay.
template <typename Tables>
::testing::AssertionResult bothPutBackAndStay(Tables& tables, const host::Entity& held,
                                              const glm::vec3& heldHome, const host::Entity& mirrored,
                                              const glm::vec3& mirroredHome) {
    const auto bothHome = [&] {
        return near(held.position(), heldHome) && near(mirrored.position(), mirroredHome);
    };
    if (!tables.playUntil(bothHome, 3.0))
        return ::testing::AssertionFailure() << "the tables did not both put it back";
    tables.play(1.0);
    if (!bothHome())
        return ::testing::AssertionFailure() << "it did not stay there";
    return ::testing::AssertionSuccess();
}

// The same when the held entity and its copy share one home.
template <typename Tables>
::testing::AssertionResult bothPutBackAndStay(Tables& tables, const host::Entity& held,
                                              const host::Entity& mirrored, const glm::vec3& home) {
    return bothPutBackAndStay(tables, held, home, mirrored, home);
}

} // namespace platform::testing
