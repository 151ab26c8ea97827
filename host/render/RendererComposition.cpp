// Composing the frame from its passes (3D views, glass panels, the 2D layer) where they changed.
#include "host/render/RendererState.hpp"

#include <algorithm>
#include <iterator>

namespace host {

void Renderer::compositeOverlay(const OverlayLayer& layer) {
    Impl& d = *impl_;
    if (!d.frameValid || layer.width <= 0 || layer.height <= 0 || layer.pixels == nullptr ||
        layer.stride < layer.width * 4) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    if (d.overlayTexture == 0)
        glGenTextures(1, &d.overlayTexture);
    glBindTexture(GL_TEXTURE_2D, d.overlayTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, layer.stride / 4);
    const bool whole = layer.width != d.overlayWidth || layer.height != d.overlayHeight;
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layer.width, layer.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     layer.pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        d.overlayWidth = layer.width;
        d.overlayHeight = layer.height;
        statistics_.overlayBytesUploaded +=
            static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height) * 4;
    }
    auto upload = [&](const PixelRect& r) {
        const std::uint8_t* start = layer.pixels + static_cast<std::ptrdiff_t>(r.y) * layer.stride + r.x * 4;
        // The texture keeps the layer's top row at row 0, as it lies in memory.
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_BGRA, GL_UNSIGNED_BYTE, start);
        statistics_.overlayBytesUploaded +=
            static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
    };
    // The changed rectangles as the layer names them may overlap (the layer redrawn whole for
    // several reasons in one frame names it several times): each pixel goes up once.
    DisjointRects changed;
    if (!whole) {
        for (const PixelRect& dirty : layer.dirtyRects) {
            const PixelRect r = dirty.clipped(layer.width, layer.height);
            if (!r.isEmpty())
                changed.add(r);
        }
    }
    const LayerCoverage coveredBefore = d.overlayCoverage;
    if (whole) {
        d.overlayCoverage.reset(layer.width, layer.height);
        d.overlayCoverage.update(layer.pixels, layer.stride, {0, 0, layer.width, layer.height});
        d.overlayStale.assign(
            static_cast<std::size_t>(d.overlayCoverage.columns() * d.overlayCoverage.rows()), 0);
    } else {
        for (const PixelRect& dirty : changed.rects())
            d.overlayCoverage.update(layer.pixels, layer.stride, dirty);
    }
    const bool frameSized = layer.width == d.targets.width() && layer.height == d.targets.height();
    if (!whole && !frameSized &&
        std::ranges::any_of(d.overlayStale, [](std::uint8_t stale) { return stale != 0; })) {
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
                    if (coveredBefore.covered(column, row))
                        composeAgain.add(intersection(area, r));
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
    if (d.composedPasses > 0)
        compose();
}

void Renderer::runOverlay(const PixelRect& clip) {
    Impl& d = *impl_;
    // A layer of the frame's size adds nothing where it is wholly transparent (blending a
    // transparent premultiplied pixel keeps what lies under it); a stretched one is drawn whole.
    const bool frameSized = d.overlayWidth == d.targets.width() && d.overlayHeight == d.targets.height();
    const std::vector<PixelRect> parts =
        frameSized ? d.overlayCoverage.coveredWithin(clip) : std::vector{clip};
    if (parts.empty())
        return;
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
    for (const PixelRect& part : blurred)
        runViewPart(pass.rect, part, &pass.reducedGl);
    for (const PixelRect& part : pass.blurred.sharpWithin(clip))
        runViewPart(pass.rect, part, nullptr);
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
        glBindTexture(GL_TEXTURE_2D,
                      moving ? d.targets.reducedEncoded().texture : d.targets.resolved().texture);
        glUniform1i(program.location("uScene"), 0);
        const PixelRect r =
            moving ? *reducedGl : scaledViewport({view.x, viewGlY, view.width, view.height}, d.sceneScale);
        glUniform4f(program.location("uView"), static_cast<float>(view.x), static_cast<float>(viewGlY),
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
    if (!d.frameValid || d.composedPasses >= d.passes.size())
        return;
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
            if (pass.kind != Kind::view)
                continue;
            for (const PixelRect& r : pass.damage)
                viewChanges.add(r);
        }
        damage = viewChanges;
        for (const PixelRect& r : d.overlayDirty.rects())
            damage.add(r);
        // Glass panels that came, went or moved (the views and the layer are the last frame's):
        // where each was and where each is now. Panels over each other are counted as moved,
        // since their order may have changed.
        const std::vector<Impl::Pass> blurs = passesOf(d.passes, true),
                                      lastBlurs = passesOf(d.lastPasses, true);
        auto changedAmong = [&](const std::vector<Impl::Pass>& these, const std::vector<Impl::Pass>& others) {
            for (const Impl::Pass& pass : these) {
                const bool overlaps = std::ranges::count_if(these, [&](const Impl::Pass& other) {
                                          return intersects(other.rect, pass.rect);
                                      }) > 1;
                if (overlaps || std::ranges::find(others, pass) == others.end())
                    damage.add(pass.rect);
            }
        };
        changedAmong(blurs, lastBlurs);
        changedAmong(lastBlurs, blurs);
        // A blur takes in the pixels around its panel: what it needs composed again is added.
        d.planBlurs(damage, &viewChanges);
    }
    // Passes added after a read-back run whole, as they come; the next frame starts afresh.
    d.composeWhole = midFrame;
    if (midFrame)
        d.frameChanges = {frame};
    else
        d.frameChanges.insert(d.frameChanges.end(), damage.rects().begin(), damage.rects().end());
    if (!midFrame) {
        statistics_.framePixelsComposed += damage.area();
        glBindFramebuffer(GL_FRAMEBUFFER, d.targets.output().framebuffer);
        glEnable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        for (const PixelRect& r : damage.rects()) {
            // A view lying over all of it writes every pixel there.
            const bool underAView =
                std::any_of(d.passes.begin(), d.passes.end(), [&](const Impl::Pass& pass) {
                    return pass.kind == Kind::view && intersection(pass.rect, r) == r;
                });
            if (underAView)
                continue;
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
                if (!clip.isEmpty())
                    runView(i, clip);
            }
            break;
        case Kind::blur:
            if (damage.intersects(pass.rect) && !d.blursOnlyTheClearedFrame(i))
                runBlur(i, damage);
            break;
        case Kind::overlay:
            for (const PixelRect& r : damage.rects())
                runOverlay(r);
            break;
        }
    }
    d.composedPasses = d.passes.size();
}

} // namespace host
