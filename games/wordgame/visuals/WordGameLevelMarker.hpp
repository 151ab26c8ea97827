#pragma once

#include "games/wordgame/visuals/WordGameEase.hpp"
#include "games/wordgame/visuals/WordGameLevelMeter.hpp"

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
        int maxLevel = 0; // the number of levels
        double elapsed = 0;
        double duration = jumpSeconds;
    };

    // A new entity holding a clone of the level-circle asset, resting on the place of the level
    // reached (the first when the reached level is none of the levels). `places` holds one
    // placement per level, in level order.
    WordGameLevelMarker(const WordGameProgress& progress, const std::shared_ptr<host::Entity>& circleAsset,
                        std::vector<host::Transform> places);

    // Starts a jump when the level reached differs from the one rested on or jumped to; a jump
    // under way starts again from its target. A reached level that is none of the levels changes
    // nothing.
    void setState(const WordGameProgress& progress);
    void update(double deltaTime);
    host::FrameDue secondsUntilDue() const { return host::dueWhile(std::holds_alternative<Jumping>(state_)); }

    // What the scene adds under its root.
    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<host::Entity>& levelCircle() const { return circle_; }
    const std::variant<Idle, Jumping>& state() const { return state_; }

    static float ease(float u) { return smoothEase(u); }

private:
    void restOn(int level, float scale);
    // A level index within the places (a shorter list of places than of levels is the asset's
    // fault; the circle then stays on the last place).
    int clamped(int level) const;

    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<host::Entity> circle_;
    std::vector<host::Transform> places_;
    std::variant<Idle, Jumping> state_;
};

} // namespace wordgame
