/*
 * Lays out and draws styled text runs. Text modifiers work on a copy: they change its runs and
 * rebuild the view from them, and the element later merges those runs with the environment in
 * rebuild(). Measuring, baselines and drawing share layouts cached by width. Where the text had to
 * shrink, the scaled text is stored as well, because draw() hands it on together with the layout.
 */
#include "host/ui/Text.hpp"

#include "host/text/TextTransforms.hpp"
#include "host/ui/ModifierSupport.hpp"

#include <cmath>
#include <map>

namespace host::ui {

namespace {

class TextElement final : public detail::LeafElement<TextElement, std::vector<TextRunSpec>> {
public:
    void rebuild() override {
        AttributedText text = resolve();
        TextLayoutOptions options;
        options.alignment = environment().multilineTextAlignment;
        options.lineLimit = environment().lineLimit;
        options.direction = environment().layoutDirection;
        // Cached layouts depend on these three values, so a change to one drops them, while an
        // unchanged rebuild avoids laying out again.
        if (!(text == text_) || !(options == options_) || environment().minimumScaleFactor != minimumScale_) {
            text_ = std::move(text);
            options_ = options;
            minimumScale_ = environment().minimumScaleFactor;
            layouts_.clear();
        }
    }

private:
    // Fills what a run leaves unset from the environment. Font comes first, then weight, then
    // italic, since each step derives a new font from the previous one.
    AttributedText resolve() const {
        const EnvironmentValues& env = environment();
        AttributedText out;
        for (const TextRunSpec& run : params()) {
            TextAttributes a;
            a.font = run.font.value_or(env.font);
            // The run's own weight wins; otherwise the environment's weight replaces even the one
            // in the run's explicit font.
            if (run.weight) {
                a.font = a.font.withWeight(*run.weight);
            } else if (env.fontWeight) {
                a.font = a.font.withWeight(*env.fontWeight);
            }
            if (run.italic) {
                a.font = a.font.italic();
            }
            if (run.style) {
                // Only solid colours are stored in the runs. A gradient needs the rectangle of the
                // laid-out text, so draw() resolves it.
                if (const Rgba* c = std::get_if<Rgba>(&*run.style)) {
                    a.paint = *c;
                }
            }
            // Zero counts as unset, so the environment's kerning then applies.
            a.kerning = run.kerning != 0 ? run.kerning : env.kerning;
            a.underline = run.underline || env.underline;
            a.strikethrough = run.strikethrough;
            a.baselineOffset = run.baselineOffset;
            std::string text =
                env.uppercase ? host::uppercased(run.text, host::Locale(env.localeIdentifier)) : run.text;
            out.runs.push_back({std::move(text), std::move(a)});
        }
        return out;
    }

