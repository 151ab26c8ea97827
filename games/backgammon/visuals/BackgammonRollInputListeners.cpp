/*
 * Makes the dice and the doubling cube pressable and passes presses on to the network sender. For
 * both listeners start registers the entities with the coordinator and sets the highlight, and
 * stop takes both back. Coordinator and sender are held weakly: without the first, only the
 * registration is skipped, and without the second a press is dropped.
 */
#include "games/backgammon/visuals/BackgammonRollInputListeners.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

#include "platform/input/InputHandlerType.hpp"

namespace backgammon {

void BackgammonDiceInputListener::start() {
    if (auto coordinator = inputCoordinator_.lock()) {
        for (const auto& die : dice_) {
            if (colorOf(die.id) == state_.currentTurn) {
                // shared_from_this needs the listener to be owned by a shared pointer already;
                // otherwise it throws.
                coordinator->listen(die.root, platform::InputHandlerType::pressable(shared_from_this()));
            }
        }
    }
    logGameMessage("Started Dice Input Listener");
    // Set even if the coordinator was gone, so it says that start ran, not that any die is
    // registered.
    isStarted_ = true;
    if (highlightDice_) {
        highlightDice_(state_.currentTurn);
    }
}

void BackgammonDiceInputListener::stop() {
    // The other colour's dice were never registered: the coordinator only warns of them.
    if (auto coordinator = inputCoordinator_.lock()) {
        for (const auto& die : dice_) {
            coordinator->stopListening(die.root);
        }
    }
    logGameMessage("Stopped Dice Input Listener");
    isStarted_ = false;
    if (highlightDice_) {
        highlightDice_(std::nullopt);
    }
}

platform::InputPressUpResult
BackgammonDiceInputListener::canPressUpPressable(const platform::EntityPtr& entity) {
    // Matches by pointer against each die's root, of either colour; a child entity of a die would
    // not match and passes through.
    for (const auto& die : dice_) {
        if (die.root == entity) {
            logGameMessage("Success Can Press Dice");
            return platform::InputPressUpResult::press({die.root});
        }
    }
    logGameMessage("Failed Can Press Dice");
    return platform::InputPressUpResult::pass();
}

void BackgammonDiceInputListener::pressedUpPressable(const platform::EntityList&) {
    if (auto sender = networkSender_.lock()) {
        sender->dicePressed();
    }
}

// True when a colour that playerSlots_ accepts is on turn and the other colour does not own the
// cube. On dark's turn, with dark accepted, an owner of light gives false and any other owner
// true. An empty playerSlots_ gives false.
bool BackgammonDoublingCubeInputListener::canRequestDouble() const {
    const auto owner = state_.doublingCube.owner;
    if (playerSlots_ && playerSlots_(BackgammonColor::light) &&
        state_.currentTurn == BackgammonColor::light && owner != BackgammonDoublingCube::Owner::dark) {
        return true;
    }
    return playerSlots_ && playerSlots_(BackgammonColor::dark) &&
           state_.currentTurn == BackgammonColor::dark && owner != BackgammonDoublingCube::Owner::light;
}

void BackgammonDoublingCubeInputListener::start() {
    if (auto coordinator = inputCoordinator_.lock()) {
        coordinator->listen(doublingCube_.entity, platform::InputHandlerType::pressable(shared_from_this()));
    }
    logGameMessage("Started Doubling Cube Input Listener");
    // The cube is registered whether or not a double is possible; only the highlight depends on
    // it, which is why a press is checked again.
    if (canRequestDouble() && doublingCube_.updateHighlight) {
        doublingCube_.updateHighlight(BackgammonCubeHighlightState::selectable);
    }
    isStarted_ = true;
}

void BackgammonDoublingCubeInputListener::stop() {
    if (auto coordinator = inputCoordinator_.lock()) {
        coordinator->stopListening(doublingCube_.entity);
    }
    logGameMessage("Stopped  Doubling Cube Input Listener");
    // Cleared without asking canRequestDouble, so a highlight from start goes even if the answer
    // has changed since.
    if (doublingCube_.updateHighlight) {
        doublingCube_.updateHighlight(BackgammonCubeHighlightState::none);
    }
    isStarted_ = false;
}

void BackgammonDoublingCubeInputListener::pressedUpPressable(const platform::EntityList&) {
    if (!canRequestDouble()) {
        logGameMessage("Cant press on cube as it is not my turn yet");
        return;
    }
    if (auto sender = networkSender_.lock()) {
        sender->cubePressed();
    }
}

} // namespace backgammon
