#pragma once

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Renderer.hpp"

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace host {

// Starting a GL driver takes a good part of a second on a software rasteriser: its libraries are
// loaded and relocated, its shader compiler starts, its first context and programs are made. None
// of it needs the caller's thread, so the application starts it on a thread of its own first
// thing and builds its services and views meanwhile.
//
//   auto ahead = GlStartAhead::offscreenPicture({}, FrameSize{1280, 800}); // or driverOnly()
//   ... services, views ...
//   auto pictures = ahead.takePicture(&error);       // current on this thread now
class GlStartAhead {
public:
    // The pixels of the frames the picture will draw.
    struct FrameSize {
        int width = 0;
        int height = 0;
    };

    // Makes an off-screen picture (its context and renderer) on a thread, for `takePicture`.
    // Given the size of its frames, the thread also draws one frame of that size out of sight
    // (a 2D layer), so that the first frame the taker draws finds the frame's buffers made and
    // the pixel code of that pass compiled: a software rasteriser compiles a pass at its first
    // draw, which costs the first frame more than everything else in it. The picture's next
    // frame is drawn whole, as a new one would be.
    static GlStartAhead offscreenPicture(RendererOptions options = {},
                                         std::optional<FrameSize> firstFrame = std::nullopt);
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
