/*
 * Lays out styled runs of text and paints them into a bitmap. Measuring settles one rectangle,
 * with room for a badge, and rendering uses that same rectangle for the surface size, the fills
 * and the layers. Each run is then drawn in its own pass over a layout of the whole text in which
 * the other runs are clear, so the passes line up and each run can have its own fill, shadow and
 * offset.
 */
#include "platform/widgets3d/TextRenderer.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/QFLocale.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Path.hpp"

#include <algorithm>
#include <cmath>

namespace platform::TextRenderer {
namespace {

// The runs as one attributed text. Only run `visible` is painted (black), the others are
// laid out but clear; with no visible run every run is painted black (for measuring).
host::AttributedText attributed(const std::vector<StyledText>& texts, std::optional<std::size_t> visible) {
    const bool arabic = QFLocale::currentLanguageCode() == "ar";
    host::AttributedText result;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        host::TextAttributes a;
        a.font = texts[i].style.font;
        // Arabic letters join, and extra spacing would pull the joins apart. The language is read
        // on each call, so a change shows in the next layout.
        a.kerning = arabic ? 0.0 : texts[i].style.kerning;
        a.paint = (!visible || *visible == i) ? host::Rgba::black() : host::Rgba::clear();
        result.runs.push_back({texts[i].text, a});
    }
    return result;
}

host::TextLayout layoutOf(const std::vector<StyledText>& texts, std::optional<double> width,
                          std::optional<std::size_t> visible) {
    host::TextLayoutOptions options;
    options.wrapWidth = width;
    // The first run's alignment holds for the whole text; that of later runs is ignored.
    options.alignment = texts.empty() ? host::TextAlignment::center : texts.front().style.alignment;
    return host::TextLayout(attributed(texts, visible), options);
}

// Widens the text's box for the first badge found; later badges add nothing. A box 10 wide and 20
// high becomes 12 wide at x -1, then, being narrower than 1.2 * 20, 24 wide at x -7, still centred
// on 5. The top stays put, so the added height lies below.
host::Rect badgeRoom(const std::vector<StyledText>& texts, host::Rect rect) {
    for (const auto& t : texts) {
        if (!t.style.numericBadge)
            continue;
        const auto& b = *t.style.numericBadge;
        const double w = rect.width, h = rect.height;
        rect.width = 1.2 * w;
        rect.x -= 0.1 * w;
        if (1.2 * h > rect.width) {
            rect.x -= (1.2 * h - rect.width) / 2;
            rect.width = 1.2 * h;
        }
        rect.height = b.shadowOffset + b.shadowBlurFactor + 1.2 * h;
        break;
    }
    return rect;
}

std::pair<host::Point, host::Point> gradientEnds(const host::Rect& r, GradientDirection d) {
    const double midX = r.x + r.width / 2, midY = r.y + r.height / 2;
    switch (d) {
    case GradientDirection::topToBottom:
        return {{midX, r.y}, {midX, r.y + r.height}};
    case GradientDirection::bottomToTop:
        return {{midX, r.y + r.height}, {midX, r.y}};
    case GradientDirection::leftToRight:
        return {{r.x, midY}, {r.x + r.width, midY}};
    case GradientDirection::rightToLeft:
        return {{r.x + r.width, midY}, {r.x, midY}};
    }
    // Reached just for a value outside the enum, which is treated as top to bottom.
    return {{midX, r.y}, {midX, r.y + r.height}};
}

host::Paint paintOf(const Fill& fill, const host::Rect& rect) {
    if (auto c = std::get_if<host::Rgba>(&fill.value))
        return *c;
    const auto& g = std::get<Fill::gradient>(fill.value);
    if (g.colors.empty())
        fatalError("Failed to create gradient");
    // The gradient spans the whole rectangle, not one run's glyphs, so a short run shows just the
    // part of it that it covers.
    auto [start, end] = gradientEnds(rect, g.direction);
    return host::LinearGradient{host::evenStops(g.colors), start, end};
}

// Canvas shadows grow downward with positive dy; ours are upward-positive.
host::Shadow shadowOf(double offsetY, double blur) {
    return host::Shadow{host::Rgba::black(1.0f / 3.0f), blur, 0, -offsetY};
}

void drawBadge(host::Canvas& canvas, const QFNumericBadge& b, const host::Rect& r) {
    // Takes the shadow's room back off, and a margin of 2 at top and bottom. For text 20 high with
    // offset 1 and blur 3, badgeRoom gives 28 and the pill is 20 high.
    const double pathHeight = r.height - b.shadowOffset - b.shadowBlurFactor - 4;
    if (b.gradient.empty())
        fatalError("Failed to create gradient");
    // With no room for a pill the badge is left out; the run's text is still drawn.
    if (pathHeight <= 0 || r.width <= 4)
        return;
    host::Rect pill{r.x + 2, r.y + 2, r.width - 4, pathHeight};
    canvas.beginLayer(r);
    canvas.fill(host::Path::roundedRect(pill, 0.475 * pathHeight),
                host::LinearGradient{host::evenStops(b.gradient),
                                     {r.x + r.width / 2, r.y},
                                     {r.x + r.width / 2, r.y + r.height}});
    auto layer = canvas.endLayer();
    host::LayerEffects effects;
    // Unlike in shadowOf the offset keeps its sign, so a positive one falls below the pill, into
    // the room left there.
    effects.shadows.push_back(
        host::Shadow{host::Rgba::black(1.0f / 3.0f), b.shadowBlurFactor, 0, b.shadowOffset});
    canvas.composite(layer, effects);
}

// The lines laid out in a box of the given height: a line that would end below it is not laid
// out (nor counted), as in a text container of that height.
int linesWithin(const host::TextLayout& layout, std::optional<double> height) {
    const int lines = layout.lineCount();
    if (!height || lines == 0)
        return lines;
    const double lineHeight = layout.size().height / lines;
    if (!(lineHeight > 0))
        return lines;
    // A hair of slack: a box made exactly as tall as its lines holds them all.
    const double fitting = std::floor((std::max(0.0, *height) + 1e-6) / lineHeight);
    // The minimum is taken in double, before the cast, so a huge height cannot overflow the int.
    return static_cast<int>(std::min<double>(lines, fitting));
}

} // namespace

