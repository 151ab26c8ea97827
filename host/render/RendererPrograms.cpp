// The programs, lighting and first draws of 3D views, and how parts are made ready to draw.
#include "host/render/RendererState.hpp"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace host {

// The harmonics are worked out on the CPU and handed over as uniforms by useProgram, while the
// reflections go to the GPU as a texture. A texture name that already exists is kept and its image
// replaced, so a changed sky needs no new name.
void Renderer::Impl::derive(Environment& environment, const RgbaBitmap& sky) {
    environment.harmonics = IrradianceHarmonics::fromEquirectangular(sky);
    const RgbaBitmap atlas = reflectionAtlas(sky);
    if (environment.reflections == 0)
        glGenTextures(1, &environment.reflections);
    glBindTexture(GL_TEXTURE_2D, environment.reflections);
    // Pixel store settings belong to the whole context and compositeOverlay changes them too, so
    // they are set here for rows that follow each other without gaps.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Left and right edges of the sky meet, so filtering wraps across them; the top row must not
    // blend with the bottom one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const Renderer::Impl::Environment& Renderer::Impl::environmentFor(const SceneBackground& background) {
    std::shared_ptr<TextureResource> sky = background.lighting ? background.lighting->skybox() : nullptr;
    if (!sky) {
        // A texture name of zero marks an environment not derived yet, so the default sky is
        // worked out on first need and then kept.
        if (defaultEnvironment.reflections == 0)
            derive(defaultEnvironment, defaultSky);
        return defaultEnvironment;
    }
    Environment& entry = environments[sky.get()];
    // The key is a bare address, which a new sky may get after an old one is freed. Comparing the
    // locked weak pointer catches that, and the generation catches a sky whose content changed in
    // place.
    if (entry.resource.lock() != sky || entry.generation != sky->generation() || entry.reflections == 0) {
        entry.resource = sky;
        entry.generation = sky->generation();
        derive(entry, sky->bitmap());
    }
    return entry;
}

