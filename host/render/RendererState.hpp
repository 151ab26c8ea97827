#pragma once

// The renderer's own state, shared by the files that implement it; not for use outside.

#include "host/log/Log.hpp"
#include "host/render/BlurTaps.hpp"
#include "host/render/DisjointRects.hpp"
#include "host/render/DrawList.hpp"
#include "host/render/EnvironmentLighting.hpp"
#include "host/render/FrameTargets.hpp"
#include "host/render/GlassBlurLayout.hpp"
#include "host/render/GpuCache.hpp"
#include "host/render/LayerCoverage.hpp"
#include "host/render/MaterialPrograms.hpp"
#include "host/render/RedrawTracker.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/ShaderSources.hpp"
#include "host/render/SharpeningBands.hpp"

#include <SDL2/SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace host {

inline const Logger& rendererLog() {
    static const Logger log("host.render", "renderer");
    return log;
}

inline constexpr int defaultSkyKey = 1;

inline bool isSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name != nullptr ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (renderer.find(software) != std::string::npos)
            return true;
    }
    return false;
}

// The GL context current on this thread: a window's (made by SDL) or an off-screen one (EGL).
inline const void* currentContext(Renderer::Output output) {
    return output == Renderer::Output::window ? static_cast<const void*>(SDL_GL_GetCurrentContext())
                                              : static_cast<const void*>(eglGetCurrentContext());
}

// The margin around a glass panel whose pixels its blur takes in.
inline int blurMargin(float radiusPx) {
    return static_cast<int>(std::ceil(radiusPx * 2.0f));
}

// The rows of a rectangle of the frame (rows downwards) as GL counts them, upwards.
inline RowSpan glRows(const PixelRect& rect, int frameHeight) {
    return {frameHeight - rect.y - rect.height, frameHeight - rect.y};
}

// The columns of `rect` over the frame's rows `rows` (GL rows, upwards), in frame pixels.
inline PixelRect columnsOver(const PixelRect& rect, const RowSpan& rows, int frameHeight) {
    if (rows.isEmpty())
        return {};
    return {rect.x, frameHeight - rows.end, rect.width, rows.end - rows.begin};
}

inline int scaledDown(int v, float scale) {
    return static_cast<int>(std::floor(static_cast<float>(v) * scale));
}
inline int scaledUp(int v, float scale) {
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(v) * scale)));
}

// Where a rectangle of the frame (GL rows, counted upwards) lies in a buffer drawn at `scale`
// of the frame's size. A view keeps one such rectangle whatever part of it is drawn.
inline PixelRect scaledViewport(const PixelRect& glRect, float scale) {
    if (scale >= 1.0f)
        return glRect;
    return {scaledDown(glRect.x, scale), scaledDown(glRect.y, scale), scaledUp(glRect.width, scale),
            scaledUp(glRect.height, scale)};
}

// The pixels of a buffer drawn at `scale` that a part of the frame (GL rows) needs, with one
// more around it that stretching the view blends in, within the view's own rectangle there.
inline PixelRect scaledPart(const PixelRect& glPart, const PixelRect& scaledView, float scale) {
    if (scale >= 1.0f)
        return glPart;
    const int left = scaledDown(glPart.x, scale) - 1, bottom = scaledDown(glPart.y, scale) - 1;
    const int right = static_cast<int>(std::ceil(static_cast<float>(glPart.x + glPart.width) * scale)) + 1;
    const int top = static_cast<int>(std::ceil(static_cast<float>(glPart.y + glPart.height) * scale)) + 1;
    return intersection(PixelRect{left, bottom, right - left, top - bottom}, scaledView);
}

// The share of a view that must change for it to be drawn whole at the moving scale rather
// than in its changed parts at the scene's scale: where both cost as many pixels (about a half
// at a moving scale of 0.5 under a 3D layer at 0.7, a quarter at 0.35).
inline double reducedShareThreshold(float movingScale, float sceneScale) {
    const double ratio = static_cast<double>(movingScale) / static_cast<double>(sceneScale);
    return ratio * ratio;
}

// Back to the state every pass after the scene's starts from: all colour channels written,
// depth written but not tested, no blending, offset or culling.
inline void leaveScenePasses() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Null, with the program's name and the driver's message in `error`, when it does not build.
inline std::unique_ptr<GlProgram> buildProgram(const char* name, const char* vertex, const char* fragment,
                                               std::string* error) {
    std::string message;
    auto program = std::make_unique<GlProgram>(vertex, fragment, &message);
    if (program->isValid())
        return program;
    if (error != nullptr)
        *error = std::string(name) + ": " + message;
    return nullptr;
}

