#pragma once

#include "host/json/Codable.hpp"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace cards {

enum class Face : std::uint8_t { up, down };

inline constexpr std::array<Face, 2> allFaces = {Face::up, Face::down};

// The rotation that lays a card on this face: the identity for up, a half turn about the card's
// width axis (X) for down.
glm::quat orientation(Face face);
constexpr Face flipped(Face face) {
    return face == Face::up ? Face::down : Face::up;
}
// ".up" or ".down".
std::string_view caseName(Face face);

// One Boolean: true for up.
void encodeCoded(host::Encoder& encoder, const Face& face);
void decodeCoded(const host::Decoder& decoder, Face& face);

} // namespace cards
