#pragma once

#include "platform/input/InputListeners.hpp"

#include <memory>

namespace klondike {

class KlondikeTablePresentation;

// The cards at the input coordinator. It answers what a touch on a card means from what the
// controller lets be lifted: hover and drag the grab a card lifts, click and double-click a
// card. Dragged cards follow the pointer by themselves; when they are let go, the pile under
// the first of them is asked for.
class KlondikeTableInput final : public platform::CardInputListener {
public:
    explicit KlondikeTableInput(std::weak_ptr<KlondikeTablePresentation> table) : table_(std::move(table)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    platform::InputDoublePressResult doublePressResult(const platform::EntityPtr& entity) override;
    platform::CardInputPickupResult pickupResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void pickupStarted(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pressed(const platform::EntityList& entities) override;
    void doublePressed(const platform::EntityList& entities) override;

private:
    void released(const std::shared_ptr<platform::CardPickupSession>& session, bool overTable);
    // A click, or with `twice` a double click, on the first card of the entities.
    void pressedFirstCard(const platform::EntityList& entities, bool twice);
    void grow(const platform::EntityList& entities, bool grown);

    std::weak_ptr<KlondikeTablePresentation> table_;
};

// The table's places at the input coordinator: the stock's place (draws, or turns the waste
// over), the drop spots shown where a grab may go, and the undo plate.
class KlondikePlaceInput final : public platform::PressableInputListener {
public:
    explicit KlondikePlaceInput(std::weak_ptr<KlondikeTablePresentation> table) : table_(std::move(table)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void pressedUpPressable(const platform::EntityList& entities) override;

private:
    // Whether the table takes a touch on the entity while it takes input: a drop spot (a shown
    // one, for a hover), the undo plate, and a pile's place only while its pile is empty (for a
    // hover, only the stock's).
    bool takes(const platform::EntityPtr& entity, bool hover) const;
    void grow(const std::shared_ptr<platform::PressableHoverSession>& session, bool grown);

    std::weak_ptr<KlondikeTablePresentation> table_;
};

} // namespace klondike
