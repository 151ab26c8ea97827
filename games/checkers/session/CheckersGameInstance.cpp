#include "games/checkers/session/CheckersGameInstance.hpp"

namespace checkers {

std::shared_ptr<CheckersGameInstance> CheckersGameInstance::create(CheckersGame::Dependencies dependencies,
                                                                   const CheckersCreateSessionMessageData& creationData) {
    auto saveService = dependencies.gameSaveService;
    auto game = CheckersGame::create(std::move(dependencies), creationData);
    std::shared_ptr<CheckersGameInstance> instance(new CheckersGameInstance(std::move(game)));
    if (saveService)
        saveService->setInstance(instance);
    return instance;
}

void CheckersGameInstance::handleInGameUIEvent(CheckersInGameEvent event) {
    switch (event) {
    case CheckersInGameEvent::showStatistics:
        game->showStatistics();
        break;
    case CheckersInGameEvent::forfeit:
        if (game->isPlaying())
            game->forfeit();
        break;
    }
}

} // namespace checkers
