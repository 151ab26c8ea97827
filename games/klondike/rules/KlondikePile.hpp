#pragma once

#include "host/json/Codable.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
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

// The piles of the lists, one list after the other.
template <std::size_t... Sizes>
constexpr std::array<KlondikePile, (Sizes + ...)>
joinedPiles(const std::array<KlondikePile, Sizes>&... lists) {
    std::array<KlondikePile, (Sizes + ...)> joined{};
    auto next = joined.begin();
    ((next = std::copy(lists.begin(), lists.end(), next)), ...);
    return joined;
}

struct KlondikePiles {
    static constexpr std::array<KlondikePile, 2> stockAndWaste = {KlondikePile::stock, KlondikePile::waste};
    static constexpr std::array<KlondikePile, 4> foundationPiles = {
        KlondikePile::foundationClubs, KlondikePile::foundationHearts, KlondikePile::foundationSpades,
        KlondikePile::foundationDiamonds};
    static constexpr std::array<KlondikePile, 7> tableauPiles = {
        KlondikePile::tableau1, KlondikePile::tableau2, KlondikePile::tableau3, KlondikePile::tableau4,
        KlondikePile::tableau5, KlondikePile::tableau6, KlondikePile::tableau7};
    // Every case in index order.
    static constexpr std::array<KlondikePile, 13> allCases =
        joinedPiles(stockAndWaste, foundationPiles, tableauPiles);
    // The order in which the controller walks the table: stock, waste, tableaus, foundations.
    static constexpr std::array<KlondikePile, 13> allPiles =
        joinedPiles(stockAndWaste, tableauPiles, foundationPiles);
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
