/*
 * Draws paths, images, text and symbols through one Cairo context whose matrix starts out scaled
 * from points to pixels. A fill with a radial gradient first tries a raster taken from a
 * per-thread cache and falls back to Cairo's own gradient when that path declines.
 * noteGradientRastersDrawPass ages the cache, so it has to run on the thread that draws, once per
 * draw pass. Layers are recorded between beginLayer and endLayer as a Cairo group, then put down
 * by composite, which derives shadows from the layer's alpha before it changes or paints the
 * content. State that outlives a single call, such as dashes or antialiasing, is put back after
 * use.
 */
#include "host/graphics/Canvas.hpp"
#include "host/graphics/GradientRasters.hpp"

#include "host/graphics/Blur.hpp"
#include "host/graphics/FontRegistry.hpp"
#include "host/graphics/SymbolIcons.hpp"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace host {

// A Layer owns one reference to its pattern; a default-constructed or moved-from layer holds null
// and releases nothing.
Layer::~Layer() {
    if (pattern_) {
        cairo_pattern_destroy(pattern_);
    }
}

// The source is nulled so that two destructors don't drop the same reference.
Layer::Layer(Layer&& other) noexcept : pattern_(other.pattern_) {
    other.pattern_ = nullptr;
}

Layer& Layer::operator=(Layer&& other) noexcept {
    // Without this check, self-assignment would destroy the pattern and then keep the dangling
    // pointer.
    if (this != &other) {
        if (pattern_) {
            cairo_pattern_destroy(pattern_);
        }
        pattern_ = other.pattern_;
        other.pattern_ = nullptr;
    }
    return *this;
}

// A zero, negative or non-finite pixel scale becomes 1, which keeps the base matrix invertible and
// the division in transform() defined.
Canvas::Canvas(ImageSurface& target, double pixelScale)
    : target_(target), pixelScale_(pixelScale > 0 && std::isfinite(pixelScale) ? pixelScale : 1),
      cr_(cairo_create(target.native())) {
    cairo_scale(cr_, pixelScale_, pixelScale_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
}

void Canvas::save() {
    cairo_save(cr_);
}
void Canvas::restore() {
    cairo_restore(cr_);
}
void Canvas::translate(double dx, double dy) {
    cairo_translate(cr_, dx, dy);
}
void Canvas::scale(double sx, double sy) {
    // A zero factor would make the matrix singular, and Cairo's error state is sticky: every later
    // call on the context would do nothing. Such a call leaves the transform as it was.
    if (sx != 0 && sy != 0 && std::isfinite(sx) && std::isfinite(sy)) {
        cairo_scale(cr_, sx, sy);
    }
}
void Canvas::rotate(double radians) {
    cairo_rotate(cr_, radians);
}

void Canvas::concat(const AffineTransform& t) {
    if (t.a * t.d - t.b * t.c == 0) {
        return; // a singular map would put Cairo into an error state
    }
    // Cairo's matrix fields are declared in the order xx, yx, xy, yy, x0, y0, which is why a, b,
    // c, d, tx, ty can be passed straight through.
    cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cr_, &m);
}

AffineTransform Canvas::transform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    // The pixel scale is the outermost factor of the matrix, so dividing all six entries removes
    // it. At pixel scale 2, after translate(10, 0), Cairo holds xx = 2 and x0 = 20, and the result
    // is a = 1 and tx = 10.
    double s = 1 / pixelScale_;
    return {m.xx * s, m.yx * s, m.xy * s, m.yy * s, m.x0 * s, m.y0 * s};
}

// The inverse of transform(): it multiplies the pixel scale back in and replaces the whole matrix,
// where concat() adds to it. A value read by transform() can therefore be handed back here to
// return to the same mapping.
void Canvas::setTransform(const AffineTransform& t) {
    cairo_matrix_t m{t.a * pixelScale_, t.b * pixelScale_,  t.c * pixelScale_,
                     t.d * pixelScale_, t.tx * pixelScale_, t.ty * pixelScale_};
    cairo_set_matrix(cr_, &m);
}

