/*
 * Declares the interfaces that turn a touch on a model into a session or a direct answer, one per
 * kind of listener, plus one that observes sessions of every kind. The coordinator picks the
 * handler by the registered kind and passes the listener already typed, so a handler needs no
 * cast. A result travels back up to the coordinator, while the end of a session comes down to the
 * handler through the ended, dropped and cancelled operations. All handlers are bundled in one
 * object, from which a coordinator is made.
 */
#pragma once

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <memory>

namespace platform {

// Only named here, because the coordinator's header includes this one and including it back would
// be circular.
class InputCoordinator2;
class CardInputHandler;
class PieceInputHandler;
class DiceInputHandler;
class CardPickupSessionImpl;
class DicePickupSessionImpl;
// The aliases below need no definition of this template, since the handlers mention the sessions
// only through shared_ptr. Code that creates or calls such a session does need it.
template <class Kind, class Listener, class Handler> class SourcedHoverSession;
using CardHoverSessionImpl = SourcedHoverSession<CardHoverSession, CardInputListener, CardInputHandler>;
using PieceHoverSessionImpl = SourcedHoverSession<PieceHoverSession, PieceInputListener, PieceInputHandler>;
using DiceHoverSessionImpl = SourcedHoverSession<DiceHoverSession, DiceInputListener, DiceInputHandler>;

// The input platform's side: handlers turn a touch on a model into a session. Every "open"
// operation gets the model entity, its listener, the coordinator and the source; it asks the
// listener, builds the session and answers. Every "ended" operation gets the session that ended.

// What every handler is, whatever it handles: the coordinator's side of the input platform.
class InputHandler {
public:
    virtual ~InputHandler() = default;
};

// An optional per-platform object told when entities become or stop being input targets.
class InputEntityTransformer {
public:
    virtual ~InputEntityTransformer() = default;
    virtual void prepareEntity(const EntityPtr& entity) = 0;
    virtual void restoreEntity(const EntityPtr& entity) = 0;
    // Takes no entity, so the answer holds for input as a whole; setInputEnabled is the switch for
    // a single entity.
    virtual bool isInputAllowed() const = 0;
    virtual void setInputEnabled(const EntityPtr& entity, bool enabled) = 0;
    virtual void pickupBegan(const EntityPtr& entity) = 0;
    virtual void pickupEnded(const EntityPtr& entity) = 0;
};

// Stands between the coordinator and the other handlers and is told about every session.
class InbetweenInputHandler : public InputHandler {
public:
    // The coordinator owns this handler through a shared_ptr, so an implementation that keeps a
    // strong pointer back forms a cycle that lasts until detach releases it.
    virtual void attach(const std::shared_ptr<InputCoordinator2>& coordinator) = 0;
    virtual void detach() = 0;
    virtual void update(double time) = 0;
    // The session hooks default to nothing, so an implementation overrides just those it needs.
    // They receive the base session types, because sessions of all kinds arrive here.
    virtual void hoverSessionStarted(const std::shared_ptr<HoverSession>&) {}
    virtual void hoverSessionEnded(const std::shared_ptr<HoverSession>&) {}
    virtual void pickupSessionStarted(const std::shared_ptr<PickupSession>&) {}
    virtual void pickupSessionEnded(const std::shared_ptr<PickupSession>&) {}
    virtual void selectionSessionStarted(const std::shared_ptr<SelectionSession>&) {}
    virtual void selectionSessionEnded(const std::shared_ptr<SelectionSession>&) {}
    virtual void pressedSessionStarted(const std::shared_ptr<PressedSession>&) {}
    virtual void pressedSessionEnded(const std::shared_ptr<PressedSession>&) {}
    // Null when the platform has none (then every transformer step is skipped).
    virtual std::shared_ptr<InputEntityTransformer> entityTransformer() const { return nullptr; }
};

using CoordinatorPtr = std::shared_ptr<AnyInputCoordinator>;

class CardInputHandler : public InputHandler {
public:
    virtual HoverResult hover(const EntityPtr&, const std::shared_ptr<CardInputListener>&,
                              const CoordinatorPtr&, const InputSource&) = 0;
    // The listener's answer also holds groundY, but PickupResult has no field for it, so an
    // implementation has to use the height or store it in the session.
    virtual PickupResult pickup(const EntityPtr&, const std::shared_ptr<CardInputListener>&,
                                const CoordinatorPtr&, const InputSource&) = 0;
    // Three outcomes: if the listener answers select, the result carries a new session; if it
    // answers press with two cards, the handler calls pressed with those two itself and returns
    // press with a null session; otherwise pass.
    virtual PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<CardInputListener>&,
                                  const CoordinatorPtr&, const InputSource&) = 0;
    // The answer is a bare enum without a session or entities, so the list the listener chose goes
    // no further than the handler.
    virtual DoublePressResult doublePress(const EntityPtr&, const std::shared_ptr<CardInputListener>&,
                                          const CoordinatorPtr&, const InputSource&) = 0;
    virtual void hoverEnded(const std::shared_ptr<CardHoverSessionImpl>&) = 0;
    // Nothing in the signature tells a drop from a cancel; the dice handler has a separate
    // operation for each.
    virtual void pickupEnded(const std::shared_ptr<CardPickupSessionImpl>&) = 0;
    virtual void selectionEnded(const std::shared_ptr<CardSelectionSession>&) = 0;
    virtual void update(double time) = 0;
};

