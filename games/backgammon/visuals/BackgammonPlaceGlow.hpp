#pragma once

#include "games/backgammon/rules/BackgammonPosition.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <memory>

namespace backgammon {

// The glows of one place of the board, a point or a tray: the pick-up glow where a piece that
// may move stands (a narrow glow along the point), and the drop glow where the held or
// selected piece may go, brighter under the pointer. Each glow has a strength from 0 to 1 that
// moves six a second towards what is wanted (a tenth in a frame of 60 Hz), so glows fade in and
// out in a sixth of a second however far apart the frames come; a strength is shown as the
// glow's scale from the place's base, 0 hides it.
class BackgammonPlaceGlow {
public:
    // The glows are clones of the models, at `base` in the place's own space.
    BackgammonPlaceGlow(BackgammonPosition place, std::shared_ptr<host::Entity> root, const host::Entity& glowModel,
                        const host::Entity& hoverModel, glm::vec3 base);

    const BackgammonPosition& place() const { return place_; }
    // The point's pips: small markers at its tip that show either glow, so that a lit point
    // reads even where its pieces cover the point's own glow; the second one for a place only
    // both dice reach.
    void setPips(std::shared_ptr<host::Entity> pip, std::shared_ptr<host::Entity> doublePip);
    const std::shared_ptr<host::Entity>& pip() const { return pip_; }
    const std::shared_ptr<host::Entity>& doublePip() const { return doublePip_; }
    const std::shared_ptr<host::Entity>& root() const { return root_; }

    // What the place should show. A glow wanted but not showing starts at once, at a tenth. A
    // place only both dice reach (`far`) shows a narrower drop glow than one a die reaches.
    void want(bool pickup, bool drop, bool hovered, bool far = false);
    // One frame of `deltaTime` seconds: each strength that much closer to what is wanted.
    void step(double deltaTime);
    // Whether both strengths are what is wanted (nothing fades).
    bool isSettled() const;

    bool wantsDrop() const { return wantsDrop_; }
    float pickupStrength() const { return pickup_; }
    float dropStrength() const { return drop_; }

private:
    void show();

    BackgammonPosition place_;
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<host::Entity> pickupGlow_;
    std::shared_ptr<host::Entity> glow_;
    std::shared_ptr<host::Entity> hover_;
    std::shared_ptr<host::Entity> pip_;
    std::shared_ptr<host::Entity> doublePip_;
    bool wantsPickup_ = false;
    bool wantsDrop_ = false;
    bool hovered_ = false;
    bool far_ = false;
    float pickup_ = 0.0f;
    float drop_ = 0.0f;
};

} // namespace backgammon
