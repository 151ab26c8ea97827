#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleGameBoardNetworked.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "host/scene/ModelEntity.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace seabattle {

class ParticleManager;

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
// not yet fired at (available), aimed at while the missile flies (pressed), then the outcome
// the replicated board of the seat fired at gives it: open water (miss), a hull struck (hitPart)
// or a hull gone down (sunkShip, once the sinking has reached the cell). A miss and a sunk ship
// stay until the radar is reset; a missing model shows nothing for its look.
class SeaBattleAttackButton {
public:
    enum class State { available, pressed, miss, hitPart, sunkShip };

    // Stands on `parent` (the radar) at `at`, in the parent's space; its fire waits hidden over
    // the tile. A miss splashes through `particles` (none: no splash).
    SeaBattleAttackButton(const SeaBattleAttackButtonModels& models, const GridPosition& cell,
                          host::Entity& parent, const glm::vec3& at, ParticleManager* particles = nullptr);

    // The entity the player presses, which carries the button's SeaBattleAttackButtonComponent.
    void setPressable(std::shared_ptr<host::Entity> pressable) { pressable_ = std::move(pressable); }
    const std::shared_ptr<host::Entity>& pressable() const { return pressable_; }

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

    // Back to a cell not fired at, its sinking not yet seen.
    void reset();
    // Aimed at: only a cell not fired at yet takes it.
    void press();
    // The look in line with the board of the seat fired at. Only a device that plays the radar's
    // seat (`isLocal`) or watches sees the outcomes; for any other the button is reset. A cell
    // fired at becomes a miss (with a splash) or a hit (its fire burning); a hit on a sunk ship
    // shows sunk only once the sinking has reached the cell.
    void refresh(bool isLocal, bool isSpectator, const SeaBattleGameBoardNetworked& target);
    // The same, at once and without effects, as a restored match shows it: a sunk ship's cells
    // show sunk, their sinking counted as seen.
    void restore(bool isLocal, bool isSpectator, const SeaBattleGameBoardNetworked& target);
    // The sinking has reached the cell: its fire burns again, then the look follows the board.
    void showSinking(bool isLocal, bool isSpectator, const SeaBattleGameBoardNetworked& target);
    // Plays the fire on: its flip-book's progress runs over its 2.2 s.
    void tick(double deltaTime);
    // Due while its fire burns.
    host::FrameDue secondsUntilDue() const { return host::dueWhile(explosionTimer > 0.0); }
    const std::shared_ptr<host::Entity>& explosion() const { return explosion_; }

    // Set once the sinking of the cell's ship has reached the cell.
    bool hasPlayedSunkAnimation = false;
    // Seconds left of the fire.
    double explosionTimer = 0.0;
    static constexpr double explosionDuration = 2.2;

private:
    void show(State state);
    void burn();
    // The component on the pressable tile; a button without it ends the program.
    const struct SeaBattleAttackButtonComponent& component() const;

    GridPosition cell_;
    std::shared_ptr<host::Entity> root_;
    std::array<std::shared_ptr<host::Entity>, 5> looks_; // by State
    State state_ = State::available;
    std::shared_ptr<host::Entity> explosion_;
    std::shared_ptr<host::ModelEntity> explosionShaded_;
    std::shared_ptr<host::Entity> pressable_;
    ParticleManager* particles_ = nullptr;
};

} // namespace seabattle
