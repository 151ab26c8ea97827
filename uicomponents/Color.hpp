#pragma once

#include "uicomponents/Swatches.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct RadialGradient;

// A colour of the 2D views: sRGB red, green, blue and opacity, or a grey level and opacity.
// Channels are 0 to 1, as given (not clamped).
struct Color {
    enum class Space { sRGB, grayscale };

    Space space = Space::sRGB;
    // The channels of the colour space, opacity last; `count` of them are used.
    std::array<double, 4> values{0, 0, 0, 1};
    std::uint8_t count = 4;

    static Color sRGB(double red, double green, double blue, double opacity = 1.0) {
        return {Space::sRGB, {red, green, blue, opacity}, 4};
    }
    static Color gray(double white, double opacity = 1.0) {
        return {Space::grayscale, {white, opacity, 0, 0}, 2};
    }
    // The low 24 bits as 0xRRGGBB, each channel divided by 255; higher bits are ignored.
    static Color initHex(std::uint64_t hex);

    // The channels as four floats, filled in order into (0, 0, 0, 1): (red, green, blue, opacity)
    // for sRGB, (grey, opacity, 0, 1) for a grey level.
    glm::vec4 components() const;
    std::string description() const;

    friend bool operator==(const Color&, const Color&) = default;

    // The interface's named colours, and the panels' brown gradient.
    struct QFSwatches : Swatches<Color> {
        // The two colours of the panels' brown gradient, made once.
        static const std::vector<Color>& brownGradient();
        // The brown gradient spread from the centre of the filled shape out to 350 points.
        static RadialGradient brownRadialGradient();
    };
};

// Colours spread evenly from the start radius to the end radius around a unit-point centre.
struct RadialGradient {
    std::vector<Color> colors;
    glm::dvec2 center{0.5, 0.5};
    double startRadius = 0;
    double endRadius = 0;

    friend bool operator==(const RadialGradient&, const RadialGradient&) = default;
};

} // namespace ui
