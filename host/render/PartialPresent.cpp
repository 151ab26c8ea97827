// Kept apart from Window.cpp: Xlib's headers define names (Window, None, Status) that clash
// with ours.
#include "host/render/PartialPresent.hpp"

#include <epoxy/glx.h>

namespace host {

bool canPresentParts() {
    // Under EGL or Wayland no GLX drawable is current.
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr || glXGetCurrentDrawable() == 0)
        return false;
    return epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer");
}

void presentParts(const std::vector<PixelRect>& rects, int heightPx) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0)
        return;
    for (const PixelRect& r : rects)
        glXCopySubBufferMESA(display, drawable, r.x, heightPx - r.y - r.height, r.width, r.height);
}

} // namespace host
