#pragma once

#include "games/checkers/session/CheckersGame.hpp"

#include "platform/contract/ControllerInstance.hpp"

#include <memory>

namespace checkers {

// Checkers' game instance: what the session runner ticks, hands the in-game events to, asks
// whether a match is being played and tears down, forwarded to the controller. It and the
// network receiver share that controller.
class CheckersGameInstance final : public platform::ControllerInstance<CheckersGameInstance, CheckersGame> {
public:
    using Game = Checkers;
    using Dependencies = CheckersGame::Dependencies;

    // Builds the controller, which starts the match, then hands the instance to the save service.
    static std::shared_ptr<CheckersGameInstance> create(Dependencies dependencies,
                                                        const CheckersCreateSessionMessageData& creationData);

    // A forfeit only while the match is open; the statistics at any time.
    void handleInGameUIEvent(CheckersInGameEvent event);
    void playRandomMove(int seat) { game->playRandomMove(seat); }
};

} // namespace checkers
