/*
 * Keeps one list of jobs and has a single routine, removeWhere, take them off it. Outside a frame
 * a removed job is destroyed and its place closed at once. While tick runs, the job moves to a
 * second list and leaves an empty place, so the running loop keeps its indices. Every walk over
 * the list must therefore skip empty places. The end of tick closes the gaps and frees the jobs
 * set aside.
 */
#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include "games/seabattle/visuals/SeaBattleShipMover.hpp"

#include <algorithm>

namespace seabattle {

namespace {

// The ids decide when both movers have one; if either lacks it, the moved entities are compared by
// address.
bool sameShip(const SeaBattleTickable& a, const SeaBattleTickable& b) {
    const auto idA = a.shipEntityID(), idB = b.shipEntityID();
    if (idA && idB)
        return *idA == *idB;
    return a.movedEntity() == b.movedEntity();
}

} // namespace

void SeaBattleTicker::add(std::unique_ptr<SeaBattleTickable> tickable) {
    if (tickable)
        tickables_.push_back(std::move(tickable));
}

void SeaBattleTicker::addShipMover(std::unique_ptr<SeaBattleTickable> mover) {
    if (!mover)
        return;
    const SeaBattleTickable& added = *mover;
    // Removal comes before the new mover joins the list, or the mover would match itself and be
    // taken off too.
    removeWhere([&added](const SeaBattleTickable& tickable) {
        return tickable.kind() == Kind::shipMover && sameShip(tickable, added);
    });
    tickables_.push_back(std::move(mover));
}

void SeaBattleTicker::removeShipMover(std::int64_t entityID) {
    // An empty id equals no number, so a mover without one stays.
    removeWhere([entityID](const SeaBattleTickable& tickable) {
        return tickable.kind() == Kind::shipMover && tickable.shipEntityID() == entityID;
    });
}

const SeaBattleShipMover* SeaBattleTicker::shipMover(std::int64_t entityID) const {
    for (const auto& tickable : tickables_) {
        if (tickable && tickable->kind() == Kind::shipMover && tickable->shipEntityID() == entityID)
            return dynamic_cast<const SeaBattleShipMover*>(tickable.get());
    }
    return nullptr;
}

void SeaBattleTicker::tick(double deltaTime) {
    const std::size_t n = tickables_.size();
    ticking_ = true;
    // By index: a job may add others while it is ticked, which moves the list; one taken off
    // meanwhile leaves an empty place.
    for (std::size_t i = 0; i < n; ++i) {
        // The place is looked up again after the job's tick: the tick may have grown the list or
        // emptied this very place, in which case only a null pointer is set aside.
        if (tickables_[i] && tickables_[i]->tick(deltaTime))
            retired_.push_back(std::move(tickables_[i]));
    }
    ticking_ = false;
    std::erase(tickables_, nullptr);
    retired_.clear();
}

template <typename Predicate> void SeaBattleTicker::removeWhere(Predicate predicate) {
    for (auto& tickable : tickables_) {
        if (tickable && predicate(*tickable)) {
            if (ticking_)
                retired_.push_back(std::move(tickable));
            else
                tickable.reset();
        }
    }
    // Inside a frame the empty places stay until its end, so the frame's indices hold.
    if (!ticking_)
        std::erase(tickables_, nullptr);
}

void SeaBattleTicker::removeAll() {
    removeWhere([](const SeaBattleTickable&) { return true; });
}

void SeaBattleTicker::removeAllMissiles() {
    // The null entity is ignored here, as the last argument makes every missile match.
    removeIf(Kind::missile, nullptr, true);
}

void SeaBattleTicker::removeIf(Kind kind, const host::Entity* entity, bool anyEntity) {
    removeWhere([&](const SeaBattleTickable& tickable) {
        return tickable.kind() == kind && (anyEntity || tickable.movedEntity() == entity);
    });
}

std::size_t SeaBattleTicker::count(Kind kind) const {
    // During a frame this can be lower than the list's size, since empty places are not counted.
    return static_cast<std::size_t>(std::count_if(tickables_.begin(), tickables_.end(), [kind](const auto& t) {
        return t && t->kind() == kind;
    }));
}

bool SeaBattleTicker::contains(Kind kind, const host::Entity* entity) const {
    return std::any_of(tickables_.begin(), tickables_.end(), [&](const auto& t) {
        return t && t->kind() == kind && t->movedEntity() == entity;
    });
}

} // namespace seabattle
