#pragma once

#include "games/seabattle/visuals/SeaBattleSound.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace seabattle {

// A seat's missile silo beside its pool: a housing with a hatch and the missile waiting inside.
// When the seat's turn begins the hatch slides aside and the missile rises; at the launch the
// missile leaves and the hatch closes again. Open and close each act only from the other state,
// so a repeated call plays nothing. Main loop only.
class SeaBattleMissileSilo {
public:
    struct Models {
        std::shared_ptr<host::Entity> housing, hatch, missile;
    };
    SeaBattleMissileSilo(const Models& models, const std::shared_ptr<host::Entity>& parent, const glm::vec3& position,
                         SeaBattleSoundPlayer play);

    void open();
    void close();
    // Open or closed at once, without a sound (a restored match).
    void setOpenImmediately(bool open);
    bool isOpen() const { return open_; }
    // The waiting missile is gone: where a launched one starts, in the parent's space.
    glm::vec3 launch();
    void tick(double deltaTime);

    const std::shared_ptr<host::Entity>& entity() const { return housing_; }
    const std::shared_ptr<host::Entity>& missile() const { return missile_; }
    // How far the hatch has opened, 0 (shut) to 1.
    float openness() const { return openness_; }

private:
    void showOpenness();

    std::shared_ptr<host::Entity> housing_, hatch_, missile_;
    SeaBattleSoundPlayer play_;
    bool open_ = false;
    bool launched_ = false;
    float openness_ = 0.0f;
};

} // namespace seabattle
