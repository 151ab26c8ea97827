#pragma once

#include "platform/input/InputResults.hpp"
#include "platform/input/InputSessions.hpp"

#include "host/scene/SceneMath.hpp"

namespace platform {

class PiecePickupSession;
class PieceSelectionSession;
class CardSelectionSession;
class PressableHoverSession;
class PressablePressedSession;
class DiceSelectSession;

// Listeners are the games' side of input: they say, entity by entity, what a touch means, and
// are told when sessions begin, move and end. Queries get the model entity (never a collision
// stand-in) and are asked before anything happens; events are told afterwards. Every query
// answers pass and every event does nothing unless overridden.
class InputListener {
public:
    virtual ~InputListener() = default;
    // Asked of a listener of any kind to learn whether its entity is hoverable.
    virtual InputHoverResult hoverResult(const EntityPtr& entity) {
        (void)entity;
        return InputHoverResult::pass();
    }
    // The mouse wheel turned over the entity by `steps` notches (positive towards the player).
    // True when the listener takes it; otherwise the wheel moves the camera.
    virtual bool scrolled(const EntityPtr& entity, float steps) {
        (void)entity;
        (void)steps;
        return false;
    }
};

class PieceInputListener : public InputListener {
public:
    virtual InputPressUpResult pressUpResult(const EntityPtr&) { return InputPressUpResult::pass(); }
    virtual InputPickupResult pickupResult(const EntityPtr&) { return InputPickupResult::pass(); }
    virtual void hoverStarted(const std::shared_ptr<PieceHoverSession>&) {}
    virtual void hoverEnded(const std::shared_ptr<PieceHoverSession>&) {}
    virtual void hoverCancelled(const std::shared_ptr<PieceHoverSession>&) {}
    virtual void pickupStarted(const std::shared_ptr<PiecePickupSession>&) {}
    // Every drag step while the pick-up is held, with the drag point on the table plane.
    virtual void pickupMoved(const std::shared_ptr<PiecePickupSession>&, const host::Vec3& point) {
        (void)point;
    }
    virtual void pickupCancelled(const std::shared_ptr<PiecePickupSession>&) {}
    virtual void pickupDropped(const std::shared_ptr<PiecePickupSession>&) {}
    // A press-up answered with press.
    virtual void pressed(const EntityList&) {}
    virtual void selectionStarted(const std::shared_ptr<PieceSelectionSession>&) {}
    virtual void selectionCancelled(const std::shared_ptr<PieceSelectionSession>&) {}
    virtual void selectionDropped(const std::shared_ptr<PieceSelectionSession>&) {}
};

class CardInputListener : public InputListener {
public:
    virtual InputPressUpResult pressUpResult(const EntityPtr&) { return InputPressUpResult::pass(); }
    virtual InputDoublePressResult doublePressResult(const EntityPtr&) {
        return InputDoublePressResult::pass();
    }
    virtual CardInputPickupResult pickupResult(const EntityPtr&) { return CardInputPickupResult::pass(); }
    virtual void hoverStarted(const std::shared_ptr<CardHoverSession>&) {}
    virtual void hoverEnded(const std::shared_ptr<CardHoverSession>&) {}
    virtual void hoverCancelled(const std::shared_ptr<CardHoverSession>&) {}
    virtual void pickupStarted(const std::shared_ptr<CardPickupSession>&) {}
    // The pointer platform never sends it: it moves dragged cards itself.
    virtual void pickupMoved(const std::shared_ptr<CardPickupSession>&, const host::Vec3& point) {
        (void)point;
    }
    virtual void pickupCancelled(const std::shared_ptr<CardPickupSession>&) {}
    virtual void pickupDropped(const std::shared_ptr<CardPickupSession>&) {}
    virtual void pressed(const EntityList&) {}
    virtual void doublePressed(const EntityList&) {}
    virtual void selectionStarted(const std::shared_ptr<CardSelectionSession>&) {}
    virtual void selectionCancelled(const std::shared_ptr<CardSelectionSession>&) {}
    virtual void selectionDropped(const std::shared_ptr<CardSelectionSession>&) {}
};

class PressableInputListener : public InputListener {
public:
    virtual InputPressUpResult pressUpResult(const EntityPtr&) { return InputPressUpResult::pass(); }
    virtual InputPressDownResult pressDownResult(const EntityPtr&) { return InputPressDownResult::pass(); }
    virtual InputDoublePressResult doublePressResult(const EntityPtr&) {
        return InputDoublePressResult::pass();
    }
    virtual void hoverStarted(const std::shared_ptr<PressableHoverSession>&) {}
    virtual void hoverEnded(const std::shared_ptr<PressableHoverSession>&) {}
    virtual void hoverCancelled(const std::shared_ptr<PressableHoverSession>&) {}
    virtual void pressCancelled(const std::shared_ptr<PressablePressedSession>&) {}
    // The press was released on these entities.
    virtual void pressedUpPressable(const EntityList&) {}
    // A press began on these entities.
    virtual void pressedDownPressable(const EntityList&) {}
    virtual void doublePressed(const EntityList&) {}
};

class DiceInputListener : public InputListener {
public:
    virtual InputDicePickupResult dicePickupResult(const EntityPtr&) { return InputDicePickupResult::pass(); }
    virtual InputPressUpResult pressUpResult(const EntityPtr&) { return InputPressUpResult::pass(); }
    virtual void pickupStarted(const std::shared_ptr<DicePickupSession>&) {}
    // The dice were let go (thrown).
    virtual void pickupDropped(const std::shared_ptr<DicePickupSession>&) {}
    virtual void pickupCancelled(const std::shared_ptr<DicePickupSession>&) {}
    virtual void hoverStarted(const std::shared_ptr<DiceHoverSession>&) {}
    virtual void hoverCancelled(const std::shared_ptr<DiceHoverSession>&) {}
    virtual void hoverEnded(const std::shared_ptr<DiceHoverSession>&) {}
    virtual void selectionStarted(const std::shared_ptr<DiceSelectSession>&) {}
    virtual void selectionDropped(const std::shared_ptr<DiceSelectSession>&) {}
    virtual void selectionCancelled(const std::shared_ptr<DiceSelectSession>&) {}
};

} // namespace platform
