// Drawing a 3D view: what changed since the last frame, which of its pixels to draw again and
// at which scale, and the drawing of its parts there.
#include "host/render/RendererState.hpp"

#include "host/scene/PerspectiveCamera.hpp"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>

namespace host {

Renderer::Impl::ViewCamera Renderer::Impl::ViewCamera::of(const Entity& camera, const PixelRect& rect) {
    const float aspect = static_cast<float>(rect.width) / static_cast<float>(rect.height);
    ViewCamera result;
    result.view = PerspectiveCamera::viewMatrix(camera);
    result.projection = PerspectiveCamera::projectionMatrix(camera, aspect);
    result.position = Vec3(glm::inverse(result.view)[3]);
    return result;
}

ViewLook Renderer::Impl::lookOf(const PixelRect& rect, const ViewCamera& camera,
                                const SceneBackground& background, const LightingSettings& lighting,
                                unsigned shaderRevision) {
    ViewLook look;
    look.viewport = rect;
    look.view = camera.view;
    look.projection = camera.projection;
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    const std::size_t kind = background.kind.index();
    mix(&kind, sizeof kind);
    if (const auto* solid = std::get_if<SceneBackground::SolidColor>(&background.kind)) {
        mix(&solid->color, sizeof solid->color);
    }
    mix(&lighting, sizeof lighting);
    mix(&shaderRevision, sizeof shaderRevision);
    look.settings = h;
    const auto* skybox = std::get_if<SceneBackground::Skybox>(&background.kind);
    look.textures.push_back(
        TextureUse::of(skybox && skybox->environment ? skybox->environment->skybox() : nullptr));
    look.textures.push_back(TextureUse::of(background.lighting ? background.lighting->skybox()
                                                               : std::shared_ptr<TextureResource>()));
    return look;
}

void Renderer::drawScene(const Scene& scene, const Entity& camera, const SceneBackground& background,
                         const PixelRect& viewportPx, double timeSeconds) {
    Impl& d = *impl_;
    if (!d.frameValid || !d.buildScenePrograms())
        return;
    if (!d.targets.ensureScene()) {
        rendererLog().error("cannot allocate the 3D layer of " + std::to_string(d.targets.sceneWidth()) +
                            "x" + std::to_string(d.targets.sceneHeight()) + " pixels");
        return;
    }
    const PixelRect rect = viewportPx.clipped(d.targets.width(), d.targets.height());
    if (rect.isEmpty())
        return;
    const Impl::ViewCamera eye = Impl::ViewCamera::of(camera, rect);

    const auto started = std::chrono::steady_clock::now();
    DrawList list = DrawList::build(scene, eye.view, eye.projection);
    statistics_.culledParts += static_cast<int>(list.culled);
    d.noteShownSizes(list, eye.projection * eye.view, rect.width * static_cast<double>(d.sceneScale),
                     rect.height * static_cast<double>(d.sceneScale));
    const bool heldBack = d.keepReady(list, background, lighting_);

    // What changed since the last frame decides which pixels to draw again.
    const std::size_t index = d.viewCount++;
    if (d.trackers.size() <= index)
        d.trackers.resize(index + 1);
    RedrawTracker& tracker = d.trackers[index];
    const ViewLook look = Impl::lookOf(rect, eye, background, lighting_, shaders_.revision());
    // Parts that animate with time are drawn again at most every `animatedInterval`, and every
    // part is drawn with the time they were last drawn with, so that one drawn in between
    // (around a moved piece) matches them.
    if (d.views.size() <= index)
        d.views.resize(index + 1);
    Impl::ViewState& state = d.views[index];
    state.heldBack = heldBack;
    state.time = timeSeconds;
    // Resting (see setAnimationsResting), they are drawn again only to take the resting look.
    const double shaderTime = d.animationsResting ? restingShaderTime : timeSeconds;
    const bool animate = d.animationsResting ? !state.shaderTimeSet || state.shaderTime != restingShaderTime
                                             : d.animatedInterval <= 0.0f || !state.shaderTimeSet ||
                                                   timeSeconds < state.shaderTime ||
                                                   timeSeconds - state.shaderTime >= d.animatedInterval;
    if (animate) {
        state.shaderTime = shaderTime;
        state.shaderTimeSet = true;
    }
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
        for (std::size_t i = 0; i <= index; ++i)
            d.trackers[i].forget();
        damage = Damage();
        damage.add(rect);
    }
    if (!d.options.redrawOnlyChanges) {
        damage = Damage();
        damage.add(rect);
    }
    const Impl::ViewPlan plan = d.planView(state, tracker, damage, rect, overlaps);
    std::vector<PixelRect> changed;
    for (const Impl::DrawnPart& part : plan.parts)
        changed.push_back(part.rect);
    d.passes.push_back(
        {Impl::Pass::Kind::view, rect, 0.0f, 0.0f, changed, plan.reduce, state.reducedGl, state.blurred});
    statistics_.cullSortMilliseconds += millisecondsSince(started);
    if (plan.parts.empty())
        return;
    if (plan.reduce || plan.changesIntoSmaller)
        ++statistics_.reducedViews;
    for (const Impl::DrawnPart& part : plan.parts) {
        const double area = static_cast<double>(part.rect.width) * static_cast<double>(part.rect.height);
        const float partScale = part.intoSmaller ? d.movingScale : d.sceneScale;
        statistics_.scenePixelsDrawn += plan.reduce ? static_cast<std::size_t>(plan.reducedGl.width) *
                                                          static_cast<std::size_t>(plan.reducedGl.height)
                                                    : static_cast<std::size_t>(area * partScale * partScale);
    }
    const auto* skybox = std::get_if<SceneBackground::Skybox>(&background.kind);
    const int glY = d.targets.height() - rect.y - rect.height; // GL counts rows from the bottom
    const Impl::ViewDrawing drawing{
        list,
        tracker,
        background,
        eye,
        {eye.projection * eye.view, eye.position, static_cast<float>(state.shaderTime),
         &d.environmentFor(background)},
        skybox && skybox->environment ? skybox->environment->skybox() : nullptr,
        skybox != nullptr,
        std::any_of(list.items.begin(), list.items.end(),
                    [](const DrawItem& item) { return item.pass == DrawItem::Pass::occlusion; }),
        scaledViewport({rect.x, glY, rect.width, rect.height}, d.sceneScale),
        state.reducedGl,
        plan.reduce,
    };
    // Each rectangle is drawn on its own, with only the parts that reach into it.
    for (const Impl::DrawnPart& part : plan.parts)
        d.drawViewPart(drawing, part, lighting_, statistics_);
    glDisable(GL_SCISSOR_TEST);
    statistics_.textureBytesUploaded += d.cache.takeUploadedBytes();
}

