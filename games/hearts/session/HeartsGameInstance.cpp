#include "games/hearts/session/HeartsGameInstance.hpp"

namespace hearts {

std::shared_ptr<HeartsGameInstance> HeartsGameInstance::create(HeartsGame::Dependencies dependencies,
                                                               const HeartsCreateSessionMessageData& data) {
    auto saveService = dependencies.gameSaveService;
    auto instance = std::make_shared<HeartsGameInstance>();
    instance->game = HeartsGame::create(std::move(dependencies));
    if (saveService) {
        saveService->setInstance(instance);
    }
    instance->game->start(data);
    return instance;
}

void HeartsGameInstance::handleInGameUIEvent(HeartsInGameEvent event) {
    switch (event) {
    case HeartsInGameEvent::stats:
        game->showStatistics();
        break;
    }
}

} // namespace hearts
