#pragma once

#include "games/hearts/session/HeartsGame.hpp"

#include "platform/foundation/UpdateTicker.hpp"

#include <memory>

namespace hearts {

// Hearts' game instance: what the runner ticks and talks to during a match. It owns the
// controller and forwards everything to it; it holds no game state of its own.
class HeartsGameInstance final : public platform::Tickable {
public:
    using Game = Hearts;

    // Makes the controller, hands the instance to the save service and starts the match.
    static std::shared_ptr<HeartsGameInstance> create(HeartsGame::Dependencies dependencies,
                                                      const HeartsCreateSessionMessageData& data);

    void tick(double deltaTime) override { game->tick(deltaTime); }
    host::FrameDue secondsUntilDue() const override { return game->secondsUntilDue(); }
    void handleInGameUIEvent(HeartsInGameEvent event);
    void tearDown() { game->tearDown(); }
    bool isPlaying() const { return game->isPlaying(); }
    void playRandomMove(std::int64_t seat) { game->playRandomMove(seat); }

    std::shared_ptr<HeartsGame> game;
};

} // namespace hearts
