// How the real program starts, or refuses to, as to its display and its data folder: a display
// that cannot be opened ends it with a message naming the display (it never runs on unseen,
// holding the data folder), and a data folder it cannot take is refused with advice that fits
// the command line.
#include "host/storage/HomeLock.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

struct Run {
    int status = -1;
    std::string output;
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// Runs `command` (its output kept in the folder) and answers how it ended and what it said.
Run run(const std::string& command, const std::filesystem::path& folder) {
    const auto log = folder / "output.txt";
    Run result;
    result.status = std::system((command + " > " + log.string() + " 2>&1").c_str());
    std::ifstream stream(log);
    result.output.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return result;
}

// The program with the environment a desktop session gives it, less the display: SDL picks its
// own video driver. A program that ran on regardless is stopped after two minutes (and fails).
std::string withDisplay(const std::string& display, const std::filesystem::path& home) {
    return "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display +
           " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 120 " +
           PLAYDEN_EXECUTABLE + " --home " + home.string() + " --skip-intro";
}

TEST(DisplayAtStart, ADisplayThatCannotBeOpenedEndsTheProgramNamingItAndFreesTheDataFolder) {
    const host::testing::TemporaryFolder folder("playden-no-display");
    const auto home = folder / "home";
    // A display number no server on this machine has.
    const auto result = run(withDisplay(":7391", home), folder.path());
    EXPECT_TRUE(result.exitedWith(1)) << "status " << result.status << ": " << result.output;
    EXPECT_NE(result.output.find("the display :7391 cannot be opened"), std::string::npos) << result.output;
    EXPECT_TRUE(host::HomeLock::acquire(home)) << "the data folder is free for the next start";
}

// Someone who named the data folder is not told to name one: they are asked for another.
TEST(DisplayAtStart, TheDataFolderAdviceFitsWhetherOneWasNamed) {
    const host::testing::TemporaryFolder home("playden-held-home");
    const auto first = host::HomeLock::acquire(home.path());
    ASSERT_TRUE(first);
    const auto named =
        run(std::string("SDL_VIDEODRIVER=dummy ") + PLAYDEN_EXECUTABLE + " --home " + home.path().string() +
                " --skip-intro --screenshot " + (home / "x.png").string(),
            home.path());
    EXPECT_TRUE(named.exitedWith(1)) << named.output;
    EXPECT_NE(named.output.find("another Playden is already running with the data folder " +
                                home.path().string() + "; close it first, or give --home another folder"),
              std::string::npos)
        << named.output;
    EXPECT_EQ(named.output.find("--home DIR"), std::string::npos) << named.output;
    // Without --home the folder comes from PLAYDEN_HOME, and the option is named.
    const auto unnamed =
        run("SDL_VIDEODRIVER=dummy PLAYDEN_HOME=" + home.path().string() + " " + PLAYDEN_EXECUTABLE +
                " --skip-intro --screenshot " + (home / "x.png").string(),
            home.path());
    EXPECT_TRUE(unnamed.exitedWith(1)) << unnamed.output;
    EXPECT_NE(unnamed.output.find("close it first, or start this one with --home DIR"), std::string::npos)
        << unnamed.output;
}

} // namespace
