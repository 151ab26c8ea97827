#pragma once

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
    static Color gray(double white, double opacity = 1.0) { return {Space::grayscale, {white, opacity, 0, 0}, 2}; }
    // The low 24 bits as 0xRRGGBB, each channel divided by 255; higher bits are ignored.
    static Color initHex(std::uint64_t hex);

    // The channels as four floats, filled in order into (0, 0, 0, 1): (red, green, blue, opacity)
    // for sRGB, (grey, opacity, 0, 1) for a grey level.
    glm::vec4 components() const;
    std::string description() const;

    friend bool operator==(const Color&, const Color&) = default;

    // The interface's named colours: a new opaque sRGB colour on every read.
    struct QFSwatches {
        static Color cream() { return Color::initHex(0xF5ECDA); }
        static Color paleYellow() { return Color::initHex(0xEEE7AF); }
        static Color darkBrown() { return Color::initHex(0x321C01); }
        static Color graphite() { return Color::initHex(0x45484C); }
        static Color slate() { return Color::initHex(0x5E6071); }
        static Color lavenderGray() { return Color::initHex(0x9496AA); }
        static Color silver() { return Color::initHex(0xC0C0C0); }
        static Color lightGray() { return Color::initHex(0xE0E0E0); }
        static Color offWhite() { return Color::initHex(0xFFFFF8); }
        static Color gold() { return Color::initHex(0xE8C719); }
        static Color darkGold() { return Color::initHex(0xCAA34F); }
        static Color salmon() { return Color::initHex(0xFF948B); }
        static Color wheat() { return Color::initHex(0xF9D99A); }
        static Color lightWheat() { return Color::initHex(0xFFEBB7); }
        static Color apricot() { return Color::initHex(0xF4C57C); }
        static Color orange() { return Color::initHex(0xE79C3B); }
        static Color ivory() { return Color::initHex(0xFFF8EA); }
        static Color blueDark() { return Color::initHex(0x3061AA); }
        static Color blueLight() { return Color::initHex(0x638BC7); }
        static Color tealDark() { return Color::initHex(0x35837B); }
        static Color tealLight() { return Color::initHex(0x65A5A6); }
        static Color sageGray() { return Color::initHex(0xBCC9C6); }
        static Color mistGray() { return Color::initHex(0xE8ECE6); }
        static Color greenDark() { return Color::initHex(0x428658); }
        static Color greenLight() { return Color::initHex(0xA7C97C); }
        static Color pinkDark() { return Color::initHex(0xAB3D61); }
        static Color pinkLight() { return Color::initHex(0xD85976); }
        static Color purpleDark() { return Color::initHex(0x442F66); }
        static Color purpleLight() { return Color::initHex(0x805095); }
        static Color redDark() { return Color::initHex(0xA62100); }
        static Color redLight() { return Color::initHex(0xE03D27); }
        static Color yellowDark() { return Color::initHex(0xCB9819); }
        static Color yellowLight() { return Color::initHex(0xE4D42E); }
        static Color black() { return Color::initHex(0x000000); }
        static Color midnight() { return Color::initHex(0x202030); }
        static Color espresso() { return Color::initHex(0x160B04); }
        static Color charcoal() { return Color::initHex(0x373737); }
        static Color darkGray() { return Color::initHex(0xA9A9A9); }
        static Color taupe() { return Color::initHex(0xAA9F91); }
        static Color lightTaupe() { return Color::initHex(0xCCC4BA); }
        static Color steelBlueLight() { return Color::initHex(0x8CA6BF); }
        static Color steelBlue() { return Color::initHex(0x5F809F); }
        static Color gray85() { return Color::initHex(0xD9D9D9); }
        static Color gray49() { return Color::initHex(0x7D7D7D); }
        static Color tan() { return Color::initHex(0xE3AF76); }
        static Color olive() { return Color::initHex(0x5D543C); }
        static Color white() { return Color::initHex(0xFFFFFF); }
        static Color gray71() { return Color::initHex(0xB6B6B6); }
        static Color brightRed() { return Color::initHex(0xF73C3C); }
        static Color gray66() { return Color::initHex(0xA8A8A8); }
        static Color nearBlack() { return Color::initHex(0x272420); }
        static Color gray80() { return Color::initHex(0xCDCDCD); }
        static Color gray22() { return Color::initHex(0x393939); }
        static Color mustard() { return Color::initHex(0xEBCD3E); }
        static Color gray52() { return Color::initHex(0x858585); }
        static Color lightLemon() { return Color::initHex(0xFFFBC1); }
        static Color gray11() { return Color::initHex(0x1D1D1D); }
        static Color sand() { return Color::initHex(0xD6B15F); }
        // The same colours under a second name.
        static Color blackAlias() { return black(); }
        static Color steelBlueAlias() { return steelBlue(); }
        static Color whiteAlias() { return white(); }
        static Color lightLemonAlias() { return lightLemon(); }
        static Color mustardAlias() { return mustard(); }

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
