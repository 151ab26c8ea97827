#pragma once

#include "host/scene/Entity.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstddef>

namespace runner {

// The angle of a seat on the table's turn: seats are spread evenly over the full turn by
// index, occupied or not. (3.1415925 is deliberate: the turn every device agrees on.)
inline float seatAngle(std::size_t index, std::size_t count) {
    if (count == 0)
        return 0.0f;
    return static_cast<float>(index) / static_cast<float>(count) * 3.1415925f * 2.0f;
}

// The table turns so that the local player's seat faces the camera, which always looks from
// the +z side; a game root's +z side is therefore seat 0's. A hint, label or badge laid out for
// the player of seat 0 stands before the player of `seat`, upright for them, under a place
// turned this way about the vertical axis.
inline glm::quat turnTowardsSeat(std::size_t seat, std::size_t seatCount) {
    const float angle = -seatAngle(seat, seatCount);
    return glm::quat(std::cos(angle / 2), 0.0f, std::sin(angle / 2), 0.0f);
}

// Puts `place` (a child of the game root) where `position` would be for seat 0's player, turned
// round to `seat`: what it holds is on that player's side of the board and reads the right way
// up from there. Every seat's own view of the table comes from this and the table's turn.
inline void placeBeforeSeat(host::Entity& place, glm::vec3 position, std::size_t seat,
                            std::size_t seatCount) {
    const glm::quat turn = turnTowardsSeat(seat, seatCount);
    place.setPosition(turn * position);
    place.setOrientation(turn);
}

} // namespace runner
