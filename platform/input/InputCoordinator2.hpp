#pragma once

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputHandlers.hpp"

#include "platform/foundation/AsyncEventsStream.hpp"

#include <unordered_map>
#include <vector>

namespace platform {

// The one object through which all input on 3D entities flows during a session. Games register
// entities with a listener; the input platform reports what the player did to an entity; the
// coordinator finds how the entity is listened to, hands the touch to that kind's handler,
// records the session that results and tells the in-between handler.
//
// A touch on a collision entity is first translated to the model it stands for; from then on
// only the model is used. Session callbacks re-enter the coordinator while it walks a session
// list, so every walk goes over a snapshot. Main loop only.
class InputCoordinator2 final : public AnyInputCoordinator,
                                public std::enable_shared_from_this<InputCoordinator2> {
public:
    // Made shared and attached to the in-between handler at once.
    static std::shared_ptr<InputCoordinator2> make(const GenericInputHandlers& handlers);

    // AnyInputCoordinator
    void listen(const EntityPtr& entity, InputHandlerType type) override;
    void listenWithCollisionEntity(const EntityPtr& model, InputHandlerType type,
                                   const EntityPtr& collisionEntity) override;
    void listenWithCollisionEntities(const EntityPtr& model, InputHandlerType type,
                                     const EntityList& collisionEntities) override;
    void stopListening(const EntityPtr& entity) override;
    void endHoverSession(const std::shared_ptr<HoverSession>& session) override;
    void endPickupSession(const std::shared_ptr<PickupSession>& session) override;
    void endSelectionSession(const std::shared_ptr<SelectionSession>& session) override;
    void endPressedSession(const std::shared_ptr<PressedSession>& session) override;
    host::Task<EntityPtr> waitForPress(std::unordered_set<EntityPtr> entities) override;
    void tick(double deltaTime) override { update(deltaTime); }
    // Due while something is picked up (a dragged die is moved every frame). Whether an
    // entity takes input follows the game's answers, which change only after input, a job or
    // an animation of the game, and each of those steps the table again.
    host::FrameDue secondsUntilDue() const override { return host::dueWhile(!pickupSessions_.empty()); }

    // Dispatch from the input platform, with the touched entity (model or collision entity).
    PickupResult pickup(const EntityPtr& entity, const InputSource& source);
    PressDownResult pressDown(const EntityPtr& entity, const InputSource& source);
    PressUpResult pressUp(const EntityPtr& entity, const InputSource& source);
    DoublePressResult doublePress(const EntityPtr& entity, const InputSource& source);
    // The pointer rests over the entity (a mouse without a button held). Opens a hover session
    // when the listener answers hover; touch platforms never call it.
    HoverResult hover(const EntityPtr& entity, const InputSource& source);
    // The wheel turned over the entity: whether its listener took it (a mouse only).
    bool scroll(const EntityPtr& entity, float steps);

    // Called when a touch ends.
    void cancelAllSelectionSessions();
    void cancelAllPressedSessions();

    bool isHoverable(const EntityPtr& entity);
    // Whether the entity, or the model it stands for, is registered.
    bool isListened(const EntityPtr& entity) const;
    // The model a touched entity stands for (the entity itself when it maps to nothing).
    EntityPtr model(const EntityPtr& entity) const;

    void update(double time);
    // Forgets every registration and session without telling anyone.
    void reset();

    std::shared_ptr<InputEntityTransformer> entityTransformer() const;
    // Used by an ending wait: forgets the press stream only when it is still the given one.
    void dropPressStreamIfOwnedBy(const std::shared_ptr<AsyncEventsStream<EntityPtr>>& stream);
    const std::vector<std::shared_ptr<HoverSession>>& currentHoverSessions() const { return hoverSessions_; }
    const std::vector<std::shared_ptr<PickupSession>>& currentPickupSessions() const {
        return pickupSessions_;
    }
    const std::vector<std::shared_ptr<SelectionSession>>& currentSelectionSessions() const {
        return selectionSessions_;
    }
    const std::vector<std::shared_ptr<PressedSession>>& currentPressedSessions() const {
        return pressedSessions_;
    }

private:
    explicit InputCoordinator2(const GenericInputHandlers& handlers);
    std::shared_ptr<AnyInputCoordinator> self() { return shared_from_this(); }
    const InputHandlerType* typeOf(const EntityPtr& model) const;
    void feedPressStream(const EntityPtr& model);

    std::shared_ptr<InbetweenInputHandler> inbetweenHandler_;
    std::shared_ptr<CardInputHandler> cardHandler_;
    std::shared_ptr<PieceInputHandler> pieceHandler_;
    std::shared_ptr<PressableInputHandler> pressableInputHandler_;
    std::shared_ptr<DiceInputHandler> diceInputHandler_;

    std::vector<std::shared_ptr<HoverSession>> hoverSessions_;
    std::vector<std::shared_ptr<PickupSession>> pickupSessions_;
    std::vector<std::shared_ptr<SelectionSession>> selectionSessions_;
    std::vector<std::shared_ptr<PressedSession>> pressedSessions_;
    std::unordered_map<EntityPtr, InputHandlerType> listeningEntities_;
    // From each registered collision entity to the model it stands for.
    std::unordered_map<EntityPtr, EntityPtr> modelToEntityMap_;
    // Feeds the current waitForPress; none until the first wait.
    std::shared_ptr<AsyncEventsStream<EntityPtr>> pressEventStream_;
};

} // namespace platform
