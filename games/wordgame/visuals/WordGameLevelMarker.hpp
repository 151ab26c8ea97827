#pragma once

#include "games/wordgame/visuals/WordGameEase.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "host/scene/Transform.hpp"

#include <memory>
#include <variant>
#include <vector>

namespace wordgame {

// The small circle on the level meter. It rests on the place of the level reached and, when a
// new level is reached, shrinks away where it is and grows at the new place. Advances only
// through `update`. Main loop only.
class WordGameLevelMarker {
public:
    static constexpr double jumpSeconds = 0.4;

    struct Idle {
        int level = 0;
    };
    struct Jumping {
        int from = 0, to = 0;
        double elapsed = 0;
    };

    // `places` holds one placement per level, in level order.
    WordGameLevelMarker(std::shared_ptr<host::Entity> circle, std::vector<host::Transform> places, int level);

    // Starts a jump when the level differs from the one rested on or jumped to; a jump under way
    // starts again from its target.
    void setLevel(int level);
    void update(double deltaTime);
    host::FrameDue secondsUntilDue() const { return host::dueWhile(std::holds_alternative<Jumping>(state_)); }

    const std::shared_ptr<host::Entity>& entity() const { return circle_; }
    const std::variant<Idle, Jumping>& state() const { return state_; }

    static float ease(float u) { return smoothEase(u); }

private:
    void restOn(int level, float scale);
    int clamped(int level) const;

    std::shared_ptr<host::Entity> circle_;
    std::vector<host::Transform> places_;
    std::variant<Idle, Jumping> state_;
};

} // namespace wordgame