    // The layout for a width (none: unlimited), shrunk down to the minimum scale factor
    // before the text is truncated.
    std::shared_ptr<const TextLayout> layoutFor(std::optional<double> width) {
        // No width, infinity and NaN share the key -1, and negative widths become 0, so -1 cannot
        // collide with a real width.
        double key = width && std::isfinite(*width) ? std::max(0.0, *width) : -1;
        auto it = layouts_.find(key);
        if (it != layouts_.end()) {
            return it->second;
        }
        if (key >= 0) {
            // A width the unwrapped text fits in (within rounding) keeps it on its lines:
            // Pango's own line breaking would otherwise wrap a word at a pixel's difference.
            auto natural = layoutFor(std::nullopt);
            // With a natural width of 100.3, an offer of 100 keeps the unwrapped layout, since 100
            // >= 99.8. The nested call has key -1 and skips this block, so the recursion ends
            // there.
            if (key >= natural->size().width - 0.5) {
                layouts_[key] = natural;
                return natural;
            }
            // Likewise the lines laid out for a wider width that fit in this one: a wrapped text
            // is placed at the width it measured, and laid out again there Pango can wrap once
            // more (the letter spacing after a line's last letter is not in its width), each
            // modifier around the text narrowing it until a word breaks between its letters.
            if (auto wider = layouts_.upper_bound(key);
                wider != layouts_.end() && wider->second->size().width <= key + 0.5) {
                // draw() finds scaled text by the frame's width, so reusing a shrunk layout means
                // filing its text under this key too.
                if (auto scaled = scaledText_.find(wider->first); scaled != scaledText_.end())
                    scaledText_[key] = scaled->second;
                layouts_[key] = wider->second;
                return wider->second;
            }
        }
        TextLayoutOptions options = options_;
        if (key >= 0) {
            options.wrapWidth = key;
        }
        auto layout = std::make_shared<const TextLayout>(text_, options);
        // Shrinking comes before truncating, and before breaking a word between its letters.
        auto fits = [key](const TextLayout& l) {
            return !l.isTruncated() && !l.splitsWords() && l.size().width <= key + 0.5;
        };
        if (key >= 0 && minimumScale_ < 1 && !fits(*layout)) {
            // Largest scale that fits, by bisection over [minimum, 1].
            double lo = std::max(0.01, minimumScale_), hi = 1;
            // The minimum scale is the fallback and is kept even when it does not fit. Scale 1 has
            // just failed, which makes it a valid upper bound.
            auto best = std::make_shared<const TextLayout>(text_.scaled(lo), options);
            // From a minimum of 0.5 the first trial is 0.75, and six halvings leave a range of 0.5
            // / 64, below 0.01. Since lo moves only together with best, text_.scaled(lo) below is
            // the text of the chosen layout.
            for (int i = 0; i < 6; ++i) {
                double mid = (lo + hi) / 2;
                auto trial = std::make_shared<const TextLayout>(text_.scaled(mid), options);
                if (!fits(*trial)) {
                    hi = mid;
                } else {
                    lo = mid;
                    best = trial;
                }
            }
            layout = best;
            scaledText_[key] = text_.scaled(lo);
        }
        layouts_[key] = layout;
        return layout;
    }

    Size sizeThatFits(const ProposedSize& p) override {
        auto layout = layoutFor(p.width);
        Size s = layout->size();
        double scale = environment().pixelScale > 0 ? environment().pixelScale : 1;
        // Rounds up to whole device pixels: at scale 2, a width of 10.3 becomes ceil(20.6) / 2 =
        // 10.5. Subtracting 1e-6 stops rounding noise such as 20.0000001 from adding a pixel.
        return {std::ceil(s.width * scale - 1e-6) / scale, std::ceil(s.height * scale - 1e-6) / scale};
    }

    std::optional<double> baseline(bool first, Size size) override {
        (void)size;
        // A frame without width gives the baseline of the unwrapped text.
        auto layout = layoutFor(frame().width > 0 ? std::optional<double>(frame().width) : std::nullopt);
        return first ? layout->firstBaseline() : layout->lastBaseline();
    }

    void draw(DrawContext& ctx) override {
        if (text_.runs.empty()) {
            return;
        }
        Rect f = presentedFrame(ctx.now);
        // Line breaks come from frame() and the position from the presented frame, so the text is
        // not wrapped anew while the two differ.
        auto layout = layoutFor(frame().width);
        Size s = layout->size();
        double x = f.x;
        TextAlignment align = options_.alignment;
        // Leading and trailing swap for right-to-left text: a leading block 60 wide in a frame
        // from 0 to 100 starts at 40.
        if (environment().layoutDirection == WritingDirection::rightToLeft &&
            align != TextAlignment::center) {
            align = align == TextAlignment::leading ? TextAlignment::trailing : TextAlignment::leading;
        }
        if (align == TextAlignment::center) {
            x = f.midX() - s.width / 2;
        } else if (align == TextAlignment::trailing) {
            x = f.maxX() - s.width;
        }
        double y = f.midY() - s.height / 2;
        // Whole device pixels keep glyph stems sharp.
        double scale = environment().pixelScale > 0 ? environment().pixelScale : 1;
        Point origin{std::round(x * scale) / scale, std::round(y * scale) / scale};
        host::Paint paint = ui::resolve(environment().foreground, {origin.x, origin.y, s.width, s.height});
        // The layout gets a single paint. The first run with a gradient supplies it, spread over
        // the whole text block; solid run colours are already in the runs.
        for (const TextRunSpec& run : params()) {
            if (run.style && !std::holds_alternative<Rgba>(*run.style)) {
                paint = ui::resolve(*run.style, {origin.x, origin.y, s.width, s.height});
                break;
            }
        }
        // Must equal the key layoutFor() used for this width, or a shrunk layout would be sent
        // with unscaled text.
        double key = frame().width >= 0 ? frame().width : -1;
        auto scaled = scaledText_.find(key);
        const AttributedText& shown = scaled != scaledText_.end() ? scaled->second : text_;
        TextLayoutOptions options = options_;
        options.wrapWidth = frame().width;
        ctx.list.text(layout, shown, options, origin, paint);
    }

