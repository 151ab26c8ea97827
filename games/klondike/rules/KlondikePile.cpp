/*
 * Maps piles to their short labels, case literals and stored integers. All three rest on the
 * declaration order of the enum: the two text tables are laid out in it, and the integer is the
 * case index itself, so reordering the cases would change the meaning of stored data.
 */
#include "games/klondike/rules/KlondikePile.hpp"

#include "platform/foundation/CaseNames.hpp"

namespace klondike {

std::string description(KlondikePile pile) {
    // Foundations and tableaus numbered by superscripts: F¹ .. F⁴, T¹ .. T⁷.
    static constexpr std::array<std::string_view, KlondikePiles::allCases.size()> descriptions{
        "S",       "W",       "F\u00B9", "F\u00B2", "F\u00B3", "F\u2074", "T\u00B9",
        "T\u00B2", "T\u00B3", "T\u2074", "T\u2075", "T\u2076", "T\u2077"};
    return std::string(platform::caseNameIn(descriptions, pile, "?"));
}

std::string_view caseLiteral(KlondikePile pile) {
    // Entries stand in case index order: tableau3 has index 8 and finds ".tableau3".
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
    return platform::caseNameIn(literals, pile);
}

void encodeCoded(host::Encoder& encoder, const KlondikePile& pile) {
    encoder.encode(caseIndex(pile));
}

void decodeCoded(const host::Decoder& decoder, KlondikePile& pile) {
    const std::int64_t value = decoder.decode<std::int64_t>();
    // The range is tested on the 64-bit value before the cast, because the enum is one byte wide:
    // 256 would otherwise wrap to 0 and pass as the stock. The bound 12 is the index of tableau7
    // and must grow with the enum.
    if (value < 0 || value > 12) {
        decoder.throwDataCorrupted("did not expect a value of " + std::to_string(value));
    }
    pile = static_cast<KlondikePile>(value);
}

} // namespace klondike
