/*
 * Ties one match's controller to the save service, and turns the events of the in-game controls
 * into calls on that controller.
 */
#include "games/checkers/session/CheckersGameInstance.hpp"

namespace checkers {

std::shared_ptr<CheckersGameInstance>
CheckersGameInstance::create(CheckersGame::Dependencies dependencies,
                             const CheckersCreateSessionMessageData& creationData) {
    // Copied out first: `dependencies` is moved into the controller below, and the service is
    // still needed afterwards, once the instance holds its game.
    auto saveService = dependencies.gameSaveService;
    auto instance = std::make_shared<CheckersGameInstance>();
    instance->game = CheckersGame::create(std::move(dependencies), creationData);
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
