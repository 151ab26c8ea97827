#pragma once

#include "games/yacht/visuals/YachtScoresheetConfiguration.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/input/DevicePoseProvider.hpp"

#include <functional>
#include <memory>

namespace yacht {

// Where the score pad is: resting on its place on the table, or picked up. Picked up with a
// device that tracks its pose, the pad flies to a place in front of the viewer and follows the
// viewer lazily: the place stays put while the viewer moves a little and glides after it once
// the viewer has moved more than 0.3 m or turned beyond a few tens of degrees; it never sinks
// below 8 cm above the table. Put down, it flies home (after a short pause if asked). With the
// other modes the pad stays where it lies. Each frame the pad also turns to face its place,
// within 0.3 s of a change. Main loop only.
class YachtScorePadPose {
public:
    struct Setup {
        std::shared_ptr<host::Entity> rootEntity; // the game's root; the table is at its height 0
        std::shared_ptr<host::Entity> idleEntity; // the pad's resting place on the table
        std::shared_ptr<host::Entity> padEntity;  // what moves (a child of the resting place)
        std::shared_ptr<const YachtScoresheetConfiguration> configuration;
        std::shared_ptr<const platform::DevicePoseProvider> devicePoseProvider; // may be null: no viewer
        // How far in front of the viewer the held pad floats (metres).
        std::function<float()> heldDistance;
        // Half the pad's width, and how far its lowest part (the confirm button) reaches below
        // its middle, for the floor.
        float halfWidth = 0.1f;
        float lowerReach = 0.18f;
    };

    static constexpr double putDownPause = 0.5;
    static constexpr double turnDuration = 0.3;
    static constexpr double adjustDuration = 0.6;
    // Per second: the share of the way left, and the top speed (0.08 in a frame of 60 Hz).
    static constexpr float stepRate = 15.0f, maximumSpeed = 4.8f, arrivalStep = 0.001f;
    static constexpr float heldLift = 0.048f;
    static constexpr float followDistance = 0.3f, pitchLimit = 32.0f, yawLimit = 24.0f, rollLimit = 28.0f;
    static constexpr float floorHeight = 0.08f;

    explicit YachtScorePadPose(Setup setup);

    // False (nothing changes) when the pad stays on the table or is up already.
    bool pickUp();
    // False when the pad is not picked up (a second press during the pause).
    bool putDown(bool pauseBeforeReturning);
    void update(double deltaTime);
    // Due while the pad moves, turns, pauses before going home or follows the device.
    host::FrameDue secondsUntilDue() const;

    bool isPickedUp() const { return pickedUp_; }
    bool isIdle() const { return idle_; }
    bool isHeld() const { return held_; }
    // Resting: held, or lying on the table; in between the pad is moving.
    bool isResting() const { return pickedUp_ ? held_ : idle_; }

    // The pad has reached its held place; it has come home (the put-down sound).
    std::function<void()> arrivedHeld, arrivedHome;

    const std::shared_ptr<host::Entity>& currentDevicePoseEntity() const { return current_; }
    const std::shared_ptr<host::Entity>& storedDevicePoseEntity() const { return stored_; }

private:
    ScoresheetPickUpMode mode() const { return setup_.configuration->pickupMode(); }
    float distance() const;
    void updateDevicePoseTracking();
    void updateCurrentDevicePose();
    void beginDevicePoseAdjustment(bool snapToCurrentPose, bool smoothly);
    void moveTowardTargetPose(double deltaTime);
    void turnTowardParent();

    Setup setup_;
    std::shared_ptr<host::Entity> current_, stored_, heldPose_;
    bool pickedUp_ = false, idle_ = true, held_ = false, putDownPaused_ = false;
    bool adjusting_ = false, smoothly_ = false;
    double putDownAt_ = -1e9, rotationStartedAt_ = -1e9, devicePoseChangedAt_ = -1e9;
    host::Transform previousStoredTransform_;
};

} // namespace yacht