struct Renderer::Impl {
    Output output = Output::offscreen;
    // The context the renderer was made in: its GL objects exist only there. A frame begun while
    // another is current (a second picture's, left current) would make its buffers there and
    // bind names that mean that context's objects, and draws nothing instead (logged once).
    const void* context = nullptr;
    bool reportedOtherContext = false;
    RendererOptions options;
    GpuCache cache;
    FrameTargets targets;
    std::unique_ptr<MaterialPrograms> materials;
    // Every frame may compose glass panels and the 2D layer: built with the renderer.
    std::unique_ptr<GlProgram> blur, roundedCopy, overlay;
    // Only 3D views draw with these and the standard material (see buildNextSceneProgram).
    std::unique_ptr<GlProgram> sky, toneMap, scaledToneMap, stretch;
    std::size_t sceneProgramSteps = 0; // done, of sceneProgramStepCount
    bool sceneProgramsFailed = false;  // then no 3D view is drawn (logged once)
    float movingScale = 1.0f;
    float sceneScale = 1.0f;
    int sharpeningSteps = 1;
    bool cheapShading = false; // see RendererOptions::cheapShading
    // The narrowest blur (in frame pixels) that the cheaper path blurs from a quarter of the frame.
    static constexpr float quarterBlurRadius = 16.0f;
    // Each glass panel's picture blurred across lies in `targets.blurAcross()`, kept from frame
    // to frame: for which panel and where. A panel that was in the last frame too is blurred
    // again only in the rows that a change behind it reaches.
    struct KeptBlur {
        PixelRect rect;
        float radius = 0.0f;
        PixelRect area; // in the buffer, rows upwards
        bool operator==(const KeptBlur&) const = default;
    };
    std::vector<KeptBlur> keptBlurs;
    // How a glass panel (frame pixels, rows downwards) is blurred: where, and with which reads.
    struct PanelBlur {
        GlassBlurLayout layout;
        std::vector<BlurTap> taps;
    };
    // What the composition under way asks of each glass panel, by the index of its pass.
    struct BlurWork {
        PanelBlur blur;      // where and how, worked out once a composition
        bool whole = true;   // blurred from nothing: every row
        RowSpan changedRows; // else the frame rows (upwards) of its surroundings that changed
    };
    std::vector<BlurWork> blurWork;
    std::uint32_t emptyVertexArray = 0;
    std::uint32_t overlayTexture = 0;
    int overlayWidth = 0, overlayHeight = 0;
    LayerCoverage overlayCoverage; // where the 2D layer holds anything
    // Per tile of the layer: the texture does not hold its current pixels (it went transparent
    // and was not uploaded).
    std::vector<std::uint8_t> overlayStale;
    bool frameValid = false;

    // The passes of a frame in order. The frame is composed from them at its end, only where
    // something changed, which needs the whole frame's list.
    struct Pass {
        enum class Kind { view, blur, overlay };
        Kind kind = Kind::view;
        PixelRect rect; // frame pixels, rows downwards
        float radius = 0.0f, corner = 0.0f;
        std::vector<PixelRect> damage; // a view's pixels drawn again this frame (not part of its identity)
        bool reduced = false;          // a view drawn at the moving scale ...
        PixelRect reducedGl;           // ... into this part of the reduced buffer (rows upwards)
        SharpeningBands blurred;       // a view's bands still shown from the reduced buffer
        bool operator==(const Pass& other) const {
            return kind == other.kind && rect == other.rect && radius == other.radius &&
                   corner == other.corner;
        }
    };
    std::vector<Pass> passes, lastPasses;
    std::size_t composedPasses = 0;
    Damage overlayDirty;
    // What this frame composed again, and whether the window's framebuffer keeps the frames
    // copied into it (see Renderer::setWindowKeepsFrame).
    std::vector<PixelRect> frameChanges;
    bool windowKeepsFrame = false;
    // The window's framebuffer holds a frame of this size (0: nothing yet).
    int windowWidth = 0, windowHeight = 0;
    bool composeWhole = true;  // the next composition covers the whole frame
    bool blurWarmedUp = false; // a blur was drawn once, so its draws are compiled
    bool blurProgramsFailed = false;

    // The glass blur's two programs, built when a panel is first blurred (over a table, behind
    // its loading screen) rather than with the renderer: a first screen's panels lie over
    // nothing and need none. False, logged once, when the driver cannot build them: panels are
    // then drawn unblurred.
    bool blurProgramsReady();
    // The radius of the blur drawn once for the compiler: a glass panel's, which takes the
    // quartered path where the shading is cheap.
    static constexpr float warmUpBlurRadius = 20.0f;

