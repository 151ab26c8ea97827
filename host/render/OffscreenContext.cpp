#include "host/render/OffscreenContext.hpp"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace host {

namespace {

void setError(std::string* error, std::string message) {
    if (error != nullptr)
        *error = std::move(message);
}

// The surfaceless platform needs no display server; fall back to the default display (which
// Mesa may also serve surfacelessly) when the extension is missing.
EGLDisplay openDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay != nullptr) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY)
            return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

bool OffscreenContext::loadDriver() {
    EGLDisplay display = openDisplay();
    EGLint major = 0, minor = 0;
    // Initialised once for the process, as create leaves it (see the destructor).
    return display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor) == EGL_TRUE;
}

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string* error) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        setError(error, "no EGL display is available");
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE) {
        setError(error, "EGL initialisation failed (error " + std::to_string(eglGetError()) + ")");
        return nullptr;
    }
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        eglTerminate(display);
        setError(error, "EGL cannot bind the desktop OpenGL API");
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // Surfaceless contexts may be created without a config; use one when the driver offers it.
    if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) != EGL_TRUE ||
        configCount == 0) {
        config = nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        setError(error, "the driver offers no OpenGL 3.3 core context (EGL error " +
                            std::to_string(eglGetError()) + ")");
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    result->display_ = display;
    result->context_ = context;
    if (!result->makeCurrent()) {
        setError(error, "the OpenGL context cannot be made current without a surface");
        return nullptr;
    }
    return result;
}

OffscreenContext::~OffscreenContext() {
    if (display_ == nullptr)
        return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != nullptr)
        eglDestroyContext(display_, context_);
    // The display stays initialised: EGL displays are shared by the whole process, and
    // terminating one unloads the driver while other contexts may still use it.
}

bool OffscreenContext::makeCurrent() {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

bool OffscreenContext::release() {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
}

std::string OffscreenContext::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
}

} // namespace host
