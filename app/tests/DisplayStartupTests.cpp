// How the real program starts, or refuses to, as to its display and its data folder: a display
// that cannot be opened ends it with a message naming the display (it never runs on unseen,
// holding the data folder), and a data folder it cannot take is refused with advice that fits
// the command line, and shown in a message box where there is a display.
#include "host/storage/HomeLock.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

// After GoogleTest: Xlib defines names (None, Bool) as macros.
#include "app/tests/VirtualDisplay.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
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

// Started from the desktop, nobody reads standard error: a refusal is also shown in a message box,
// which closes as a window does, and the program then ends as refused.
TEST(DisplayAtStart, ARefusedDataFolderIsToldInAMessageBoxOnTheDisplay) {
    using namespace virtual_display;
    if (!xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    const host::testing::TemporaryFolder folder("playden-refusal-box");
    const VirtualDisplay display(folder.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const auto home = folder / "home";
    const auto held = host::HomeLock::acquire(home);
    ASSERT_TRUE(held);
    const auto log = folder / "log.txt";
    const pid_t pid = startShell(
        "exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display.name() +
        " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy " +
        PLAYDEN_EXECUTABLE + " --home " + home.string() + " --skip-intro > " + log.string() + " 2>&1");
    int status = 0;
    bool ended = false;
    std::optional<MappedWindow> box;
    waitFor(
        [&] {
            ended = ended || ::waitpid(pid, &status, WNOHANG) == pid;
            const auto seen = lookAt(display.name());
            box = seen.titled("Playden");
            return ended || (box && seen.drawn);
        },
        1200);
    if (!box) {
        if (!ended) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        FAIL() << "no message box; status " << status << ": " << textOf(log);
    }
    EXPECT_FALSE(ended) << "the box waits for the person";
    EXPECT_TRUE(lookAt(display.name()).drawn) << "the box shows its text, not a black window";
    EXPECT_LT(box->width, 1280) << "a box, not the program's window";
    EXPECT_LT(box->height, 800) << "a box, not the program's window";
    // Whoever looks at the box (PLAYDEN_PICTURES names a folder) sees it as the person does.
    if (const char* pictures = std::getenv("PLAYDEN_PICTURES")) {
        std::filesystem::create_directories(pictures);
        writeScreen(display.name(), std::filesystem::path(pictures) / "refusal-box.png");
    }
    ASSERT_TRUE(askToClose(display.name(), box->id));
    const bool closed = waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 200);
    if (!closed) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(closed) << "the box closes as a window does";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_NE(textOf(log).find("another Playden is already running with the data folder " + home.string()),
              std::string::npos)
        << textOf(log);
}

} // namespace
