/*
 * Supplies the creation data for a new or a restarted hearts match; the configuration passed in
 * affects neither.
 */
#include "games/hearts/session/Hearts.hpp"

namespace hearts {

Hearts::GameCreationDataType Hearts::newGameCreationData(const ConfigurationType&) {
    return HeartsCreateSessionMessageData::makeNewGame();
}

Hearts::GameCreationDataType Hearts::restartCreationData(const ConfigurationType&) {
    return HeartsCreateSessionMessageData::makeRestart();
}

} // namespace hearts