    bool containsContent(Point p, double now) const override { return presentedFrame(now).contains(p); }

    AttributedText text_;
    TextLayoutOptions options_;
    double minimumScale_ = 1;
    // Keyed by offered width, -1 for unlimited. layoutFor() relies on the ordering to find the
    // next wider layout.
    std::map<double, std::shared_ptr<const TextLayout>> layouts_;
    std::map<double, AttributedText> scaledText_;
};

} // namespace

Text::Text(std::string text) {
    TextRunSpec run;
    run.text = std::move(text);
    runs_.push_back(std::move(run));
    refreshed();
}

// Replaces only the View part and leaves runs_ alone. Call it after changing runs_, or the view
// goes on describing the old runs.
Text& Text::refreshed() {
    static_cast<View&>(*this) = detail::leaf<TextElement>(runs_);
    return *this;
}

// A paint that is not a solid colour is dropped, leaving that run to the foreground style. The
// font is set on each run, so a later font() has no effect on them.
Text Text::attributed(const AttributedText& text) {
    Text out;
    for (const TextRun& run : text.runs) {
        TextRunSpec spec;
        spec.text = run.text;
        spec.font = run.attributes.font;
        if (run.attributes.paint) {
            if (const Rgba* c = std::get_if<Rgba>(&*run.attributes.paint)) {
                spec.style = *c;
            }
        }
        spec.kerning = run.attributes.kerning;
        spec.underline = run.attributes.underline;
        spec.strikethrough = run.attributes.strikethrough;
        spec.baselineOffset = run.attributes.baselineOffset;
        out.runs_.push_back(std::move(spec));
    }
    return out.refreshed();
}

// Defines a modifier that applies BODY to the runs of a copy, leaving the original text as it was.
#define PLAYDEN_TEXT_MODIFIER(NAME, PARAM, BODY)                                                             \
    Text Text::NAME(PARAM) const {                                                                           \
        Text out = *this;                                                                                    \
        for (TextRunSpec & run : out.runs_) {                                                                \
            BODY;                                                                                            \
        }                                                                                                    \
        return out.refreshed();                                                                              \
    }

// Font, weight and style fill only unset runs, so the innermost call wins: font(a).font(b) keeps
// a. The modifiers from kerning on overwrite, so there the last call wins.
PLAYDEN_TEXT_MODIFIER(font, const host::Font& f, if (!run.font) run.font = f)
PLAYDEN_TEXT_MODIFIER(fontWeight, FontWeight w, if (!run.weight) run.weight = w)
PLAYDEN_TEXT_MODIFIER(foregroundStyle, const ShapeStyle& s, if (!run.style) run.style = s)
PLAYDEN_TEXT_MODIFIER(kerning, double k, run.kerning = k)
PLAYDEN_TEXT_MODIFIER(underline, bool on, run.underline = on)
PLAYDEN_TEXT_MODIFIER(strikethrough, bool on, run.strikethrough = on)
PLAYDEN_TEXT_MODIFIER(baselineOffset, double b, run.baselineOffset = b)
#undef PLAYDEN_TEXT_MODIFIER

Text Text::italic() const {
    Text out = *this;
    for (TextRunSpec& run : out.runs_) {
        run.italic = true;
    }
    return out.refreshed();
}

// Runs are appended with their styles, so a later fontWeight() on a bold run joined to a plain one
// changes only the plain one.
Text Text::operator+(const Text& other) const {
    Text out = *this;
    out.runs_.insert(out.runs_.end(), other.runs_.begin(), other.runs_.end());
    return out.refreshed();
}

} // namespace host::ui
