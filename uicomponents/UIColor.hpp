#pragma once

#include <glm/vec4.hpp>

#include <cstdint>

namespace ui {

// A colour handed to drawing code, 3D labels and materials: sRGB red, green, blue and alpha.
struct UIColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // The low 24 bits as 0xRRGGBB, each channel divided by 255; higher bits are ignored.
    static UIColor initHex(std::uint64_t hex, double alpha);

    // (red, green, blue, alpha) as four floats.
    glm::vec4 components() const;

    friend bool operator==(const UIColor&, const UIColor&) = default;

    // The interface's named colours (the view palette's values): a new opaque colour on every read.
    struct QFSwatches {
        static UIColor paleYellow() { return UIColor::initHex(0xEEE7AF, 1.0); }
        static UIColor darkBrown() { return UIColor::initHex(0x321C01, 1.0); }
        static UIColor graphite() { return UIColor::initHex(0x45484C, 1.0); }
        static UIColor slate() { return UIColor::initHex(0x5E6071, 1.0); }
        static UIColor lavenderGray() { return UIColor::initHex(0x9496AA, 1.0); }
        static UIColor silver() { return UIColor::initHex(0xC0C0C0, 1.0); }
        static UIColor lightGray() { return UIColor::initHex(0xE0E0E0, 1.0); }
        static UIColor offWhite() { return UIColor::initHex(0xFFFFF8, 1.0); }
        static UIColor gold() { return UIColor::initHex(0xE8C719, 1.0); }
        static UIColor darkGold() { return UIColor::initHex(0xCAA34F, 1.0); }
        static UIColor salmon() { return UIColor::initHex(0xFF948B, 1.0); }
        static UIColor blueDark() { return UIColor::initHex(0x3061AA, 1.0); }
        static UIColor blueLight() { return UIColor::initHex(0x638BC7, 1.0); }
        static UIColor tealDark() { return UIColor::initHex(0x35837B, 1.0); }
        static UIColor tealLight() { return UIColor::initHex(0x65A5A6, 1.0); }
        static UIColor sageGray() { return UIColor::initHex(0xBCC9C6, 1.0); }
        static UIColor mistGray() { return UIColor::initHex(0xE8ECE6, 1.0); }
        static UIColor greenDark() { return UIColor::initHex(0x428658, 1.0); }
        static UIColor greenLight() { return UIColor::initHex(0xA7C97C, 1.0); }
        static UIColor pinkDark() { return UIColor::initHex(0xAB3D61, 1.0); }
        static UIColor pinkLight() { return UIColor::initHex(0xD85976, 1.0); }
        static UIColor purpleDark() { return UIColor::initHex(0x442F66, 1.0); }
        static UIColor purpleLight() { return UIColor::initHex(0x805095, 1.0); }
        static UIColor redDark() { return UIColor::initHex(0xA62100, 1.0); }
        static UIColor redLight() { return UIColor::initHex(0xE03D27, 1.0); }
        static UIColor yellowDark() { return UIColor::initHex(0xCB9819, 1.0); }
        static UIColor yellowLight() { return UIColor::initHex(0xE4D42E, 1.0); }
        static UIColor black() { return UIColor::initHex(0x000000, 1.0); }
        static UIColor midnight() { return UIColor::initHex(0x202030, 1.0); }
        static UIColor espresso() { return UIColor::initHex(0x160B04, 1.0); }
        static UIColor charcoal() { return UIColor::initHex(0x373737, 1.0); }
        static UIColor darkGray() { return UIColor::initHex(0xA9A9A9, 1.0); }
        static UIColor taupe() { return UIColor::initHex(0xAA9F91, 1.0); }
        static UIColor lightTaupe() { return UIColor::initHex(0xCCC4BA, 1.0); }
        static UIColor steelBlueLight() { return UIColor::initHex(0x8CA6BF, 1.0); }
        static UIColor steelBlue() { return UIColor::initHex(0x5F809F, 1.0); }
        static UIColor gray85() { return UIColor::initHex(0xD9D9D9, 1.0); }
        static UIColor gray49() { return UIColor::initHex(0x7D7D7D, 1.0); }
        static UIColor tan() { return UIColor::initHex(0xE3AF76, 1.0); }
        static UIColor olive() { return UIColor::initHex(0x5D543C, 1.0); }
        static UIColor white() { return UIColor::initHex(0xFFFFFF, 1.0); }
        static UIColor gray71() { return UIColor::initHex(0xB6B6B6, 1.0); }
        static UIColor brightRed() { return UIColor::initHex(0xF73C3C, 1.0); }
        static UIColor gray66() { return UIColor::initHex(0xA8A8A8, 1.0); }
        static UIColor mustard() { return UIColor::initHex(0xEBCD3E, 1.0); }
        static UIColor lightLemon() { return UIColor::initHex(0xFFFBC1, 1.0); }
        static UIColor gray11() { return UIColor::initHex(0x1D1D1D, 1.0); }
        static UIColor gray6() { return UIColor::initHex(0x101010, 1.0); }
        static UIColor paleGold() { return UIColor::initHex(0xE8DB9F, 1.0); }
        static UIColor steelBlueAlias() { return steelBlue(); }
    };
};

} // namespace ui
