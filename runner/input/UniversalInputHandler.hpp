#pragma once

#include "runner/input/SceneGestureReceiver.hpp"

#include "platform/input/DiceInputSessions.hpp"
#include "platform/input/GenericDiceMover.hpp"
#include "platform/input/InputCoordinator2.hpp"

#include <optional>
#include <unordered_map>

namespace runner {

// The pointer platform's source carries no data.
using UniversalInputSource = platform::InputSource;

// Turns the 3D view's gestures into the input coordinator's press-down, press-up, double-press,
// pick-up and hover operations, keeps the drag in progress and moves the dragged entities along
// the table plane. The same object is the coordinator's in-between, card, piece, pressable and
// dice handler: through those roles it asks the game's listeners and opens the sessions, and
// steps held dice through its dice mover once per role and tick. Main loop only.
//
// While attached it holds the coordinator, which holds it back through its handler set: the
// runner's tear-down must detach (GenericInputHandlers::detach) to break the cycle. Gestures
// that arrive while detached (before loading, during the quit) are ignored.
class UniversalInputHandler final : public platform::InbetweenInputHandler,
                                    public platform::CardInputHandler,
                                    public platform::PieceInputHandler,
                                    public platform::PressableInputHandler,
                                    public platform::DiceInputHandler,
                                    public SceneGestureReceiver,
                                    public std::enable_shared_from_this<UniversalInputHandler> {
public:
    struct Drag {
        std::shared_ptr<platform::PickupSession> session;
        host::Transform initialDragTransform;
        // The world transform of each held entity when the drag began.
        std::unordered_map<platform::EntityPtr, host::Transform> initialEntityTransforms;
    };

    static std::shared_ptr<UniversalInputHandler> make() { return std::make_shared<UniversalInputHandler>(); }
    // This handler in all five roles, to build the coordinator from.
    platform::GenericInputHandlers handlers();

    // Gestures (SceneGestureReceiver).
    void pressBegan(const platform::EntityPtr& entity) override;
    void pressEnded(const platform::EntityPtr& entity) override;
    void doubleTapped(const platform::EntityPtr& entity) override;
    void dragBegan(const platform::EntityPtr& entity, const host::Transform& dragTransform) override;
    void dragChanged(const host::Transform& dragTransform) override;
    void dragEnded() override;
    void hovered(const platform::EntityPtr& entity) override;
    bool scrolled(const platform::EntityPtr& entity, float steps) override;
    bool isInputTarget(const platform::EntityPtr& entity) const override;

    // Every role's per-tick update: steps the dragged dice, if any.
    void update(double time) override;

    // InbetweenInputHandler
    void attach(const std::shared_ptr<platform::InputCoordinator2>& coordinator) override {
        coordinator_ = coordinator;
    }
    void detach() override { coordinator_.reset(); }

    // Card role
    platform::HoverResult hover(const platform::EntityPtr&,
                                const std::shared_ptr<platform::CardInputListener>&,
                                const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::PickupResult pickup(const platform::EntityPtr&,
                                  const std::shared_ptr<platform::CardInputListener>&,
                                  const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::PressUpResult pressUp(const platform::EntityPtr&,
                                    const std::shared_ptr<platform::CardInputListener>&,
                                    const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::DoublePressResult doublePress(const platform::EntityPtr&,
                                            const std::shared_ptr<platform::CardInputListener>&,
                                            const platform::CoordinatorPtr&,
                                            const platform::InputSource&) override;
    void hoverEnded(const std::shared_ptr<platform::CardHoverSessionImpl>& session) override;
    void pickupEnded(const std::shared_ptr<platform::CardPickupSessionImpl>& session) override;
    void selectionEnded(const std::shared_ptr<platform::CardSelectionSession>&) override {}

    // Piece role
    platform::HoverResult hover(const platform::EntityPtr&,
                                const std::shared_ptr<platform::PieceInputListener>&,
                                const platform::CoordinatorPtr&, const platform::InputSource&) override;
    void hoverEnded(const std::shared_ptr<platform::PieceHoverSessionImpl>& session) override;
    platform::PickupResult pickup(const platform::EntityPtr&,
                                  const std::shared_ptr<platform::PieceInputListener>&,
                                  const platform::CoordinatorPtr&, const platform::InputSource&) override;
    void pickupEnded(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    platform::PressUpResult pressUp(const platform::EntityPtr&,
                                    const std::shared_ptr<platform::PieceInputListener>&,
                                    const platform::CoordinatorPtr&, const platform::InputSource&) override;
    void selectionEnded(const std::shared_ptr<platform::PieceSelectionSession>&) override {}

    // Pressable role
    platform::HoverResult hover(const platform::EntityPtr&,
                                const std::shared_ptr<platform::PressableInputListener>&,
                                const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::PressDownResult pressDown(const platform::EntityPtr&,
                                        const std::shared_ptr<platform::PressableInputListener>&,
                                        const platform::CoordinatorPtr&,
                                        const platform::InputSource&) override;
    platform::PressUpResult pressUp(const platform::EntityPtr&,
                                    const std::shared_ptr<platform::PressableInputListener>&,
                                    const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::DoublePressResult doublePress(const platform::EntityPtr&,
                                            const std::shared_ptr<platform::PressableInputListener>&,
                                            const platform::CoordinatorPtr&,
                                            const platform::InputSource&) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void pressedEnded(const std::shared_ptr<platform::PressablePressedSession>&) override {}

    // Dice role
    platform::HoverResult hover(const platform::EntityPtr&,
                                const std::shared_ptr<platform::DiceInputListener>&,
                                const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::PickupResult pickup(const platform::EntityPtr&,
                                  const std::shared_ptr<platform::DiceInputListener>&,
                                  const platform::CoordinatorPtr&, const platform::InputSource&) override;
    platform::PressUpResult pressUp(const platform::EntityPtr&,
                                    const std::shared_ptr<platform::DiceInputListener>&,
                                    const platform::CoordinatorPtr&, const platform::InputSource&) override;
    void pickupDropped(const std::shared_ptr<platform::DicePickupSessionImpl>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::DicePickupSessionImpl>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::DiceHoverSessionImpl>& session) override;
    void hoverEnded(const std::shared_ptr<platform::DiceHoverSessionImpl>& session) override;
    void selectionDropped(const std::shared_ptr<platform::DiceSelectSession>& session) override;
    void selectionCancelled(const std::shared_ptr<platform::DiceSelectSession>& session) override;

    const std::shared_ptr<platform::InputCoordinator2>& inputCoordinator() const { return coordinator_; }
    const std::optional<Drag>& drag() const { return drag_; }
    // The entity a drag began on during the current press, or null.
    const platform::EntityPtr& wasDraggedDuringPress() const { return draggedDuringPress_; }
    const std::vector<std::shared_ptr<platform::DiceSelectSession>>& diceSelectSessions() const {
        return diceSelectSessions_;
    }
    const std::shared_ptr<platform::HoverSession>& hoverSession() const { return hover_; }
    platform::GenericDiceMover& diceMover() { return diceMover_; }

private:
    void forgetDrag(const host::UUID& sessionId);
    void forgetHover(const host::UUID& sessionId);
    void forgetDiceSelection(const host::UUID& sessionId);
    void endHover();
    template <class Handler> std::shared_ptr<Handler> as() {
        return std::static_pointer_cast<Handler>(shared_from_this());
    }

    std::shared_ptr<platform::InputCoordinator2> coordinator_;
    std::optional<Drag> drag_;
    platform::EntityPtr draggedDuringPress_;
    bool wasDragged_ = false;
    platform::GenericDiceMover diceMover_;
    std::vector<std::shared_ptr<platform::DiceSelectSession>> diceSelectSessions_;
    std::shared_ptr<platform::HoverSession> hover_;
    platform::EntityPtr hoveredEntity_;
};

} // namespace runner
