// The real program started in a window many times in a row on one data folder, on a virtual
// display of the test's own (Xvfb; skipped where it is not installed): every start reaches its
// game list in a window that is mapped and drawn, and ends cleanly on a signal. None runs on
// without a window or shows a black one, or gives up, where the display turns the first
// connections away (as a busy X server does now and then, just after another client has left).
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

// After GoogleTest: Xlib defines names (None, Bool) as macros.
#include "app/tests/VirtualDisplay.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>

namespace repeated_window_starts {

using namespace virtual_display;

// Starts the program in a window on `display` with the data folder `home` `starts` times, one
// after another, and checks each start as a player would see it. The last start's screen is kept
// as `pictureName` where PLAYDEN_PICTURES names a folder.
// `before` runs before each start; the window is looked for on `display`, which the program
// reaches through `displayName`.
void startInAWindowRepeatedly(
    const VirtualDisplay& display, const std::string& displayName, const std::filesystem::path& folder,
    int starts, const std::string& pictureName, const std::function<void()>& before = [] {}) {
    const auto home = folder / "home";
    const auto log = folder / "log.txt";
    const std::string command = windowedProgram(displayName, home, log);
    for (int start = 0; start < starts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        std::filesystem::remove(log);
        before();
        const pid_t pid = startShell(command);
        int status = 0;
        ASSERT_TRUE(untilTheGameListIsReady(pid, log, status)) << "status " << status << ": " << textOf(log);
        const Seen screen = untilTheWindowIsDrawn(display.name());
        EXPECT_TRUE(screen.windowMapped()) << textOf(log);
        EXPECT_TRUE(screen.drawn) << textOf(log);
        const char* pictures = std::getenv("PLAYDEN_PICTURES");
        if (pictures != nullptr && start + 1 == starts) {
            std::filesystem::create_directories(pictures);
            writeScreen(display.name(), std::filesystem::path(pictures) / pictureName);
        }
        ::kill(-pid, SIGTERM);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << ": " << textOf(log);
    }
}

TEST(RepeatedWindowStarts, EveryStartOnOneDataFolderOpensItsWindowAndEndsCleanly) {
    if (!xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    const host::testing::TemporaryFolder folder("playden-window-starts");
    const VirtualDisplay display(folder.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    startInAWindowRepeatedly(display, display.name(), folder.path(), 12, "window-start.png");
}

// A display that turns the first connections away: the program tries again rather than giving up
// (or running on without a window), and its window comes.
TEST(RepeatedWindowStarts, ADisplayThatTurnsTheFirstConnectionsAwayStillGetsTheWindow) {
    if (!xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    const host::testing::TemporaryFolder folder("playden-busy-display");
    const VirtualDisplay display(folder.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TurningAwayDisplay busy(display.name());
    ASSERT_FALSE(busy.name().empty()) << "no free display number";
    constexpr int starts = 3, turnedAwayEach = 3;
    startInAWindowRepeatedly(display, busy.name(), folder.path(), starts, "window-start-busy-display.png",
                             [&busy] { busy.turnAway(turnedAwayEach); });
    EXPECT_EQ(busy.turnedAway(), starts * turnedAwayEach);
}

} // namespace repeated_window_starts
