#include "host/render/Window.hpp"

#include <SDL2/SDL.h>

namespace host {

namespace {

void setError(std::string* error, const std::string& what) {
    if (error != nullptr) *error = what + ": " + SDL_GetError();
}

} // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        setError(error, "no video device");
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
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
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
    // Adaptive vsync where the driver has it, else plain vsync.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    window->refreshMetrics();
    return window;
}

Window::~Window() {
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::refreshMetrics() {
    SDL_GetWindowSize(window_, &widthPoints_, &heightPoints_);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    pixelScale_ = widthPoints_ > 0 && w > 0 ? static_cast<float>(w) / static_cast<float>(widthPoints_) : 1.0f;
    translator_.setWindowMetrics(widthPoints_, heightPoints_, pixelScale_);
}

std::vector<InputEvent> Window::pollEvents() {
    std::vector<InputEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            refreshMetrics();
        }
        for (InputEvent& event : translator_.translate(e)) events.push_back(std::move(event));
    }
    return events;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

bool Window::makeCurrent() { return SDL_GL_MakeCurrent(window_, context_) == 0; }

std::pair<int, int> Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::startTextInput() { SDL_StartTextInput(); }

void Window::stopTextInput() { SDL_StopTextInput(); }

} // namespace host
