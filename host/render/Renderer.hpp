#pragma once

#include "host/render/OverlayLayer.hpp"
#include "host/render/PixelRect.hpp"
#include "host/render/ShaderLibrary.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"
#include "host/scene/SceneBackground.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <string>

namespace host {

class DisjointRects;

// The light every scene gets: one key light plus image-based ambient light.
struct LightingSettings {
    Vec3 keyDirection{-0.35f, 1.0f, 0.55f}; // towards the light, world space
    Vec3 keyColor{2.3f, 2.2f, 2.05f};       // linear radiance
    float environmentIntensity = 0.75f;
    float exposure = 1.0f;
};

struct RendererOptions {
    // Multisampling of the 3D pass: 1 is none; 0 chooses 4 on a GPU and 1 on a software
    // rasteriser (Mesa's llvmpipe), where multisampling costs several times the frame.
    int samples = 0;
    // Anisotropic filtering of textures seen at a slant: 1 is none; 0 chooses 4 on a GPU and 1
    // on a software rasteriser, which takes many texture reads per pixel for it (a table frame
    // cost three times as much with it).
    float anisotropy = 0.0f;
    // Keep the last frame's pixels and draw again only where something changed (a moved or
    // changed part, an animated shader, a changed piece of the 2D layer). False draws every
    // frame whole.
    bool redrawOnlyChanges = true;
    // The share of a 3D view's width and height drawn while it changes as a whole (the camera
    // moves, the view is resized, so much of it changes that drawing the changed parts at the
    // scene scale would cost more pixels): such a frame is drawn with fewer pixels and
    // stretched over the view, and the next frame that changes less (or nothing, see
    // `owesSharpFrame`) draws the view whole at full size. 1 never reduces. 0 chooses: 0.35
    // on a software rasteriser drawing into a window, where even a whole view at the scene
    // scale costs about a tenth of a second, else 1 (off-screen pictures are single frames to
    // keep).
    float movingScale = 0.0f;
    // Parts whose shaders read the time (water, glows) are drawn again at most this often, in
    // seconds, and always with the time of that drawing (0: every frame). Negative chooses:
    // 0.1 on a software rasteriser drawing into a window, where sea battle's two pools of
    // water cost most of a frame, else 0.
    float animatedInterval = -1.0f;
    // A view drawn at the moving scale is drawn sharp again over this many frames once it is
    // still, a band of it per frame (first where the frame's changes reach), so that no single
    // frame pays for the whole view; the bands not drawn yet show the smaller picture
    // meanwhile. 0 chooses: 8 on a software rasteriser drawing into a window, else 1.
    int sharpeningSteps = 0;
    // The share of the frame's width and height at which 3D views are drawn; the views are
    // stretched over their rectangles while blurs and the 2D layer stay at the frame's size,
    // so text and controls keep sharp. 1 draws at full size. 0 chooses: 0.7 on a software
    // rasteriser drawing into a window, where shading is most of a frame and scales with
    // its pixels, else 1 (off-screen pictures keep every pixel).
    float sceneScale = 0.0f;
    // Parts that come into view and that the renderer has not made ready (their program built,
    // their textures uploaded, first drawn out of sight, as `prepareScene` does for a table
    // before it shows) are made ready by at most this many of those steps a frame, pictures
    // under 512 KiB not counted; a part is drawn from the frame it is ready. A marker made
    // during play, or a table arriving after its first frame, would otherwise build programs,
    // upload megabytes of pictures and compile its first draws in one frame. 0 takes every step
    // as parts are first drawn. Negative chooses: 1 on a software rasteriser drawing into a
    // window, else 0 (off-screen pictures are single frames to keep).
    int readyingStepsPerFrame = -1;
    // Cheaper ways to nearly the same pixels where each pixel costs much: a glass panel whose
    // blur reaches 16 pixels or more is blurred from a quarter of the frame's resolution rather
    // than from a half (a panel beside the table is blurred again whenever the table behind it
    // changes), and materials find their
    // reflections in the sky's picture by polynomial fits rather than inverse trigonometry (see
    // shaders::SkyLookup). 1 on, 0 off; negative
    // chooses: on for a software rasteriser drawing into a window, else off (graphics cards and
    // off-screen pictures keep the full path).
    int cheapShading = -1;
};

// What the last frame cost.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int culledParts = 0;
    // CPU time of the frame's own work: building the draw lists (culling, sorting) and setting
    // each draw's uniforms and textures. The driver's work inside the draw calls (on a software
    // renderer: vertex processing and binning) is `drawMilliseconds`; GPU time is in neither.
    double cullSortMilliseconds = 0.0;
    double uniformMilliseconds = 0.0;
    double drawMilliseconds = 0.0;
    double ownCpuMilliseconds() const { return cullSortMilliseconds + uniformMilliseconds; }
    std::size_t overlayBytesUploaded = 0;
    // Texture pixels uploaded for this frame (and while preparing it): new textures whole, a
    // replaced one only where it changed.
    std::size_t textureBytesUploaded = 0;
    // Pixels of the 3D views drawn again, and pixels of the frame composed again (3D, blurs
    // and the 2D layer); the rest kept the last frame's.
    std::size_t scenePixelsDrawn = 0;
    std::size_t framePixelsComposed = 0;
    // Views drawn at the reduced moving scale.
    int reducedViews = 0;
};

