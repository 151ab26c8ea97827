#pragma once

#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/input/ListeningServices.hpp"
#include "platform/input/RelayingPieceInput.hpp"

#include <memory>

namespace seabattle {

// The table's listener at the input coordinator. While placing, the player's ships are hovered
// (they rise), dragged onto the grid and dropped (an illegal drop goes back), and clicked to
// turn; in the fight the cells of the attacked grid are hovered (lit) and clicked to fire.
// Every other touch passes through.
class SeaBattleTableInput final : public platform::RelayingPieceInput<SeaBattleTablePresentation> {
public:
    // The services that register the table's ships and cells with the coordinator.
    static SeaBattleTableServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                           const std::shared_ptr<SeaBattleTableInput>& input) {
        return platform::listeningServices<SeaBattleTableServices>(coordinator,
                                                                   platform::InputHandlerType::piece(input));
    }
};

} // namespace seabattle
