/*
 * Builds the creation data for new and restarted matches, which does not depend on the
 * configuration, and makes a network receiver around an instance's game.
 */
#include "games/checkers/session/Checkers.hpp"

#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"

namespace checkers {

Checkers::GameCreationDataType Checkers::newGameCreationData(const ConfigurationType&) {
    return {CheckersCreateSessionMessageData::newGame{host::UUID::random()}};
}

Checkers::GameCreationDataType Checkers::restartCreationData(const ConfigurationType&) {
    return {CheckersCreateSessionMessageData::restart{host::UUID::random()}};
}

std::shared_ptr<CheckersNetworkReceiver>
Checkers::makeNetworkReceiver(std::shared_ptr<CheckersGameInstance> instance) {
    // The instance is dereferenced here, so it must not be null.
    return std::make_shared<CheckersNetworkReceiver>(instance->game);
}

} // namespace checkers
