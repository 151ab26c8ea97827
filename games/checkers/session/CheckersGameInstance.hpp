#pragma once

#include "games/checkers/session/CheckersGame.hpp"

#include "platform/foundation/UpdateTicker.hpp"

#include <memory>

namespace checkers {

// Checkers' game instance: what the session runner ticks, hands the in-game events to, asks
// whether a match is being played and tears down. It and the network receiver share one
// controller.
class CheckersGameInstance final : public platform::Tickable {
public:
    using Game = Checkers;

    // Builds the controller, hands the instance to the save service and starts the match.
    static std::shared_ptr<CheckersGameInstance> create(CheckersGame::Dependencies dependencies,
                                                        const CheckersCreateSessionMessageData& creationData);

    void tick(double deltaTime) override { game->tick(deltaTime); }
    host::FrameDue secondsUntilDue() const override { return game->secondsUntilDue(); }
    // A forfeit only while the match is open; the statistics at any time.
    void handleInGameUIEvent(CheckersInGameEvent event);
    void tearDown() { game->tearDown(); }
    bool isPlaying() const { return game->isPlaying(); }
    void playRandomMove(int seat) { game->playRandomMove(seat); }

    const std::shared_ptr<CheckersGame> game;

private:
    explicit CheckersGameInstance(std::shared_ptr<CheckersGame> game) : game(std::move(game)) {}
};

} // namespace checkers
