#pragma once

#include "games/seabattle/rules/GridPosition.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "host/scene/ModelEntity.hpp"

#include <array>
#include <memory>

namespace seabattle {

// The models of an attack button's looks, cloned by every button.
struct SeaBattleAttackButtonModels {
    std::shared_ptr<host::Entity> available;
    std::shared_ptr<host::Entity> pressed;
    std::shared_ptr<host::Entity> miss;
    std::shared_ptr<host::Entity> hit;
    std::shared_ptr<host::Entity> sunk;
    // The fire that burns on a cell for a while when it is hit, and when its ship goes down.
    std::shared_ptr<host::Entity> fire;
};

// One cell of the radar as a button the player fires with. It shows one look at a time: a key
// not yet fired at (available), aimed at while the missile flies (pressed), then the outcome:
// open water (miss), a hull struck (hitPart) or a hull gone down (sunkShip). A miss and a sunk
// ship stay until the radar is reset; a missing model shows nothing for its look.
class SeaBattleAttackButton {
public:
    enum class State { available, pressed, miss, hitPart, sunkShip };

    // Stands on `parent` (the radar) at `at`, in the parent's space.
    SeaBattleAttackButton(const SeaBattleAttackButtonModels& models, const GridPosition& cell,
                          host::Entity& parent, const glm::vec3& at);

    const GridPosition& cell() const { return cell_; }
    State state() const { return state_; }
    const std::shared_ptr<host::Entity>& root() const { return root_; }
    const std::shared_ptr<host::Entity>& look(State state) const {
        return looks_[static_cast<std::size_t>(state)];
    }
    // Whether the cell has been fired at and struck (a miss, a hit or a sunk ship).
    bool isStruck() const {
        return state_ == State::miss || state_ == State::hitPart || state_ == State::sunkShip;
    }

    // Back to a cell not fired at.
    void reset();
    // Aimed at: only a cell not fired at yet takes it.
    void press();
    // The shot at the cell has landed, on a hull or in open water. A miss or a sunk ship keeps
    // its look; a hit stays a hit.
    void strike(bool hit);
    // The hull under the cell has gone down; a miss (open water) cannot sink.
    void sink();
    // Plays the fire on: its flip-book's progress runs over its 2.2 s.
    void tick(double deltaTime);
    // Due while its fire burns.
    host::FrameDue secondsUntilDue() const { return host::dueWhile(fireTimer_ > 0.0); }
    // The fire's clone, made the first time the cell burns.
    const std::shared_ptr<host::Entity>& fire() const { return fire_; }

    static constexpr double fireSeconds = 2.2;

private:
    void show(State state);
    void ignite();

    GridPosition cell_;
    std::shared_ptr<host::Entity> root_;
    std::array<std::shared_ptr<host::Entity>, 5> looks_; // by State
    State state_ = State::available;
    std::shared_ptr<host::Entity> fireModel_;
    std::shared_ptr<host::Entity> fire_;
    std::shared_ptr<host::ModelEntity> fireShaded_;
    double fireTimer_ = 0.0;
};

} // namespace seabattle