Measurement measure(const std::vector<StyledText>& texts, std::optional<double> width,
                    std::optional<double> height) {
    auto layout = layoutOf(texts, width, std::nullopt);
    // A given width or height is taken as it is, even where the text is smaller or larger; the
    // line count uses the height before any badge room is added.
    host::Rect rect{0, 0, width.value_or(layout.size().width), height.value_or(layout.size().height)};
    return {badgeRoom(texts, rect), linesWithin(layout, height)};
}

std::optional<host::RgbaBitmap> render(const std::vector<StyledText>& texts, std::optional<double> width,
                                       std::optional<double> height) {
    const auto measured = measure(texts, width, height);
    const host::Rect rect = measured.rect;
    // Written as negated comparisons so that NaN is refused too. This must come before the casts
    // to int below, which are undefined for NaN and infinity.
    if (!(rect.width >= 1) || !(rect.height >= 1) || !std::isfinite(rect.width) ||
        !std::isfinite(rect.height))
        return std::nullopt;
    // Very long text would exceed what a texture can hold: draw it smaller instead.
    const double scale = std::min({1.0, maxRasterSide / rect.width, maxRasterSide / rect.height});
    // The cast rounds down, and a long thin text scaled to fit could reach 0 on its short side;
    // one pixel is the least.
    const int pixelWidth = std::max(1, static_cast<int>(rect.width * scale));
    const int pixelHeight = std::max(1, static_cast<int>(rect.height * scale));
    host::ImageSurface surface(pixelWidth, pixelHeight);
    host::Canvas canvas(surface, scale);
    // Badge room can make rect.x negative; this moves the rectangle's corner to the surface's
    // corner, so that nothing on the left is cut off.
    canvas.translate(-rect.x, -rect.y);

    // The text's own box sits at the origin; with a wrap width it is centred inside that width.
    const auto plainLayout = layoutOf(texts, width, std::nullopt);
    // For a width of 100 and a layout 60 wide the shift is 20; a layout wider than the width stays
    // at 0.
    const double boxShift = width ? std::max(0.0, (*width - plainLayout.size().width) / 2) : 0.0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& style = texts[i].style;
        host::Point origin{boxShift, 0};
        if (style.offset) {
            origin.x += style.offset->width;
            origin.y += style.offset->height;
        }
        if (style.numericBadge) {
            drawBadge(canvas, *style.numericBadge, rect);
            origin.x += 0.03 * rect.width;
            origin.y += 0.02 * rect.height;
        }
        // This run's glyphs as a mask over a fill of the whole rectangle, then its shadow.
        const auto runLayout = layoutOf(texts, width, i);
        // Two layers are opened: the inner one becomes the mask, while the outer one collects the
        // filled glyphs. The shadow needs that outer layer, since it has to follow the masked
        // shape and not the filled rectangle.
        canvas.beginLayer(rect);
        canvas.beginLayer(rect);
        canvas.drawText(runLayout, origin, host::Rgba::black());
        auto mask = canvas.endLayer();
        canvas.beginLayer(rect);
        canvas.fillRect(rect, paintOf(style.fill, rect));
        auto content = canvas.endLayer();
        host::LayerEffects masked;
        // Holds a pointer to the local mask, which therefore has to live until the composite below
        // is done.
        masked.mask = &mask;
        canvas.composite(content, masked);
        auto glyphs = canvas.endLayer();
        host::LayerEffects effects;
        if (style.shadow)
            effects.shadows.push_back(shadowOf(style.shadow->offsetY, style.shadow->blurFactor));
        canvas.composite(glyphs, effects);
    }
    return surface.toRgbaBitmap();
}

std::optional<host::RgbaBitmap> render(const std::string& text, const Style& style, std::optional<int> width,
                                       std::optional<int> height) {
    std::optional<double> w, h;
    if (width)
        w = static_cast<double>(*width);
    if (height)
        h = static_cast<double>(*height);
    return render(std::vector<StyledText>{{text, style}}, w, h);
}

} // namespace platform::TextRenderer
