#pragma once

// The coded form of a rotation quaternion, carried by network messages and asset
// descriptions: {"x":..,"y":..,"z":..,"w":..} (w the real part), each a 32-bit float, written
// in that key order. Reading accepts any key order, needs all four keys and ignores others.
// Include this header wherever a glm::quat is coded.

#include "host/json/Codable.hpp"

#include <glm/gtc/quaternion.hpp>

template <> struct host::Coding<glm::quat> {
    static void encode(host::Encoder& encoder, const glm::quat& rotation) {
        auto container = encoder.keyed();
        container.encode("x", rotation.x);
        container.encode("y", rotation.y);
        container.encode("z", rotation.z);
        container.encode("w", rotation.w);
    }
    static glm::quat decode(const host::Decoder& decoder) {
        const auto container = decoder.keyed();
        const auto x = container.decode<float>("x");
        const auto y = container.decode<float>("y");
        const auto z = container.decode<float>("z");
        const auto w = container.decode<float>("w");
        return glm::quat(w, x, y, z);
    }
};