// Draws host/scene with OpenGL 3.3 core into a frame, composites the 2D layer over it, and
// hands the frame to the window or to the caller as pixels. One frame:
//
//   renderer.beginFrame(widthPx, heightPx);
//   renderer.drawScene(scene, camera, background, viewportPx, timeSeconds); // per 3D view
//   renderer.blurBackdrop(rectPx, radiusPx, cornerPx);                      // per glass panel
//   renderer.compositeOverlay(layer);
//   renderer.endFrame();        // window: copies the frame to the window's framebuffer
//   RgbaBitmap picture = renderer.readPixels(); // off-screen: the frame as RGBA
//
// The frame's buffers persist: a view is drawn again only where its parts changed since the
// last frame, and the frame is composed (3D views, blurs, 2D layer) only where any of them
// changed. The composition happens at endFrame or readPixels.
//
// A GL context must be current on the calling thread for the renderer's whole life.
class Renderer {
public:
    enum class Output { window, offscreen };

    // Null and a message when the context lacks what the renderer needs.
    static std::unique_ptr<Renderer> create(Output output, RendererOptions options = {},
                                            std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame of the given size in pixels (opaque black where no view or layer draws)
    // and frees the GPU objects of resources nobody holds any more.
    void beginFrame(int widthPx, int heightPx);
    // Draws the scene as seen from `camera` (an entity with a PerspectiveCameraComponent, or
    // the defaults) into the viewport rectangle, behind anything already there.
    // `timeSeconds` drives custom shaders.
    void drawScene(const Scene& scene, const Entity& camera, const SceneBackground& background,
                   const PixelRect& viewportPx, double timeSeconds);
    // Blurs what the views drawn so far show under the rectangle (a glass panel's backdrop).
    void blurBackdrop(const PixelRect& rectPx, float radiusPx, float cornerRadiusPx = 0.0f);
    // Composites the premultiplied 2D layer over the frame, stretched to the frame's size.
    void compositeOverlay(const OverlayLayer& layer);
    // Window output: copies the frame into the default framebuffer (then swap the window).
    // With `setWindowKeepsFrame(true)` only the pixels composed again since the last frame are
    // copied: for a window whose framebuffer keeps what was copied into it, frame after frame
    // (one shown by copying parts of it rather than by swapping, see Window::presentParts).
    void endFrame();
    void setWindowKeepsFrame(bool keeps);
    // The rectangles (pixels, rows downwards) the last frame composed again: all that differs
    // from the frame before. The whole frame after anything that lost the frame's buffers.
    const std::vector<PixelRect>& lastFrameChanges() const;
    // Draws the whole of the next frame (after the window's content was lost).
    void invalidate();
    // This frame's views keep the bands they still owe drawn smaller (see `owesSharpFrame`) for
    // later frames. Meant for a frame that is composed all over anyway, as a 2D layer changing
    // everywhere over the views does (a loading screen fading out): a band on top would make it
    // the dearest frame of the opening. Call before drawing the views; beginFrame ends it.
    void holdSharpening();
    // A view still shows (part of) a picture drawn at the reduced moving scale: the next frame
    // draws it sharp, or the next band of it, whether or not anything changed, so draw frames
    // until this is false once the view is still.
    bool owesSharpFrame() const;
    // When the views of the last frame show parts that animate with time (water), the time
    // (on the clock of the times the frames were drawn with) at which they are next due to be
    // drawn again: at once where the renderer draws them every frame; and at once while parts
    // wait to be made ready (see `RendererOptions::readyingStepsPerFrame`). None otherwise: a frame
    // loop that draws only on change draws them again then.
    std::optional<double> animationDue() const;
    // While resting, parts that animate with time hold one steady look, the one they have at
    // time 0 (`restingShaderTime`): each pulse at half its glow or more, each scrolling band
    // where it starts. They are then drawn again once, into that look, and are due for nothing
    // more (no frame is owed to them), until resting ends and they take the frame's time again.
    // For a table nobody has touched for a while: a software renderer spends most of a core on
    // a pulse no one watches.
    void setAnimationsResting(bool resting);
    bool animationsResting() const;
    static constexpr double restingShaderTime = 0.0;
    // The moving scale in use (after choosing for the driver).
    float movingScale() const;
    // The scale of 3D views in use (after choosing for the driver).
    float sceneScale() const;

    // The current frame as RGBA8, rows top to bottom.
    RgbaBitmap readPixels();
    // Composes the frame and waits until the driver has drawn it.
    void finish();

    const FrameStatistics& statistics() const { return statistics_; }
    LightingSettings& lighting() { return lighting_; }
    // Custom material programs; register before the materials are drawn.
    ShaderLibrary& shaders() { return shaders_; }

    struct GpuUsage {
        std::size_t meshes = 0;
        std::size_t textures = 0;
        std::size_t bytes = 0;
        std::size_t programs = 0; // material programs, the standard one included
    };
    GpuUsage gpuUsage() const;
    // Frees GPU objects of resources nobody holds any more (beginFrame does it too). Returns
    // how many objects went.
    std::size_t collectGarbage();
    // Deletes the custom material programs whose meshes are all gone (the standard one stays);
    // returns how many went. Meant for when no table is shown: a program is compiled again when
    // a new mesh asks for it, which on a software rasteriser takes long enough to show as a
    // stall in the middle of a match.
    std::size_t releaseUnusedPrograms();
    // Materials are drawn with a general program until the program made for their features
    // is built (about twice as fast on a software rasteriser, but building one there takes a
    // good part of a second). This builds one of those waiting; meant for a pass of the frame
    // loop that draws nothing, so that no frame stalls on it. True while more are waiting.
    bool buildWaitingProgram();
    bool hasWaitingPrograms() const;
    // Makes ready what drawing the scene will need, so that no frame of it stalls on that once
    // it shows: builds the program made for each material's features, for every part wherever
    // the camera looks, and draws each kind of part once out of sight, since a driver compiles
    // much of a program on its first draw (a software rasteriser its pixel code, for each way
    // the textures are sampled). Materials so prepared are drawn with their own programs from
    // their first frame. At most one program is built per call; true while more remain. Meant
    // for while a loading screen covers the view.
    bool prepareScene(const Scene& scene, const SceneBackground& background);

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    // Composes the frame's passes not composed yet, where anything changed.
    void compose();
    void runView(std::size_t passIndex, const PixelRect& clip);
    // Composes the part `clip` of the view `view`, from the reduced buffer's `reducedGl` when given.
    void runViewPart(const PixelRect& view, const PixelRect& clip, const PixelRect* reducedGl);
    // Blurs the glass panel of the pass again where the composition's `damage` needs it.
    void runBlur(std::size_t passIndex, const DisjointRects& damage);
    void runOverlay(const PixelRect& clip);
    std::unique_ptr<Impl> impl_;
    FrameStatistics statistics_;
    LightingSettings lighting_;
    ShaderLibrary shaders_;
};

} // namespace host
