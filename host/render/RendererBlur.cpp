// Glass panels: what each blurs again as the frame changes, and the blur itself.
#include "host/render/RendererState.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace host {

bool Renderer::Impl::blurProgramsReady() {
    if (blur && roundedCopy)
        return true;
    if (blurProgramsFailed)
        return false;
    std::string error;
    if (!blur)
        blur = buildProgram("blur", shaders::fullScreenVertex, shaders::blurFragment, &error);
    if (blur && !roundedCopy) {
        roundedCopy =
            buildProgram("backdrop", shaders::rectangleVertex, shaders::roundedCopyFragment, &error);
    }
    if (blur && roundedCopy)
        return true;
    blurProgramsFailed = true;
    rendererLog().error("glass panels are drawn without their blur: " + error);
    return false;
}

bool Renderer::Impl::blursOnlyTheClearedFrame(std::size_t index) const {
    if (composedPasses > 0)
        return false;
    const Pass& blur = passes[index];
    const int margin = blurMargin(blur.radius);
    const PixelRect reach = PixelRect{blur.rect.x - margin, blur.rect.y - margin,
                                      blur.rect.width + 2 * margin, blur.rect.height + 2 * margin}
                                .clipped(targets.width(), targets.height());
    return std::none_of(
        passes.begin(), passes.begin() + static_cast<std::ptrdiff_t>(index), [&](const Pass& pass) {
            return pass.kind == Pass::Kind::overlay ||
                   (pass.kind == Pass::Kind::view && !intersection(pass.rect, reach).isEmpty());
        });
}

Renderer::Impl::PanelBlur Renderer::Impl::panelBlur(const PixelRect& rect, float radiusPx) const {
    // The cheaper path blurs a wide blur from a quarter of the frame: it keeps nothing finer.
    const bool quartered = cheapShading && radiusPx >= quarterBlurRadius;
    const float texelsPerPixel = quartered ? 0.25f : 0.5f;
    std::vector<BlurTap> taps =
        gaussianBlurTaps(std::max(0.5f, radiusPx * texelsPerPixel), 2 * (shaders::maxBlurTaps - 1));
    // The last read blends two texels, the further one past its offset.
    const int reach = static_cast<int>(std::ceil(taps.back().offset)) + 1;
    const PixelRect rectGl{rect.x, targets.height() - rect.y - rect.height, rect.width, rect.height};
    return {GlassBlurLayout::of(rectGl, blurMargin(radiusPx), targets.width(), targets.height(), quartered,
                                reach),
            std::move(taps)};
}

void Renderer::Impl::planBlurs(DisjointRects& damage, const DisjointRects* viewChanges) {
    blurWork.assign(passes.size(), {});
    const int frameHeight = targets.height();
    // Panels whose pictures would lie over each other in the buffer blur each other's away:
    // they are blurred whole.
    std::vector<KeptBlur> panels;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const Pass& pass = passes[i];
        if (pass.kind != Pass::Kind::blur)
            continue;
        blurWork[i].blur = panelBlur(pass.rect, pass.radius);
        panels.push_back({pass.rect, pass.radius, blurWork[i].blur.layout.blurred()});
    }
    auto alone = [&](const KeptBlur& panel) {
        return std::ranges::count_if(
                   panels, [&](const KeptBlur& other) { return intersects(other.area, panel.area); }) == 1;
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
            if (pass.kind != Pass::Kind::blur)
                continue;
            BlurWork& work = blurWork[i];
            const GlassBlurLayout& layout = work.blur.layout;
            // What the blur reads, in frame pixels (rows downwards).
            const PixelRect surroundings{layout.padded.x,
                                         frameHeight - layout.padded.y - layout.padded.height,
                                         layout.padded.width, layout.padded.height};
            const bool kept = std::ranges::find(keptBlurs, KeptBlur{pass.rect, pass.radius,
                                                                    layout.blurred()}) != keptBlurs.end();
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
                if (!part.isEmpty())
                    changed = joined(changed, glRows(part, frameHeight));
            }
            work.changedRows = changed;
            if (changed.isEmpty())
                continue;
            const RowSpan blurred = layout.blurredFrom(changed);
            damage.add(columnsOver(surroundings, layout.frameUnder(layout.halfUnder(blurred)), frameHeight));
            const PixelRect reached =
                columnsOver(pass.rect, layout.panelShowing(blurred.grown(layout.reach)), frameHeight);
            damage.add(reached);
            sourceChanges.add(reached);
        }
    }
}

void Renderer::Impl::keepBlur(const KeptBlur& kept) {
    std::erase_if(keptBlurs, [&](const KeptBlur& other) { return intersects(other.area, kept.area); });
    keptBlurs.push_back(kept);
}

