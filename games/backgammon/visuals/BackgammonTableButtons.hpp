#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"

#include "platform/entities/QFAudioGroup.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/widgets3d/QFGenericButton.hpp"

#include "host/scene/Entity.hpp"

#include <array>
#include <functional>
#include <memory>

namespace backgammon {

// The catalogue's models of a table button, each optional: a missing one is drawn as a plain
// shape (a teal plate, a green check, a red cross).
struct BackgammonButtonModels {
    std::shared_ptr<host::Entity> plate;
    std::shared_ptr<host::Entity> pressedPlate;
    std::shared_ptr<host::Entity> check;
    std::shared_ptr<host::Entity> cross;
};

// The button that ends a turn, one per colour, lying on the table by that colour's edge. On its
// face: small copies of the turn's dice, the ones no move used lifted and crossed out, and a
// check mark right of the last die. Hidden until `place`; its click runs `onClick` (the turn's
// confirmation), which the table guards so that a turn ends once.
class BackgammonDoneButton {
public:
    BackgammonDoneButton(BackgammonColor color, const host::Entity& dieModel,
                         const BackgammonButtonModels& models,
                         std::shared_ptr<platform::QFAudioGroup> pressedSound,
                         const std::shared_ptr<platform::AnyInputCoordinator>& inputCoordinator,
                         std::function<void()> onClick);

    // Lays the face out for the turn of the state and shows the button.
    void place(const BackgammonGameState& state);
    void hide();
    bool isShown() const { return button_->entity()->isEnabled(); }
    BackgammonColor color() const { return color_; }
    const std::shared_ptr<host::Entity>& entity() const { return button_->entity(); }
    platform::QFGenericButton& button() { return *button_; }
    // How many dice the face shows.
    int diceShown() const;

private:
    BackgammonColor color_;
    std::shared_ptr<platform::QFGenericButton> button_;
    std::array<std::shared_ptr<host::Entity>, 4> dice_;
    std::array<std::shared_ptr<host::Entity>, 4> crosses_;
    std::shared_ptr<host::Entity> check_;
};

// A plain button with a check mark, one per colour: beside a double offered to that colour it
// brings the answer back. Its click runs the current `onClick`, empty at first.
class BackgammonBackToDoublingButton {
public:
    BackgammonBackToDoublingButton(const BackgammonButtonModels& models,
                                   std::shared_ptr<platform::QFAudioGroup> pressedSound,
                                   const std::shared_ptr<platform::AnyInputCoordinator>& inputCoordinator);
    // The button's action calls back into this object, which therefore stays where it is made.
    BackgammonBackToDoublingButton(const BackgammonBackToDoublingButton&) = delete;
    BackgammonBackToDoublingButton& operator=(const BackgammonBackToDoublingButton&) = delete;

    void show(bool shown) { button_->entity()->setEnabled(shown); }
    bool isShown() const { return button_->entity()->isEnabled(); }
    const std::shared_ptr<host::Entity>& entity() const { return button_->entity(); }
    platform::QFGenericButton& button() { return *button_; }

    std::function<void()> onClick = [] {
    };

private:
    std::shared_ptr<platform::QFGenericButton> button_;
};

} // namespace backgammon