void Canvas::clip(const Path& path, FillRule rule, bool antialias) {
    path.apply(cr_);
    cairo_set_fill_rule(cr_, rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_set_antialias(cr_, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr_);
    // Antialiasing is context state that cairo_clip leaves in place; without this reset, later
    // fills and strokes would also get hard edges.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
}

void Canvas::clipRect(const Rect& rect) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr_);
}

void Canvas::resetClip() {
    cairo_reset_clip(cr_);
}

Rect Canvas::clipBounds() const {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::clear(const Rect& rect) {
    // The save and restore pair confines the CLEAR operator to this one fill. The current
    // transform and clip still apply to the rectangle.
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

namespace {

// Pixman's radial gradients cost about ten nanoseconds a pixel; a window-sized backdrop would
// take most of a frame. Concentric gradients under an axis-aligned transform are rasterised
// here from a colour table instead, and the path is filled with that raster.
// A rasterised radial gradient over one device rectangle, kept for the next frames: a
// window's backdrop is filled again with the same gradient whenever a region under it is redrawn.
struct RadialRaster {
    RadialGradient gradient;
    // Scale and offset of the matrix the raster was made under. The two shear terms are not stored
    // because fillConcentricRadial turns away matrices that have them.
    double xx, yy, x0, y0;
    Rect device;
    // Shared with the caller that is filling, so dropping the cache entry doesn't free a raster
    // still in use.
    std::shared_ptr<ImageSurface> raster;
    // The value of the pass counter when this raster was last requested;
    // noteGradientRastersDrawPass compares it with the pass that has just ended.
    std::uint64_t usedInPass = 0;
};

// The rasters kept on this thread, most recently used last, and the draw passes counted.
struct RadialRasters {
    std::vector<RadialRaster> kept;
    std::uint64_t pass = 0;
};

RadialRasters& radialRasters() {
    static thread_local RadialRasters rasters;
    return rasters;
}

// A raster no pass has filled with for this many passes belongs to a screen no longer shown (the
// game list's backdrop while a table is open): it goes, and is made again if that screen returns.
constexpr std::uint64_t rasterKeptForPasses = 3;

// Returns the cached raster for exactly this gradient, matrix and device rectangle, or makes one;
// null when the surface cannot be created. The caller must have checked that there is a stop, that
// the end radius exceeds the start radius and that neither scale is zero, since the code below
// indexes and divides by them.
std::shared_ptr<ImageSurface> radialRaster(const RadialGradient& g, const cairo_matrix_t& m,
                                           const Rect& device) {
    RadialRasters& rasters = radialRasters();
    std::vector<RadialRaster>& cache = rasters.kept;
    for (std::size_t i = 0; i < cache.size(); ++i) {
        const RadialRaster& e = cache[i];
        if (e.gradient == g && e.xx == m.xx && e.yy == m.yy && e.x0 == m.x0 && e.y0 == m.y0 &&
            e.device == device) {
            // Copied before the erase, because the reference e points into the vector. Appending
            // the copy at the back keeps the front entry the least recently used one.
            RadialRaster hit = cache[i];
            hit.usedInPass = rasters.pass;
            cache.erase(cache.begin() + static_cast<std::ptrdiff_t>(i));
            cache.push_back(hit);
            return hit.raster;
        }
    }
    const int w = static_cast<int>(device.width), h = static_cast<int>(device.height);
    auto raster = std::make_shared<ImageSurface>(w, h);
    if (!raster->isValid()) {
        return nullptr;
    }
    constexpr int entries = 1024;
    std::uint32_t table[entries];
    for (int i = 0; i < entries; ++i) {
        // Entry 0 is the colour at the start radius and entry 1023 the colour at the end radius.
        double t = static_cast<double>(i) / (entries - 1);
        Rgba c = g.stops.front().color;
        // Before the first stop its colour holds, and past the last stop the last colour does.
        // Between stops at 0.2 and 0.6, t = 0.4 gives (0.4 - 0.2) / 0.4 = 0.5, an even mix. Two
        // stops at one location have a span of zero, hence the guard on the division.
        for (std::size_t k = 0; k + 1 < g.stops.size(); ++k) {
            const GradientStop& a = g.stops[k];
            const GradientStop& b = g.stops[k + 1];
            if (t >= a.location && t <= b.location) {
                double span = b.location - a.location;
                c = a.color.mixed(b.color, static_cast<float>(span > 0 ? (t - a.location) / span : 0));
                break;
            }
            if (t > b.location) {
                c = b.color;
            }
        }
        // ARGB32 stores premultiplied colour, so each channel is multiplied by alpha before
        // rounding: full red at alpha 0.5 gives 128 for both red and alpha.
        auto channel = [&](float v) {
            return static_cast<std::uint32_t>(std::lround(std::clamp(v * c.a, 0.0f, 1.0f) * 255));
        };
        std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        table[i] = (alpha << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
    }
    std::uint8_t* base = raster->data();
    int stride = raster->stride();
    float r0 = static_cast<float>(g.startRadius);
    // Table entries per unit of distance. With radii 100 and 300 this is 1023 / 200 = 5.115, so a
    // distance of 200 lands at 511.5 and reads entry 511.
    float scale = static_cast<float>((entries - 1) / (g.endRadius - g.startRadius));
    // Distances first (a loop the compiler vectorises), then the table lookups.
    std::vector<float> dx2(static_cast<std::size_t>(w)), index(static_cast<std::size_t>(w));
    for (int px = 0; px < w; ++px) {
        // The pixel's centre (hence the 0.5) is mapped back to user space and measured from the
        // gradient's centre. With no shear, the horizontal distance depends on the column alone,
        // so one row of squares serves every row.
        float ux = static_cast<float>((device.x + px + 0.5 - m.x0) / m.xx - g.center.x);
        dx2[static_cast<std::size_t>(px)] = ux * ux;
    }
    for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(py) * stride);
        float uy = static_cast<float>((device.y + py + 0.5 - m.y0) / m.yy - g.center.y);
        float uy2 = uy * uy;
        for (int px = 0; px < w; ++px) {
            float t = (std::sqrt(dx2[static_cast<std::size_t>(px)] + uy2) - r0) * scale;
            // Clamping keeps the lookup inside the table and extends the end colours: pixels
            // within the start radius read the first entry, pixels beyond the end radius the last.
            index[static_cast<std::size_t>(px)] =
                std::min(std::max(t, 0.0f), static_cast<float>(entries - 1));
        }
        for (int px = 0; px < w; ++px) {
            row[px] = table[static_cast<int>(index[static_cast<std::size_t>(px)])];
        }
    }
    raster->markDirty();
    // At most a few rasters of at most a few megapixels stay.
    constexpr std::size_t keep = 3;
    // A 2560 by 1600 raster (4,096,000 pixels) is kept, while a 3840 by 2160 one (8,294,400) is
    // returned for this fill and not cached. When the cache is full, the front entry makes room.
    if (static_cast<long>(w) * h <= 4'200'000) {
        if (cache.size() >= keep) {
            cache.erase(cache.begin());
        }
        cache.push_back({g, m.xx, m.yy, m.x0, m.y0, device, raster, rasters.pass});
    }
    return raster;
}

// Returns true when nothing is left to draw. On false the context has not been touched, so
// Canvas::fill can go on with Cairo's own gradient.
bool fillConcentricRadial(cairo_t* cr, const Path& path, const RadialGradient& g, FillRule rule) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Rotation or shear would break the separate handling of columns and rows. The negated
    // comparison also turns away radii that are not numbers.
    if (m.xy != 0 || m.yx != 0 || m.xx == 0 || m.yy == 0 || g.stops.empty() ||
        !(g.endRadius > g.startRadius)) {
        return false;
    }
    Rect user = path.bounds();
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    if (user.intersected({cx0, cy0, cx1 - cx0, cy1 - cy0}).isEmpty()) {
        // Nothing of the shape is visible, so it counts as done without the cost of making a
        // raster.
        return true;
    }
    // The whole shape's rectangle (not only the clipped part), so that a redraw of another
    // region under the same shape finds it again.
    Rect device = Rect::fromPoints({user.x * m.xx + m.x0, user.y * m.yy + m.y0},
                                   {user.maxX() * m.xx + m.x0, user.maxY() * m.yy + m.y0})
                      .integral();
    const long pixels = static_cast<long>(device.width) * static_cast<long>(device.height);
    // A 120 by 120 shape (14,400 pixels) goes to Cairo; 128 by 128 is exactly 16,384 and takes the
    // raster.
    if (pixels < 16384 || pixels > 16'000'000) {
        return false; // small: not worth it; huge: let Cairo draw the clipped part
    }
    auto raster = radialRaster(g, m, device);
    if (!raster) {
        return false;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(raster->native());
    // A pattern matrix maps user space to the pattern's pixels. The current matrix leads to device
    // pixels, and subtracting the raster's origin leads into the raster: with device.x = 40,
    // device pixel 50 reads column 10.
    cairo_matrix_t pm = m;
    pm.x0 -= device.x;
    pm.y0 -= device.y;
    cairo_pattern_set_matrix(pattern, &pm);
    path.apply(cr);
    cairo_set_source(cr, pattern);
    cairo_set_fill_rule(cr, rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    return true;
}

} // namespace

void noteGradientRastersDrawPass() {
    RadialRasters& rasters = radialRasters();
    const std::uint64_t ended = rasters.pass++;
    // A raster last used in pass 5 survives the ends of passes 5, 6 and 7 (differences 0, 1 and 2)
    // and goes at the end of pass 8. Only the calling thread's rasters are looked at.
    std::erase_if(rasters.kept,
                  [ended](const RadialRaster& e) { return ended - e.usedInPass >= rasterKeptForPasses; });
}

std::size_t gradientRasterBytesKept() {
    std::size_t bytes = 0;
    for (const RadialRaster& e : radialRasters().kept) {
        // Counted by stride, so any row padding is included. This covers the calling thread's
        // cache alone.
        bytes += static_cast<std::size_t>(e.raster->stride()) * static_cast<std::size_t>(e.raster->height());
    }
    return bytes;
}

void Canvas::fill(const Path& path, const Paint& paint, FillRule rule) {
    if (const auto* radial = std::get_if<RadialGradient>(&paint);
        radial && fillConcentricRadial(cr_, path, *radial, rule)) {
        return;
    }
    path.apply(cr_);
    setCairoSource(cr_, paint);
    cairo_set_fill_rule(cr_, rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
}

void Canvas::fillRect(const Rect& rect, const Paint& paint) {
    fill(Path::rect(rect), paint);
}

void Canvas::stroke(const Path& path, const Paint& paint, const StrokeStyle& style) {
    // Written as a negation so that a width that is not a number is turned away along with zero
    // and negative ones.
    if (!(style.lineWidth > 0)) {
        return;
    }
    path.apply(cr_);
    setCairoSource(cr_, paint);
    cairo_set_line_width(cr_, style.lineWidth);
    cairo_set_line_cap(cr_, style.cap == LineCap::round    ? CAIRO_LINE_CAP_ROUND
                            : style.cap == LineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, style.join == LineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                             : style.join == LineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr_, std::max(1.0, style.miterLimit));
    bool dashed = !style.dash.empty();
    for (double d : style.dash) {
        // One negative or non-finite entry makes the whole stroke solid: {4, -1} draws an unbroken
        // line.
        dashed = dashed && d >= 0 && std::isfinite(d);
    }
    if (dashed) {
        cairo_set_dash(cr_, style.dash.data(), static_cast<int>(style.dash.size()), style.dashPhase);
    }
    cairo_stroke(cr_);
    // The dash pattern would otherwise stay in the context and show up in the next stroke that has
    // none.
    cairo_set_dash(cr_, nullptr, 0, 0);
}

void Canvas::drawImage(const ImageSurface& image, const Rect& dest, double opacity,
                       const std::optional<Rgba>& tint, bool templateTint, ImageScaling scaling) {
    if (!image.isValid() || dest.isEmpty() || opacity <= 0) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, dest.x, dest.y);
    // From here on, one unit is one image pixel: an image 200 pixels wide drawn into 50 points
    // gets a factor of 0.25.
    cairo_scale(cr_, dest.width / image.width(), dest.height / image.height());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image.native());
    cairo_pattern_set_filter(pattern,
                             scaling == ImageScaling::nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    // Edge pixels are repeated outwards so that smooth filtering at the border doesn't mix in
    // transparency. Padding has no end, which is why the clip to the image's rectangle below is
    // needed before painting.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, image.width(), image.height());
    cairo_clip(cr_);
    if (tint && templateTint) {
        cairo_set_source_rgba(cr_, tint->r, tint->g, tint->b, tint->a * opacity);
        cairo_mask(cr_, pattern);
    } else if (tint) {
        // The group keeps the multiply away from what is already on the canvas. MULTIPLY also lays
        // the plain tint where the image is transparent, and DEST_IN then cuts the result back to
        // the image's alpha. The tint's own alpha acts as extra opacity at the end.
        cairo_push_group(cr_);
        cairo_set_source(cr_, pattern);
        cairo_paint(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr_, tint->r, tint->g, tint->b);
        cairo_paint(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr_, pattern);
        cairo_paint(cr_);
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, opacity * tint->a);
    } else {
        cairo_set_source(cr_, pattern);
        cairo_paint_with_alpha(cr_, opacity);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
}

void Canvas::drawText(const TextLayout& text, Point origin, const Paint& defaultPaint) {
    text.draw(cr_, origin, defaultPaint);
}

bool Canvas::drawSymbol(const std::string& systemName, const Rect& box, double pointSize,
                        const Paint& paint) {
    auto glyph = SymbolIcons::glyphText(systemName);
    if (!glyph) {
        return false;
    }
    // Symbol layouts are few and drawn often: keep the recent ones (per thread, like Pango's context).
    thread_local std::map<std::pair<std::string, double>, TextLayout> cache;
    // The paint is not part of the key because it is supplied at draw time, so one layout serves
    // every colour.
    auto key = std::pair{systemName, pointSize};
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The cache is emptied as a whole, not entry by entry; the new layout is then built and
        // stored as usual.
        if (cache.size() > 256) {
            cache.clear();
        }
        TextAttributes attributes;
        attributes.font = Font{FontFace{FontRegistry::symbolFamily(), 400, false}, pointSize};
        it = cache.emplace(key, TextLayout(AttributedText::plain(*glyph, attributes))).first;
    }
    const TextLayout& layout = it->second;
    Size size = layout.size();
    // Centred by the layout's measured size: in a box 40 wide starting at 0, a layout 24 wide
    // begins at 20 - 12 = 8.
    drawText(layout, {box.midX() - size.width / 2, box.midY() - size.height / 2}, paint);
    return true;
}

// Must be paired with endLayer, with any save and restore in between balanced. The clip is set
// before the group is pushed because Cairo sizes the group's surface by the clip, so the bounds
// decide how large the offscreen surface is.
void Canvas::beginLayer(const Rect& bounds) {
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, bounds.x, bounds.y, bounds.width, bounds.height);
    cairo_clip(cr_);
    cairo_push_group(cr_);
}

