#pragma once

#include "host/scene/Entity.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace seabattle {

// A short job the table runs every frame until it is done: a missile in flight, a ship moving
// to its place, a ship going down.
class SeaBattleTickable {
public:
    enum class Kind { missile, shipMover, shipSinker };

    virtual ~SeaBattleTickable() = default;
    virtual Kind kind() const = 0;
    // The entity the job moves: the missile, the ship, the wreck.
    virtual const host::Entity* movedEntity() const = 0;
    // Advances by one frame; true when the job is finished and is to be dropped.
    virtual bool tick(double deltaTime) = 0;
};

// The table's list of short per-frame jobs, in the order they were added. A frame ticks the
// jobs there were when it began (one added meanwhile, by a landing missile for example, runs
// from the next frame) and then drops those that finished, so a finished job does not keep
// the ones after it from their frame. A job must not remove others while it is ticked.
// Main loop only.
class SeaBattleTicker {
public:
    using Kind = SeaBattleTickable::Kind;

    void add(std::unique_ptr<SeaBattleTickable> tickable);
    // A ship has at most one mover: a new one replaces an unfinished one of the same ship.
    void addShipMover(std::unique_ptr<SeaBattleTickable> mover);
    void tick(double deltaTime);
    void removeAllMissiles();
    void removeAll() { tickables_.clear(); }

    std::size_t count(Kind kind) const;
    bool contains(Kind kind, const host::Entity* entity) const;
    bool isEmpty() const { return tickables_.empty(); }
    const std::vector<std::unique_ptr<SeaBattleTickable>>& tickables() const { return tickables_; }

private:
    void removeIf(Kind kind, const host::Entity* entity, bool anyEntity);

    std::vector<std::unique_ptr<SeaBattleTickable>> tickables_;
};

} // namespace seabattle
