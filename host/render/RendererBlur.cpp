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

namespace {

void scissorRows(const PixelRect& area, const RowSpan& rows) {
    glScissor(area.x, rows.begin, area.width, rows.end - rows.begin);
}

} // namespace

std::array<float, 4> Renderer::Impl::blurReadBounds(const GlassBlurLayout& layout) const {
    // Reads stop at the edges of the picture blurred: the taps reach further than the margin,
    // and beyond it the buffer holds whatever was blurred before (for the quarter, the half
    // picture it was made from).
    const int halfW = std::max(1, targets.width() / 2), halfH = std::max(1, targets.height() / 2);
    const PixelRect& blurred = layout.blurred();
    return {(static_cast<float>(blurred.x) + 0.5f) / static_cast<float>(halfW),
            (static_cast<float>(blurred.y) + 0.5f) / static_cast<float>(halfH),
            (static_cast<float>(blurred.x + blurred.width) - 0.5f) / static_cast<float>(halfW),
            (static_cast<float>(blurred.y + blurred.height) - 0.5f) / static_cast<float>(halfH)};
}

void Renderer::Impl::useBlurProgram(const PanelBlur& panel, const std::array<float, 4>& bounds) {
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, std::max(1, targets.width() / 2), std::max(1, targets.height() / 2));
    blur->use();
    glUniform1i(blur->location("uSource"), 0);
    glUniform2fv(blur->location("uTaps"), static_cast<GLsizei>(panel.taps.size()), &panel.taps[0].offset);
    glUniform1i(blur->location("uTapCount"), static_cast<GLint>(panel.taps.size()));
    glUniform4fv(blur->location("uBounds"), 1, bounds.data());
    glActiveTexture(GL_TEXTURE0);
}

int Renderer::Impl::blurPass(const FrameTargets::Buffer& from, const FrameTargets::Buffer& to, bool across,
                             const PixelRect& blurred, const RowSpan& rows) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    scissorRows(blurred, rows);
    const int halfW = std::max(1, targets.width() / 2), halfH = std::max(1, targets.height() / 2);
    glUniform2f(blur->location("uStep"), across ? 1.0f / static_cast<float>(halfW) : 0.0f,
                across ? 0.0f : 1.0f / static_cast<float>(halfH));
    drawFullScreen();
    return 1;
}

int Renderer::Impl::blurAcross(const Pass& pass, const BlurWork& work) {
    // The rows of the picture blurred across that the changes behind the panel reach are made
    // again (all of them the first time), from the rows of the copies under them: the copies
    // map the same rectangles as a whole copy would, cut to those rows.
    // The panel's surroundings (a margin, so that its edges take in what lies outside) are
    // copied at half the frame's size into the first blur buffer and, for the cheaper path
    // where the blur is wide enough to keep nothing finer than a quarter's pixels, halved again
    // into the second: it then reads a quarter of the pixels with half the taps.
    const GlassBlurLayout& layout = work.blur.layout;
    const PixelRect& blurred = layout.blurred();
    const RowSpan across =
        work.whole ? RowSpan{blurred.y, blurred.y + blurred.height} : layout.blurredFrom(work.changedRows);
    if (across.isEmpty())
        return 0;
    const PixelRect& padded = layout.padded;
    const PixelRect& half = layout.half;
    const PixelRect& quarter = layout.quarter;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.output().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.blur(0).framebuffer);
    scissorRows(half, layout.halfUnder(across));
    glBlitFramebuffer(padded.x, padded.y, padded.x + padded.width, padded.y + padded.height, half.x, half.y,
                      half.x + half.width, half.y + half.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    if (layout.quartered) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.blur(0).framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.blur(1).framebuffer);
        scissorRows(quarter, across);
        glBlitFramebuffer(half.x, half.y, half.x + half.width, half.y + half.height, quarter.x, quarter.y,
                          quarter.x + quarter.width, quarter.y + quarter.height, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    const int draws =
        blurPass(targets.blur(layout.quartered ? 1 : 0), targets.blurAcross(), true, blurred, across);
    keepBlur({pass.rect, pass.radius, blurred});
    return draws;
}

int Renderer::Impl::drawBlurredBack(const Pass& pass, const GlassBlurLayout& layout,
                                    const std::vector<PixelRect>& shown, const std::array<float, 4>& bounds) {
    // Where the rectangle lies in the blurred picture, in texture coordinates: at half size as
    // it lies in the frame; at a quarter through the padded rectangle's mapping, which the
    // halvings rounded.
    const PixelRect& rect = pass.rect;
    const int fullW = targets.width(), fullH = targets.height();
    const std::array<float, 4> sourceRect = panelSourceRect(rect, layout, fullW, fullH);
    glBindFramebuffer(GL_FRAMEBUFFER, targets.output().framebuffer);
    glViewport(rect.x, fullH - rect.y - rect.height, rect.width, rect.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    roundedCopy->use();
    glBindTexture(GL_TEXTURE_2D, targets.blur(0).texture);
    glUniform1i(roundedCopy->location("uSource"), 0);
    glUniform4fv(roundedCopy->location("uSourceRect"), 1, sourceRect.data());
    glUniform4fv(roundedCopy->location("uBounds"), 1, bounds.data());
    glUniform2f(roundedCopy->location("uSize"), static_cast<float>(rect.width),
                static_cast<float>(rect.height));
    glUniform1f(roundedCopy->location("uCornerRadius"),
                std::clamp(pass.corner, 0.0f, static_cast<float>(std::min(rect.width, rect.height)) * 0.5f));
    glBindVertexArray(emptyVertexArray);
    int draws = 0;
    for (const PixelRect& part : shown) {
        glScissor(part.x, fullH - part.y - part.height, part.width, part.height);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++draws;
    }
    return draws;
}

void Renderer::runBlur(std::size_t passIndex, const DisjointRects& damage) {
    Impl& d = *impl_;
    if (!d.blurProgramsReady())
        return;
    const Impl::Pass& pass = d.passes[passIndex];
    const Impl::BlurWork& work = d.blurWork[passIndex];
    const int fullW = d.targets.width(), fullH = d.targets.height();
    if (!d.targets.ensureBlurAcross()) {
        rendererLog().error("cannot allocate a glass panel's blur of " +
                            std::to_string(std::max(1, fullW / 2)) + "x" +
                            std::to_string(std::max(1, fullH / 2)) + " pixels: the panel is not blurred");
        return;
    }
    const GlassBlurLayout& layout = work.blur.layout;
    const PixelRect& blurred = layout.blurred();
    const std::array<float, 4> bounds = d.blurReadBounds(layout);
    d.useBlurProgram(work.blur, bounds);
    statistics_.drawCalls += d.blurAcross(pass, work);

    // Blurred down only in the rows the panel shows where the frame is composed again, then
    // drawn back into the rectangle there.
    std::vector<PixelRect> shown;
    RowSpan shownRows;
    for (const PixelRect& r : damage.rects()) {
        const PixelRect part = intersection(r, pass.rect);
        if (part.isEmpty())
            continue;
        shown.push_back(part);
        shownRows = joined(shownRows, glRows(part, fullH));
    }
    const RowSpan down =
        layout.blurredShownAt(shownRows).within(RowSpan{blurred.y, blurred.y + blurred.height});
    if (down.isEmpty())
        return;
    statistics_.drawCalls += d.blurPass(d.targets.blurAcross(), d.targets.blur(0), false, blurred, down);
    statistics_.drawCalls += d.drawBlurredBack(pass, layout, shown, bounds);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fullW, fullH);
}

} // namespace host
