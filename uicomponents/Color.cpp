/*
 * Unpacks hex numbers into colours, turns a colour's used channels into floats or text, and
 * supplies the brown gradient.
 */
#include "uicomponents/Color.hpp"

#include <sstream>

namespace ui {

Color Color::initHex(std::uint64_t hex) {
    auto channel = [hex](int shift) {
        // For 0x336699, shift 16 leaves 0x33, so red is 51 / 255 = 0.2.
        return static_cast<double>((hex >> shift) & 0xFF) / 255.0;
    };
    return sRGB(channel(16), channel(8), channel(0), 1.0);
}

glm::vec4 Color::components() const {
    glm::vec4 result(0, 0, 0, 1);
    // `count` is a public field; the bound of 4 stops a larger one indexing past `values`.
    for (std::uint8_t i = 0; i < count && i < 4; ++i)
        result[i] = static_cast<float>(values[i]);
    return result;
}

std::string Color::description() const {
    std::ostringstream out;
    out << (space == Space::sRGB ? "sRGB" : "gray");
    for (std::uint8_t i = 0; i < count && i < 4; ++i)
        out << ' ' << values[i];
    return out.str();
}

const std::vector<Color>& Color::QFSwatches::brownGradient() {
    static const std::vector<Color> colors = {sRGB(0.263, 0.216, 0.188), sRGB(0.137, 0.113, 0.098)};
    return colors;
}

RadialGradient Color::QFSwatches::brownRadialGradient() {
    return RadialGradient{brownGradient(), {0.5, 0.5}, 0.0, 350.0};
}

} // namespace ui
