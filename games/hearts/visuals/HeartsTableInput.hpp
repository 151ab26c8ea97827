#pragma once

#include "games/cards/RankAndSuit.hpp"

#include "platform/input/InputListeners.hpp"

#include <array>
#include <memory>
#include <optional>

namespace hearts {

class HeartsTablePresentation;

// The cards, trays and drop spots at the input coordinator; one listener answers both kinds.
// A card the controller accepts is hovered (it stands out of the hand), dragged, or clicked:
// while the seats pass a click chooses the card (it stands out further and glows) or lets it go
// again, and a click on the pass's tray or drop spot passes the chosen cards together (a double
// click on one card passes it at once; two quick clicks on two cards choose both); in a trick a
// click plays the card. Nothing answers while a
// card is carried. A carried card follows the pointer by itself; let go, the table finds the
// pile under it.
class HeartsTableInput final : public platform::CardInputListener, public platform::PressableInputListener {
public:
    explicit HeartsTableInput(std::weak_ptr<HeartsTablePresentation> table) : table_(std::move(table)) {}

    // Queries, the same for a card and for a tray or drop spot.
    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    platform::InputDoublePressResult doublePressResult(const platform::EntityPtr& entity) override;
    platform::CardInputPickupResult pickupResult(const platform::EntityPtr& entity) override;

    // Cards.
    void hoverStarted(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::CardHoverSession>& session) override;
    void pickupStarted(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::CardPickupSession>& session) override;
    void pressed(const platform::EntityList& entities) override;
    void doublePressed(const platform::EntityList& entities) override;
    void selectionStarted(const std::shared_ptr<platform::CardSelectionSession>& session) override;
    void selectionCancelled(const std::shared_ptr<platform::CardSelectionSession>& session) override;
    void selectionDropped(const std::shared_ptr<platform::CardSelectionSession>& session) override;

    // Trays and drop spots.
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void pressedUpPressable(const platform::EntityList& entities) override;

private:
    // The table, when the pointer's entity is one of its cards the controller accepts now.
    std::shared_ptr<HeartsTablePresentation> tableAccepting(const platform::EntityPtr& entity) const;
    void hover(const std::shared_ptr<platform::CardHoverSession>& session, bool hovered);
    void point(const platform::EntityList& entities, bool pointed);
    // The cards of the last two clicks, the latest first: a double click counts only on one card.
    void clickedOn(const platform::EntityPtr& entity);

    std::weak_ptr<HeartsTablePresentation> table_;
    std::array<std::optional<cards::RankAndSuit>, 2> lastClicks_;
};

} // namespace hearts
