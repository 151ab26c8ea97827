#include "games/seabattle/rules/SeaBattleGameState.hpp"

namespace seabattle {

std::string_view caseName(SeaBattleGameState state) {
    switch (state) {
    case SeaBattleGameState::loading:
        return "loading";
    case SeaBattleGameState::intro:
        return "intro";
    case SeaBattleGameState::placingShips:
        return "placingShips";
    case SeaBattleGameState::fightIntro:
        return "fightIntro";
    case SeaBattleGameState::fighting:
        return "fighting";
    case SeaBattleGameState::gameOver:
        return "gameOver";
    }
    return "unknown";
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

const SeaBattleFightingDataNetworked* SeaBattleGameStateSerialized::fightingData() const {
    const auto* found = std::get_if<fighting>(&value);
    return found ? &found->_0 : nullptr;
}

SeaBattleFightingDataNetworked* SeaBattleGameStateSerialized::fightingData() {
    auto* found = std::get_if<fighting>(&value);
    return found ? &found->_0 : nullptr;
}

} // namespace seabattle
