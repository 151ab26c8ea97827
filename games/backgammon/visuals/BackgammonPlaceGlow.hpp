#pragma once

#include "games/backgammon/rules/BackgammonPosition.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <memory>

namespace backgammon {

// The glows of one place of the board, a point or a tray: the pick-up glow where a piece that
// may move stands (shown by the point's pip only), and the drop glow where the held or
// selected piece may go, hovered while the held piece is over it. Each glow has a strength from 0 to 1 that
// moves a tenth a tick towards what is wanted, so a glow rises to full strength in ten ticks and
// fades out in ten; a strength is shown as the glow's scale from the place's base (a tray's glow:
// its opacity, eased), 0 hides it.
class BackgammonPlaceGlow {
public:
    // The models of a place's drop glow: plain and under the pointer, and the double look of a
    // place only both dice reach, plain and under the pointer.
    struct Looks {
        const host::Entity& glow;
        const host::Entity& hover;
        const host::Entity& doubleGlow;
        const host::Entity& doubleHover;
    };
    // The glows are clones of the models, at `base` in the place's own space.
    BackgammonPlaceGlow(BackgammonPosition place, std::shared_ptr<host::Entity> root, const Looks& looks,
                        glm::vec3 base);
    // One look for both kinds of place.
    BackgammonPlaceGlow(BackgammonPosition place, std::shared_ptr<host::Entity> root,
                        const host::Entity& glowModel, const host::Entity& hoverModel, glm::vec3 base)
        : BackgammonPlaceGlow(std::move(place), std::move(root),
                              Looks{glowModel, hoverModel, glowModel, hoverModel}, base) {}

    const BackgammonPosition& place() const { return place_; }
    // The point's pips: small markers at its tip that show either glow, so that a lit point
    // reads even where its pieces cover the point's own glow; the second one for a place only
    // both dice reach; each has a larger, brighter look under the pointer.
    struct Pips {
        std::shared_ptr<host::Entity> pip;
        std::shared_ptr<host::Entity> doublePip;
        std::shared_ptr<host::Entity> hoveredPip;
        std::shared_ptr<host::Entity> doubleHoveredPip;
    };
    void setPips(Pips pips);
    const std::shared_ptr<host::Entity>& pip() const { return pips_.pip; }
    const std::shared_ptr<host::Entity>& doublePip() const { return pips_.doublePip; }
    // The drop glow that shows now, if any: plain, hovered, double or double hovered.
    std::shared_ptr<host::Entity> shownDropGlow() const;
    const std::shared_ptr<host::Entity>& root() const { return root_; }

    // What the place should show; the strengths follow tick by tick. A place only both dice reach
    // (`far`) shows the double look.
    void want(bool pickup, bool drop, bool hovered, bool far = false);
    // One tick: each strength a tenth closer to what is wanted.
    void step();
    // Whether both strengths are what is wanted (nothing fades).
    bool isSettled() const;
    // Lowers both strengths to `strength` at once where they are stronger, never raising one:
    // a fade played on the animation's clock instead of the frame steps.
    void capStrength(float strength);

    bool wantsDrop() const { return wantsDrop_; }
    float pickupStrength() const { return pickup_; }
    float dropStrength() const { return drop_; }

private:
    void show();

    BackgammonPosition place_;
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<host::Entity> glow_;
    std::shared_ptr<host::Entity> hover_;
    std::shared_ptr<host::Entity> doubleGlow_;
    std::shared_ptr<host::Entity> doubleHover_;
    Pips pips_;
    bool wantsPickup_ = false;
    bool wantsDrop_ = false;
    bool hovered_ = false;
    bool far_ = false;
    float pickup_ = 0.0f;
    float drop_ = 0.0f;
};

} // namespace backgammon
