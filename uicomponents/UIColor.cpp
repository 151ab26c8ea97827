/*
 * Splits a packed 0xRRGGBB number into channels from 0 to 1 and narrows them to floats; 0xFF8000
 * gives red 1, green about 0.502, blue 0.
 */
#include "uicomponents/UIColor.hpp"

namespace ui {

UIColor UIColor::initHex(std::uint64_t hex, double alpha) {
    auto channel = [hex](int shift) {
        return static_cast<double>((hex >> shift) & 0xFF) / 255.0;
    };
    return {channel(16), channel(8), channel(0), alpha};
}

glm::vec4 UIColor::components() const {
    return {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
            static_cast<float>(alpha)};
}

} // namespace ui