Renderer::Impl::ViewPlan Renderer::Impl::planView(ViewState& state, const RedrawTracker& tracker,
                                                  const Damage& damage, const PixelRect& rect,
                                                  bool overlaps) {
    // A view that changes as a whole (its camera moves, much of it changes) is drawn smaller
    // while it does, and whole at full size by the first frame that changes less. "Much" is
    // where drawing the changed part at the scene's scale would cost more pixels than drawing
    // the whole view at the moving scale.
    const float scale = movingScale;
    ViewPlan plan;
    const double changedShare = static_cast<double>(tracker.changedArea()) /
                                (static_cast<double>(rect.width) * static_cast<double>(rect.height));
    const bool mayReduce = scale < sceneScale && options.redrawOnlyChanges && !overlaps;
    plan.reduce = mayReduce && changedShare >= reducedShareThreshold(scale, sceneScale);
    // Still changing that much while every band shows the smaller picture (cards being dealt,
    // the frame after the first of a move): that picture is current, so only what changed is
    // drawn into it, and only that is composed, rather than the whole view again.
    plan.changesIntoSmaller = plan.reduce && state.blurred.all() && state.blurred.view() == rect;
    if (plan.changesIntoSmaller)
        plan.reduce = false;
    if (plan.reduce) {
        const int glY = targets.height() - rect.y - rect.height;
        plan.reducedGl = scaledViewport({rect.x, glY, rect.width, rect.height}, scale);
        plan.reduce = targets.ensureReduced(scaledUp(targets.width(), scale) + 1,
                                            scaledUp(targets.height(), scale) + 1);
    }
    if (plan.changesIntoSmaller) {
        for (const PixelRect& part : damage.rects())
            plan.parts.push_back({part, true});
    } else if (plan.reduce) {
        plan.parts.push_back({rect, true});
        state.blurred.blurAll(rect, sharpeningSteps);
        state.reducedGl = plan.reducedGl;
    } else if (state.blurred.any() && !(state.blurred.view() == rect)) {
        state.blurred.clear(); // moved or resized: drawn whole at its new place
        plan.parts.push_back({rect, false});
    } else if (state.blurred.any()) {
        planSharpening(state, damage, plan.parts);
    } else {
        for (const PixelRect& part : damage.rects())
            plan.parts.push_back({part, false});
    }
    return plan;
}

