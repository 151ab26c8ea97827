#include "host/render/Renderer.hpp"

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
#include "host/render/ShaderSources.hpp"
#include "host/render/SharpeningBands.hpp"
#include "host/scene/PerspectiveCamera.hpp"

#include <SDL2/SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace host {

namespace {

const Logger& logger() {
    static const Logger log("host.render", "renderer");
    return log;
}

constexpr int defaultSkyKey = 1;

bool isSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name != nullptr ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (renderer.find(software) != std::string::npos) return true;
    }
    return false;
}

// The GL context current on this thread: a window's (made by SDL) or an off-screen one (EGL).
const void* currentContext(Renderer::Output output) {
    return output == Renderer::Output::window ? static_cast<const void*>(SDL_GL_GetCurrentContext())
                                              : static_cast<const void*>(eglGetCurrentContext());
}

// The margin around a glass panel whose pixels its blur takes in.
int blurMargin(float radiusPx) { return static_cast<int>(std::ceil(radiusPx * 2.0f)); }

// The rows of a rectangle of the frame (rows downwards) as GL counts them, upwards.
RowSpan glRows(const PixelRect& rect, int frameHeight) {
    return {frameHeight - rect.y - rect.height, frameHeight - rect.y};
}

// The columns of `rect` over the frame's rows `rows` (GL rows, upwards), in frame pixels.
PixelRect columnsOver(const PixelRect& rect, const RowSpan& rows, int frameHeight) {
    if (rows.isEmpty()) return {};
    return {rect.x, frameHeight - rows.end, rect.width, rows.end - rows.begin};
}

int scaledDown(int v, float scale) { return static_cast<int>(std::floor(static_cast<float>(v) * scale)); }
int scaledUp(int v, float scale) { return std::max(1, static_cast<int>(std::ceil(static_cast<float>(v) * scale))); }

// Where a rectangle of the frame (GL rows, counted upwards) lies in a buffer drawn at `scale`
// of the frame's size. A view keeps one such rectangle whatever part of it is drawn.
PixelRect scaledViewport(const PixelRect& glRect, float scale) {
    if (scale >= 1.0f) return glRect;
    return {scaledDown(glRect.x, scale), scaledDown(glRect.y, scale), scaledUp(glRect.width, scale),
            scaledUp(glRect.height, scale)};
}

// The pixels of a buffer drawn at `scale` that a part of the frame (GL rows) needs, with one
// more around it that stretching the view blends in, within the view's own rectangle there.
PixelRect scaledPart(const PixelRect& glPart, const PixelRect& scaledView, float scale) {
    if (scale >= 1.0f) return glPart;
    const int left = scaledDown(glPart.x, scale) - 1, bottom = scaledDown(glPart.y, scale) - 1;
    const int right = static_cast<int>(std::ceil(static_cast<float>(glPart.x + glPart.width) * scale)) + 1;
    const int top = static_cast<int>(std::ceil(static_cast<float>(glPart.y + glPart.height) * scale)) + 1;
    return intersection(PixelRect{left, bottom, right - left, top - bottom}, scaledView);
}

// The share of a view that must change for it to be drawn whole at the moving scale rather
// than in its changed parts at the scene's scale: where both cost as many pixels (about a half
// at a moving scale of 0.5 under a 3D layer at 0.7, a quarter at 0.35).
double reducedShareThreshold(float movingScale, float sceneScale) {
    const double ratio = static_cast<double>(movingScale) / static_cast<double>(sceneScale);
    return ratio * ratio;
}