Layer Canvas::endLayer() {
    // The group was pushed inside the save, so it is popped before the restore. The Layer takes
    // over the returned reference.
    cairo_pattern_t* pattern = cairo_pop_group(cr_);
    cairo_restore(cr_);
    return Layer(pattern);
}

namespace {
// Premultiplied ARGB32 channels times the colour's; multiplying keeps them premultiplied.
void multiplyColors(cairo_surface_t* surface, const Rgba& by) {
    // Pending Cairo drawing must reach the pixels before they are read directly, and mark_dirty at
    // the end tells Cairo that they changed.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) {
        return;
    }
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto factor = [](float f) {
        // Scaled to 256 so that the shift by 8 is exact for 1.0: 255 * 256 >> 8 stays 255. A
        // factor of 0.5 becomes 128 and turns 200 into 100.
        return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 256.0f);
    };
    const std::uint32_t r = factor(by.r), g = factor(by.g), b = factor(by.b);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t pr = (((p >> 16) & 0xFF) * r) >> 8, pg = (((p >> 8) & 0xFF) * g) >> 8,
                          pb = ((p & 0xFF) * b) >> 8;
            row[x] = (p & 0xFF000000u) | (pr << 16) | (pg << 8) | pb;
        }
    }
    cairo_surface_mark_dirty(surface);
}
} // namespace

