#pragma once

#include "host/events/InputEvent.hpp"
#include "host/render/PixelRect.hpp"
#include "host/render/SdlEventTranslator.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;

namespace host {

struct WindowOptions {
    std::string title = "Playden";
    int widthPoints = 1280;
    int heightPoints = 800;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;     // tests: make the window without showing it
    bool fullscreen = false; // the whole screen, at the desktop's resolution
};

// The application's window: SDL2 with an OpenGL 3.3 core context, HiDPI-aware (its size is
// in points; the drawable has `pixelScale()` pixels per point). It reports what happens to it
// as host::InputEvent, so nothing above host/render sees SDL.
class Window {
public:
    // Null and a message when there is no display or no GL 3.3 core context (never a crash).
    // Where the display cannot be opened, SDL would fall back to its off-screen driver: that is
    // refused too (the message names the display), unless SDL_VIDEODRIVER asked for it.
    static std::unique_ptr<Window> create(const WindowOptions& options = {}, std::string* error = nullptr);
    // Starts SDL's video (one more reference to it, kept for the process) on a driver that shows
    // something, trying again for about a second and a half where the display turns the
    // connection away: false and why (naming the display) where it cannot be opened.
    static bool startVideo(std::string* error);
    // Whether SDL_VIDEODRIVER asks for a driver that shows nothing (SDL's "dummy" or
    // "offscreen"), where a program runs without a window. Known before SDL's video starts.
    static bool displayIsOff();
    // Why no window opens, naming the display it would open on (WAYLAND_DISPLAY, else DISPLAY):
    // "the display :1 cannot be opened", or that no display is named.
    static std::string displayUnavailable();
    // The text the system's clipboard holds; nothing when it holds none.
    static std::optional<std::string> clipboardText();
    // Puts the text on the system's clipboard; false when the system refused it.
    static bool setClipboardText(const std::string& text);
    // The width and height of the first display's usable area (without panels and docks);
    // nothing where there is no display or it cannot tell.
    static std::optional<std::pair<int, int>> usableDisplaySize();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Everything that happened since the last call, in order. Never blocks.
    std::vector<InputEvent> pollEvents();
    // Like pollEvents, but first waits at most `timeoutSeconds` for an event or a wake().
    std::vector<InputEvent> waitEvents(double timeoutSeconds);
    // Ends a waitEvents early. Safe from any thread.
    static void wake();
    // True once after the window's content was lost (uncovered, shown again): draw again.
    bool takeExposed() { return std::exchange(exposed_, false); }
    // The display's refresh interval in seconds (60 Hz when the display does not say).
    double refreshSeconds() const;
    // Whether the driver accepted to wait for the display's refresh on swap.
    bool vsyncAccepted() const { return vsyncAccepted_; }
    // Shows the frame the renderer copied into the window's framebuffer (waits for vsync).
    void swap();
    // Whether the window can show parts of its framebuffer without a swap (see PartialPresent):
    // its framebuffer then keeps every frame drawn into it.
    bool canPresentParts() const;
    // Shows only `rects` (pixels, rows downwards) of the framebuffer, without waiting for vsync.
    void presentParts(const std::vector<PixelRect>& rects);
    // Makes this window's GL context current on the calling thread.
    bool makeCurrent();

    int widthPoints() const { return widthPoints_; }
    int heightPoints() const { return heightPoints_; }
    float pixelScale() const { return pixelScale_; }
    // The framebuffer's size in pixels.
    std::pair<int, int> drawableSize() const;

    void setTitle(const std::string& title);
    // Text input (SDL text events and the on-screen keyboard where there is one) while a text
    // field has the focus.
    void startTextInput();
    void stopTextInput();

private:
    Window() = default;
    void refreshMetrics();
    void collect(const SDL_Event& event, std::vector<InputEvent>& events);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SdlEventTranslator translator_;
    int widthPoints_ = 0;
    int heightPoints_ = 0;
    float pixelScale_ = 1.0f;
    bool exposed_ = false;
    bool vsyncAccepted_ = false;
};

} // namespace host
