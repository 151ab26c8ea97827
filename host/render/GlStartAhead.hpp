#pragma once

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Renderer.hpp"

#include <future>
#include <memory>
#include <string>

namespace host {

// Starting a GL driver takes a good part of a second on a software rasteriser: its libraries are
// loaded and relocated, its shader compiler starts, its first context and programs are made. None
// of it needs the caller's thread, so the application starts it on a thread of its own first
// thing and builds its services and views meanwhile.
//
//   auto ahead = GlStartAhead::offscreenPicture();   // or driverOnly() before opening a window
//   ... services, views ...
//   auto pictures = ahead.takePicture(&error);       // current on this thread now
class GlStartAhead {
public:
    // Makes an off-screen picture (its context and renderer) on a thread, for `takePicture`.
    static GlStartAhead offscreenPicture(RendererOptions options = {});
    // Only loads and starts the driver, for a window whose context the caller makes afterwards
    // (windows belong to the thread that made them).
    static GlStartAhead driverOnly();

    GlStartAhead(GlStartAhead&&) noexcept = default;
    GlStartAhead& operator=(GlStartAhead&&) noexcept = default;
    ~GlStartAhead(); // waits for the thread

    // Waits for the picture; it is current on the calling thread. Null and a message when the
    // machine has no off-screen GL, or when this was started with driverOnly (or taken before).
    std::unique_ptr<OffscreenPicture> takePicture(std::string* error = nullptr);
    // Waits until the driver is loaded (or failed to load: the caller's own attempt then says why).
    void waitForDriver();
    // Whether the thread is done (the waits above would return at once).
    bool isDone() const;

private:
    struct Result {
        std::unique_ptr<OffscreenPicture> picture;
        std::string error;
    };
    explicit GlStartAhead(std::future<Result> work) : work_(std::move(work)) {}
    std::future<Result> work_;
};

} // namespace host