void Renderer::blurBackdrop(const PixelRect& rectPx, float radiusPx, float cornerRadiusPx) {
    Impl& d = *impl_;
    if (!d.frameValid)
        return;
    const PixelRect rect = rectPx.clipped(d.targets.width(), d.targets.height());
    if (rect.isEmpty())
        return;
    d.passes.push_back({Impl::Pass::Kind::blur, rect, radiusPx, cornerRadiusPx, {}, false, {}, {}});
    if (d.composedPasses > 0)
        compose(); // read back mid-frame: go on as drawn
}

std::array<float, 4> Renderer::Impl::panelSourceRect(const PixelRect& rect, const GlassBlurLayout& layout,
                                                     int fullW, int fullH) {
    const int halfW = std::max(1, fullW / 2), halfH = std::max(1, fullH / 2);
    const int glY = fullH - rect.y - rect.height;
    const PixelRect& padded = layout.padded;
    const PixelRect& quarter = layout.quarter;
    std::array<float, 4> sourceRect{static_cast<float>(rect.x) / static_cast<float>(fullW),
                                    static_cast<float>(glY) / static_cast<float>(fullH),
                                    static_cast<float>(rect.width) / static_cast<float>(fullW),
                                    static_cast<float>(rect.height) / static_cast<float>(fullH)};
    if (layout.quartered) {
        const float sx = static_cast<float>(quarter.width) / static_cast<float>(padded.width);
        const float sy = static_cast<float>(quarter.height) / static_cast<float>(padded.height);
        sourceRect = {(static_cast<float>(quarter.x) + static_cast<float>(rect.x - padded.x) * sx) /
                          static_cast<float>(halfW),
                      (static_cast<float>(quarter.y) + static_cast<float>(glY - padded.y) * sy) /
                          static_cast<float>(halfH),
                      static_cast<float>(rect.width) * sx / static_cast<float>(halfW),
                      static_cast<float>(rect.height) * sy / static_cast<float>(halfH)};
    }
    return sourceRect;
}

void Renderer::runBlur(std::size_t passIndex, const DisjointRects& damage) {
    Impl& d = *impl_;
    if (!d.blurProgramsReady())
        return;
    const Impl::Pass& pass = d.passes[passIndex];
    const Impl::BlurWork& work = d.blurWork[passIndex];
    const PixelRect& rect = pass.rect;
    const int fullW = d.targets.width(), fullH = d.targets.height();
    const int halfW = std::max(1, fullW / 2), halfH = std::max(1, fullH / 2);
    const int glY = fullH - rect.y - rect.height;
    if (!d.targets.ensureBlurAcross()) {
        rendererLog().error("cannot allocate a glass panel's blur of " + std::to_string(halfW) + "x" +
                            std::to_string(halfH) + " pixels: the panel is not blurred");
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
    const std::array<float, 4> bounds{
        (static_cast<float>(blurred.x) + 0.5f) / static_cast<float>(halfW),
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
    glUniform2fv(d.blur->location("uTaps"), static_cast<GLsizei>(panelBlur.taps.size()),
                 &panelBlur.taps[0].offset);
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
        glBlitFramebuffer(padded.x, padded.y, padded.x + padded.width, padded.y + padded.height, half.x,
                          half.y, half.x + half.width, half.y + half.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        if (layout.quartered) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, d.targets.blur(0).framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.targets.blur(1).framebuffer);
            scissorRows(quarter, across);
            glBlitFramebuffer(half.x, half.y, half.x + half.width, half.y + half.height, quarter.x, quarter.y,
                              quarter.x + quarter.width, quarter.y + quarter.height, GL_COLOR_BUFFER_BIT,
                              GL_LINEAR);
        }
        blurPass(d.targets.blur(layout.quartered ? 1 : 0), d.targets.blurAcross(), true, across);
        d.keepBlur({rect, pass.radius, blurred});
    }

    // Blurred down only in the rows the panel shows where the frame is composed again.
    std::vector<PixelRect> shown;
    RowSpan shownRows;
    for (const PixelRect& r : damage.rects()) {
        const PixelRect part = intersection(r, rect);
        if (part.isEmpty())
            continue;
        shown.push_back(part);
        shownRows = joined(shownRows, glRows(part, fullH));
    }
    const RowSpan down = layout.blurredShownAt(shownRows).within(blurredRows);
    if (down.isEmpty())
        return;
    blurPass(d.targets.blurAcross(), d.targets.blur(0), false, down);

    // Where the rectangle lies in the blurred picture, in texture coordinates: at half size as
    // it lies in the frame; at a quarter through the padded rectangle's mapping, which the
    // halvings rounded.
    const std::array<float, 4> sourceRect = Impl::panelSourceRect(rect, layout, fullW, fullH);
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
    glUniform2f(d.roundedCopy->location("uSize"), static_cast<float>(rect.width),
                static_cast<float>(rect.height));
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

} // namespace host