// Has no pressDown or doublePress, matching PieceInputListener, which has no query for either.
class PieceInputHandler : public InputHandler {
public:
    virtual HoverResult hover(const EntityPtr&, const std::shared_ptr<PieceInputListener>&,
                              const CoordinatorPtr&, const InputSource&) = 0;
    virtual void hoverEnded(const std::shared_ptr<PieceHoverSessionImpl>&) = 0;
    virtual PickupResult pickup(const EntityPtr&, const std::shared_ptr<PieceInputListener>&,
                                const CoordinatorPtr&, const InputSource&) = 0;
    virtual void pickupEnded(const std::shared_ptr<PiecePickupSession>&) = 0;
    virtual PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<PieceInputListener>&,
                                  const CoordinatorPtr&, const InputSource&) = 0;
    virtual void selectionEnded(const std::shared_ptr<PieceSelectionSession>&) = 0;
    virtual void update(double time) = 0;
};

class PressableInputHandler : public InputHandler {
public:
    virtual HoverResult hover(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                              const CoordinatorPtr&, const InputSource&) = 0;
    // A press that is taken answers with a PressedSession. That interface offers cancel but no
    // drop, so its end is reported by the single pressedEnded.
    virtual PressDownResult pressDown(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                                      const CoordinatorPtr&, const InputSource&) = 0;
    virtual PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                                  const CoordinatorPtr&, const InputSource&) = 0;
    virtual DoublePressResult doublePress(const EntityPtr&, const std::shared_ptr<PressableInputListener>&,
                                          const CoordinatorPtr&, const InputSource&) = 0;
    virtual void hoverEnded(const std::shared_ptr<PressableHoverSession>&) = 0;
    virtual void pressedEnded(const std::shared_ptr<PressablePressedSession>&) = 0;
    virtual void update(double time) = 0;
};

class DiceInputHandler : public InputHandler {
public:
    virtual HoverResult hover(const EntityPtr&, const std::shared_ptr<DiceInputListener>&,
                              const CoordinatorPtr&, const InputSource&) = 0;
    // The listener answers with Dice objects, a leader, a manifest and a carry mode instead of an
    // EntityList, while the session exposes tracked positions and a leader index, so an
    // implementation has to translate between them.
    virtual PickupResult pickup(const EntityPtr&, const std::shared_ptr<DiceInputListener>&,
                                const CoordinatorPtr&, const InputSource&) = 0;
    virtual PressUpResult pressUp(const EntityPtr&, const std::shared_ptr<DiceInputListener>&,
                                  const CoordinatorPtr&, const InputSource&) = 0;
    // Dropped means the dice were let go and thrown, cancelled that the hold was abandoned.
    virtual void pickupDropped(const std::shared_ptr<DicePickupSessionImpl>&) = 0;
    virtual void pickupCancelled(const std::shared_ptr<DicePickupSessionImpl>&) = 0;
    virtual void hoverCancelled(const std::shared_ptr<DiceHoverSessionImpl>&) = 0;
    virtual void hoverEnded(const std::shared_ptr<DiceHoverSessionImpl>&) = 0;
    virtual void selectionDropped(const std::shared_ptr<DiceSelectSession>&) = 0;
    virtual void selectionCancelled(const std::shared_ptr<DiceSelectSession>&) = 0;
    virtual void update(double time) = 0;
};

// One handler of each kind, fixed at creation; the game runner builds the coordinator from
// them and detaches them at tear-down.
class GenericInputHandlers {
public:
    // The pointers are stored unchecked, and detach dereferences the in-between handler, so that
    // one must not be null.
    GenericInputHandlers(std::shared_ptr<InbetweenInputHandler> inbetween,
                         std::shared_ptr<CardInputHandler> card, std::shared_ptr<PieceInputHandler> piece,
                         std::shared_ptr<PressableInputHandler> pressable,
                         std::shared_ptr<DiceInputHandler> dice)
        : inbetweenInputHandler(std::move(inbetween)), cardHandler(std::move(card)),
          pieceInputHandler(std::move(piece)), pressableInputHandler(std::move(pressable)),
          diceInputHandler(std::move(dice)) {}

    // Reaches the in-between handler alone, as it is the one with an attach to undo. It can be
    // const because the pointer itself stays unchanged.
    void detach() const { inbetweenInputHandler->detach(); }

    // Const members let the bundle be copied but not assigned; copies share the same handlers.
    const std::shared_ptr<InbetweenInputHandler> inbetweenInputHandler;
    const std::shared_ptr<CardInputHandler> cardHandler;
    const std::shared_ptr<PieceInputHandler> pieceInputHandler;
    const std::shared_ptr<PressableInputHandler> pressableInputHandler;
    const std::shared_ptr<DiceInputHandler> diceInputHandler;
};

} // namespace platform