void Renderer::Impl::beginPass(DrawItem::Pass pass) {
    const bool occlusion = pass == DrawItem::Pass::occlusion;
    const bool transparent = pass == DrawItem::Pass::transparent;
    // The occlusion pass writes depth alone; the colour already in the target stays as it is.
    glColorMask(!occlusion, !occlusion, !occlusion, !occlusion);
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
        glEnable(GL_BLEND);
        // Expects colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Decals and text planes lie a fraction of a millimetre above their surface.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
        // The other branch does not turn culling on again, so it has to be enabled before an
        // opaque pass that follows a transparent one, as beginWarmUp does.
        glDisable(GL_CULL_FACE);
    } else {
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Sets what all items of a view share. Uniforms belong to a program, so this must run for each
// program before drawItem, which adds only what differs per item.
void Renderer::Impl::useProgram(GlProgram& program, const ViewUniforms& view,
                                const LightingSettings& lighting) {
    program.use();
    glUniformMatrix4fv(program.location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program.location("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    glUniform1f(program.location("uTime"), view.time);
    // The direction must not be zero: normalizing it would give NaN and spoil the lighting.
    const Vec3 light = glm::normalize(lighting.keyDirection);
    glUniform3fv(program.location("uLightDirection"), 1, glm::value_ptr(light));
    glUniform3fv(program.location("uLightColor"), 1, glm::value_ptr(lighting.keyColor));
    glUniform3fv(program.location("uHarmonics"), 9,
                 glm::value_ptr(view.environment->harmonics.coefficients[0]));
    glUniform1f(program.location("uEnvironmentIntensity"), lighting.environmentIntensity);
    glUniform1f(program.location("uExposure"), lighting.exposure);
    glActiveTexture(GL_TEXTURE0 + unitEnvironment);
    glBindTexture(GL_TEXTURE_2D, view.environment->reflections);
}

std::chrono::steady_clock::time_point Renderer::Impl::drawItem(GlProgram& program, const DrawItem& item,
                                                               const DrawList& list) {
    materials->bind(program, *item.material);
    glUniformMatrix4fv(program.location("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
    // Normals need the inverse transpose to stay perpendicular under uneven scaling. With a scale
    // of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the edge
    // (1, -1, 0), which becomes (2, -1, 0). A model matrix that flattens an axis has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program.location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (item.skin >= 0) {
        const auto& joints = list.skins[static_cast<std::size_t>(item.skin)];
        // Joints past maxSkinJoints are not uploaded. The list must hold at least one, since its
        // first element is read below.
        const auto count = static_cast<GLsizei>(std::min<std::size_t>(joints.size(), maxSkinJoints));
        glUniformMatrix4fv(program.location("uJoints"), count, GL_FALSE, glm::value_ptr(joints[0]));
    }
    const GpuCache::Mesh& mesh = cache.mesh(*item.mesh);
    materials->noteDrawn(program, *item.mesh);
    glUniform1i(program.location("uSkinned"), item.skin >= 0 && mesh.skinned ? 1 : 0);
    // A mirrored transform turns the winding around.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CW : GL_CCW);
    glBindVertexArray(mesh.vertexArray);
    // Taken after all binding and uniforms, so the caller can tell the cost of the draw call from
    // that of its setup.
    const auto drawStarted = std::chrono::steady_clock::now();
    // firstIndex counts indices, while GL wants a byte offset: index 300 starts at byte 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.part->indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.part->firstIndex) * 4));
    return drawStarted;
}

const std::array<Renderer::Impl::SceneProgram, 4>& Renderer::Impl::scenePrograms() {
    static const std::array<SceneProgram, 4> programs{{
        {"sky", shaders::skyVertex, shaders::skyFragment, &Impl::sky},
        {"tone map", shaders::fullScreenVertex, shaders::toneMapFragment, &Impl::toneMap},
        {"scaled tone map", shaders::fullScreenVertex, shaders::scaledToneMapFragment, &Impl::scaledToneMap},
        {"stretch", shaders::fullScreenVertex, shaders::stretchFragment, &Impl::stretch},
    }};
    return programs;
}

// Does one step per call, so the work can be spread out: the table's four programs in order, then
// the standard material. A failure is final: it is logged once, and later calls return false at
// once.
bool Renderer::Impl::buildNextSceneProgram() {
    if (sceneProgramsFailed)
        return false;
    if (sceneProgramsReady())
        return true;
    std::string error;
    bool built = false;
    if (sceneProgramSteps < scenePrograms().size()) {
        const SceneProgram& step = scenePrograms()[sceneProgramSteps];
        this->*step.slot = buildProgram(step.name, step.vertex, step.fragment, &error);
        built = (this->*step.slot) != nullptr;
    } else {
        built = materials->standard() != nullptr;
        if (!built)
            error = "the standard material program does not build";
    }
    if (!built) {
        sceneProgramsFailed = true;
        rendererLog().error("3D views cannot be drawn: " + error);
        return false;
    }
    ++sceneProgramSteps;
    return true;
}

bool Renderer::Impl::buildScenePrograms() {
    while (!sceneProgramsReady()) {
        if (!buildNextSceneProgram())
            return false;
    }
    return true;
}

// Items equal in all five parts share one warm-up draw.
Renderer::Impl::WarmDraw Renderer::Impl::warmDrawOf(const GlProgram& program, const DrawItem& item) const {
    const bool withUvs = !(*item.mesh)->data().uvs.empty();
    return {&program, item.pass, item.skin >= 0, withUvs, materials->samplingKey(*item.material)};
}

bool Renderer::Impl::beginWarmUp() {
    if (!targets.ensureWarmUp())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, targets.warmUp().framebuffer);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    // Clearing depth obeys the depth mask, which a transparent pass leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    return true;
}

void Renderer::Impl::endWarmUp() {
    leaveScenePasses();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Unlimited calls are neither refused nor counted. With readyingSteps at 2, two limited calls
// succeed and the third is refused, until stepsTaken is set back.
bool Renderer::Impl::takeStep(bool limited) {
    if (!limited || readyingSteps <= 0)
        return true;
    if (stepsTaken >= readyingSteps)
        return false;
    ++stepsTaken;
    return true;
}

// False means the steps ran out. What was done stays done, so a later call goes on from there.
// True may also mean that the material has no program.
bool Renderer::Impl::makeReady(const DrawItem& item, const DrawList& list, const SceneBackground& background,
                               const LightingSettings& lighting, bool limited) {
    const Material& material = *item.material;
    if (!materials->isBuilt(material)) {
        if (!takeStep(limited))
            return false;
        materials->prepare(material);
    }
    for (std::size_t bytes; (bytes = materials->nextTextureBytes(material)) > 0;) {
        // Textures below cheapTextureBytes go up without using a step.
        if (bytes >= cheapTextureBytes && !takeStep(limited))
            return false;
        materials->uploadNextTexture(material);
    }
    GlProgram* program = materials->prepare(material); // built: looked up only
    if (program == nullptr || warmDraws.contains(warmDrawOf(*program, item)))
        return true;
    if (!takeStep(limited))
        return false;
    // Noted before drawing, so a missing warm-up target does not cost a step again for the same
    // kind of draw.
    warmDraws.insert(warmDrawOf(*program, item));
    if (!beginWarmUp())
        return true; // nowhere to draw it: its first frame compiles it
    const ViewUniforms uniforms{Mat4(1.0f), Vec3(0.0f), 0.0f, &environmentFor(background)};
    beginPass(item.pass);
    useProgram(*program, uniforms, lighting);
    drawItem(*program, item, list);
    materials->unbindSamplers();
    endWarmUp();
    return true;
}

UvSpan Renderer::Impl::uvSpanOf(const DrawItem& item) {
    const auto& mesh = *item.mesh;
    auto [it, added] = uvSpans.try_emplace(item.part);
    // Parts are known by address, so a span is measured again when its address now belongs to
    // another mesh.
    if (added || it->second.mesh.lock() != mesh)
        it->second = {mesh, host::uvSpanOf(mesh->data(), *item.part)};
    return it->second.span;
}

void Renderer::Impl::noteShownSizes(const DrawList& list, const Mat4& viewProjection, double widthPx,
                                    double heightPx) {
    std::erase_if(uvSpans, [](const auto& entry) { return entry.second.mesh.expired(); });
    for (const DrawItem& item : list.items) {
        if (item.pass == DrawItem::Pass::occlusion || item.mesh == nullptr || item.part == nullptr)
            continue;
        // Left empty when the size on screen cannot be told.
        std::optional<double> area;
        // A skinned part, or one whose vertices move by an unknown amount, may cover anything.
        const std::optional<float> reach = materials->vertexReach(*item.material);
        if (item.skin < 0 && reach) {
            BoundingBox bounds = (*item.mesh)->bounds();
            // The box grows in model space, before the transform: a reach of 0.1 turns 0 to 1 into
            // -0.1 to 1.1. An empty box stays empty.
            if (*reach > 0.0f && !bounds.isEmpty()) {
                bounds.min -= Vec3(*reach);
                bounds.max += Vec3(*reach);
            }
            area = screenArea(bounds, viewProjection * item.model, widthPx, heightPx);
        }
        materials->noteShown(*item.material, uvSpanOf(item), area);
    }
}

// Takes items that are not ready out of the list, keeping the order of the rest, and returns true
// if any were held back.
bool Renderer::Impl::keepReady(DrawList& list, const SceneBackground& background,
                               const LightingSettings& lighting) {
    if (readyingSteps <= 0)
        return false;
    bool held = false;
    std::vector<DrawItem> ready;
    ready.reserve(list.items.size());
    // The loop goes on after the steps run out, because items already prepared need none and must
    // still be drawn.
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

} // namespace host
