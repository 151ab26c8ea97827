#include "host/render/RendererState.hpp"
#include "host/scene/PerspectiveCamera.hpp"

#include "host/render/ShaderSources.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace host {

Renderer::Impl::~Impl() {
    if (emptyVertexArray != 0)
        glDeleteVertexArrays(1, &emptyVertexArray);
    if (overlayTexture != 0)
        glDeleteTextures(1, &overlayTexture);
    for (auto& [key, environment] : environments)
        glDeleteTextures(1, &environment.reflections);
    glDeleteTextures(1, &defaultEnvironment.reflections);
}

Renderer::Renderer(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)), shaders_(ShaderLibrary::withBuiltIns()) {
    impl_->materials = std::make_unique<MaterialPrograms>(
        shaders_, impl_->cache, impl_->cheapShading ? shaders::SkyLookup::fitted : shaders::SkyLookup::exact,
        impl_->cheapShading ? MaterialPrograms::MipFiltering::nearest
                            : MaterialPrograms::MipFiltering::blended);
    const int steps = impl_->options.readyingStepsPerFrame;
    impl_->readyingSteps = steps >= 0                                                  ? steps
                           : isSoftwareRasteriser() && impl_->output == Output::window ? 1
                                                                                       : 0;
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(Output output, RendererOptions options, std::string* error) {
    if (epoxy_gl_version() < 33) {
        if (error != nullptr)
            *error = "the current OpenGL context is older than 3.3 core";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->output = output;
    impl->context = currentContext(output);
    impl->options = options;
    const bool software = isSoftwareRasteriser();
    if (impl->options.samples <= 0)
        impl->options.samples = software ? 1 : 4;
    if (impl->options.anisotropy <= 0.0f)
        impl->options.anisotropy = software ? 1.0f : 4.0f;
    impl->cache.setAnisotropy(impl->options.anisotropy);
    impl->animatedInterval = impl->options.animatedInterval >= 0.0f ? impl->options.animatedInterval
                             : software && output == Output::window ? 0.1f
                                                                    : 0.0f;
    impl->movingScale = impl->options.movingScale > 0.0f       ? std::min(impl->options.movingScale, 1.0f)
                        : software && output == Output::window ? 0.35f
                                                               : 1.0f;
    impl->sceneScale = impl->options.sceneScale > 0.0f        ? std::min(impl->options.sceneScale, 1.0f)
                       : software && output == Output::window ? 0.7f
                                                              : 1.0f;
    impl->sharpeningSteps = impl->options.sharpeningSteps > 0      ? impl->options.sharpeningSteps
                            : software && output == Output::window ? 8
                                                                   : 1;
    impl->cheapShading = impl->options.cheapShading >= 0 ? impl->options.cheapShading > 0
                                                         : software && output == Output::window;
    if (error != nullptr)
        error->clear();
    impl->overlay = buildProgram("overlay", shaders::fullScreenVertex, shaders::overlayFragment, error);
    if (!impl->overlay)
        return nullptr;
    glGenVertexArrays(1, &impl->emptyVertexArray);
    impl->defaultSky = defaultEnvironmentSky();
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(impl)));
    return renderer;
}

void Renderer::beginFrame(int widthPx, int heightPx) {
    Impl& d = *impl_;
    statistics_ = {};
    if (currentContext(d.output) != d.context) {
        if (!std::exchange(d.reportedOtherContext, true))
            rendererLog().error("a frame was begun while another GL context than the renderer's is current: "
                                "it draws nothing");
        d.frameValid = false;
        d.passes.clear();
        d.composedPasses = 0;
        return;
    }
    statistics_.textureBytesUploaded = d.cache.takeUploadedBytes();
    collectGarbage();
    const bool scaled = d.sceneScale < 1.0f;
    d.frameValid = d.targets.resize(widthPx, heightPx, d.options.samples,
                                    scaled ? scaledUp(widthPx, d.sceneScale) + 1 : widthPx,
                                    scaled ? scaledUp(heightPx, d.sceneScale) + 1 : heightPx);
    // No view of this frame is drawn larger than its 3D layer.
    d.cache.setLargestView(scaled ? scaledUp(widthPx, d.sceneScale) : widthPx,
                           scaled ? scaledUp(heightPx, d.sceneScale) : heightPx);
    d.lastPasses = std::move(d.passes);
    d.passes.clear();
    d.composedPasses = 0;
    d.overlayDirty = Damage();
    d.frameChanges.clear();
    d.views.resize(d.viewCount); // views gone from the last frame owe nothing
    d.viewCount = 0;
    d.stepsTaken = 0;
    d.sharpeningHeld = false;
    if (!d.frameValid) {
        rendererLog().error("cannot allocate a frame of " + std::to_string(widthPx) + "x" +
                            std::to_string(heightPx) + " pixels");
        return;
    }
    if (d.targets.generation() != d.targetsGeneration || !d.options.redrawOnlyChanges) {
        // New buffers hold nothing yet.
        d.targetsGeneration = d.targets.generation();
        invalidate();
    }
}

