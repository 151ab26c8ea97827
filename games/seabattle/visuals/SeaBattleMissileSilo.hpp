#pragma once

#include "games/seabattle/visuals/SeaBattleSound.hpp"

#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"

#include <memory>

namespace seabattle {

// A seat's missile silo beside its pool: the silo model (a housing with its hatch and the node
// "MissilePlacement" the missile stands on) and the missile waiting inside. When the seat's turn
// begins the silo plays its opening clip (the hatch slides aside and the missile rises); at the
// launch the missile leaves and the silo plays its closing clip. Open and close each act only
// from the other state, so a repeated call plays nothing. A silo without its clips shows the
// open or shut pose at once. Main loop only.
class SeaBattleMissileSilo {
public:
    struct Models {
        std::shared_ptr<host::Entity> silo, missile;
        std::shared_ptr<const host::AnimationResource> open, close;
    };
    SeaBattleMissileSilo(const Models& models, const std::shared_ptr<host::Entity>& parent,
                         const glm::vec3& position, SeaBattleSoundPlayer play);

    void open();
    void close();
    // Open or closed at once, without a sound (a restored match).
    void setOpenImmediately(bool open);
    bool isOpen() const { return open_; }
    // The waiting missile is gone: where a launched one starts, in the parent's space.
    glm::vec3 launch();
    // Plays the clip on by the frame's time (the main loop's clock).
    void tick(double deltaTime);
    // Due while its doors open or shut.
    host::FrameDue secondsUntilDue() const {
        return host::dueWhile(playback_ && playback_->time() < playback_->clip()->duration());
    }

    const std::shared_ptr<host::Entity>& entity() const { return silo_; }
    const std::shared_ptr<host::Entity>& missile() const { return missile_; }
    // How far the silo has opened, 0 (shut) to 1: the share of the clip it is playing that has
    // run, counted down while it closes.
    float openness() const;

private:
    void play(const std::shared_ptr<const host::AnimationResource>& clip, double at);
    void showMissile();

    Models models_;
    std::shared_ptr<host::Entity> silo_, missile_;
    std::shared_ptr<host::AnimationPlaybackController> playback_;
    SeaBattleSoundPlayer play_;
    bool open_ = false;
    bool launched_ = false;
};

} // namespace seabattle
