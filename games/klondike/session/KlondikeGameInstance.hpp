#pragma once

#include "games/klondike/session/KlondikeGame.hpp"

#include "platform/foundation/UpdateTicker.hpp"

#include <memory>

namespace klondike {

// Klondike's game instance: what the runner ticks and talks to during a match. It owns the
// controller and forwards everything to it; it holds no game state of its own.
class KlondikeGameInstance final : public platform::Tickable {
public:
    using Game = Klondike;

    // Makes the controller, hands the instance to the save service and starts the match.
    static std::shared_ptr<KlondikeGameInstance> create(KlondikeGame::Dependencies dependencies,
                                                        const KlondikeCreateSessionMessageData& data);

    void tick(double deltaTime) override { game->tick(deltaTime); }
    host::FrameDue secondsUntilDue() const override { return game->secondsUntilDue(); }
    // The in-game bar: undo (ignored while cards move), the statistics page.
    void handleInGameUIEvent(KlondikeInGameEvent event);
    void tearDown() { game->tearDown(); }
    bool isPlaying() const { return game->isPlaying(); }

    std::shared_ptr<KlondikeGame> game;
};

} // namespace klondike