// Back to the state every pass after the scene's starts from: all colour channels written,
// depth written but not tested, no blending, offset or culling.
void leaveScenePasses() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Null, with the program's name and the driver's message in `error`, when it does not build.
std::unique_ptr<GlProgram> buildProgram(const char* name, const char* vertex, const char* fragment,
                                        std::string* error) {
    std::string message;
    auto program = std::make_unique<GlProgram>(vertex, fragment, &message);
    if (program->isValid()) return program;
    if (error != nullptr) *error = std::string(name) + ": " + message;
    return nullptr;
}

} // namespace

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
        PanelBlur blur;        // where and how, worked out once a composition
        bool whole = true;     // blurred from nothing: every row
        RowSpan changedRows;   // else the frame rows (upwards) of its surroundings that changed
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
        bool reduced = false;   // a view drawn at the moving scale ...
        PixelRect reducedGl;    // ... into this part of the reduced buffer (rows upwards)
        SharpeningBands blurred; // a view's bands still shown from the reduced buffer
        bool operator==(const Pass& other) const {
            return kind == other.kind && rect == other.rect && radius == other.radius && corner == other.corner;
        }
    };
    std::vector<Pass> passes, lastPasses;
    std::size_t composedPasses = 0;
    Damage overlayDirty;
    bool composeWhole = true; // the next composition covers the whole frame
    bool blurWarmedUp = false; // a blur was drawn once, so its draws are compiled
    bool blurProgramsFailed = false;

    // The glass blur's two programs, built when a panel is first blurred (over a table, behind
    // its loading screen) rather than with the renderer: a first screen's panels lie over
    // nothing and need none. False, logged once, when the driver cannot build them: panels are
    // then drawn unblurred.
    bool blurProgramsReady() {
        if (blur && roundedCopy) return true;
        if (blurProgramsFailed) return false;
        std::string error;
        if (!blur) blur = buildProgram("blur", shaders::fullScreenVertex, shaders::blurFragment, &error);
        if (blur && !roundedCopy) {
            roundedCopy = buildProgram("backdrop", shaders::rectangleVertex, shaders::roundedCopyFragment, &error);
        }
        if (blur && roundedCopy) return true;
        blurProgramsFailed = true;
        logger().error("glass panels are drawn without their blur: " + error);
        return false;
    }
    // The radius of the blur drawn once for the compiler: a glass panel's, which takes the
    // quartered path where the shading is cheap.
    static constexpr float warmUpBlurRadius = 20.0f;

    // Whether the pixels blur pass `index` reads are only what compose cleared them to: no view
    // and no 2D layer was drawn before it within its reach, and the frame is not composed again
    // after a read-back (which clears nothing). A blur of one colour is that colour, so such a
    // panel (the game list's, over no table) needs no blur at all, nor its first draw compiled.
    bool blursOnlyTheClearedFrame(std::size_t index) const {
        if (composedPasses > 0) return false;
        const Pass& blur = passes[index];
        const int margin = blurMargin(blur.radius);
        const PixelRect reach = PixelRect{blur.rect.x - margin, blur.rect.y - margin, blur.rect.width + 2 * margin,
                                          blur.rect.height + 2 * margin}
                                    .clipped(targets.width(), targets.height());
        return std::none_of(passes.begin(), passes.begin() + static_cast<std::ptrdiff_t>(index), [&](const Pass& pass) {
            return pass.kind == Pass::Kind::overlay ||
                   (pass.kind == Pass::Kind::view && !intersection(pass.rect, reach).isEmpty());
        });
    }
    bool sharpeningHeld = false; // see holdSharpening
    unsigned targetsGeneration = 0;
    std::vector<RedrawTracker> trackers; // one per view, in the order the frame draws them
    // Per view, in the order the frame draws them.
    struct ViewState {
        // The bands still showing the picture drawn at the moving scale, and where that
        // picture lies in the reduced buffer.
        SharpeningBands blurred;
        PixelRect reducedGl;
        double shaderTime = 0.0;  // the time its parts' shaders were last drawn with
        bool shaderTimeSet = false;
        bool animated = false; // it shows parts that animate with time
        bool heldBack = false; // parts in view waited to be made ready
        double time = 0.0;     // the time it was last drawn with
    };
    std::vector<ViewState> views;
    float animatedInterval = 0.0f;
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

    ~Impl() {
        if (emptyVertexArray != 0) glDeleteVertexArrays(1, &emptyVertexArray);
        if (overlayTexture != 0) glDeleteTextures(1, &overlayTexture);
        for (auto& [key, environment] : environments) glDeleteTextures(1, &environment.reflections);
        glDeleteTextures(1, &defaultEnvironment.reflections);
    }

    static void derive(Environment& environment, const RgbaBitmap& sky) {
        environment.harmonics = IrradianceHarmonics::fromEquirectangular(sky);
        const RgbaBitmap atlas = reflectionAtlas(sky);
        if (environment.reflections == 0) glGenTextures(1, &environment.reflections);
        glBindTexture(GL_TEXTURE_2D, environment.reflections);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     atlas.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // The lighting a view uses: its environment's sky, or the neutral default.
    const Environment& environmentFor(const SceneBackground& background) {
        std::shared_ptr<TextureResource> sky = background.lighting ? background.lighting->skybox() : nullptr;
        if (!sky) {
            if (defaultEnvironment.reflections == 0) derive(defaultEnvironment, defaultSky);
            return defaultEnvironment;
        }
        Environment& entry = environments[sky.get()];
        if (entry.resource.lock() != sky || entry.generation != sky->generation() || entry.reflections == 0) {
            entry.resource = sky;
            entry.generation = sky->generation();
            derive(entry, sky->bitmap());
        }
        return entry;
    }

    void drawFullScreen() {
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    PanelBlur panelBlur(const PixelRect& rect, float radiusPx) const {
        // The cheaper path blurs a wide blur from a quarter of the frame: it keeps nothing finer.
        const bool quartered = cheapShading && radiusPx >= quarterBlurRadius;
        const float texelsPerPixel = quartered ? 0.25f : 0.5f;
        std::vector<BlurTap> taps =
            gaussianBlurTaps(std::max(0.5f, radiusPx * texelsPerPixel), 2 * (shaders::maxBlurTaps - 1));
        // The last read blends two texels, the further one past its offset.
        const int reach = static_cast<int>(std::ceil(taps.back().offset)) + 1;
        const PixelRect rectGl{rect.x, targets.height() - rect.y - rect.height, rect.width, rect.height};
        return {GlassBlurLayout::of(rectGl, blurMargin(radiusPx), targets.width(), targets.height(), quartered, reach),
                std::move(taps)};
    }

    // Decides for each glass panel of the frame what composing `damage` asks of it, and adds to
    // `damage` what that needs composed. With `viewChanges` (the views' pixels drawn again) a
    // panel whose picture blurred across is kept is blurred again only from the rows of its
    // surroundings that changed: those rows are composed again (its blur reads them), and the
    // panel's rows their blur reaches. Without, or without a kept picture, a panel whose
    // surroundings the damage reaches is blurred whole and composed with them.
    void planBlurs(DisjointRects& damage, const DisjointRects* viewChanges) {
        blurWork.assign(passes.size(), {});
        const int frameHeight = targets.height();
        // Panels whose pictures would lie over each other in the buffer blur each other's away:
        // they are blurred whole.
        std::vector<KeptBlur> panels;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            const Pass& pass = passes[i];
            if (pass.kind != Pass::Kind::blur) continue;
            blurWork[i].blur = panelBlur(pass.rect, pass.radius);
            panels.push_back({pass.rect, pass.radius, blurWork[i].blur.layout.blurred()});
        }
        auto alone = [&](const KeptBlur& panel) {
            return std::ranges::count_if(panels, [&](const KeptBlur& other) { return intersects(other.area, panel.area); }) == 1;
        };
        // A picture kept for a panel that is not in this frame goes: what lies behind it may
        // change meanwhile, unseen. So does one that must be blurred whole.
        std::erase_if(keptBlurs, [&](const KeptBlur& kept) {
            return viewChanges == nullptr || !alone(kept) || std::ranges::find(panels, kept) == panels.end();
        });
        // A panel's blur composed again changes what a later panel over it reads: repeat until
        // nothing more is added.
        for (std::size_t before = SIZE_MAX; damage.area() != before;) {
            before = damage.area();
            DisjointRects sourceChanges = viewChanges != nullptr ? *viewChanges : DisjointRects();
            for (std::size_t i = 0; i < passes.size(); ++i) {
                const Pass& pass = passes[i];
                if (pass.kind != Pass::Kind::blur) continue;
                BlurWork& work = blurWork[i];
                const GlassBlurLayout& layout = work.blur.layout;
                // What the blur reads, in frame pixels (rows downwards).
                const PixelRect surroundings{layout.padded.x, frameHeight - layout.padded.y - layout.padded.height,
                                             layout.padded.width, layout.padded.height};
                const bool kept =
                    std::ranges::find(keptBlurs, KeptBlur{pass.rect, pass.radius, layout.blurred()}) != keptBlurs.end();
                work.whole = !kept;
                if (!kept) {
                    if (damage.intersects(surroundings)) {
                        damage.add(surroundings);
                        sourceChanges.add(pass.rect);
                    }
                    continue;
                }
                RowSpan changed;
                for (const PixelRect& r : sourceChanges.rects()) {
                    const PixelRect part = intersection(r, surroundings);
                    if (!part.isEmpty()) changed = joined(changed, glRows(part, frameHeight));
                }
                work.changedRows = changed;
                if (changed.isEmpty()) continue;
                const RowSpan blurred = layout.blurredFrom(changed);
                damage.add(columnsOver(surroundings, layout.frameUnder(layout.halfUnder(blurred)), frameHeight));
                const PixelRect reached = columnsOver(pass.rect, layout.panelShowing(blurred.grown(layout.reach)), frameHeight);
                damage.add(reached);
                sourceChanges.add(reached);
            }
        }
    }

    // The panel's picture blurred across now lies at `kept.area`: whatever another panel kept
    // there is gone.
    void keepBlur(const KeptBlur& kept) {
        std::erase_if(keptBlurs, [&](const KeptBlur& other) { return intersects(other.area, kept.area); });
        keptBlurs.push_back(kept);
    }

    // What every material program of one view is given.
    struct ViewUniforms {
        Mat4 viewProjection{1.0f};
        Vec3 cameraPosition{0.0f};
        float time = 0.0f;
        const Environment* environment = nullptr;
    };

    // The blending, depth and face state of one pass of a view's parts.
    static void beginPass(DrawItem::Pass pass) {
        const bool occlusion = pass == DrawItem::Pass::occlusion;
        const bool transparent = pass == DrawItem::Pass::transparent;
        glColorMask(!occlusion, !occlusion, !occlusion, !occlusion);
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Decals and text planes lie a fraction of a millimetre above their surface.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -2.0f);
            glDisable(GL_CULL_FACE);
        } else {
            glDisable(GL_BLEND);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }

    static void useProgram(GlProgram& program, const ViewUniforms& view, const LightingSettings& lighting) {
        program.use();
        glUniformMatrix4fv(program.location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniform3fv(program.location("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
        glUniform1f(program.location("uTime"), view.time);
        const Vec3 light = glm::normalize(lighting.keyDirection);
        glUniform3fv(program.location("uLightDirection"), 1, glm::value_ptr(light));
        glUniform3fv(program.location("uLightColor"), 1, glm::value_ptr(lighting.keyColor));
        glUniform3fv(program.location("uHarmonics"), 9, glm::value_ptr(view.environment->harmonics.coefficients[0]));
        glUniform1f(program.location("uEnvironmentIntensity"), lighting.environmentIntensity);
        glUniform1f(program.location("uExposure"), lighting.exposure);
        glActiveTexture(GL_TEXTURE0 + unitEnvironment);
        glBindTexture(GL_TEXTURE_2D, view.environment->reflections);
    }

    // Binds the part's material, transform and mesh on the program in use and draws it; returns
    // when the draw call itself started.
    std::chrono::steady_clock::time_point drawItem(GlProgram& program, const DrawItem& item, const DrawList& list) {
        materials->bind(program, *item.material);
        glUniformMatrix4fv(program.location("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(program.location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        if (item.skin >= 0) {
            const auto& joints = list.skins[static_cast<std::size_t>(item.skin)];
            const auto count = static_cast<GLsizei>(std::min<std::size_t>(joints.size(), maxSkinJoints));
            glUniformMatrix4fv(program.location("uJoints"), count, GL_FALSE, glm::value_ptr(joints[0]));
        }
        const GpuCache::Mesh& mesh = cache.mesh(*item.mesh);
        materials->noteDrawn(program, *item.mesh);
        glUniform1i(program.location("uSkinned"), item.skin >= 0 && mesh.skinned ? 1 : 0);
        // A mirrored transform turns the winding around.
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CW : GL_CCW);
        glBindVertexArray(mesh.vertexArray);
        const auto drawStarted = std::chrono::steady_clock::now();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.part->indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.part->firstIndex) * 4));
        return drawStarted;
    }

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
    static const std::array<SceneProgram, 4>& scenePrograms() {
        static const std::array<SceneProgram, 4> programs{{
            {"sky", shaders::skyVertex, shaders::skyFragment, &Impl::sky},
            {"tone map", shaders::fullScreenVertex, shaders::toneMapFragment, &Impl::toneMap},
            {"scaled tone map", shaders::fullScreenVertex, shaders::scaledToneMapFragment,
             &Impl::scaledToneMap},
            {"stretch", shaders::fullScreenVertex, shaders::stretchFragment, &Impl::stretch},
        }};
        return programs;
    }
    static constexpr std::size_t sceneProgramStepCount = 4 + 1;

    bool sceneProgramsReady() const { return sceneProgramSteps == sceneProgramStepCount; }
    bool sceneProgramsWaiting() const { return !sceneProgramsReady() && !sceneProgramsFailed; }
    // Does the next step; false once one failed.
    bool buildNextSceneProgram() {
        if (sceneProgramsFailed) return false;
        if (sceneProgramsReady()) return true;
        std::string error;
        bool built = false;
        if (sceneProgramSteps < scenePrograms().size()) {
            const SceneProgram& step = scenePrograms()[sceneProgramSteps];
            this->*step.slot = buildProgram(step.name, step.vertex, step.fragment, &error);
            built = (this->*step.slot) != nullptr;
        } else {
            built = materials->standard() != nullptr;
            if (!built) error = "the standard material program does not build";
        }
        if (!built) {
            sceneProgramsFailed = true;
            logger().error("3D views cannot be drawn: " + error);
            return false;
        }
        ++sceneProgramSteps;
        return true;
    }
    // Does every step left; false when one failed.
    bool buildScenePrograms() {
        while (!sceneProgramsReady()) {
            if (!buildNextSceneProgram()) return false;
        }
        return true;
    }

    WarmDraw warmDrawOf(const GlProgram& program, const DrawItem& item) const {
        const bool withUvs = !(*item.mesh)->data().uvs.empty();
        return {&program, item.pass, item.skin >= 0, withUvs, materials->samplingKey(*item.material)};
    }

    // Draws go into a one-pixel buffer of the scene's formats until endWarmUp. False when
    // there is none: parts are then made ready without their first draw.
    bool beginWarmUp() {
        if (!targets.ensureWarmUp()) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, targets.warmUp().framebuffer);
        glViewport(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        return true;
    }
    static void endWarmUp() {
        leaveScenePasses();
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // A picture smaller than this uploads in well under a millisecond: not a step of its own.
    static constexpr std::size_t cheapTextureBytes = 512 * 1024;

    bool takeStep(bool limited) {
        if (!limited || readyingSteps <= 0) return true;
        if (stepsTaken >= readyingSteps) return false;
        ++stepsTaken;
        return true;
    }

    // Takes the steps towards making the part ready that the frame still allows (`limited`;
    // all of them otherwise): its material's own program built, its textures uploaded, and a
    // first draw into the one-pixel warm-up buffer where no part like it was drawn yet. True
    // once it is ready.
    bool makeReady(const DrawItem& item, const DrawList& list, const SceneBackground& background,
                   const LightingSettings& lighting, bool limited) {
        const Material& material = *item.material;
        if (!materials->isBuilt(material)) {
            if (!takeStep(limited)) return false;
            materials->prepare(material);
        }
        for (std::size_t bytes; (bytes = materials->nextTextureBytes(material)) > 0;) {
            if (bytes >= cheapTextureBytes && !takeStep(limited)) return false;
            materials->uploadNextTexture(material);
        }
        GlProgram* program = materials->prepare(material); // built: looked up only
        if (program == nullptr || warmDraws.contains(warmDrawOf(*program, item))) return true;
        if (!takeStep(limited)) return false;
        warmDraws.insert(warmDrawOf(*program, item));
        if (!beginWarmUp()) return true; // nowhere to draw it: its first frame compiles it
        const ViewUniforms uniforms{Mat4(1.0f), Vec3(0.0f), 0.0f, &environmentFor(background)};
        beginPass(item.pass);
        useProgram(*program, uniforms, lighting);
        drawItem(*program, item, list);
        materials->unbindSamplers();
        endWarmUp();
        return true;
    }

    // Leaves in the list the parts ready to draw, after the steps this frame still allows
    // towards the others; true when some have to wait for a later frame.
    bool keepReady(DrawList& list, const SceneBackground& background, const LightingSettings& lighting) {
        if (readyingSteps <= 0) return false;
        bool held = false;
        std::vector<DrawItem> ready;
        ready.reserve(list.items.size());
        for (DrawItem& item : list.items) {
            if (makeReady(item, list, background, lighting, true)) {
                ready.push_back(std::move(item));
            } else {
                held = true;
            }
        }
        list.items = std::move(ready);
        return held;
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), shaders_(ShaderLibrary::withBuiltIns()) {
    impl_->materials = std::make_unique<MaterialPrograms>(
        shaders_, impl_->cache, impl_->cheapShading ? shaders::SkyLookup::fitted : shaders::SkyLookup::exact,
        impl_->cheapShading ? MaterialPrograms::MipFiltering::nearest : MaterialPrograms::MipFiltering::blended);
    const int steps = impl_->options.readyingStepsPerFrame;
    impl_->readyingSteps = steps >= 0 ? steps : isSoftwareRasteriser() && impl_->output == Output::window ? 1 : 0;
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(Output output, RendererOptions options, std::string* error) {
    if (epoxy_gl_version() < 33) {
        if (error != nullptr) *error = "the current OpenGL context is older than 3.3 core";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->output = output;
    impl->context = currentContext(output);
    impl->options = options;
    const bool software = isSoftwareRasteriser();
    if (impl->options.samples <= 0) impl->options.samples = software ? 1 : 4;
    if (impl->options.anisotropy <= 0.0f) impl->options.anisotropy = software ? 1.0f : 4.0f;
    impl->cache.setAnisotropy(impl->options.anisotropy);
    impl->animatedInterval = impl->options.animatedInterval >= 0.0f ? impl->options.animatedInterval
                             : software && output == Output::window ? 0.1f
                                                                    : 0.0f;
    impl->movingScale = impl->options.movingScale > 0.0f ? std::min(impl->options.movingScale, 1.0f)
                        : software && output == Output::window ? 0.35f
                                                               : 1.0f;
    impl->sceneScale = impl->options.sceneScale > 0.0f ? std::min(impl->options.sceneScale, 1.0f)
                       : software && output == Output::window ? 0.7f
                                                              : 1.0f;
    impl->sharpeningSteps = impl->options.sharpeningSteps > 0 ? impl->options.sharpeningSteps
                            : software && output == Output::window ? 8
                                                                   : 1;
    impl->cheapShading = impl->options.cheapShading >= 0 ? impl->options.cheapShading > 0
                                                          : software && output == Output::window;
    if (error != nullptr) error->clear();
    impl->overlay = buildProgram("overlay", shaders::fullScreenVertex, shaders::overlayFragment, error);
    if (!impl->overlay) return nullptr;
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
            logger().error("a frame was begun while another GL context than the renderer's is current: it draws nothing");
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
    d.views.resize(d.viewCount); // views gone from the last frame owe nothing
    d.viewCount = 0;
    d.stepsTaken = 0;
    d.sharpeningHeld = false;
    if (!d.frameValid) {
        logger().error("cannot allocate a frame of " + std::to_string(widthPx) + "x" + std::to_string(heightPx) +
                       " pixels");
        return;
    }
    if (d.targets.generation() != d.targetsGeneration || !d.options.redrawOnlyChanges) {
        // New buffers hold nothing yet.
        d.targetsGeneration = d.targets.generation();
        invalidate();
    }
}

bool Renderer::owesSharpFrame() const {
    return std::any_of(impl_->views.begin(), impl_->views.end(), [](const Impl::ViewState& view) { return view.blurred.any(); });
}

std::optional<double> Renderer::animationDue() const {
    const Impl& d = *impl_;
    std::optional<double> due;
    for (std::size_t i = 0; i < std::min(d.views.size(), d.viewCount); ++i) {
        const Impl::ViewState& view = d.views[i];
        if (view.heldBack) due = due ? std::min(*due, view.time) : view.time;
        if (!view.animated || !view.shaderTimeSet) continue;
        const double next = view.shaderTime + static_cast<double>(d.animatedInterval);
        due = due ? std::min(*due, next) : next;
    }
    return due;
}

float Renderer::movingScale() const { return impl_->movingScale; }

float Renderer::sceneScale() const { return impl_->sceneScale; }

void Renderer::holdSharpening() { impl_->sharpeningHeld = true; }

void Renderer::invalidate() {
    impl_->composeWhole = true;
    impl_->keptBlurs.clear();
    for (RedrawTracker& tracker : impl_->trackers) tracker.forget();
    for (Impl::ViewState& view : impl_->views) view.blurred.clear();
}

void Renderer::drawScene(const Scene& scene, const Entity& camera, const SceneBackground& background,
                         const PixelRect& viewportPx, double timeSeconds) {
    Impl& d = *impl_;
    if (!d.frameValid || !d.buildScenePrograms()) return;
    if (!d.targets.ensureScene()) {
        logger().error("cannot allocate the 3D layer of " + std::to_string(d.targets.sceneWidth()) + "x" +
                       std::to_string(d.targets.sceneHeight()) + " pixels");
        return;
    }
    const PixelRect rect = viewportPx.clipped(d.targets.width(), d.targets.height());
    if (rect.isEmpty()) return;
    // GL counts rows from the bottom.
    const int glY = d.targets.height() - rect.y - rect.height;

    const float aspect = static_cast<float>(rect.width) / static_cast<float>(rect.height);
    const Mat4 view = PerspectiveCamera::viewMatrix(camera);
    const Mat4 projection = PerspectiveCamera::projectionMatrix(camera, aspect);
    const Mat4 viewProjection = projection * view;
    const Vec3 cameraPosition = Vec3(glm::inverse(view)[3]);

    auto started = std::chrono::steady_clock::now();
    DrawList list = DrawList::build(scene, view, projection);
    statistics_.culledParts += static_cast<int>(list.culled);
    const bool heldBack = d.keepReady(list, background, lighting_);

    // What changed since the last frame decides which pixels to draw again.
    const std::size_t index = d.viewCount++;
    if (d.trackers.size() <= index) d.trackers.resize(index + 1);
    RedrawTracker& tracker = d.trackers[index];
    const auto* skybox = std::get_if<SceneBackground::Skybox>(&background.kind);
    std::shared_ptr<TextureResource> skyTexture =
        skybox && skybox->environment ? skybox->environment->skybox() : nullptr;
    ViewLook look;
    look.viewport = rect;
    look.view = view;
    look.projection = projection;
    {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const void* data, std::size_t size) {
            const auto* p = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
        };
        const std::size_t kind = background.kind.index();
        mix(&kind, sizeof kind);
        if (const auto* solid = std::get_if<SceneBackground::SolidColor>(&background.kind)) {
            mix(&solid->color, sizeof solid->color);
        }
        mix(&lighting_, sizeof lighting_);
        const unsigned revision = shaders_.revision();
        mix(&revision, sizeof revision);
        look.settings = h;
    }
    look.textures.push_back(TextureUse::of(skyTexture));
    look.textures.push_back(
        TextureUse::of(background.lighting ? background.lighting->skybox() : std::shared_ptr<TextureResource>()));
    // Parts that animate with time are drawn again at most every `animatedInterval`, and every
    // part is drawn with the time they were last drawn with, so that one drawn in between
    // (around a moved piece) matches them.
    if (d.views.size() <= index) d.views.resize(index + 1);
    Impl::ViewState& state = d.views[index];
    state.heldBack = heldBack;
    state.time = timeSeconds;
    const bool animate = d.animatedInterval <= 0.0f || !state.shaderTimeSet || timeSeconds < state.shaderTime ||
                         timeSeconds - state.shaderTime >= d.animatedInterval;
    if (animate) {
        state.shaderTime = timeSeconds;
        state.shaderTimeSet = true;
    }
    const double shaderTime = state.shaderTime;
    Damage damage = tracker.update(look, list, animate, [&](const Material& material) {
        const std::optional<float> reach = d.materials->vertexReach(material);
        return PartBehaviour{d.materials->readsTime(material), !reach.has_value(), reach.value_or(0.0f)};
    });
    state.animated = tracker.hasAnimatedParts();
    // Views that overlap share pixels of the scene buffer, so neither may keep its own.
    bool overlaps = false;
    for (const Impl::Pass& pass : d.passes)
        overlaps = overlaps || (pass.kind == Impl::Pass::Kind::view && intersects(pass.rect, rect));
    if (overlaps) {
        for (std::size_t i = 0; i <= index; ++i) d.trackers[i].forget();
        damage = Damage();
        damage.add(rect);
    }
    if (!d.options.redrawOnlyChanges) {
        damage = Damage();
        damage.add(rect);
    }
    // A view that changes as a whole (its camera moves, much of it changes) is drawn smaller
    // while it does, and whole at full size by the first frame that changes less. "Much" is
    // where drawing the changed part at the scene's scale would cost more pixels than drawing
    // the whole view at the moving scale.
    const float scale = d.movingScale;
    PixelRect reducedGl;
    const double changedShare = static_cast<double>(tracker.changedArea()) /
                                (static_cast<double>(rect.width) * static_cast<double>(rect.height));
    const bool mayReduce = scale < d.sceneScale && d.options.redrawOnlyChanges && !overlaps;
    const double threshold = reducedShareThreshold(scale, d.sceneScale);
    bool reduce = mayReduce && changedShare >= threshold;
    // Still changing that much while every band shows the smaller picture (cards being dealt,
    // the frame after the first of a move): that picture is current, so only what changed is
    // drawn into it, and only that is composed, rather than the whole view again.
    const bool changesIntoSmaller = reduce && state.blurred.all() && state.blurred.view() == rect;
    if (changesIntoSmaller) reduce = false;
    if (reduce) {
        reducedGl = scaledViewport({rect.x, glY, rect.width, rect.height}, scale);
        reduce = d.targets.ensureReduced(scaledUp(d.targets.width(), scale) + 1, scaledUp(d.targets.height(), scale) + 1);
    }
    // While the view is sharpened band by band, the changes within bands that still show the
    // smaller picture are drawn into that picture, at the moving scale: a change reaching many
    // bands (a card dealt across the table, water over most of it) costs its own pixels there
    // rather than all those bands drawn sharp in one frame.
    // The rectangles drawn again (frame pixels), each at the scene's scale
    // or into the smaller picture.
    struct DrawnPart {
        PixelRect rect;
        bool intoSmaller = false;
    };
    std::vector<DrawnPart> drawnParts;
    if (changesIntoSmaller) {
        for (const PixelRect& part : damage.rects()) drawnParts.push_back({part, true});
    } else if (reduce) {
        drawnParts.push_back({rect, true});
        state.blurred.blurAll(rect, d.sharpeningSteps);
        state.reducedGl = reducedGl;
    } else if (state.blurred.any() && !(state.blurred.view() == rect)) {
        state.blurred.clear(); // moved or resized: drawn whole at its new place
        drawnParts.push_back({rect, false});
    } else if (state.blurred.any()) {
        // Still again: a band a frame is drawn sharp (none while held); the rest shows the smaller picture. The
        // changes' pieces are merged apart from the band, so that no box reaches across bands
        // from it, and only as far as a few boxes go: each box draws every part it meets.
        const std::optional<PixelRect> band = d.sharpeningHeld ? std::nullopt : state.blurred.takeNext(damage);
        if (band) drawnParts.push_back({*band, false});
        Damage small, sharp;
        for (const PixelRect& changed : damage.rects()) {
            for (const PixelRect& part : state.blurred.blurredWithin(changed)) small.add(part);
            for (const PixelRect& part : state.blurred.sharpWithin(changed)) sharp.add(part);
        }
        for (const PixelRect& part : small.rects()) drawnParts.push_back({part, true});
        for (const PixelRect& part : sharp.rects()) {
            if (!band) {
                drawnParts.push_back({part, false});
                continue;
            }
            // What the band does not cover already: above it and below it.
            const int bandBottom = band->y + band->height;
            if (part.y < band->y)
                drawnParts.push_back({{part.x, part.y, part.width, std::min(part.y + part.height, band->y) - part.y}, false});
            if (part.y + part.height > bandBottom) {
                const int top = std::max(part.y, bandBottom);
                drawnParts.push_back({{part.x, top, part.width, part.y + part.height - top}, false});
            }
        }
    } else {
        for (const PixelRect& part : damage.rects()) drawnParts.push_back({part, false});
    }
    std::vector<PixelRect> changed;
    for (const DrawnPart& part : drawnParts) changed.push_back(part.rect);
    d.passes.push_back({Impl::Pass::Kind::view, rect, 0.0f, 0.0f, changed, reduce, state.reducedGl, state.blurred});
    statistics_.cullSortMilliseconds += millisecondsSince(started);
    if (drawnParts.empty()) return;
    if (reduce || changesIntoSmaller) ++statistics_.reducedViews;
    for (const DrawnPart& part : drawnParts) {
        const double area = static_cast<double>(part.rect.width) * static_cast<double>(part.rect.height);
        const float partScale = part.intoSmaller ? scale : d.sceneScale;
        statistics_.scenePixelsDrawn += reduce ? static_cast<std::size_t>(reducedGl.width) * static_cast<std::size_t>(reducedGl.height)
                                               : static_cast<std::size_t>(area * partScale * partScale);
    }
    const PixelRect sceneGl = scaledViewport({rect.x, glY, rect.width, rect.height}, d.sceneScale);
    const Impl::Environment& environment = d.environmentFor(background);
    const Impl::ViewUniforms uniforms{viewProjection, cameraPosition, static_cast<float>(shaderTime), &environment};
    const bool hasOccluders = std::any_of(list.items.begin(), list.items.end(), [](const DrawItem& item) {
        return item.pass == DrawItem::Pass::occlusion;
    });
    // Each rectangle of the damage is drawn on its own, with only the parts that reach into it:
    // into the smaller picture when the view is drawn smaller or the rectangle lies where that
    // picture still shows.
    for (const auto& [part, intoSmaller] : drawnParts) {
        const int damageGlY = d.targets.height() - part.y - part.height;
        const PixelRect scenePart = scaledPart({part.x, damageGlY, part.width, part.height}, sceneGl, d.sceneScale);

        if (intoSmaller) {
            const PixelRect& smallerGl = state.reducedGl;
            const PixelRect smallerPart =
                reduce ? smallerGl : scaledPart({part.x, damageGlY, part.width, part.height}, smallerGl, scale);
            glBindFramebuffer(GL_FRAMEBUFFER, d.targets.reduced().framebuffer);
            glViewport(smallerGl.x, smallerGl.y, smallerGl.width, smallerGl.height);
            glEnable(GL_SCISSOR_TEST);
            glScissor(smallerPart.x, smallerPart.y, smallerPart.width, smallerPart.height);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, d.targets.scene().framebuffer);
            glViewport(sceneGl.x, sceneGl.y, sceneGl.width, sceneGl.height);
            glEnable(GL_SCISSOR_TEST);
            glScissor(scenePart.x, scenePart.y, scenePart.width, scenePart.height);
        }
        Color clear = Color::black();
        if (const auto* solid = std::get_if<SceneBackground::SolidColor>(&background.kind)) clear = solid->color;
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // The sky goes where no opaque part lies: drawn after them, at the far plane, it is
        // shaded only where it shows. Occluders leave no colour where they hide things, so with
        // them in the view the sky goes first, under everything.
        bool skyDrawn = skybox == nullptr;
        auto drawSky = [&](bool behindParts) {
            skyDrawn = true;
            if (behindParts) {
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LEQUAL);
            } else {
                glDisable(GL_DEPTH_TEST);
            }
            glDepthMask(GL_FALSE);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDisable(GL_BLEND);
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_CULL_FACE);
            d.materials->unbindSamplers(); // the sky reads its own texture on a material's unit
            d.sky->use();
            glUniformMatrix4fv(d.sky->location("uInverseViewProjection"), 1, GL_FALSE,
                               glm::value_ptr(glm::inverse(projection * Mat4(glm::mat3(view)))));
            glUniform1f(d.sky->location("uIntensity"), 1.0f);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, skyTexture ? d.cache.texture(skyTexture, GpuCache::Detail::whole)
                                                    : d.cache.ownTexture(defaultSkyKey, d.defaultSky, true));
            glUniform1i(d.sky->location("uSky"), 0);
            d.drawFullScreen();
            ++statistics_.drawCalls;
        };
        if (!skyDrawn && hasOccluders) drawSky(false);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        GlProgram* current = nullptr;
        DrawItem::Pass currentPass = DrawItem::Pass::occlusion;
        bool passStarted = false;
        const std::vector<PixelRect>& itemRects = tracker.itemRects();
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            // Parts wholly outside the pixels drawn again cannot change them.
            if (!intersects(itemRects[i], part)) continue;
            if (!passStarted || item.pass != currentPass) {
                if (!skyDrawn && item.pass == DrawItem::Pass::transparent) {
                    drawSky(true);
                    current = nullptr;
                    glEnable(GL_CULL_FACE);
                }
                passStarted = true;
                currentPass = item.pass;
                Impl::beginPass(item.pass);
            }
            started = std::chrono::steady_clock::now();
            GlProgram* program = d.materials->programFor(*item.material);
            if (program == nullptr) continue;
            if (program != current) {
                current = program;
                d.useProgram(*program, uniforms, lighting_);
            }
            const auto drawStarted = d.drawItem(*program, item, list);
            statistics_.uniformMilliseconds += std::chrono::duration<double, std::milli>(drawStarted - started).count();
            statistics_.drawMilliseconds += millisecondsSince(drawStarted);
            ++statistics_.drawCalls;
            statistics_.triangles += static_cast<int>(item.part->indexCount / 3);
        }
        if (!skyDrawn) drawSky(true);
        d.materials->unbindSamplers();
        leaveScenePasses();

        if (intoSmaller) {
            // Encoded at the reduced size (same viewport and scissor): the frame then only
            // stretches it.
            glBindFramebuffer(GL_FRAMEBUFFER, d.targets.reducedEncoded().framebuffer);
            d.toneMap->use();
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, d.targets.reduced().texture);
            glUniform1i(d.toneMap->location("uScene"), 0);
            d.drawFullScreen();
            ++statistics_.drawCalls;
        }
        if (d.targets.samples() > 1 && !intoSmaller) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.scene().framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.targets.resolved().framebuffer);
            const PixelRect& p = scenePart;
            glBlitFramebuffer(p.x, p.y, p.x + p.width, p.y + p.height, p.x, p.y, p.x + p.width, p.y + p.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    statistics_.textureBytesUploaded += d.cache.takeUploadedBytes();
}

