/*
 * Turns runs of attributed text into a measured Pango layout and paints it through Cairo. The
 * constructor joins the runs into one string, attaches their attributes by byte range, applies the
 * options and only then measures, since direction, wrapping and line limits all affect the
 * extents. The measurements are stored as plain values, while drawing and the natural width go
 * back to the retained layout. Solid run colours travel as Pango attributes, whereas a gradient is
 * kept aside and becomes the Cairo source for the whole text. Pango lengths are integers in units
 * of 1/PANGO_SCALE, so values are converted on the way in and out.
 */
#include "host/graphics/TextLayout.hpp"

#include "host/graphics/FontConfiguration.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace host {

namespace detail {
void keepRasterLeakSuppressions();
}

namespace {

// The lambda runs once per thread, and later layouts on that thread reuse its context.
// applyOptions changes the context's base direction for each new layout, so do not rely on the
// direction it currently holds.
PangoContext* sharedContext() {
    detail::keepRasterLeakSuppressions();
    // Pango's Cairo font map is per thread, so is the context. Metrics are unhinted so that
    // sizes are the same at every pixel scale.
    thread_local PangoContext* context = [] {
        FontConfiguration::install();
        PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(ctx, options);
        cairo_font_options_destroy(options);
        // At 72 dots per inch a point is exactly one layout unit.
        pango_cairo_context_set_resolution(ctx, 72);
        return ctx;
    }();
    return context;
}

// The caller owns the returned description and must free it.
PangoFontDescription* describe(const Font& font) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.face.family.c_str());
    pango_font_description_set_weight(d, static_cast<PangoWeight>(font.face.weight));
    pango_font_description_set_style(d, font.face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // A NaN or infinite size falls back to 17, because clamp cannot turn NaN into a usable number.
    // Finite sizes are held within 0.5 to 4000 before the conversion to Pango's integer units.
    double size = std::isfinite(font.size) ? std::clamp(font.size, 0.5, 4000.0) : 17.0;
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    return d;
}

guint16 channel16(float v) {
    // Maps 0..1 onto Pango's 16-bit channels; 0.5 gives 32767.5, which rounds to 32768. Clamping
    // first keeps out-of-range colours from wrapping around in the cast.
    return static_cast<guint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535));
}

// The indexes are byte offsets into the UTF-8 text, with the end exclusive. The list takes
// ownership of the attribute, so the caller must not free it.
void insertAttribute(PangoAttrList* list, PangoAttribute* attr, guint start, guint end) {
    attr->start_index = start;
    attr->end_index = end;
    pango_attr_list_insert(list, attr);
}

// One run's attributes over the bytes [start, end). A paint other than a plain colour is not a
// Pango attribute: the first one is handed back in `wholePaint`, to paint the whole text.
void insertRunAttributes(PangoAttrList* attrs, const TextAttributes& a, guint offset, guint end,
                         std::optional<Paint>& wholePaint) {
    PangoFontDescription* d = describe(a.font);
    insertAttribute(attrs, pango_attr_font_desc_new(d), offset, end);
    // The attribute holds its own copy of the description, so this one can go at once.
    pango_font_description_free(d);
    if (a.paint) {
        if (const Rgba* c = std::get_if<Rgba>(&*a.paint)) {
            insertAttribute(attrs,
                            pango_attr_foreground_new(channel16(c->r), channel16(c->g), channel16(c->b)),
                            offset, end);
            // Pango treats an alpha of 0 as not set, which would draw a fully transparent run
            // opaque. The smallest nonzero value keeps it practically invisible.
            insertAttribute(attrs, pango_attr_foreground_alpha_new(std::max<guint16>(1, channel16(c->a))),
                            offset, end);
        } else if (!wholePaint) {
            wholePaint = *a.paint;
        }
    }
    if (a.kerning != 0) {
        // Kerning of 0.5 points becomes 512 Pango units; the cast drops any fraction of a unit.
        insertAttribute(attrs, pango_attr_letter_spacing_new(static_cast<int>(a.kerning * PANGO_SCALE)),
                        offset, end);
    }
    if (a.underline) {
        insertAttribute(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), offset, end);
    }
    if (a.strikethrough) {
        insertAttribute(attrs, pango_attr_strikethrough_new(TRUE), offset, end);
    }
    if (a.baselineOffset != 0) {
        insertAttribute(attrs, pango_attr_rise_new(static_cast<int>(a.baselineOffset * PANGO_SCALE)), offset,
                        end);
    }
}

