#include "host/render/Renderer.hpp"
#include "host/render/Window.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <thread>

namespace host {
namespace {

// A hidden window of 320 x 200 points, or none (and `error` says why) where there is no display.
std::unique_ptr<Window> hiddenWindow(std::string& error, bool resizable = false) {
    return Window::create(WindowOptions{.title = "test",
                                        .widthPoints = 320,
                                        .heightPoints = 200,
                                        .resizable = resizable,
                                        .vsync = false,
                                        .hidden = true},
                          &error);
}

// Needs a display with OpenGL (a desktop or Xvfb); skipped on machines without one, such as
// CI under SDL's dummy video driver, where opening must fail cleanly instead.
TEST(Window, OpensDrawsAFrameAndReportsPushedEvents) {
    std::string error;
    auto window = hiddenWindow(error, true);
    if (!window)
        GTEST_SKIP() << "no window here: " << error;
    EXPECT_EQ(window->widthPoints(), 320);
    auto [w, h] = window->drawableSize();
    EXPECT_EQ(w, static_cast<int>(320 * window->pixelScale()));
    auto renderer = Renderer::create(Renderer::Output::window, {}, &error);
    ASSERT_TRUE(renderer) << error;
    renderer->beginFrame(w, h);
    renderer->endFrame();
    window->swap();

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    bool sawEscape = false;
    for (const InputEvent& event : window->pollEvents()) {
        if (const auto* k = std::get_if<KeyEvent>(&event))
            sawEscape = sawEscape || k->key == Key::escape;
    }
    EXPECT_TRUE(sawEscape);
}

// Needs a display, as above.
TEST(Window, AWakeFromAnotherThreadEndsTheWaitForEvents) {
    std::string error;
    auto window = hiddenWindow(error);
    if (!window)
        GTEST_SKIP() << "no window here: " << error;
    window->pollEvents();
    std::thread waker([] { Window::wake(); });
    waker.join();
    // The wait returns (without the wake it would sleep for the hour), and the wake is no
    // event anyone sees.
    EXPECT_TRUE(window->waitEvents(3600).empty());
    EXPECT_GT(window->refreshSeconds(), 0.0);
}

TEST(Window, WithoutAVideoDeviceCreationFailsWithAMessage) {
    // Video stays initialised once a window has opened in this process.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "a video driver is already chosen in this process";
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = Window::create(WindowOptions{.hidden = true}, &error);
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    // The dummy driver has no OpenGL: no window, and a reason.
    EXPECT_FALSE(window);
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace host
