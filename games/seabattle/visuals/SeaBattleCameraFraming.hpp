#pragma once

#include "games/seabattle/rules/SeaBattleGameState.hpp"

#include "runner/pointsofinterest/PointOfInterest.hpp"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace seabattle {

// The places of the table the camera frames, in the game root's space.
struct SeaBattleFramedPlaces {
    glm::vec3 nearPool{0.0f};
    glm::vec3 farPool{0.0f};
    // The player's docks, by ship type.
    std::array<glm::vec3, 5> docks{};
    // Where the placement buttons stand (confirm, random placement).
    glm::vec3 confirmButton{0.0f};
    glm::vec3 shuffleButton{0.0f};
    // Where the hint box stands.
    glm::vec3 hintBox{0.0f};
};

// What the camera looks at in each state of a match:
// - the opening: the whole table, low from the player's side, so the game box, the fleet flying
//   out of it and both pools are in sight;
// - placing: the player's pool with the ships in their docks, the placement buttons and the
//   hint, from straight above, so a ship is dragged onto the cells the player sees;
// - the fight: the radar the player fires at, the own pool in front of it and the hint, from
//   above the player's shoulder, over the middle of the three;
// - the fight intro and the end of the match keep the camera where it stands (nothing framed).
std::optional<runner::PointOfInterest> cameraFraming(SeaBattleGameState state,
                                                     const SeaBattleFramedPlaces& places);

} // namespace seabattle