    // Whether the pixels blur pass `index` reads are only what compose cleared them to: no view
    // and no 2D layer was drawn before it within its reach, and the frame is not composed again
    // after a read-back (which clears nothing). A blur of one colour is that colour, so such a
    // panel (the game list's, over no table) needs no blur at all, nor its first draw compiled.
    bool blursOnlyTheClearedFrame(std::size_t index) const;
    bool sharpeningHeld = false; // see holdSharpening
    unsigned targetsGeneration = 0;
    std::vector<RedrawTracker> trackers; // one per view, in the order the frame draws them
    // Per view, in the order the frame draws them.
    struct ViewState {
        // The bands still showing the picture drawn at the moving scale, and where that
        // picture lies in the reduced buffer.
        SharpeningBands blurred;
        PixelRect reducedGl;
        double shaderTime = 0.0; // the time its parts' shaders were last drawn with
        bool shaderTimeSet = false;
        bool animated = false; // it shows parts that animate with time
        bool heldBack = false; // parts in view waited to be made ready
        double time = 0.0;     // the time it was last drawn with
    };
    std::vector<ViewState> views;
    float animatedInterval = 0.0f;
    bool animationsResting = false; // see Renderer::setAnimationsResting
    std::size_t viewCount = 0;
    // Steps towards making parts ready a frame (see RendererOptions::readyingStepsPerFrame; 0:
    // as they come), and those taken so far this frame.
    int readyingSteps = 0;
    int stepsTaken = 0;

    // Image-based light derived from a sky texture: diffuse harmonics and the reflection atlas.
    struct Environment {
        std::weak_ptr<TextureResource> resource;
        std::uint64_t generation = 0;
        IrradianceHarmonics harmonics;
        std::uint32_t reflections = 0;
    };
    std::map<const void*, Environment> environments;
    Environment defaultEnvironment;
    RgbaBitmap defaultSky;

    ~Impl();

    static void derive(Environment& environment, const RgbaBitmap& sky);

    // The lighting a view uses: its environment's sky, or the neutral default.
    const Environment& environmentFor(const SceneBackground& background);

