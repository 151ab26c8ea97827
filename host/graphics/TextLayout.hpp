#pragma once

#include "host/graphics/Font.hpp"
#include "host/graphics/Geometry.hpp"
#include "host/graphics/Paint.hpp"
#include "host/text/Locale.hpp" // WritingDirection

#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace host {

// How one run of text looks.
struct TextAttributes {
    Font font = Font::system(17);
    // Colour or gradient of the glyphs; none takes the paint given when drawing.
    std::optional<Paint> paint{};
    double kerning = 0; // extra space after every character, points
    bool underline = false;
    bool strikethrough = false;
    double baselineOffset = 0; // points, positive raises the run
    bool operator==(const TextAttributes&) const = default;
};

struct TextRun {
    std::string text; // UTF-8
    TextAttributes attributes;
    bool operator==(const TextRun&) const = default;
};

// Text made of runs with their own attributes (an attributed string).
struct AttributedText {
    std::vector<TextRun> runs;

    static AttributedText plain(std::string text, TextAttributes attributes = {}) {
        return {{TextRun{std::move(text), std::move(attributes)}}};
    }
    AttributedText& append(const AttributedText& other) {
        runs.insert(runs.end(), other.runs.begin(), other.runs.end());
        return *this;
    }
    // The runs of `parts` with `separator` (in the separator's own attributes) between them.
    static AttributedText joined(const std::vector<AttributedText>& parts, const AttributedText& separator);
    std::string plainText() const;
    bool isEmpty() const { return plainText().empty(); }
    // Every font size multiplied by `factor` (for a minimum scale factor).
    AttributedText scaled(double factor) const;
    bool operator==(const AttributedText&) const = default;
};

enum class TextAlignment { leading, center, trailing };

struct TextLayoutOptions {
    std::optional<double> wrapWidth{}; // none: one line per paragraph, as wide as it needs
    TextAlignment alignment = TextAlignment::leading;
    int lineLimit = 0;      // 0: no limit; else lines beyond it are cut with an ellipsis
    double lineSpacing = 0; // extra points between lines
    WritingDirection direction = WritingDirection::leftToRight;
    bool operator==(const TextLayoutOptions&) const = default;
};

// Laid-out text (Pango over HarfBuzz and fontconfig). Sizes are in points and do not depend on
// the pixel scale the text is later drawn at. Copies share the layout.
class TextLayout {
public:
    TextLayout(const AttributedText& text, const TextLayoutOptions& options = {});

    // The logical size of the laid-out lines; empty text is 0 x 0.
    Size size() const { return size_; }
    int lineCount() const { return lineCount_; }
    // Distance from the top to the first line's baseline.
    double firstBaseline() const { return firstBaseline_; }
    double lastBaseline() const { return lastBaseline_; }
    // True when the line limit or the width cut text off with an ellipsis.
    bool isTruncated() const { return truncated_; }
    // True when a word too wide for the wrap width was broken between its letters.
    bool splitsWords() const { return splitsWords_; }
    // The width of the longest line without wrapping limits (the text's ideal width).
    double naturalWidth() const;

    // Draws the text with its top-left corner at `origin`; runs without a paint use
    // `defaultPaint`. A gradient paint covers the text's box from top to bottom.
    void draw(cairo_t* cr, Point origin, const Paint& defaultPaint) const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Size size_;
    int lineCount_ = 0;
    double firstBaseline_ = 0;
    double lastBaseline_ = 0;
    bool truncated_ = false;
    bool splitsWords_ = false;
};

// Applies a paint as the Cairo source, for gradients in the user space of the drawing.
void setCairoSource(cairo_t* cr, const Paint& paint);

} // namespace host
