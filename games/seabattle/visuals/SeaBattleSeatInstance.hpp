#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"
#include "games/seabattle/session/SeaBattleGameBoardLocal.hpp"
#include "games/seabattle/session/SeaBattleShipInstanceLocal.hpp"
#include "games/seabattle/visuals/SeaBattleMissileSilo.hpp"
#include "games/seabattle/visuals/SeaBattleRelayedShip.hpp"
#include "games/seabattle/visuals/SeaBattleSound.hpp"
#include "games/seabattle/visuals/SeaBattleTableLocators.hpp"

#include "host/scene/Entity.hpp"

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace seabattle {

struct SeaBattleTableModels;

// One seat's scene on the table: its pool with the docks beside it, its missile silo, its fleet
// and the pegs of the attacks on its water. The table builds one per seat, each on its side:
// the player's seat near (its hulls are picked up and dragged, its sunk ships lie in its pool),
// the seat fired at far (its hulls show only to a device that watches, its sunk ships lie on
// the radar). Which seat a side shows follows the seating. Main loop only.
class SeaBattleSeatInstance {
public:
    struct Ship {
        // The ship's root (it moves, is picked up and rocks) with its three looks below it, its
        // parts one a cell and the ripples around it: what the seat's local board keeps of it.
        std::shared_ptr<SeaBattleShipInstanceLocal> local;
        // The sunk look: in the pool near, laid on the radar far; its parts' explosion locators,
        // in tile order, where the sinking's explosions burst.
        std::shared_ptr<host::Entity> wreck;
        std::vector<std::shared_ptr<host::Entity>> wreckLocators;
        // The hull as the pick-up synchroniser sees it.
        std::shared_ptr<SeaBattleRelayedShip> relayed;
        std::optional<SeaBattlePose> pose; // where the boards have it (nothing: the dock)
        glm::vec3 target{0.0f};
        glm::quat targetOrientation{1.0f, 0.0f, 0.0f, 0.0f};
        bool held = false;
        bool hovered = false;

        const std::shared_ptr<host::Entity>& hull() const { return local->shipEntity; }
    };

    // The near seat's hulls are listened to by `listen`; the radar takes the far wrecks.
    SeaBattleSeatInstance(std::int64_t seat, bool near, const SeaBattleTableModels& models,
                          const SeaBattleTableLocators& locators,
                          const std::shared_ptr<host::Entity>& gameRoot,
                          const std::shared_ptr<host::Entity>& radar, const SeaBattleSoundPlayer& playSound);

    std::int64_t seat() const { return seat_; }
    // The side shows another seat: its local board and ships are the new seat's, over the same
    // entities.
    void setSeat(std::int64_t seat);
    // The seat's local board: the pool, the ships and the markers on its missed cells.
    const std::shared_ptr<SeaBattleGameBoardLocal>& board() const { return board_; }
    bool isNear() const { return near_; }

    const std::shared_ptr<host::Entity>& pool() const { return pool_; }
    // The pool's grids: over the water while placing, on it in the fight (`onWater`).
    void showGrids(bool shown, bool onWater);
    const std::shared_ptr<host::Entity>& boardGrid() const { return boardGrid_; }
    const std::shared_ptr<host::Entity>& waterGrid() const { return waterGrid_; }
    const std::shared_ptr<host::Entity>& shadowGrid() const { return shadowGrid_; }
    SeaBattleMissileSilo& silo() { return *silo_; }
    const SeaBattleMissileSilo& silo() const { return *silo_; }
    Ship& ship(SeaBattleShipType type) { return ships_[index(type)]; }
    const Ship& ship(SeaBattleShipType type) const { return ships_[index(type)]; }
    std::array<Ship, 5>& ships() { return ships_; }
    const std::array<Ship, 5>& ships() const { return ships_; }
    // Where the boards have the ship now (nothing: its dock); the ship's root remembers the last
    // pose it was seen in.
    void setPose(SeaBattleShipType type, std::optional<SeaBattlePose> pose);
    // The seat's ship whose root is the entity (by its SeaBattleShipComponent), if any.
    std::optional<SeaBattleShipType> shipOf(const host::Entity& entity) const;
    // Where the ship waits while it is not on the board.
    const glm::vec3& dock(SeaBattleShipType type) const { return docks_[index(type)]; }

    // Where the ship rests now: on its pose's cells at `height`, or on its dock; a hovered
    // ship lifts a little.
    void placeShipTarget(SeaBattleShipType type, float height);
    // The ship at its resting place at once.
    void settleShip(SeaBattleShipType type);

    // The ship's looks for the state (SeaBattleShipInstanceLocal::setVisualState); the ripples,
    // when they show, lie on the water around the hull, turned with it. Whole again when placing.
    void setVisualState(SeaBattleShipType type, SeaBattleShipInstanceLocal::VisualState state,
                        bool isLocalSeat, bool isSpectator);
    // The ship's part of tile index i is wrecked; its explosion locator is returned (null for an
    // index the ship has not).
    std::shared_ptr<host::Entity> wreckPart(SeaBattleShipType type, std::size_t tileIndex);
    // Every part whole again.
    void repair(SeaBattleShipType type);
    // The ripples hide (a sunk ship's).
    void hideRipples(SeaBattleShipType type);

    // The pegs of the attacks on this seat's water.
    void addPeg(const std::shared_ptr<host::Entity>& model, const GridPosition& cell, bool hit, float height,
                const std::shared_ptr<host::Entity>& parent);
    // A missile that fell into this seat's water floats at the cell with ripples around it: the
    // local board's marker of the cell (a newer one takes an older one's place).
    using FloatingMissile = SeaBattleGameBoardLocal::AttackPointMarker;
    const FloatingMissile& addFloatingMissile(const std::shared_ptr<host::Entity>& missile,
                                              const std::shared_ptr<host::Entity>& rippleModel,
                                              const GridPosition& cell,
                                              const std::shared_ptr<host::Entity>& parent);
    const std::map<GridPosition, FloatingMissile>& floatingMissiles() const {
        return board_->attackPointMarkers;
    }
    void clearPegs();
    std::size_t pegCount() const { return pegs_.size() + board_->attackPointMarkers.size(); }

private:
    static std::size_t index(SeaBattleShipType type) { return static_cast<std::size_t>(type); }

    std::int64_t seat_;
    bool near_;
    std::shared_ptr<host::Entity> pool_;
    std::shared_ptr<host::Entity> boardGrid_, waterGrid_, shadowGrid_;
    std::unique_ptr<SeaBattleMissileSilo> silo_;
    std::array<Ship, 5> ships_;
    std::array<glm::vec3, 5> docks_{};
    std::vector<std::shared_ptr<host::Entity>> pegs_;
    std::shared_ptr<SeaBattleGameBoardLocal> board_;
};

} // namespace seabattle