bool Renderer::owesSharpFrame() const {
    return std::any_of(impl_->views.begin(), impl_->views.end(),
                       [](const Impl::ViewState& view) { return view.blurred.any(); });
}

std::optional<double> Renderer::animationDue() const {
    const Impl& d = *impl_;
    std::optional<double> due;
    for (std::size_t i = 0; i < std::min(d.views.size(), d.viewCount); ++i) {
        const Impl::ViewState& view = d.views[i];
        if (view.heldBack)
            due = due ? std::min(*due, view.time) : view.time;
        if (!view.animated || !view.shaderTimeSet)
            continue;
        // Resting, a view still drawn with another time owes the one frame that steadies it.
        if (d.animationsResting && view.shaderTime == restingShaderTime)
            continue;
        const double next =
            d.animationsResting ? view.time : view.shaderTime + static_cast<double>(d.animatedInterval);
        due = due ? std::min(*due, next) : next;
    }
    return due;
}

void Renderer::setAnimationsResting(bool resting) {
    impl_->animationsResting = resting;
}

bool Renderer::animationsResting() const {
    return impl_->animationsResting;
}

float Renderer::movingScale() const {
    return impl_->movingScale;
}

float Renderer::sceneScale() const {
    return impl_->sceneScale;
}

void Renderer::holdSharpening() {
    impl_->sharpeningHeld = true;
}

void Renderer::invalidate() {
    impl_->composeWhole = true;
    impl_->keptBlurs.clear();
    for (RedrawTracker& tracker : impl_->trackers)
        tracker.forget();
    for (Impl::ViewState& view : impl_->views)
        view.blurred.clear();
}