// Shadows are taken first, while the content is still unblurred. The multiply and the blur then
// write into the layer's own surface, so compositing the same layer again with them applies them a
// second time. The transform should be the one in force at beginLayer, because shadows are placed
// by the group's device position.
void Canvas::composite(const Layer& layer, const LayerEffects& effects) {
    if (!layer.isValid() || effects.opacity <= 0) {
        return;
    }
    cairo_surface_t* content = nullptr;
    // The surface is borrowed from the pattern and must not be destroyed here.
    cairo_pattern_get_surface(layer.pattern_, &content);
    double offX = 0, offY = 0;
    if (content) {
        cairo_surface_get_device_offset(content, &offX, &offY);
    }
    double deviceScale = pixelScale_;
    {
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        // The square root of the determinant's size is the mean length scale, unaffected by
        // rotation: scales of 2 and 8 give 4. It turns blur radii from points into pixels.
        deviceScale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
    }
    if (content && !effects.shadows.empty()) {
        int w = cairo_image_surface_get_width(content), h = cairo_image_surface_get_height(content);
        for (const Shadow& shadow : effects.shadows) {
            if (shadow.color.a <= 0) {
                continue;
            }
            // A wide shadow is blurred at half resolution and scaled back up smoothly: it has
            // no detail a full-resolution blur would keep, and it costs a quarter.
            const double blur = shadow.radius * deviceScale;
            const int reduce = blur >= 4 ? 2 : 1;
            // Rounded up so that an odd last row or column is kept: 101 pixels reduce to 51.
            const int aw = (w + reduce - 1) / reduce, ah = (h + reduce - 1) / reduce;
            cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, aw, ah);
            cairo_t* acr = cairo_create(alpha);
            // Copy pixel for pixel: the group's device offset would shift the copy.
            cairo_surface_set_device_offset(content, 0, 0);
            cairo_scale(acr, 1.0 / reduce, 1.0 / reduce);
            cairo_set_source_surface(acr, content, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(acr), CAIRO_FILTER_GOOD);
            cairo_set_operator(acr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(acr);
            cairo_destroy(acr);
            // The offset has to be back before the content is painted, or the layer would land in
            // the wrong place.
            cairo_surface_set_device_offset(content, offX, offY);
            // The radius shrinks with the surface: a blur of 12 pixels is done as 6 at half size
            // and is 12 again once scaled up.
            gaussianBlur(alpha, blur / reduce);
            double ddx = shadow.dx, ddy = shadow.dy;
            // The shadow's offset goes through the matrix as a distance, so it turns and scales
            // with the content but ignores translation.
            cairo_user_to_device_distance(cr_, &ddx, &ddy);
            cairo_save(cr_);
            cairo_identity_matrix(cr_);
            cairo_set_source_rgba(cr_, shadow.color.r, shadow.color.g, shadow.color.b,
                                  shadow.color.a * effects.opacity);
            cairo_pattern_t* mask = cairo_pattern_create_for_surface(alpha);
            cairo_matrix_t pm;
            cairo_matrix_init_scale(&pm, 1.0 / reduce, 1.0 / reduce);
            // The translation acts before the scale. With the group starting at device x = 100,
            // offX is -100; for a shadow offset of 6, canvas pixel 126 gives 126 - 100 - 6 = 20,
            // which is column 10 of the half-size mask.
            cairo_matrix_translate(&pm, offX - ddx, offY - ddy);
            cairo_pattern_set_matrix(mask, &pm);
            cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);
            cairo_mask(cr_, mask);
            cairo_pattern_destroy(mask);
            cairo_restore(cr_);
            cairo_surface_destroy(alpha);
        }
    }
    if (content && effects.multiply) {
        multiplyColors(content, *effects.multiply);
    }
    if (content && effects.blurRadius > 0) {
        gaussianBlur(content, effects.blurRadius * deviceScale);
    }
    if (effects.mask && effects.mask->isValid()) {
        // cairo_mask has no opacity argument, so a translucent masked layer is first built in a
        // group and then painted with its alpha.
        if (effects.opacity < 1) {
            cairo_push_group(cr_);
        }
        cairo_set_source(cr_, layer.pattern_);
        cairo_mask(cr_, effects.mask->pattern_);
        if (effects.opacity < 1) {
            cairo_pop_group_to_source(cr_);
            cairo_paint_with_alpha(cr_, effects.opacity);
        }
    } else {
        cairo_set_source(cr_, layer.pattern_);
        cairo_paint_with_alpha(cr_, std::min(1.0, effects.opacity));
    }
}

} // namespace host