void Renderer::Impl::planSharpening(ViewState& state, const Damage& damage,
                                    std::vector<DrawnPart>& parts) const {
    // While the view is sharpened band by band, the changes within bands that still show the
    // smaller picture are drawn into that picture, at the moving scale: a change reaching many
    // bands (a card dealt across the table, water over most of it) costs its own pixels there
    // rather than all those bands drawn sharp in one frame.
    // Still again: a band a frame is drawn sharp (none while held); the rest shows the smaller
    // picture. The changes' pieces are merged apart from the band, so that no box reaches across
    // bands from it, and only as far as a few boxes go: each box draws every part it meets.
    const std::optional<PixelRect> band = sharpeningHeld ? std::nullopt : state.blurred.takeNext(damage);
    if (band)
        parts.push_back({*band, false});
    Damage small, sharp;
    for (const PixelRect& changed : damage.rects()) {
        for (const PixelRect& part : state.blurred.blurredWithin(changed))
            small.add(part);
        for (const PixelRect& part : state.blurred.sharpWithin(changed))
            sharp.add(part);
    }
    for (const PixelRect& part : small.rects())
        parts.push_back({part, true});
    for (const PixelRect& part : sharp.rects()) {
        if (!band) {
            parts.push_back({part, false});
            continue;
        }
        // What the band does not cover already: above it and below it.
        const int bandBottom = band->y + band->height;
        if (part.y < band->y)
            parts.push_back(
                {{part.x, part.y, part.width, std::min(part.y + part.height, band->y) - part.y}, false});
        if (part.y + part.height > bandBottom) {
            const int top = std::max(part.y, bandBottom);
            parts.push_back({{part.x, top, part.width, part.y + part.height - top}, false});
        }
    }
}

void Renderer::Impl::drawSky(const ViewDrawing& view, bool behindParts, FrameStatistics& statistics) {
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
    materials->unbindSamplers(); // the sky reads its own texture on a material's unit
    sky->use();
    glUniformMatrix4fv(
        sky->location("uInverseViewProjection"), 1, GL_FALSE,
        glm::value_ptr(glm::inverse(view.camera.projection * Mat4(glm::mat3(view.camera.view)))));
    glUniform1f(sky->location("uIntensity"), 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, view.skyTexture ? cache.texture(view.skyTexture, GpuCache::Detail::whole)
                                                 : cache.ownTexture(defaultSkyKey, defaultSky, true));
    glUniform1i(sky->location("uSky"), 0);
    drawFullScreen();
    ++statistics.drawCalls;
}

