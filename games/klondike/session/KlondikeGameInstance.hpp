#pragma once

#include "games/klondike/session/KlondikeGame.hpp"

#include "platform/contract/ControllerInstance.hpp"

#include <memory>

namespace klondike {

// Klondike's game instance: what the runner ticks and talks to during a match, forwarded to the
// controller.
class KlondikeGameInstance final : public platform::ControllerInstance<KlondikeGameInstance, KlondikeGame> {
public:
    using Game = Klondike;

    static std::shared_ptr<KlondikeGameInstance> create(KlondikeGame::Dependencies dependencies,
                                                        const KlondikeCreateSessionMessageData& data) {
        return startedWith(std::move(dependencies), data);
    }

    // The in-game bar: undo (ignored while cards move), the statistics page.
    void handleInGameUIEvent(KlondikeInGameEvent event);
};

} // namespace klondike
