#include "games/klondike/session/KlondikeGameInstance.hpp"

namespace klondike {

std::shared_ptr<KlondikeGameInstance> KlondikeGameInstance::create(KlondikeGame::Dependencies dependencies,
                                                                   const KlondikeCreateSessionMessageData& data) {
    auto saveService = dependencies.gameSaveService;
    auto instance = std::make_shared<KlondikeGameInstance>();
    instance->game = KlondikeGame::create(std::move(dependencies));
    if (saveService) {
        saveService->setInstance(instance);
    }
    instance->game->start(data);
    return instance;
}

void KlondikeGameInstance::handleInGameUIEvent(KlondikeInGameEvent event) {
    switch (event) {
    case KlondikeInGameEvent::undo:
        game->requestUndo();
        break;
    case KlondikeInGameEvent::showStatistics:
        game->showStatistics();
        break;
    }
}

} // namespace klondike
