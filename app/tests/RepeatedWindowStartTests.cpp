// The real program started in a window many times in a row on one data folder, on a virtual
// display of the test's own (Xvfb; skipped where it is not installed): every start reaches its
// game list in a window that is mapped and drawn, and ends cleanly on a signal. None runs on
// without a window or shows a black one.
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A process started with `sh -c`, in a process group of its own so that it can be ended whole.
pid_t startShell(const std::string& command) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Looks at `ready` every 50 ms, at most `looks` times; false when it never held.
template <typename Ready> bool waitFor(Ready ready, int looks) {
    for (int look = 0; look < looks; ++look) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
}

// Xvfb on a free display number, for the life of the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder) : numberFile_(folder / "display.txt") {
        pid_ = startShell("exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp > " +
                          numberFile_.string() + " 2>/dev/null");
        waitFor([&] { return textOf(numberFile_).find('\n') != std::string::npos; }, 200);
        const std::string number = textOf(numberFile_);
        if (!number.empty() && number.find('\n') != std::string::npos)
            name_ = ":" + number.substr(0, number.find('\n'));
    }
    ~VirtualDisplay() {
        ::kill(-pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; } // empty when Xvfb did not start

private:
    std::filesystem::path numberFile_;
    pid_t pid_ = -1;
    std::string name_;
};

// What the display shows: whether a window is mapped on its root, and whether the middle of the
// screen shows anything but black (the program's game list is never black there).
struct Screen {
    bool windowMapped = false;
    bool drawn = false;
};

Screen lookAt(const std::string& displayName) {
    Screen seen;
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return seen;
    const ::Window root = DefaultRootWindow(display);
    ::Window parent = 0, rootReturn = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable && attributes.width > 100)
                seen.windowMapped = true;
        }
        XFree(children);
    }
    if (XImage* image = XGetImage(display, root, 440, 200, 400, 400, AllPlanes, ZPixmap)) {
        for (int y = 0; y < image->height && !seen.drawn; y += 4)
            for (int x = 0; x < image->width && !seen.drawn; x += 4)
                seen.drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return seen;
}

TEST(RepeatedWindowStarts, EveryStartOnOneDataFolderOpensItsWindowAndEndsCleanly) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    const host::testing::TemporaryFolder folder("playden-window-starts");
    const VirtualDisplay display(folder.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const auto home = folder / "home";
    const auto log = folder / "log.txt";
    const std::string command =
        "exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display.name() +
        " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy PLAYDEN_LOG=app " +
        PLAYDEN_EXECUTABLE + " --home " + home.string() + " --skip-intro > " + log.string() + " 2>&1";
    constexpr int starts = 12;
    for (int start = 0; start < starts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        std::filesystem::remove(log);
        const pid_t pid = startShell(command);
        int status = 0;
        bool ended = false;
        // The game list drawn in the window, or the program gone: at most two minutes.
        const bool ready = waitFor(
            [&] {
                ended = ended || ::waitpid(pid, &status, WNOHANG) == pid;
                return ended || textOf(log).find("the game list was ready") != std::string::npos;
            },
            2400);
        ASSERT_TRUE(ready && !ended) << "status " << status << ": " << textOf(log);
        // The frame after the game list's first one may still be on its way to the screen.
        Screen screen;
        waitFor(
            [&] {
                screen = lookAt(display.name());
                return screen.windowMapped && screen.drawn;
            },
            200);
        EXPECT_TRUE(screen.windowMapped) << textOf(log);
        EXPECT_TRUE(screen.drawn) << textOf(log);
        ::kill(-pid, SIGTERM);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << ": " << textOf(log);
    }
}

} // namespace
