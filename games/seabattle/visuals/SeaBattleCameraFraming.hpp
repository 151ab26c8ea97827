#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleGameState.hpp"

#include "host/scene/BoundingBox.hpp"
#include "runner/pointsofinterest/PointOfInterest.hpp"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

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
    // The grid the player fires at (the radar's face, with all it holds) and the keys on its
    // four corner cells, each as the box round what it shows.
    host::BoundingBox attackGrid;
    std::vector<host::BoundingBox> cornerButtons;
};

// The radar's face and the key on one of its cells as they are laid out, in the game root's
// space: what the fight frames when the models show nothing.
host::BoundingBox radarFaceLayout();
host::BoundingBox radarCellLayout(const GridPosition& cell);
// The four corner cells of the radar, whose keys the fight frames.
std::array<GridPosition, 4> radarCornerCells();

// What the camera looks at in each state of a match:
// - the opening: the whole table, low from the player's side, so the game box, the fleet flying
//   out of it and both pools are in sight;
// - placing: the player's pool with the ships in their docks, the placement buttons and the
//   hint, from straight above, so a ship is dragged onto the cells the player sees;
// - the fight: the grid the player fires at and its four corner keys, from above the player's
//   shoulder (0, 0.5, 0.5), aimed at the middle between the grid's centre and the corner keys'
//   and from there 0.09 lower and 0.09 further off;
// - the fight intro and the end of the match keep the camera where it stands (nothing framed).
std::optional<runner::PointOfInterest> cameraFraming(SeaBattleGameState state,
                                                     const SeaBattleFramedPlaces& places);

} // namespace seabattle
