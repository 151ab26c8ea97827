// The libraries the loader brings in before the program's first line: each costs a launch its
// loading, relocation and page faults, so what only some uses need is loaded when first used.
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The libraries a launch of the program loads, as the loader lists them without running it.
std::string librariesLoadedAtLaunch() {
    const host::testing::TemporaryFolder folder("playden-launch-libraries");
    const auto listed = folder / "libraries.txt";
    const std::string command =
        std::string("LD_TRACE_LOADED_OBJECTS=1 ") + PLAYDEN_EXECUTABLE + " > " + listed.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream stream(listed);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The HTTP client's libcurl (and the thirty libraries behind it) and the group sessions'
// libnats come with their first use, not with the launch.
TEST(PlaydenExecutable, LaunchesWithoutTheLibrariesOnlySomeUsesNeed) {
    const std::string libraries = librariesLoadedAtLaunch();
    ASSERT_NE(libraries.find("libc.so.6"), std::string::npos) << "the loader listed nothing:\n" << libraries;
    for (const char* later : {"libcurl", "libnats", "libssh", "libldap", "libgssapi"}) {
        EXPECT_EQ(libraries.find(later), std::string::npos) << later << " is loaded at launch:\n"
                                                            << libraries;
    }
}

} // namespace
