#include "games/cards/Face.hpp"

namespace cards {

glm::quat orientation(Face face) {
    if (face == Face::up) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // The rotation by the single-precision value one step below pi about (1, 0, 0); its real
    // part is this exact value (the nearest single-precision pi would give -4.371139e-08).
    return glm::quat(7.549790126404332e-08f, 1.0f, 0.0f, 0.0f);
}

std::string_view caseName(Face face) {
    return face == Face::up ? ".up" : ".down";
}

void encodeCoded(host::Encoder& encoder, const Face& face) {
    encoder.encode(face == Face::up);
}

void decodeCoded(const host::Decoder& decoder, Face& face) {
    face = decoder.decode<bool>() ? Face::up : Face::down;
}

} // namespace cards
