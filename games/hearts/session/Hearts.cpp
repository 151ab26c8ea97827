#include "games/hearts/session/Hearts.hpp"

#include "games/hearts/session/HeartsNetworkReceiver.hpp"

namespace hearts {

Hearts::GameMetaData Hearts::metaData() {
    static const HeartsGameMetaData metaData;
    return metaData;
}

Hearts::GameCreationDataType Hearts::newGameCreationData(const ConfigurationType&) {
    return HeartsCreateSessionMessageData::makeNewGame();
}

Hearts::GameCreationDataType Hearts::restartCreationData(const ConfigurationType&) {
    return HeartsCreateSessionMessageData::makeRestart();
}

std::shared_ptr<HeartsNetworkReceiver> Hearts::makeNetworkReceiver(std::shared_ptr<HeartsGameInstance> instance) {
    return std::make_shared<HeartsNetworkReceiver>(std::move(instance));
}

} // namespace hearts
