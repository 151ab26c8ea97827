#include "games/klondike/rules/KlondikePile.hpp"

namespace klondike {

std::string description(KlondikePile pile) {
    switch (pile) {
    case KlondikePile::stock:
        return "S";
    case KlondikePile::waste:
        return "W";
    case KlondikePile::foundationClubs:
        return "F\u00B9";
    case KlondikePile::foundationHearts:
        return "F\u00B2";
    case KlondikePile::foundationSpades:
        return "F\u00B3";
    case KlondikePile::foundationDiamonds:
        return "F\u2074";
    case KlondikePile::tableau1:
        return "T\u00B9";
    case KlondikePile::tableau2:
        return "T\u00B2";
    case KlondikePile::tableau3:
        return "T\u00B3";
    case KlondikePile::tableau4:
        return "T\u2074";
    case KlondikePile::tableau5:
        return "T\u2075";
    case KlondikePile::tableau6:
        return "T\u2076";
    case KlondikePile::tableau7:
        return "T\u2077";
    }
    return "?";
}

std::string_view caseLiteral(KlondikePile pile) {
    static constexpr std::array<std::string_view, 13> literals = {".stock",
                                                                  ".waste",
                                                                  ".foundationClubs",
                                                                  ".foundationHearts",
                                                                  ".foundationSpades",
                                                                  ".foundationDiamonds",
                                                                  ".tableau1",
                                                                  ".tableau2",
                                                                  ".tableau3",
                                                                  ".tableau4",
                                                                  ".tableau5",
                                                                  ".tableau6",
                                                                  ".tableau7"};
    return literals[static_cast<std::size_t>(pile)];
}

void encodeCoded(host::Encoder& encoder, const KlondikePile& pile) {
    encoder.encode(caseIndex(pile));
}

void decodeCoded(const host::Decoder& decoder, KlondikePile& pile) {
    const std::int64_t value = decoder.decode<std::int64_t>();
    if (value < 0 || value > 12) {
        decoder.throwDataCorrupted("did not expect a value of " + std::to_string(value));
    }
    pile = static_cast<KlondikePile>(value);
}

} // namespace klondike
