#pragma once

#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <memory>

namespace seabattle {

// The table's listener at the input coordinator. While placing, the player's ships are hovered
// (they rise), dragged onto the grid and dropped (an illegal drop goes back), and clicked to
// turn; in the fight the cells of the attacked grid are hovered (lit) and clicked to fire.
// Every other touch passes through.
class SeaBattleTableInput final : public platform::PieceInputListener {
public:
    // The table is asked, and told of touches, only while it exists.
    void setTable(std::weak_ptr<SeaBattleTablePresentation> table) { table_ = std::move(table); }

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressed(const platform::EntityList& entities) override;
    platform::InputPickupResult pickupResult(const platform::EntityPtr& entity) override;
    void pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) override;

    // The services that register the table's ships and cells with the coordinator.
    static SeaBattleTableServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                           const std::shared_ptr<SeaBattleTableInput>& input);

private:
    template <typename Session, typename Action> void forEach(const std::shared_ptr<Session>& session, Action action);
    std::weak_ptr<SeaBattleTablePresentation> table_;
};

} // namespace seabattle
