#pragma once

#include "games/hearts/session/HeartsGame.hpp"

#include "platform/contract/ControllerInstance.hpp"

#include <memory>

namespace hearts {

// Hearts' game instance: what the runner ticks and talks to during a match, forwarded to the
// controller.
class HeartsGameInstance final : public platform::ControllerInstance<HeartsGameInstance, HeartsGame> {
public:
    using Game = Hearts;
    using Dependencies = HeartsGame::Dependencies;

    static std::shared_ptr<HeartsGameInstance> create(Dependencies dependencies,
                                                      const HeartsCreateSessionMessageData& data) {
        return startedWith(std::move(dependencies), data);
    }

    void handleInGameUIEvent(HeartsInGameEvent event);
    void playRandomMove(std::int64_t seat) { game->playRandomMove(seat); }
};

} // namespace hearts
