#pragma once

#include <memory>
#include <string>

namespace host {

// An OpenGL 3.3 core context with no window, on EGL's surfaceless platform (Mesa): what tests,
// benchmarks and screenshots render with. Everything drawn goes into framebuffer objects.
class OffscreenContext {
public:
    // Null and a message in `error` when no EGL device or no GL 3.3 core context is available.
    static std::unique_ptr<OffscreenContext> create(std::string* error = nullptr);
    // Loads and starts the driver behind the off-screen display without making a context: the
    // libraries a window's context needs too. False when there is no such display.
    static bool loadDriver();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes this context current on the calling thread.
    bool makeCurrent();
    // Leaves the calling thread with no current context, so that another thread may make this
    // one current.
    bool release();
    // The driver's renderer string ("llvmpipe (LLVM ...)" under Mesa's software renderer).
    std::string rendererName() const;

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace host
