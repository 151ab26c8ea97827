#pragma once

#include "platform/input/InputListeners.hpp"

#include <memory>

namespace hearts {

class HeartsTablePresentation;

// The cards at the input coordinator. A card the controller accepts is hovered (it stands out of
// the hand), clicked (it goes where it belongs now) and dragged; nothing answers while a card is
// carried. A carried card follows the pointer by itself; let go, the table finds the pile under it.
class HeartsTableInput final : public platform::CardInputListener {
public:
    explicit HeartsTableInput(std::weak_ptr<HeartsTablePresentation> table) : table_(std::move(table)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    platform::CardInputPickupResult pickupResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void pickupStarted(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pressed(const platform::EntityList& entities) override;

private:
    // The table, when the pointer's entity is one of its cards the controller accepts now.
    std::shared_ptr<HeartsTablePresentation> tableAccepting(const platform::EntityPtr& entity) const;
    void hover(const std::shared_ptr<platform::CardHoverSession>& session, bool hovered);

    std::weak_ptr<HeartsTablePresentation> table_;
};

} // namespace hearts