// Direction, alignment, line spacing, wrapping and the line limit.
void applyOptions(PangoLayout* layout, const TextLayoutOptions& options) {
    bool rtl = options.direction == WritingDirection::rightToLeft;
    // With automatic direction off, paragraphs follow the base direction set below instead of
    // their first strongly directional character. Left and right alignment then keep their literal
    // meaning, which is why leading and trailing are swapped by hand for right-to-left text.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_context_set_base_dir(sharedContext(), rtl ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    // The context was changed behind the layout's back, so the layout must be told to drop
    // anything it computed from the old state.
    pango_layout_context_changed(layout);
    PangoAlignment align = PANGO_ALIGN_CENTER;
    if (options.alignment == TextAlignment::leading) {
        align = rtl ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    } else if (options.alignment == TextAlignment::trailing) {
        align = rtl ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    }
    pango_layout_set_alignment(layout, align);
    if (options.lineSpacing > 0) {
        pango_layout_set_spacing(layout, static_cast<int>(options.lineSpacing * PANGO_SCALE));
    }
    if (options.wrapWidth && std::isfinite(*options.wrapWidth)) {
        // Pango reads a negative width as no wrapping, so widths below one point are raised to
        // one. An infinite wrap width skips this branch and leaves the lines unwrapped.
        pango_layout_set_width(layout, static_cast<int>(std::max(1.0, *options.wrapWidth) * PANGO_SCALE));
        // Breaks between words where possible and inside a word only when it does not fit on a
        // line; splitsAWord detects the second case.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // A negative height is a number of lines per paragraph, so a limit of 3 is passed as -3.
        // Without a limit a huge count is needed, because Pango's default of -1 would ellipsize
        // each paragraph to a single line.
        pango_layout_set_height(layout, options.lineLimit > 0 ? -options.lineLimit : -1000000);
    } else if (options.lineLimit > 0) {
        pango_layout_set_height(layout, -options.lineLimit);
    }
}

// The logical width of the widest line.
double widestLine(PangoLayout* layout) {
    PangoRectangle ink, lineLogical;
    double width = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        pango_layout_iter_get_line_extents(iter, &ink, &lineLogical);
        width = std::max(width, lineLogical.width / static_cast<double>(PANGO_SCALE));
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return width;
}

double lastLineBaseline(PangoLayout* layout) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    int baseline = 0;
    // Baselines are measured from the top of the layout, so the value left by the final pass is
    // the last line's.
    do {
        baseline = pango_layout_iter_get_baseline(iter);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return baseline / static_cast<double>(PANGO_SCALE);
}

// True when a line starts where no line break is allowed: it split a word that was too wide.
bool splitsAWord(PangoLayout* layout) {
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &attrCount);
    const char* text = pango_layout_get_text(layout);
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        if (line->start_index == 0) {
            continue;
        }
        // Lines start at byte indexes but the break attributes are per character. In a text
        // starting with a two-byte letter and a one-byte letter, byte 3 is character 2.
        long chars = g_utf8_pointer_to_offset(text, text + line->start_index);
        if (chars < attrCount && !attrs[chars].is_line_break) {
            return true;
        }
    }
    return false;
}

} // namespace

// Holds the layout's one owned reference, released when the last TextLayout copy sharing this Impl
// goes away.
struct TextLayout::Impl {
    PangoLayout* layout = nullptr;
    std::optional<Paint> wholePaint; // a gradient of some run paints the whole text
    ~Impl() {
        if (layout) {
            g_object_unref(layout);
        }
    }
};

AttributedText AttributedText::joined(const std::vector<AttributedText>& parts,
                                      const AttributedText& separator) {
    AttributedText out;
    // The separator goes only between parts: three parts get two separators, one part gets none,
    // and an empty list gives text without runs.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out.append(separator);
        }
        out.append(parts[i]);
    }
    return out;
}

std::string AttributedText::plainText() const {
    std::string out;
    for (const TextRun& run : runs) {
        out += run.text;
    }
    return out;
}

// Works on a copy and scales kerning along with the font size, so letter spacing stays in
// proportion. Baseline offsets keep their value in points.
AttributedText AttributedText::scaled(double factor) const {
    AttributedText out = *this;
    for (TextRun& run : out.runs) {
        run.attributes.font.size *= factor;
        run.attributes.kerning *= factor;
    }
    return out;
}

TextLayout::TextLayout(const AttributedText& text, const TextLayoutOptions& options)
    : impl_(std::make_shared<Impl>()) {
    PangoLayout* layout = pango_layout_new(sharedContext());
    impl_->layout = layout;
    std::string all = text.plainText();
    pango_layout_set_text(layout, all.c_str(), static_cast<int>(all.size()));

    PangoAttrList* attrs = pango_attr_list_new();
    // Offsets count bytes in the same run order as plainText, so the ranges line up with the
    // joined string. Runs "Hi" and "é!" cover [0, 2) and [2, 5).
    guint offset = 0;
    for (const TextRun& run : text.runs) {
        guint end = offset + static_cast<guint>(run.text.size());
        insertRunAttributes(attrs, run.attributes, offset, end, impl_->wholePaint);
        offset = end;
    }
    // The layout-wide font is the fallback for text no attribute covers; text without runs uses
    // the default attributes' font.
    PangoFontDescription* d =
        describe(text.runs.empty() ? TextAttributes{}.font : text.runs.front().attributes.font);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    applyOptions(layout, options);

    // Pango gives even empty text one line with the font's height. Returning here leaves the
    // measurements at zero, and draw relies on the zero line count to do nothing.
    if (all.empty()) {
        return; // zero size, zero lines
    }
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    lineCount_ = pango_layout_get_line_count(layout);
    // With a wrap width Pango reports the box at that width; report the lines' own extent.
    double width = logical.width / static_cast<double>(PANGO_SCALE);
    if (options.wrapWidth) {
        width = std::min(widestLine(layout), *options.wrapWidth);
    }
    // The width is rounded up to the next 1/64 point, so it is never below the measured one: 10.01
    // becomes 641/64, or 10.015625.
    size_ = {std::ceil(width * 64) / 64, logical.height / static_cast<double>(PANGO_SCALE)};
    firstBaseline_ = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
    lastBaseline_ = lastLineBaseline(layout);
    truncated_ = pango_layout_is_ellipsized(layout);
    splitsWords_ = options.wrapWidth && lineCount_ > 1 && splitsAWord(layout);
}

