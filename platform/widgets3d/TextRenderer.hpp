#pragma once

#include "host/graphics/Font.hpp"
#include "host/graphics/Geometry.hpp"
#include "host/graphics/Rgba.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/scene/TextureResource.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A size used as a drawing offset in points: glyphs move `width` right and `height` down.
struct Rect {
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

// A drop shadow under glyphs. `offsetY` is upward-positive (−6 puts the shadow 6 points below).
struct QFShadowParameters {
    double offsetY = 0;
    double blurFactor = 0;
    bool operator==(const QFShadowParameters&) const = default;
};

// A pill with a vertical gradient drawn behind the text, with its own shadow below it.
struct QFNumericBadge {
    std::vector<host::Rgba> gradient;
    double shadowOffset = 0;
    double shadowBlurFactor = 0;
    bool operator==(const QFNumericBadge&) const = default;
};

enum class GradientDirection { topToBottom, bottomToTop, leftToRight, rightToLeft };

// Lays out and rasterises styled text for 3D surfaces. Pure functions; main loop only.
namespace TextRenderer {

struct Fill {
    struct gradient {
        std::vector<host::Rgba> colors;
        GradientDirection direction = GradientDirection::topToBottom;
        bool operator==(const gradient&) const = default;
    };
    std::variant<host::Rgba, gradient> value = host::Rgba::white();
    static Fill color(host::Rgba c) { return {c}; }
    static Fill makeGradient(std::vector<host::Rgba> colors, GradientDirection d) {
        return {gradient{std::move(colors), d}};
    }
    bool operator==(const Fill&) const = default;
};

struct Style {
    Fill fill;
    host::Font font;
    host::TextAlignment alignment = host::TextAlignment::center;
    double kerning = 0; // extra points after every character
    std::optional<QFShadowParameters> shadow;
    std::optional<QFNumericBadge> numericBadge;
    std::optional<Rect> offset;
    bool operator==(const Style&) const = default;
};

struct StyledText {
    std::string text;
    Style style;
    bool operator==(const StyledText&) const = default;
};

struct Measurement {
    host::Rect rect; // points; x is negative when a badge needs room on the left
    int lineCount = 0;
};

// Raster sides are clamped to this many pixels (the text is then drawn smaller).
inline constexpr int maxRasterSide = 4096;

// Lays the runs out in a box of the given width (wrapping) and height; absent means unbounded.
Measurement measure(const std::vector<StyledText>& texts, std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt);

// Rasterises the measured rectangle at one pixel per point (straight-alpha RGBA, rows top to
// bottom). Nothing for a rectangle under one point on either side (empty text).
std::optional<host::RgbaBitmap> render(const std::vector<StyledText>& texts,
                                       std::optional<double> width = std::nullopt,
                                       std::optional<double> height = std::nullopt);
std::optional<host::RgbaBitmap> render(const std::string& text, const Style& style, std::optional<int> width,
                                       std::optional<int> height);

} // namespace TextRenderer
} // namespace platform