void Renderer::Impl::drawViewPart(const ViewDrawing& view, const DrawnPart& drawn,
                                  const LightingSettings& lighting, FrameStatistics& statistics) {
    const PixelRect& part = drawn.rect;
    const int damageGlY = targets.height() - part.y - part.height;
    const PixelRect scenePart =
        scaledPart({part.x, damageGlY, part.width, part.height}, view.sceneGl, sceneScale);
    // Into the smaller picture when the view is drawn smaller or the rectangle lies where that
    // picture still shows.
    if (drawn.intoSmaller) {
        const PixelRect& smallerGl = view.smallerGl;
        const PixelRect smallerPart =
            view.reduce ? smallerGl
                        : scaledPart({part.x, damageGlY, part.width, part.height}, smallerGl, movingScale);
        glBindFramebuffer(GL_FRAMEBUFFER, targets.reduced().framebuffer);
        glViewport(smallerGl.x, smallerGl.y, smallerGl.width, smallerGl.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(smallerPart.x, smallerPart.y, smallerPart.width, smallerPart.height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, targets.scene().framebuffer);
        glViewport(view.sceneGl.x, view.sceneGl.y, view.sceneGl.width, view.sceneGl.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(scenePart.x, scenePart.y, scenePart.width, scenePart.height);
    }
    Color clear = Color::black();
    if (const auto* solid = std::get_if<SceneBackground::SolidColor>(&view.background.kind))
        clear = solid->color;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The sky goes where no opaque part lies: drawn after them, at the far plane, it is
    // shaded only where it shows. Occluders leave no colour where they hide things, so with
    // them in the view the sky goes first, under everything.
    bool skyDrawn = !view.hasSky;
    if (!skyDrawn && view.hasOccluders) {
        drawSky(view, false, statistics);
        skyDrawn = true;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    GlProgram* current = nullptr;
    DrawItem::Pass currentPass = DrawItem::Pass::occlusion;
    bool passStarted = false;
    const std::vector<PixelRect>& itemRects = view.tracker.itemRects();
    for (std::size_t i = 0; i < view.list.items.size(); ++i) {
        const DrawItem& item = view.list.items[i];
        // Parts wholly outside the pixels drawn again cannot change them.
        if (!intersects(itemRects[i], part))
            continue;
        if (!passStarted || item.pass != currentPass) {
            if (!skyDrawn && item.pass == DrawItem::Pass::transparent) {
                drawSky(view, true, statistics);
                skyDrawn = true;
                current = nullptr;
                glEnable(GL_CULL_FACE);
            }
            passStarted = true;
            currentPass = item.pass;
            beginPass(item.pass);
        }
        const auto started = std::chrono::steady_clock::now();
        GlProgram* program = materials->programFor(*item.material);
        if (program == nullptr)
            continue;
        if (program != current) {
            current = program;
            useProgram(*program, view.uniforms, lighting);
        }
        const auto drawStarted = drawItem(*program, item, view.list);
        statistics.uniformMilliseconds +=
            std::chrono::duration<double, std::milli>(drawStarted - started).count();
        statistics.drawMilliseconds += millisecondsSince(drawStarted);
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(item.part->indexCount / 3);
    }
    if (!skyDrawn)
        drawSky(view, true, statistics);
    materials->unbindSamplers();
    leaveScenePasses();

    if (drawn.intoSmaller) {
        // Encoded at the reduced size (same viewport and scissor): the frame then only
        // stretches it.
        glBindFramebuffer(GL_FRAMEBUFFER, targets.reducedEncoded().framebuffer);
        toneMap->use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, targets.reduced().texture);
        glUniform1i(toneMap->location("uScene"), 0);
        drawFullScreen();
        ++statistics.drawCalls;
    }
    if (targets.samples() > 1 && !drawn.intoSmaller) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.scene().framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.resolved().framebuffer);
        const PixelRect& p = scenePart;
        glBlitFramebuffer(p.x, p.y, p.x + p.width, p.y + p.height, p.x, p.y, p.x + p.width, p.y + p.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

} // namespace host