void Renderer::endFrame() {
    Impl& d = *impl_;
    compose();
    if (!d.frameValid || d.output != Output::window)
        return;
    const int width = d.targets.width(), height = d.targets.height();
    // A window that kept the last frame takes only what changed; any other takes it all.
    const bool whole = !d.windowKeepsFrame || d.windowWidth != width || d.windowHeight != height;
    if (whole)
        d.frameChanges = {PixelRect{0, 0, width, height}};
    d.windowWidth = width;
    d.windowHeight = height;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.output().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const PixelRect& r : d.frameChanges) {
        const int glY = height - r.y - r.height;
        glBlitFramebuffer(r.x, glY, r.x + r.width, glY + r.height, r.x, glY, r.x + r.width, glY + r.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::setWindowKeepsFrame(bool keeps) {
    impl_->windowKeepsFrame = keeps;
    impl_->windowWidth = impl_->windowHeight = 0;
}

const std::vector<PixelRect>& Renderer::lastFrameChanges() const {
    return impl_->frameChanges;
}

RgbaBitmap Renderer::readPixels() {
    Impl& d = *impl_;
    RgbaBitmap bitmap;
    if (!d.frameValid)
        return bitmap;
    compose();
    bitmap.width = d.targets.width();
    bitmap.height = d.targets.height();
    const std::size_t row = static_cast<std::size_t>(bitmap.width) * 4;
    bitmap.pixels.resize(row * static_cast<std::size_t>(bitmap.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.output().framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL reads rows bottom to top.
    std::vector<std::uint8_t> swap(row);
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = bitmap.pixels.data() + static_cast<std::size_t>(top) * row;
        std::uint8_t* b = bitmap.pixels.data() + static_cast<std::size_t>(bottom) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return bitmap;
}

void Renderer::finish() {
    compose();
    glFinish();
}

Renderer::GpuUsage Renderer::gpuUsage() const {
    const auto usage = impl_->cache.usage();
    return {usage.meshes, usage.textures, usage.bytes, impl_->materials->programCount()};
}

std::size_t Renderer::releaseUnusedPrograms() {
    const std::size_t released = impl_->materials->collectGarbage();
    // A program built again later may reuse a released one's address.
    if (released > 0)
        impl_->warmDraws.clear();
    return released;
}

bool Renderer::buildWaitingProgram() {
    if (impl_->sceneProgramsWaiting()) {
        impl_->buildNextSceneProgram();
        return hasWaitingPrograms();
    }
    return impl_->materials->buildWaiting();
}

bool Renderer::hasWaitingPrograms() const {
    return impl_->sceneProgramsWaiting() || impl_->materials->hasWaiting();
}

bool Renderer::prepareScene(const Scene& scene, const SceneBackground& background) {
    Impl& d = *impl_;
    // The views' own programs first, one per call like the materials' below.
    if (!d.sceneProgramsReady())
        return d.buildNextSceneProgram();
    // The 3D layer's buffers (made when a view first draws, not with the frame) next, behind
    // the loading screen rather than in the table's first frame.
    if (d.targets.width() > 0 && !d.targets.hasScene() && d.targets.ensureScene())
        return true;
    // A glass panel over the table is the first to be blurred (the game list's lie over nothing):
    // the blur's programs are built and its draws compiled here, behind the loading screen,
    // rather than in the table's first frame. The corner it blurs into is composed again with
    // the next frame.
    if (d.targets.width() > 0 && !d.blurWarmedUp) {
        d.blurWarmedUp = true;
        // A one-pixel panel for the while, blurred whole; the whole composition that follows
        // drops the picture it keeps.
        Impl::Pass warmUp;
        warmUp.kind = Impl::Pass::Kind::blur;
        warmUp.rect = {0, 0, 1, 1};
        warmUp.radius = Impl::warmUpBlurRadius;
        const std::size_t passCount = d.passes.size(), workCount = d.blurWork.size();
        d.passes.push_back(warmUp);
        d.blurWork.resize(d.passes.size());
        d.blurWork.back() = {};
        d.blurWork.back().blur = d.panelBlur(warmUp.rect, warmUp.radius);
        DisjointRects corner;
        corner.add(warmUp.rect);
        runBlur(passCount, corner);
        d.passes.resize(passCount);
        d.blurWork.resize(workCount);
        d.composeWhole = true;
        return true;
    }
    if (!d.targets.ensureWarmUp())
        return false;
    const DrawList list = DrawList::everything(scene);
    // Seen through the scene's one camera as it is now, the textures of the parts in view are
    // uploaded at the size those parts show (drawing tells when they come nearer); the others,
    // and all where the scene has no camera or several, at the size views can show.
    if (const auto cameras = scene.entitiesWith<PerspectiveCameraComponent>();
        cameras.size() == 1 && d.targets.sceneWidth() > 0 && d.targets.sceneHeight() > 0) {
        const double width = d.targets.sceneWidth(), height = d.targets.sceneHeight();
        const Mat4 view = PerspectiveCamera::viewMatrix(*cameras.front());
        const Mat4 projection =
            PerspectiveCamera::projectionMatrix(*cameras.front(), static_cast<float>(width / height));
        d.noteShownSizes(DrawList::build(scene, view, projection), projection * view, width, height);
    }
    bool builtOne = false;
    for (const DrawItem& item : list.items) {
        const bool built = d.materials->isBuilt(*item.material);
        if (!built && builtOne)
            return true; // the next call builds it: one program per call
        builtOne = builtOne || !built;
        d.makeReady(item, list, background, lighting_, false);
    }
    return false;
}

std::size_t Renderer::collectGarbage() {
    std::size_t deleted = impl_->cache.collectGarbage();
    deleted += std::erase_if(impl_->environments, [](auto& item) {
        if (!item.second.resource.expired())
            return false;
        glDeleteTextures(1, &item.second.reflections);
        return true;
    });
    return deleted;
}

} // namespace host
