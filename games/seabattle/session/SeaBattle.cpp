#include "games/seabattle/session/SeaBattle.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

namespace seabattle {

SeaBattle::GameCreationDataType SeaBattle::newGameCreationData(const ConfigurationType& configuration) {
    // A sea battle always has two seats, whatever a configuration from outside says.
    (void)configuration;
    SeaBattleGameSerialized match;
    match.gameDataNetworked =
        SeaBattleGameDataNetworked::make(minimumSeatCount, boardWidth, boardHeight, host::UUID::random());
    match.stateSerialized.value = SeaBattleGameStateSerialized::loading{};
    return {match};
}

// A restart skips the loading and plays the opening again from its start.
SeaBattle::GameCreationDataType SeaBattle::restartCreationData(const ConfigurationType& configuration) {
    auto creation = newGameCreationData(configuration);
    creation.currentState.stateSerialized.value = SeaBattleGameStateSerialized::intro{};
    return creation;
}

} // namespace seabattle
