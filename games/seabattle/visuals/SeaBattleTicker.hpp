#pragma once

#include "host/scene/Entity.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace seabattle {

class SeaBattleShipMover;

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
    // The synchronised id of the ship a mover moves; nothing for other jobs.
    virtual std::optional<std::int64_t> shipEntityID() const { return std::nullopt; }
};

// The table's list of short per-frame jobs, in the order they were added. A frame ticks the
// jobs there were when it began (one added meanwhile, by a landing missile for example, runs
// from the next frame) and then drops those that finished, so a finished job does not keep
// the ones after it from their frame. A job's completion may take jobs off the list while it is
// ticked (a landing missile clears the missiles): those are not ticked again and are let go
// after the frame. Main loop only.
class SeaBattleTicker {
public:
    using Kind = SeaBattleTickable::Kind;

    void add(std::unique_ptr<SeaBattleTickable> tickable);
    // A ship has at most one mover: a new one replaces an unfinished one of the same ship (the
    // same `entityID`), so the newest placement wins.
    void addShipMover(std::unique_ptr<SeaBattleTickable> mover);
    // Stops the ship's mover where the ship stands (a hand took the ship).
    void removeShipMover(std::int64_t entityID);
    // The ship's running mover, if any.
    const SeaBattleShipMover* shipMover(std::int64_t entityID) const;
    void tick(double deltaTime);
    void removeAllMissiles();
    void removeAll();

    std::size_t count(Kind kind) const;
    bool contains(Kind kind, const host::Entity* entity) const;
    bool isEmpty() const { return tickables_.empty(); }
    const std::vector<std::unique_ptr<SeaBattleTickable>>& tickables() const { return tickables_; }

private:
    void removeIf(Kind kind, const host::Entity* entity, bool anyEntity);
    template <typename Predicate> void removeWhere(Predicate predicate);

    std::vector<std::unique_ptr<SeaBattleTickable>> tickables_;
    // Jobs taken off while a frame ticks, let go when it ends (one may be the job being ticked).
    std::vector<std::unique_ptr<SeaBattleTickable>> retired_;
    bool ticking_ = false;
};

} // namespace seabattle
