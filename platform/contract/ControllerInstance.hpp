#pragma once

#include "platform/foundation/UpdateTicker.hpp"

#include <memory>
#include <utility>

namespace platform {

// A game instance that owns its match's controller and forwards the runner's calls to it,
// holding no game state of its own. `Self` is the game's instance, which adds the in-game
// events and whatever else it answers; `Controller` is the match's controller.
template <typename Self, typename Controller> class ControllerInstance : public Tickable {
public:
    void tick(double deltaTime) override { game->tick(deltaTime); }
    host::FrameDue secondsUntilDue() const override { return game->secondsUntilDue(); }
    void tearDown() { game->tearDown(); }
    bool isPlaying() const { return game->isPlaying(); }

    std::shared_ptr<Controller> game;

protected:
    // Makes the controller, hands the instance to the save service (when there is one), then
    // starts the match of `data`, so that a save made at the start already has the instance.
    template <typename Data>
    static std::shared_ptr<Self> startedWith(typename Controller::Dependencies dependencies,
                                             const Data& data) {
        auto saveService = dependencies.gameSaveService;
        auto instance = std::make_shared<Self>();
        instance->game = Controller::create(std::move(dependencies));
        if (saveService)
            saveService->setInstance(instance);
        instance->game->start(data);
        return instance;
    }
};

} // namespace platform
