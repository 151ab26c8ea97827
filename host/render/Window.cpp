#include "host/render/Window.hpp"

#include "host/render/PartialPresent.hpp"

#include "host/log/Log.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace host {

namespace {

// An event of our own that only ends a wait; nothing translates it.
Uint32 wakeEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void setError(std::string* error, const std::string& what) {
    if (error != nullptr)
        *error = what + ": " + SDL_GetError();
}

bool isOffscreenDriver(const std::string& name) {
    return name == "dummy" || name == "offscreen";
}

// After SDL_InitSubSystem(SDL_INIT_VIDEO): whether SDL fell back to a driver that shows nothing
// although nobody asked for one: a window there would be drawn nowhere while the program seems
// to run.
bool fellBackToNothing(std::string* driverName) {
    const char* current = SDL_GetCurrentVideoDriver();
    *driverName = current != nullptr ? current : "";
    return isOffscreenDriver(*driverName) && !Window::displayIsOff();
}

} // namespace

// An X server now and then turns a connection away for a moment, most often just after another
// client has left it (a window closed, a program ended); SDL then fails or falls back to a driver
// that shows nothing. So a start is tried a few times, with growing pauses, before the display
// counts as one that cannot be opened: about a second and a half in all. A display found so is
// not tried again (the message box that tells why would only wait as long once more).
bool Window::startVideo(std::string* error) {
    constexpr int pausesMilliseconds[] = {20, 50, 100, 200, 400, 800};
    static std::optional<std::string> unreachable;
    if (unreachable) {
        if (error != nullptr)
            *error = *unreachable;
        return false;
    }
    std::string driver;
    for (int attempt = 0;; ++attempt) {
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const bool shows = started && !fellBackToNothing(&driver);
        if (shows) {
            if (attempt > 0)
                Logger("host.render", "window")
                    .info("the display answered at try " + std::to_string(attempt + 1));
            return true;
        }
        const std::string why = started ? Window::displayUnavailable() + " (SDL would fall back to its \"" +
                                              driver + "\" driver, which shows nothing)"
                                        : Window::displayUnavailable() + ": " + SDL_GetError();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (attempt == static_cast<int>(std::size(pausesMilliseconds))) {
            unreachable = why;
            if (error != nullptr)
                *error = why;
            return false;
        }
        SDL_Delay(pausesMilliseconds[attempt]);
    }
}

bool Window::displayIsOff() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && isOffscreenDriver(driver);
}

std::string Window::displayUnavailable() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return std::string("the display ") + value + " cannot be opened";
    }
    return "no display is named: DISPLAY and WAYLAND_DISPLAY are unset";
}

std::optional<std::pair<int, int>> Window::usableDisplaySize() {
    if (!Window::startVideo(nullptr))
        return std::nullopt;
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    // The video subsystem stays up for the window that follows. Quitting it here and starting it
    // again unloads and reloads the X11 client libraries, and a connection made right after that
    // reload now and then fails: SDL then fell back to a driver that shows nothing.
    if (!known)
        return std::nullopt;
    return std::pair{usable.w, usable.h};
}

std::optional<std::string> Window::clipboardText() {
    char* text = SDL_GetClipboardText();
    if (!text)
        return std::nullopt;
    std::string value = text;
    SDL_free(text);
    return value;
}

bool Window::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string* error) {
    if (!startVideo(error))
        return nullptr;
    // One extra reference to the GL library keeps it loaded when the last window closes:
    // unloading Mesa's driver leaves memory behind, and a later window would load it again.
    static const bool glLibraryLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLibraryLoaded) {
        setError(error, "no OpenGL library for windows");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own buffers and copies the finished frame here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.widthPoints, options.heightPoints, flags);
    if (window->window_ == nullptr) {
        setError(error, "cannot open a window");
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        setError(error, "no OpenGL 3.3 core context for the window");
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // Adaptive vsync where the driver has it, else plain vsync; the frame loop keeps to the
    // display's rate itself where the driver has neither.
    if (options.vsync) {
        window->vsyncAccepted_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    window->refreshMetrics();
    wakeEventType(); // registered here, on the thread that owns the window
    return window;
}

Window::~Window() {
    if (context_ != nullptr)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    // SDL's video subsystem and GL library stay loaded for the process (see create).
}

void Window::refreshMetrics() {
    SDL_GetWindowSize(window_, &widthPoints_, &heightPoints_);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    pixelScale_ = widthPoints_ > 0 && w > 0 ? static_cast<float>(w) / static_cast<float>(widthPoints_) : 1.0f;
    translator_.setWindowMetrics(widthPoints_, heightPoints_, pixelScale_);
}

void Window::collect(const SDL_Event& e, std::vector<InputEvent>& events) {
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                      e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
        refreshMetrics();
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
         e.window.event == SDL_WINDOWEVENT_RESTORED)) {
        exposed_ = true;
    }
    for (InputEvent& event : translator_.translate(e))
        events.push_back(std::move(event));
}

std::vector<InputEvent> Window::pollEvents() {
    std::vector<InputEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        collect(e, events);
    return events;
}

std::vector<InputEvent> Window::waitEvents(double timeoutSeconds) {
    std::vector<InputEvent> events;
    if (timeoutSeconds > 0) {
        // Whole milliseconds, rounded up so that a timer is never woken for too early.
        const double milliseconds = std::ceil(std::min(timeoutSeconds, 3600.0) * 1000.0);
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(milliseconds)) != 0)
            collect(e, events);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        collect(e, events);
    return events;
}

void Window::wake() {
    const Uint32 type = wakeEventType();
    if (type == static_cast<Uint32>(-1))
        return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

double Window::refreshSeconds() const {
    constexpr double fallbackHz = 60;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 1.0 / fallbackHz;
    return 1.0 / mode.refresh_rate;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::canPresentParts() const {
    return host::canPresentParts();
}

void Window::presentParts(const std::vector<PixelRect>& rects) {
    host::presentParts(rects, drawableSize().second);
}

bool Window::makeCurrent() {
    return SDL_GL_MakeCurrent(window_, context_) == 0;
}

std::pair<int, int> Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::startTextInput() {
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    SDL_StopTextInput();
}

} // namespace host
