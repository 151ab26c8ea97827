#pragma once

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include "host/scene/Entity.hpp"

#include <functional>
#include <memory>

namespace runner {

// What a game's 3D table needs of the session around it, all optional: a table given none of
// them shows itself and answers nothing. A game's own services derive from it and add only what
// that table alone uses. The session factory fills them; tests fill what they exercise.
struct TableServices {
    // Where the table's entities register for hover, presses and drags themselves.
    std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator;
    // Or, for a table that hands out its entities: registers one with the input coordinator, and
    // takes it off again (see platform::listeningServices).
    std::function<void(const std::shared_ptr<host::Entity>&)> listen;
    std::function<void(const std::shared_ptr<host::Entity>&)> stopListening;
    // The camera frames the table from the local player's side; the point goes at teardown.
    std::shared_ptr<GamePointOfInterestController> pointOfInterest;
    // Soft shadows under the pieces, drawn on the board.
    std::shared_ptr<SimpleAmbientOcclusionHandler> shadows;
    // Lets the other devices follow what this device's player carries, and this table follow
    // theirs.
    std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer;
};

} // namespace runner
