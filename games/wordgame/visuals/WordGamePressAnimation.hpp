#pragma once

#include "host/scene/Entity.hpp"

#include <variant>

namespace wordgame {

// The travel of a key cap: down when pressed, up when released, 1 cm in 0.08 s on the
// typewriter's smooth ease. A press during a release (or the reverse) turns the travel round
// where it is, and the ease's symmetry makes it go on from there without a jump. A release
// needs no press before it: from rest it lifts the cap a further centimetre.
//
// Places are in the moved entity's parent's space, so that a key root moved by a shuffle takes a
// travelling cap along. Our key models stand with their tops up: a press moves along local -y.
struct WordGamePressAnimation {
    enum class Direction { up, down };
    struct animating {
        double elapsed; // seconds since the travel began
        host::Vec3 from;
        host::Vec3 to;
        Direction direction;
        bool operator==(const animating&) const = default;
    };
    struct idle {
        bool operator==(const idle&) const = default;
    };

    static constexpr float distance = 0.01f;
    static constexpr double duration = 0.08;

    std::variant<animating, idle> value = idle{};

    void pressDown(const host::Entity& entity) { travel(entity, Direction::down); }
    void pressUp(const host::Entity& entity) { travel(entity, Direction::up); }
    void update(host::Entity& entity, double deltaTime);
    bool isIdle() const { return std::holds_alternative<idle>(value); }

private:
    void travel(const host::Entity& entity, Direction direction);
};

} // namespace wordgame
