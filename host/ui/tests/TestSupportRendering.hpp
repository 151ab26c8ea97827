#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace host::ui::testing {

// Whether the tests run on the continuous-integration machine, whose set-up installs Mesa's
// off-screen rendering: there a picture test that cannot draw has found a fault, not a desktop
// without a graphics stack.
inline bool runsOnContinuousIntegration() {
    const char* value = std::getenv("CI");
    return value != nullptr && std::string(value) != "" && std::string(value) != "0" &&
           std::string(value) != "false";
}

} // namespace host::ui::testing

// Leaves a picture test that found no off-screen rendering: skipped on a developer's machine,
// failed where CI is set.
#define PLAYDEN_SKIP_WITHOUT_RENDERING(why)                                                                  \
    do {                                                                                                     \
        if (::host::ui::testing::runsOnContinuousIntegration())                                              \
            GTEST_FAIL() << why << " (CI is set: off-screen rendering must work on this machine)";           \
        GTEST_SKIP() << why;                                                                                 \
    } while (false)
