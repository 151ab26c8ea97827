/*
 * Slides a key cap between two end points held in `value`: a press or release starts or reverses
 * the travel, and updates carry the cap to its end.
 */
#include "games/wordgame/visuals/WordGamePressAnimation.hpp"

#include "games/wordgame/visuals/WordGameEase.hpp"

namespace wordgame {

void WordGamePressAnimation::travel(const host::Entity& entity, Direction direction) {
    // Reversed 0.02 s into a press, the release begins at 0.06 s of 0.08 with its ends swapped.
    if (auto* moving = std::get_if<animating>(&value)) {
        if (moving->direction == direction)
            return;
        *moving = {duration - moving->elapsed, moving->to, moving->from, direction};
        return;
    }
    const host::Vec3 step = entity.orientation() * host::Vec3{0, distance, 0};
    const host::Vec3 at = entity.position();
    value = animating{0, at, direction == Direction::down ? at - step : at + step, direction};
}

void WordGamePressAnimation::update(host::Entity& entity, double deltaTime) {
    auto* moving = std::get_if<animating>(&value);
    if (!moving)
        return;
    const double t = (moving->elapsed + deltaTime) / duration;
    // A long frame can overshoot, so the cap lands on the end point exactly; the next travel
    // measures from there.
    if (t >= 1) {
        entity.setPosition(moving->to);
        value = idle{};
        return;
    }
    const float w = smoothEase(static_cast<float>(t));
    entity.setPosition(moving->from * (1 - w) + moving->to * w);
    moving->elapsed += deltaTime;
}

} // namespace wordgame
