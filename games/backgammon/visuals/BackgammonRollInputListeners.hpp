#pragma once

#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/session/BackgammonTable.hpp"
#include "games/backgammon/visuals/BackgammonHighlightTint.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include "host/scene/Entity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace backgammon {

// One die as the dice listener knows it: which die, and the root entity it registers.
struct BackgammonListenedDie {
    BackgammonDiceId id;
    std::shared_ptr<host::Entity> root;
};

// The doubling cube as its listener knows it: the entity it registers, and how it shows a
// highlight state (the next state applied at once; see BackgammonHighlight).
struct BackgammonListenedCube {
    std::shared_ptr<host::Entity> entity;
    std::function<void(BackgammonCubeHighlightState)> updateHighlight;
};

// Whether the colour's seat holds this device's player.
using BackgammonSeatIsLocal = std::function<bool(BackgammonColor)>;

// The dice of a turn that waits for its roll, made with a copy of that turn's state. Started,
// it registers the four dice of the colour on turn (a double's two included, hidden or not) as
// pressable; a press released on one of them sends the roll, without a check of the turn: only
// those dice take presses. Stopped, it unregisters all eight. Requests leave through
// `networkSender`, the game instance, which sends them on with the network sender.
class BackgammonDiceInputListener final : public platform::PressableInputListener,
                                          public BackgammonPhaseInputListener,
                                          public std::enable_shared_from_this<BackgammonDiceInputListener> {
public:
    BackgammonDiceInputListener(std::weak_ptr<platform::AnyInputCoordinator> inputCoordinator,
                                const BackgammonBoardLayout& visualPositions,
                                std::weak_ptr<BackgammonTableListener> networkSender,
                                std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer,
                                std::vector<std::shared_ptr<host::Entity>> points,
                                BackgammonSeatIsLocal playerSlots, BackgammonGameState state,
                                std::vector<BackgammonListenedDie> dice,
                                std::function<void(std::optional<BackgammonColor>)> highlightDice = {})
        : inputCoordinator_(std::move(inputCoordinator)), visualPositions_(visualPositions),
          networkSender_(std::move(networkSender)), pickupSynchronizer_(std::move(pickupSynchronizer)),
          points_(std::move(points)), playerSlots_(std::move(playerSlots)), state_(std::move(state)),
          dice_(std::move(dice)), highlightDice_(std::move(highlightDice)) {}

    bool isStarted() const override { return isStarted_; }
    void start() override;
    void stop() override;
    // The answer to a press released on the entity: one of these dice is pressed, anything
    // else passes.
    platform::InputPressUpResult canPressUpPressable(const platform::EntityPtr& entity);

    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override {
        return canPressUpPressable(entity);
    }
    void pressedUpPressable(const platform::EntityList& entities) override;

    const BackgammonGameState& state() const { return state_; }

private:
    std::weak_ptr<platform::AnyInputCoordinator> inputCoordinator_;
    const BackgammonBoardLayout& visualPositions_;
    std::weak_ptr<BackgammonTableListener> networkSender_;
    std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer_;
    std::vector<std::shared_ptr<host::Entity>> points_;
    BackgammonSeatIsLocal playerSlots_;
    BackgammonGameState state_;
    std::vector<BackgammonListenedDie> dice_;
    // While started, the dice of the colour on turn show `hoveringOverPoint` (yellow) and the
    // others none; none of them once stopped.
    std::function<void(std::optional<BackgammonColor>)> highlightDice_;
    bool isStarted_ = false;
};

// The doubling cube of a turn that waits for its roll, made with a copy of that turn's state.
// Started, it registers the cube as pressable and, when this device's player may double, shows
// it selectable (yellow and grown). A released press opens the doubling panel's confirm page
// (through the game instance, which owns the in-game pages), whose confirm requests the double
// for the colour on turn; a press when no double may be offered is only logged. Stopped (the
// roll phase is left), the cube is unregistered and shows no highlight.
class BackgammonDoublingCubeInputListener final
    : public platform::PressableInputListener,
      public BackgammonPhaseInputListener,
      public std::enable_shared_from_this<BackgammonDoublingCubeInputListener> {
public:
    BackgammonDoublingCubeInputListener(std::weak_ptr<platform::AnyInputCoordinator> inputCoordinator,
                                        std::weak_ptr<BackgammonTableListener> networkSender,
                                        BackgammonSeatIsLocal playerSlots, BackgammonGameState state,
                                        BackgammonListenedCube doublingCube)
        : inputCoordinator_(std::move(inputCoordinator)), networkSender_(std::move(networkSender)),
          playerSlots_(std::move(playerSlots)), state_(std::move(state)),
          doublingCube_(std::move(doublingCube)) {}

    bool isStarted() const override { return isStarted_; }
    void start() override;
    void stop() override;
    // This device's player may offer a double now: the seat of the colour on turn is local and
    // the cube is not the opponent's (a centred cube lets either double). The cube's own state,
    // the configuration and the score are not asked: the listener lives only while a roll is
    // awaited, and with doubling off the cube is never shown.
    bool canRequestDouble() const;

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override {
        return platform::InputHoverResult::hover({entity});
    }
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override {
        return platform::InputPressUpResult::press({entity});
    }
    void pressedUpPressable(const platform::EntityList& entities) override;

private:
    std::weak_ptr<platform::AnyInputCoordinator> inputCoordinator_;
    std::weak_ptr<BackgammonTableListener> networkSender_;
    BackgammonSeatIsLocal playerSlots_;
    BackgammonGameState state_;
    BackgammonListenedCube doublingCube_;
    bool isStarted_ = false;
};

} // namespace backgammon
