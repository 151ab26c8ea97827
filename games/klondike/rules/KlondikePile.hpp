#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace klondike {

// The thirteen piles of the table. The case index (0 ... 12) is a pile's identity in memory,
// in the ledger, in saved games and on the wire.
enum class KlondikePile : std::uint8_t {
    stock,
    waste,
    foundationClubs,
    foundationHearts,
    foundationSpades,
    foundationDiamonds,
    tableau1,
    tableau2,
    tableau3,
    tableau4,
    tableau5,
    tableau6,
    tableau7,
};

inline constexpr std::int64_t caseIndex(KlondikePile pile) {
    return static_cast<std::int64_t>(pile);
}

struct KlondikePiles {
    // Every case in index order.
    static constexpr std::array<KlondikePile, 13> allCases = {KlondikePile::stock,
                                                              KlondikePile::waste,
                                                              KlondikePile::foundationClubs,
                                                              KlondikePile::foundationHearts,
                                                              KlondikePile::foundationSpades,
                                                              KlondikePile::foundationDiamonds,
                                                              KlondikePile::tableau1,
                                                              KlondikePile::tableau2,
                                                              KlondikePile::tableau3,
                                                              KlondikePile::tableau4,
                                                              KlondikePile::tableau5,
                                                              KlondikePile::tableau6,
                                                              KlondikePile::tableau7};
    static constexpr std::array<KlondikePile, 7> tableauPiles = {
        KlondikePile::tableau1, KlondikePile::tableau2, KlondikePile::tableau3, KlondikePile::tableau4,
        KlondikePile::tableau5, KlondikePile::tableau6, KlondikePile::tableau7};
    static constexpr std::array<KlondikePile, 4> foundationPiles = {
        KlondikePile::foundationClubs, KlondikePile::foundationHearts, KlondikePile::foundationSpades,
        KlondikePile::foundationDiamonds};
    // The order in which the controller walks the table: stock, waste, tableaus, foundations.
    static constexpr std::array<KlondikePile, 13> allPiles = {KlondikePile::stock,
                                                              KlondikePile::waste,
                                                              KlondikePile::tableau1,
                                                              KlondikePile::tableau2,
                                                              KlondikePile::tableau3,
                                                              KlondikePile::tableau4,
                                                              KlondikePile::tableau5,
                                                              KlondikePile::tableau6,
                                                              KlondikePile::tableau7,
                                                              KlondikePile::foundationClubs,
                                                              KlondikePile::foundationHearts,
                                                              KlondikePile::foundationSpades,
                                                              KlondikePile::foundationDiamonds};
};

constexpr bool isTableau(KlondikePile pile) {
    return pile >= KlondikePile::tableau1 && pile <= KlondikePile::tableau7;
}
constexpr bool isFoundation(KlondikePile pile) {
    return pile >= KlondikePile::foundationClubs && pile <= KlondikePile::foundationDiamonds;
}

// The short label: "S", "W", "F¹" ... "F⁴", "T¹" ... "T⁷". The pile's text form.
std::string description(KlondikePile pile);
// The case name with a leading full stop: ".stock", ".foundationClubs", ".tableau3".
std::string_view caseLiteral(KlondikePile pile);
// "[" + the short labels joined by ", " + "]".
template <class Piles> std::string descriptionOfPiles(const Piles& piles) {
    std::string text = "[";
    bool first = true;
    for (KlondikePile pile : piles) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += description(pile);
    }
    return text + "]";
}

// One integer, the case index; any other integer fails with "did not expect a value of <n>".
void encodeCoded(host::Encoder& encoder, const KlondikePile& pile);
void decodeCoded(const host::Decoder& decoder, KlondikePile& pile);

} // namespace klondike
