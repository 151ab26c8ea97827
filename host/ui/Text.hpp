#pragma once

#include "host/graphics/Font.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/ui/Style.hpp"
#include "host/ui/View.hpp"

#include <optional>
#include <string>
#include <vector>

namespace host::ui {

// One run of a Text; unset attributes come from the environment (font, foreground style).
struct TextRunSpec {
    std::string text;
    std::optional<host::Font> font;
    std::optional<FontWeight> weight;
    bool italic = false;
    std::optional<ShapeStyle> style;
    double kerning = 0;
    bool underline = false;
    bool strikethrough = false;
    double baselineOffset = 0;
    bool operator==(const TextRunSpec&) const = default;
};

// Text in one or more runs. Text modifiers style every run; `+` joins texts keeping each
// run's style; it is a view (any View modifier applies) and lays out with the environment's line limit,
// alignment and scale.
class Text : public View {
public:
    explicit Text(std::string text);
    // Runs already styled (an attributed string); colours without a paint use the foreground.
    static Text attributed(const AttributedText& text);

    Text font(const host::Font& font) const;
    Text fontWeight(FontWeight weight) const;
    Text bold() const { return fontWeight(FontWeight::bold); }
    Text italic() const;
    Text foregroundStyle(const ShapeStyle& style) const;
    Text foregroundColor(const Rgba& color) const { return foregroundStyle(color); }
    Text kerning(double points) const;
    Text underline(bool on = true) const;
    Text strikethrough(bool on = true) const;
    Text baselineOffset(double points) const;

    Text operator+(const Text& other) const;
    const std::vector<TextRunSpec>& runs() const { return runs_; }

private:
    Text() = default;
    // Rebuilds the view this text is from its runs.
    Text& refreshed();
    std::vector<TextRunSpec> runs_;
};

} // namespace host::ui
