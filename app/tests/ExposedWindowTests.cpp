// The real program in a window on a virtual display of the test's own (Xvfb, no compositor;
// skipped where it is not installed): a window whose pixels the display server lost (covered by
// another window, or unmapped and mapped again) is drawn again whole, the table under the 2D
// layer included, though nothing in the program changed.
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

// After GoogleTest: Xlib defines names (None, Bool) as macros.
#include "app/tests/VirtualDisplay.hpp"

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace exposed_window {

using namespace virtual_display;

// The window's pixels as the screen shows them, 0xRRGGBB, row by row; empty when unreadable.
std::vector<std::uint32_t> windowPixels(const std::string& displayName, ::Window window, int width,
                                        int height) {
    std::vector<std::uint32_t> pixels;
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return pixels;
    if (XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap)) {
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixels;
}

// The share of pixels that differ by more than a little in some channel.
double differingShare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size() || a.empty())
        return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>((a[i] >> shift) & 255),
                      cb = static_cast<int>((b[i] >> shift) & 255);
            if (std::abs(ca - cb) > 24) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

// Loses the window's pixels: by laying a white window of the test's own over it and taking it
// away, or by unmapping the window and mapping it again.
void coverAndUncover(const std::string& displayName, ::Window window, int width, int height) {
    Display* display = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display, nullptr);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    const ::Window cover =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDestroyWindow(display, cover);
    XSync(display, False);
    XCloseDisplay(display);
    (void)window;
}

void unmapAndMap(const std::string& displayName, ::Window window, int, int) {
    Display* display = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display, nullptr);
    XUnmapWindow(display, window);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XMapWindow(display, window);
    XSync(display, False);
    XCloseDisplay(display);
}

TEST(ExposedWindow, AWindowWhosePixelsWereLostIsDrawnAgainWhole) {
    if (!xvfbInstalled())
        GTEST_SKIP() << "Xvfb is not installed";
    const host::testing::TemporaryFolder folder("playden-exposed-window");
    const VirtualDisplay display(folder.path());
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const auto log = folder.path() / "log.txt";
    const pid_t pid = startShell(windowedProgram(display.name(), folder.path() / "home", log));
    int status = 0;
    ASSERT_TRUE(untilTheGameListIsReady(pid, log, status))
        << "status " << status << ": " << virtual_display::textOf(log);
    const Seen screen = untilTheWindowIsDrawn(display.name());
    ASSERT_TRUE(screen.windowMapped()) << virtual_display::textOf(log);
    MappedWindow window;
    for (const auto& mapped : screen.windows)
        if (mapped.width > 100)
            window = mapped;
    // The game list at rest: the same picture twice, a second apart.
    std::vector<std::uint32_t> atRest;
    waitFor(
        [&] {
            auto now = windowPixels(display.name(), window.id, window.width, window.height);
            const bool still = !now.empty() && differingShare(now, atRest) < 0.001;
            atRest = std::move(now);
            return still;
        },
        60);
    ASSERT_FALSE(atRest.empty());
    using Loss = void (*)(const std::string&, ::Window, int, int);
    for (const auto& [what, lose] : {std::pair<const char*, Loss>{"covered", coverAndUncover},
                                     std::pair<const char*, Loss>{"unmapped and mapped", unmapAndMap}}) {
        SCOPED_TRACE(what);
        lose(display.name(), window.id, window.width, window.height);
        double share = 1;
        waitFor(
            [&] {
                share = differingShare(windowPixels(display.name(), window.id, window.width, window.height),
                                       atRest);
                return share < 0.01;
            },
            60);
        EXPECT_LT(share, 0.01) << "of the window differs from what it showed before";
        if (const char* pictures = std::getenv("PLAYDEN_PICTURES")) {
            std::filesystem::create_directories(pictures);
            writeScreen(display.name(),
                        std::filesystem::path(pictures) / (std::string("exposed-window-") +
                                                           (what[0] == 'c' ? "covered" : "mapped") + ".png"));
        }
    }
    ::kill(-pid, SIGTERM);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
}

} // namespace exposed_window
