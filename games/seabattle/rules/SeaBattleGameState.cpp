/*
 * Names the states, codes those without data and gives access to the fighting data.
 * SeaBattleGameStateSerialized::state() casts the variant's index to the enum, so the enumerators
 * and the variant's alternatives must keep the same order, and the names listed here follow it
 * too.
 */
#include "games/seabattle/rules/SeaBattleGameState.hpp"

#include "platform/foundation/CaseNames.hpp"

namespace seabattle {

std::string_view caseName(SeaBattleGameState state) {
    static constexpr std::array<std::string_view, 6> names{"loading",    "intro",    "placingShips",
                                                           "fightIntro", "fighting", "gameOver"};
    return platform::caseNameIn(names, state);
}

// The empty states write an empty object and read nothing from whatever stands in its place.
void encodeCoded(host::Encoder& encoder, const SeaBattleLoadingDataNetworked&) {
    encoder.keyed();
}
void decodeCoded(const host::Decoder&, SeaBattleLoadingDataNetworked&) {}
void encodeCoded(host::Encoder& encoder, const SeaBattlePlacingShipsDataNetworked&) {
    encoder.keyed();
}
void decodeCoded(const host::Decoder&, SeaBattlePlacingShipsDataNetworked&) {}
void encodeCoded(host::Encoder& encoder, const SeaBattleFightIntroDataNetworked&) {
    encoder.keyed();
}
void decodeCoded(const host::Decoder&, SeaBattleFightIntroDataNetworked&) {}

// Null in the other five states. The pointer aims into `value`, so it must not be kept past a
// change of state.
const SeaBattleFightingDataNetworked* SeaBattleGameStateSerialized::fightingData() const {
    const auto* found = std::get_if<fighting>(&value);
    return found ? &found->_0 : nullptr;
}

// Changes made through this pointer land directly in the variant.
SeaBattleFightingDataNetworked* SeaBattleGameStateSerialized::fightingData() {
    auto* found = std::get_if<fighting>(&value);
    return found ? &found->_0 : nullptr;
}

} // namespace seabattle