    void drawFullScreen() {
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    PanelBlur panelBlur(const PixelRect& rect, float radiusPx) const;

    // Decides for each glass panel of the frame what composing `damage` asks of it, and adds to
    // `damage` what that needs composed. With `viewChanges` (the views' pixels drawn again) a
    // panel whose picture blurred across is kept is blurred again only from the rows of its
    // surroundings that changed: those rows are composed again (its blur reads them), and the
    // panel's rows their blur reaches. Without, or without a kept picture, a panel whose
    // surroundings the damage reaches is blurred whole and composed with them.
    void planBlurs(DisjointRects& damage, const DisjointRects* viewChanges);

    // Where a panel's rectangle lies in its blurred picture, in texture coordinates.
    static std::array<float, 4> panelSourceRect(const PixelRect& rect, const GlassBlurLayout& layout,
                                                int fullW, int fullH);

    // The panel's picture blurred across now lies at `kept.area`: whatever another panel kept
    // there is gone.
    void keepBlur(const KeptBlur& kept);

    // The steps of blurring one glass panel (see Renderer::runBlur); each returns its draws.
    std::array<float, 4> blurReadBounds(const GlassBlurLayout& layout) const;
    void useBlurProgram(const PanelBlur& panel, const std::array<float, 4>& bounds);
    int blurPass(const FrameTargets::Buffer& from, const FrameTargets::Buffer& to, bool across,
                 const PixelRect& blurred, const RowSpan& rows);
    // Copies the panel's surroundings that changed into the blur buffers and blurs them across.
    int blurAcross(const Pass& pass, const BlurWork& work);
    // Draws the picture blurred down into the panel's rectangle where `shown`.
    int drawBlurredBack(const Pass& pass, const GlassBlurLayout& layout, const std::vector<PixelRect>& shown,
                        const std::array<float, 4>& bounds);

    // What every material program of one view is given.
    struct ViewUniforms {
        Mat4 viewProjection{1.0f};
        Vec3 cameraPosition{0.0f};
        float time = 0.0f;
        const Environment* environment = nullptr;
    };

    // The blending, depth and face state of one pass of a view's parts.
    static void beginPass(DrawItem::Pass pass);

    static void useProgram(GlProgram& program, const ViewUniforms& view, const LightingSettings& lighting);

    // Binds the part's material, transform and mesh on the program in use and draws it; returns
    // when the draw call itself started.
    std::chrono::steady_clock::time_point drawItem(GlProgram& program, const DrawItem& item,
                                                   const DrawList& list);

    // The first draws made out of sight (see prepareScene): per program, pass, mesh layout and
    // how the material's textures are sampled, which is what a driver compiles a draw for.
    using WarmDraw = std::tuple<const GlProgram*, DrawItem::Pass, bool, bool, std::uint64_t>;
    std::set<WarmDraw> warmDraws;

    // The programs of 3D views are built a step at a time when a view is first prepared or
    // drawn, or on passes that draw nothing: a first screen without a table (the game list)
    // never waits for them, and each costs a software rasteriser's compiler milliseconds to
    // tens of them. The last step is the standard material's program.
    struct SceneProgram {
        const char* name;
        const char* vertex;
        const char* fragment;
        std::unique_ptr<GlProgram> Impl::*slot;
    };
    static const std::array<SceneProgram, 4>& scenePrograms();
    static constexpr std::size_t sceneProgramStepCount = 4 + 1;

    bool sceneProgramsReady() const { return sceneProgramSteps == sceneProgramStepCount; }
    bool sceneProgramsWaiting() const { return !sceneProgramsReady() && !sceneProgramsFailed; }
    // Does the next step; false once one failed.
    bool buildNextSceneProgram();
    // Does every step left; false when one failed.
    bool buildScenePrograms();

    WarmDraw warmDrawOf(const GlProgram& program, const DrawItem& item) const;

    // Draws go into a one-pixel buffer of the scene's formats until endWarmUp. False when
    // there is none: parts are then made ready without their first draw.
    bool beginWarmUp();
    static void endWarmUp();

    // A picture smaller than this uploads in well under a millisecond: not a step of its own.
    static constexpr std::size_t cheapTextureBytes = 512 * 1024;

    bool takeStep(bool limited);

    // Takes the steps towards making the part ready that the frame still allows (`limited`;
    // all of them otherwise): its material's own program built, its textures uploaded, and a
    // first draw into the one-pixel warm-up buffer where no part like it was drawn yet. True
    // once it is ready.
    bool makeReady(const DrawItem& item, const DrawList& list, const SceneBackground& background,
                   const LightingSettings& lighting, bool limited);

    // Tells the textures of the list's parts how large they show through `viewProjection` in
    // a view of `widthPx` x `heightPx` scene pixels, so that none is uploaded with levels no
    // part reads (see GpuCache::noteLevelsUnread). Before their first upload and every frame.
    void noteShownSizes(const DrawList& list, const Mat4& viewProjection, double widthPx, double heightPx);
    // The span of a part's texture coordinates, worked out once per part.
    UvSpan uvSpanOf(const DrawItem& item);
    struct KnownSpan {
        std::weak_ptr<const MeshResource> mesh;
        UvSpan span;
    };
    std::map<const void*, KnownSpan> uvSpans; // by the part's address

    // Leaves in the list the parts ready to draw, after the steps this frame still allows
    // towards the others; true when some have to wait for a later frame.
    bool keepReady(DrawList& list, const SceneBackground& background, const LightingSettings& lighting);

    // How one view is drawn (RendererScene.cpp).
    // The camera's matrices for the view's rectangle.
    struct ViewCamera {
        Mat4 view{1.0f};
        Mat4 projection{1.0f};
        Vec3 position{0.0f};
        static ViewCamera of(const Entity& camera, const PixelRect& rect);
    };
    // Everything outside its parts that decides the view's pixels.
    static ViewLook lookOf(const PixelRect& rect, const ViewCamera& camera, const SceneBackground& background,
                           const LightingSettings& lighting, unsigned shaderRevision);
    // A rectangle of a view drawn again (frame pixels): at the scene's scale, or into the
    // smaller picture at the moving scale.
    struct DrawnPart {
        PixelRect rect;
        bool intoSmaller = false;
    };
    // What a view draws this frame.
    struct ViewPlan {
        std::vector<DrawnPart> parts;
        bool reduce = false;             // the whole view, at the moving scale
        bool changesIntoSmaller = false; // only its changes, into the smaller picture it shows
        PixelRect reducedGl;             // where a reduced view lies in the reduced buffer
    };
    // Chooses between drawing the view's changes, the whole view smaller, or a band of it sharp.
    ViewPlan planView(ViewState& state, const RedrawTracker& tracker, const Damage& damage,
                      const PixelRect& rect, bool overlaps);
    // Of a view still showing bands of its smaller picture: the band drawn sharp this frame and
    // the changes, each where it lies.
    void planSharpening(ViewState& state, const Damage& damage, std::vector<DrawnPart>& parts) const;
    // What every part of one view's drawing shares.
    struct ViewDrawing {
        const DrawList& list;
        const RedrawTracker& tracker;
        const SceneBackground& background;
        const ViewCamera& camera;
        ViewUniforms uniforms;
        std::shared_ptr<TextureResource> skyTexture;
        bool hasSky = false;
        bool hasOccluders = false;
        PixelRect sceneGl;   // the view in the scene buffer (rows upwards)
        PixelRect smallerGl; // the view in the reduced buffer
        bool reduce = false;
    };
    // Draws the parts of the view that reach into one rectangle, sky included.
    void drawViewPart(const ViewDrawing& view, const DrawnPart& part, const LightingSettings& lighting,
                      FrameStatistics& statistics);
    void drawSky(const ViewDrawing& view, bool behindParts, FrameStatistics& statistics);
};

} // namespace host