double TextLayout::naturalWidth() const {
    // Works on a copy because the original layout is shared by all copies of this object and is
    // still needed for drawing with its wrap width.
    PangoLayout* copy = pango_layout_copy(impl_->layout);
    // A width of -1 turns wrapping off. Line breaks in the text still apply, so the result is the
    // widest paragraph's width.
    pango_layout_set_width(copy, -1);
    pango_layout_set_height(copy, -1000000);
    PangoRectangle logical;
    pango_layout_get_extents(copy, nullptr, &logical);
    g_object_unref(copy);
    return std::ceil(logical.width / static_cast<double>(PANGO_SCALE) * 64) / 64;
}

void TextLayout::draw(cairo_t* cr, Point origin, const Paint& defaultPaint) const {
    if (lineCount_ == 0) {
        return;
    }
    cairo_save(cr);
    // With a wrap width the lines are placed inside it; shift so that alignment happens inside
    // the reported size rather than the wrap box.
    PangoRectangle logical;
    pango_layout_get_extents(impl_->layout, nullptr, &logical);
    double dx = -logical.x / static_cast<double>(PANGO_SCALE);
    if (pango_layout_get_width(impl_->layout) > 0) {
        double boxWidth = pango_layout_get_width(impl_->layout) / static_cast<double>(PANGO_SCALE);
        PangoAlignment align = pango_layout_get_alignment(impl_->layout);
        if (align == PANGO_ALIGN_CENTER) {
            // In a 200 point box, centred text 120 wide starts at 40, so it shifts by -40.
            // Right-aligned text starts at 80 and shifts by -80.
            dx = -(boxWidth - size_.width) / 2;
        } else if (align == PANGO_ALIGN_RIGHT) {
            dx = -(boxWidth - size_.width);
        } else {
            dx = 0;
        }
    }
    cairo_translate(cr, origin.x + dx, origin.y);
    const Paint& paint = impl_->wholePaint ? *impl_->wholePaint : defaultPaint;
    if (std::holds_alternative<Rgba>(paint)) {
        setCairoSource(cr, paint);
    } else {
        // Gradient glyphs: the gradient is given in the text box's own coordinates.
        cairo_translate(cr, -dx, 0);
        setCairoSource(cr, paint);
        cairo_translate(cr, dx, 0);
    }
    // Runs with a colour of their own keep it; the others take the source, plain or gradient.
    pango_cairo_show_layout(cr, impl_->layout);
    cairo_restore(cr);
}

// Gradient coordinates are read in the context's current transform, so set up any translation or
// scale before calling this.
void setCairoSource(cairo_t* cr, const Paint& paint) {
    if (const Rgba* c = std::get_if<Rgba>(&paint)) {
        cairo_set_source_rgba(cr, c->r, c->g, c->b, c->a);
        return;
    }
    cairo_pattern_t* pattern = nullptr;
    const std::vector<GradientStop>* stops = nullptr;
    if (const auto* lin = std::get_if<LinearGradient>(&paint)) {
        pattern = cairo_pattern_create_linear(lin->start.x, lin->start.y, lin->end.x, lin->end.y);
        stops = &lin->stops;
    } else if (const auto* rad = std::get_if<RadialGradient>(&paint)) {
        pattern = cairo_pattern_create_radial(rad->center.x, rad->center.y, std::max(0.0, rad->startRadius),
                                              rad->center.x, rad->center.y, std::max(0.0, rad->endRadius));
        stops = &rad->stops;
    }
    for (const GradientStop& s : *stops) {
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(s.location, 0.0, 1.0), s.color.r, s.color.g,
                                          s.color.b, s.color.a);
    }
    // Beyond the first and last stops the end colours continue, so areas outside the gradient's
    // geometry are still painted.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // The context keeps its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(pattern);
}

std::vector<GradientStop> evenStops(const std::vector<Rgba>& colors) {
    std::vector<GradientStop> out;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Three colours land at 0, 0.5 and 1. A single colour is placed at 0, which avoids
        // dividing zero by zero, and an empty list gives no stops.
        out.push_back({colors[i], colors.size() == 1 ? 0.0 : static_cast<double>(i) / (colors.size() - 1)});
    }
    return out;
}

} // namespace host