void Renderer::blurBackdrop(const PixelRect& rectPx, float radiusPx, float cornerRadiusPx) {
    Impl& d = *impl_;
    if (!d.frameValid) return;
    const PixelRect rect = rectPx.clipped(d.targets.width(), d.targets.height());
    if (rect.isEmpty()) return;
    d.passes.push_back({Impl::Pass::Kind::blur, rect, radiusPx, cornerRadiusPx, {}, false, {}, {}});
    if (d.composedPasses > 0) compose(); // read back mid-frame: go on as drawn
}

void Renderer::runBlur(std::size_t passIndex, const DisjointRects& damage) {
    Impl& d = *impl_;
    if (!d.blurProgramsReady()) return;
    const Impl::Pass& pass = d.passes[passIndex];
    const Impl::BlurWork& work = d.blurWork[passIndex];
    const PixelRect& rect = pass.rect;
    const int fullW = d.targets.width(), fullH = d.targets.height();
    const int halfW = std::max(1, fullW / 2), halfH = std::max(1, fullH / 2);
    const int glY = fullH - rect.y - rect.height;
    if (!d.targets.ensureBlurAcross()) {
        logger().error("cannot allocate a glass panel's blur of " + std::to_string(halfW) + "x" + std::to_string(halfH) +
                       " pixels: the panel is not blurred");
        return;
    }
    // The panel's surroundings (a margin, so that its edges take in what lies outside) are
    // copied at half the frame's size into the first blur buffer and, for the cheaper path
    // where the blur is wide enough to keep nothing finer than a quarter's pixels, halved again
    // into the second: it then reads a quarter of the pixels with half the taps.
    const Impl::PanelBlur& panelBlur = work.blur;
    const GlassBlurLayout& layout = panelBlur.layout;
    const PixelRect& padded = layout.padded;
    const PixelRect& half = layout.half;
    const PixelRect& quarter = layout.quarter;
    const PixelRect& blurred = layout.blurred();
    const RowSpan blurredRows{blurred.y, blurred.y + blurred.height};
    auto scissorRows = [](const PixelRect& area, const RowSpan& rows) {
        glScissor(area.x, rows.begin, area.width, rows.end - rows.begin);
    };
    // Reads stop at the edges of the picture blurred: the taps reach further than the margin,
    // and beyond it the buffer holds whatever was blurred before (for the quarter, the half
    // picture it was made from).
    const std::array<float, 4> bounds{(static_cast<float>(blurred.x) + 0.5f) / static_cast<float>(halfW),
                                      (static_cast<float>(blurred.y) + 0.5f) / static_cast<float>(halfH),
                                      (static_cast<float>(blurred.x + blurred.width) - 0.5f) / static_cast<float>(halfW),
                                      (static_cast<float>(blurred.y + blurred.height) - 0.5f) / static_cast<float>(halfH)};
    auto blurPass = [&](const FrameTargets::Buffer& from, const FrameTargets::Buffer& to, bool across,
                        const RowSpan& rows) {
        glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
        glBindTexture(GL_TEXTURE_2D, from.texture);
        scissorRows(blurred, rows);
        glUniform2f(d.blur->location("uStep"), across ? 1.0f / static_cast<float>(halfW) : 0.0f,
                    across ? 0.0f : 1.0f / static_cast<float>(halfH));
        d.drawFullScreen();
        statistics_.drawCalls++;
    };

    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, halfW, halfH);
    d.blur->use();
    glUniform1i(d.blur->location("uSource"), 0);
    glUniform2fv(d.blur->location("uTaps"), static_cast<GLsizei>(panelBlur.taps.size()), &panelBlur.taps[0].offset);
    glUniform1i(d.blur->location("uTapCount"), static_cast<GLint>(panelBlur.taps.size()));
    glUniform4fv(d.blur->location("uBounds"), 1, bounds.data());
    glActiveTexture(GL_TEXTURE0);

    // The rows of the picture blurred across that the changes behind the panel reach are made
    // again (all of them the first time), from the rows of the copies under them: the copies
    // map the same rectangles as a whole copy would, cut to those rows.
    const RowSpan across = work.whole ? blurredRows : layout.blurredFrom(work.changedRows);
    if (!across.isEmpty()) {
        const RowSpan halfRows = layout.halfUnder(across);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.output().framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.targets.blur(0).framebuffer);
        scissorRows(half, halfRows);
        glBlitFramebuffer(padded.x, padded.y, padded.x + padded.width, padded.y + padded.height, half.x, half.y,
                          half.x + half.width, half.y + half.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        if (layout.quartered) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.blur(0).framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.targets.blur(1).framebuffer);
            scissorRows(quarter, across);
            glBlitFramebuffer(half.x, half.y, half.x + half.width, half.y + half.height, quarter.x, quarter.y,
                              quarter.x + quarter.width, quarter.y + quarter.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
        blurPass(d.targets.blur(layout.quartered ? 1 : 0), d.targets.blurAcross(), true, across);
        d.keepBlur({rect, pass.radius, blurred});
    }

    // Blurred down only in the rows the panel shows where the frame is composed again.
    std::vector<PixelRect> shown;
    RowSpan shownRows;
    for (const PixelRect& r : damage.rects()) {
        const PixelRect part = intersection(r, rect);
        if (part.isEmpty()) continue;
        shown.push_back(part);
        shownRows = joined(shownRows, glRows(part, fullH));
    }
    const RowSpan down = layout.blurredShownAt(shownRows).within(blurredRows);
    if (down.isEmpty()) return;
    blurPass(d.targets.blurAcross(), d.targets.blur(0), false, down);

    // Where the rectangle lies in the blurred picture, in texture coordinates: at half size as
    // it lies in the frame; at a quarter through the padded rectangle's mapping, which the
    // halvings rounded.
    std::array<float, 4> sourceRect{static_cast<float>(rect.x) / static_cast<float>(fullW),
                                    static_cast<float>(glY) / static_cast<float>(fullH),
                                    static_cast<float>(rect.width) / static_cast<float>(fullW),
                                    static_cast<float>(rect.height) / static_cast<float>(fullH)};
    if (layout.quartered) {
        const float sx = static_cast<float>(quarter.width) / static_cast<float>(padded.width);
        const float sy = static_cast<float>(quarter.height) / static_cast<float>(padded.height);
        sourceRect = {(static_cast<float>(quarter.x) + static_cast<float>(rect.x - padded.x) * sx) / static_cast<float>(halfW),
                      (static_cast<float>(quarter.y) + static_cast<float>(glY - padded.y) * sy) / static_cast<float>(halfH),
                      static_cast<float>(rect.width) * sx / static_cast<float>(halfW),
                      static_cast<float>(rect.height) * sy / static_cast<float>(halfH)};
    }
    // Draw the blurred picture back into the rectangle, where the frame is composed again.
    glBindFramebuffer(GL_FRAMEBUFFER, d.targets.output().framebuffer);
    glViewport(rect.x, glY, rect.width, rect.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    d.roundedCopy->use();
    glBindTexture(GL_TEXTURE_2D, d.targets.blur(0).texture);
    glUniform1i(d.roundedCopy->location("uSource"), 0);
    glUniform4fv(d.roundedCopy->location("uSourceRect"), 1, sourceRect.data());
    glUniform4fv(d.roundedCopy->location("uBounds"), 1, bounds.data());
    glUniform2f(d.roundedCopy->location("uSize"), static_cast<float>(rect.width), static_cast<float>(rect.height));
    glUniform1f(d.roundedCopy->location("uCornerRadius"),
                std::clamp(pass.corner, 0.0f, static_cast<float>(std::min(rect.width, rect.height)) * 0.5f));
    glBindVertexArray(d.emptyVertexArray);
    for (const PixelRect& part : shown) {
        glScissor(part.x, fullH - part.y - part.height, part.width, part.height);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        statistics_.drawCalls++;
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fullW, fullH);
}

