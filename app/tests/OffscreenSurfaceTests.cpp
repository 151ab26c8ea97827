// The surface of a program that runs without a display: it draws what a window would show,
// into a picture nobody sees, and ends its waits when the loop is woken (a job or a signal).
#include "app/FrameLoop.hpp"
#include "app/OffscreenSurface.hpp"

#include "host/async/MainLoop.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace app {
namespace {

// Waits that nothing ends would take an hour: a test that hangs is a failure.
constexpr double anHour = 3600;

std::unique_ptr<OffscreenSurface> makeSurface() {
    std::string error;
    auto picture = host::OffscreenPicture::create(&error);
    if (!picture)
        return nullptr;
    return std::make_unique<OffscreenSurface>(std::move(picture), 64, 48);
}

TEST(OffscreenSurface, AWakeEndsTheWaitWhetherItCameBeforeOrDuringIt) {
    auto surface = makeSurface();
    if (!surface)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_EQ(surface->size().width, 64);
    EXPECT_EQ(surface->size().height, 48);

    surface->wake();
    EXPECT_TRUE(surface->waitEvents(anHour).empty());

    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        surface->wake();
    });
    EXPECT_TRUE(surface->waitEvents(anHour).empty());
    waker.join();
    // A wait with no time left returns at once.
    EXPECT_TRUE(surface->waitEvents(0).empty());
}

// The whole loop without a display: the screen is drawn, and a request to end that comes from
// another thread (as a signal's does) ends the run.
TEST(OffscreenSurface, TheFrameLoopDrawsAndEndsWhenAskedFromAnotherThread) {
    auto surface = makeSurface();
    if (!surface)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    host::ui::ViewHost ui(host::ui::Color(host::Rgba::hex(0x336699)));
    FrameLoop frames(*surface, loop, ui);
    std::thread asker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        loop.post([&frames] { frames.stop(); });
    });
    frames.run();
    asker.join();
    EXPECT_GE(frames.framesDrawn(), 1u);
}

} // namespace
} // namespace app