void Renderer::compositeOverlay(const OverlayLayer& layer) {
    Impl& d = *impl_;
    if (!d.frameValid || layer.width <= 0 || layer.height <= 0 || layer.pixels == nullptr ||
        layer.stride < layer.width * 4) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    if (d.overlayTexture == 0) glGenTextures(1, &d.overlayTexture);
    glBindTexture(GL_TEXTURE_2D, d.overlayTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, layer.stride / 4);
    const bool whole = layer.width != d.overlayWidth || layer.height != d.overlayHeight;
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layer.width, layer.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, layer.pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        d.overlayWidth = layer.width;
        d.overlayHeight = layer.height;
        statistics_.overlayBytesUploaded += static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height) * 4;
    }
    auto upload = [&](const PixelRect& r) {
        const std::uint8_t* start = layer.pixels + static_cast<std::ptrdiff_t>(r.y) * layer.stride + r.x * 4;
        // The texture keeps the layer's top row at row 0, as it lies in memory.
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_BGRA, GL_UNSIGNED_BYTE, start);
        statistics_.overlayBytesUploaded += static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
    };
    // The changed rectangles as the layer names them may overlap (the layer redrawn whole for
    // several reasons in one frame names it several times): each pixel goes up once.
    DisjointRects changed;
    if (!whole) {
        for (const PixelRect& dirty : layer.dirtyRects) {
            const PixelRect r = dirty.clipped(layer.width, layer.height);
            if (!r.isEmpty()) changed.add(r);
        }
    }
    const LayerCoverage coveredBefore = d.overlayCoverage;
    if (whole) {
        d.overlayCoverage.reset(layer.width, layer.height);
        d.overlayCoverage.update(layer.pixels, layer.stride, {0, 0, layer.width, layer.height});
        d.overlayStale.assign(static_cast<std::size_t>(d.overlayCoverage.columns() * d.overlayCoverage.rows()), 0);
    } else {
        for (const PixelRect& dirty : changed.rects()) d.overlayCoverage.update(layer.pixels, layer.stride, dirty);
    }
    const bool frameSized = layer.width == d.targets.width() && layer.height == d.targets.height();
    if (!whole && !frameSized && std::ranges::any_of(d.overlayStale, [](std::uint8_t stale) { return stale != 0; })) {
        // Stretched over the frame, every texel may be read: tiles left stale go up now.
        upload({0, 0, layer.width, layer.height});
        std::ranges::fill(d.overlayStale, 0);
    }
    // The pixels of the frame to compose again for the layer: where it holds something now or
    // held something before. A tile transparent then and now looks the same, however often the
    // layer names it changed (an interface drawn again whole as a bar of it fades in).
    Damage composeAgain;
    for (const PixelRect& r : changed.rects()) {
        if (!frameSized) {
            upload(r);
            continue;
        }
        // A layer of the frame's size is composited only over tiles that hold anything, so a
        // tile gone wholly transparent (a loading screen gone, most of the layer over a
        // table) need not be uploaded; it is uploaded whole once it holds something again.
        const int tile = LayerCoverage::tileSize;
        for (int row = r.y / tile; row <= (r.y + r.height - 1) / tile; ++row) {
            for (int column = r.x / tile; column <= (r.x + r.width - 1) / tile; ++column) {
                auto stale = d.overlayStale.begin() + row * d.overlayCoverage.columns() + column;
                const PixelRect area = d.overlayCoverage.tile(column, row);
                if (!d.overlayCoverage.covered(column, row)) {
                    *stale = 1;
                    if (coveredBefore.covered(column, row)) composeAgain.add(intersection(area, r));
                    continue;
                }
                const PixelRect uploaded = *stale != 0 ? area : intersection(area, r);
                upload(uploaded);
                composeAgain.add(uploaded);
                *stale = 0;
            }
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const PixelRect frame{0, 0, d.targets.width(), d.targets.height()};
    if (whole || layer.width != frame.width || layer.height != frame.height) {
        d.overlayDirty.add(frame); // uploaded whole, or stretched over the frame
    } else {
        d.overlayDirty.add(composeAgain);
    }
    d.passes.push_back({Impl::Pass::Kind::overlay, frame, 0.0f, 0.0f, {}, false, {}, {}});
    if (d.composedPasses > 0) compose();
}

void Renderer::runOverlay(const PixelRect& clip) {
    Impl& d = *impl_;
    // A layer of the frame's size adds nothing where it is wholly transparent (blending a
    // transparent premultiplied pixel keeps what lies under it); a stretched one is drawn whole.
    const bool frameSized = d.overlayWidth == d.targets.width() && d.overlayHeight == d.targets.height();
    const std::vector<PixelRect> parts = frameSized ? d.overlayCoverage.coveredWithin(clip) : std::vector{clip};
    if (parts.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, d.targets.output().framebuffer);
    glViewport(0, 0, d.targets.width(), d.targets.height());
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, d.overlayTexture);
    d.overlay->use();
    glUniform1i(d.overlay->location("uLayer"), 0);
    for (const PixelRect& part : parts) {
        glScissor(part.x, d.targets.height() - part.y - part.height, part.width, part.height);
        d.drawFullScreen();
        statistics_.drawCalls++;
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::runView(std::size_t passIndex, const PixelRect& clip) {
    const Impl::Pass& pass = impl_->passes[passIndex];
    if (pass.reduced) {
        runViewPart(pass.rect, clip, &pass.reducedGl);
        return;
    }
    // Bands not yet drawn sharp again show the smaller picture; the rest the sharp one.
    const std::vector<PixelRect> blurred = pass.blurred.blurredWithin(clip);
    if (blurred.empty()) {
        runViewPart(pass.rect, clip, nullptr);
        return;
    }
    for (const PixelRect& part : blurred) runViewPart(pass.rect, part, &pass.reducedGl);
    for (const PixelRect& part : pass.blurred.sharpWithin(clip)) runViewPart(pass.rect, part, nullptr);
}

void Renderer::runViewPart(const PixelRect& view, const PixelRect& clip, const PixelRect* reducedGl) {
    Impl& d = *impl_;
    glBindFramebuffer(GL_FRAMEBUFFER, d.targets.output().framebuffer);
    glViewport(0, 0, d.targets.width(), d.targets.height());
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, d.targets.height() - clip.y - clip.height, clip.width, clip.height);
    glActiveTexture(GL_TEXTURE0);
    const int viewGlY = d.targets.height() - view.y - view.height;
    if (reducedGl != nullptr || d.sceneScale < 1.0f) {
        // Stretched from a smaller picture: the one drawn while the view moves (encoded at its
        // own size already), or the view itself when the 3D layer is drawn at a lower
        // resolution than the frame.
        const bool moving = reducedGl != nullptr;
        GlProgram& program = moving ? *d.stretch : *d.scaledToneMap;
        program.use();
        glBindTexture(GL_TEXTURE_2D, moving ? d.targets.reducedEncoded().texture : d.targets.resolved().texture);
        glUniform1i(program.location("uScene"), 0);
        const PixelRect r = moving ? *reducedGl : scaledViewport({view.x, viewGlY, view.width, view.height}, d.sceneScale);
        glUniform4f(program.location("uView"), static_cast<float>(view.x),
                    static_cast<float>(viewGlY),
                    static_cast<float>(view.width), static_cast<float>(view.height));
        glUniform4f(program.location("uReduced"), static_cast<float>(r.x), static_cast<float>(r.y),
                    static_cast<float>(r.width), static_cast<float>(r.height));
        glUniform2f(program.location("uReducedSize"),
                    static_cast<float>(moving ? d.targets.reducedWidth() : d.targets.sceneWidth()),
                    static_cast<float>(moving ? d.targets.reducedHeight() : d.targets.sceneHeight()));
    } else {
        d.toneMap->use();
        glBindTexture(GL_TEXTURE_2D, d.targets.resolved().texture);
        glUniform1i(d.toneMap->location("uScene"), 0);
    }
    d.drawFullScreen();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::compose() {
    Impl& d = *impl_;
    if (!d.frameValid || d.composedPasses >= d.passes.size()) return;
    using Kind = Impl::Pass::Kind;
    const PixelRect frame{0, 0, d.targets.width(), d.targets.height()};
    const bool midFrame = d.composedPasses > 0;
    // Kept as rectangles that never overlap: a glass panel beside a band drawn again adds its
    // own column, not the bounding box of both (the whole frame).
    DisjointRects damage;
    auto passesOf = [](const std::vector<Impl::Pass>& passes, bool blurs) {
        std::vector<Impl::Pass> chosen;
        std::ranges::copy_if(passes, std::back_inserter(chosen),
                             [&](const Impl::Pass& pass) { return (pass.kind == Kind::blur) == blurs; });
        return chosen;
    };
    if (midFrame || d.composeWhole || !(passesOf(d.passes, false) == passesOf(d.lastPasses, false))) {
        damage.add(frame);
        d.planBlurs(damage, nullptr);
    } else {
        DisjointRects viewChanges;
        for (const Impl::Pass& pass : d.passes) {
            if (pass.kind != Kind::view) continue;
            for (const PixelRect& r : pass.damage) viewChanges.add(r);
        }
        damage = viewChanges;
        for (const PixelRect& r : d.overlayDirty.rects()) damage.add(r);
        // Glass panels that came, went or moved (the views and the layer are the last frame's):
        // where each was and where each is now. Panels over each other are counted as moved,
        // since their order may have changed.
        const std::vector<Impl::Pass> blurs = passesOf(d.passes, true), lastBlurs = passesOf(d.lastPasses, true);
        auto changedAmong = [&](const std::vector<Impl::Pass>& these, const std::vector<Impl::Pass>& others) {
            for (const Impl::Pass& pass : these) {
                const bool overlaps = std::ranges::count_if(these, [&](const Impl::Pass& other) {
                                          return intersects(other.rect, pass.rect);
                                      }) > 1;
                if (overlaps || std::ranges::find(others, pass) == others.end()) damage.add(pass.rect);
            }
        };
        changedAmong(blurs, lastBlurs);
        changedAmong(lastBlurs, blurs);
        // A blur takes in the pixels around its panel: what it needs composed again is added.
        d.planBlurs(damage, &viewChanges);
    }
    // Passes added after a read-back run whole, as they come; the next frame starts afresh.
    d.composeWhole = midFrame;
    if (!midFrame) {
        statistics_.framePixelsComposed += damage.area();
        glBindFramebuffer(GL_FRAMEBUFFER, d.targets.output().framebuffer);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        for (const PixelRect& r : damage.rects()) {
            // A view lying over all of it writes every pixel there.
            const bool underAView = std::any_of(d.passes.begin(), d.passes.end(), [&](const Impl::Pass& pass) {
                return pass.kind == Kind::view && intersection(pass.rect, r) == r;
            });
            if (underAView) continue;
            glScissor(r.x, frame.height - r.y - r.height, r.width, r.height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    for (std::size_t i = d.composedPasses; i < d.passes.size() && !damage.isEmpty(); ++i) {
        const Impl::Pass& pass = d.passes[i];
        switch (pass.kind) {
        case Kind::view:
            for (const PixelRect& r : damage.rects()) {
                const PixelRect clip = intersection(pass.rect, r);
                if (!clip.isEmpty()) runView(i, clip);
            }
            break;
        case Kind::blur:
            if (damage.intersects(pass.rect) && !d.blursOnlyTheClearedFrame(i)) runBlur(i, damage);
            break;
        case Kind::overlay:
            for (const PixelRect& r : damage.rects()) runOverlay(r);
            break;
        }
    }
    d.composedPasses = d.passes.size();
}

void Renderer::endFrame() {
    Impl& d = *impl_;
    compose();
    if (!d.frameValid || d.output != Output::window) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.output().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, d.targets.width(), d.targets.height(), 0, 0, d.targets.width(), d.targets.height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RgbaBitmap Renderer::readPixels() {
    Impl& d = *impl_;
    RgbaBitmap bitmap;
    if (!d.frameValid) return bitmap;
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
    if (released > 0) impl_->warmDraws.clear();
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
    if (!d.sceneProgramsReady()) return d.buildNextSceneProgram();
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
    if (!d.targets.ensureWarmUp()) return false;
    const DrawList list = DrawList::everything(scene);
    bool builtOne = false;
    for (const DrawItem& item : list.items) {
        const bool built = d.materials->isBuilt(*item.material);
        if (!built && builtOne) return true; // the next call builds it: one program per call
        builtOne = builtOne || !built;
        d.makeReady(item, list, background, lighting_, false);
    }
    return false;
}

std::size_t Renderer::collectGarbage() {
    std::size_t deleted = impl_->cache.collectGarbage();
    deleted += std::erase_if(impl_->environments, [](auto& item) {
        if (!item.second.resource.expired()) return false;
        glDeleteTextures(1, &item.second.reflections);
        return true;
    });
    return deleted;
}

} // namespace host
