#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include <algorithm>

namespace seabattle {

void SeaBattleTicker::add(std::unique_ptr<SeaBattleTickable> tickable) {
    if (tickable)
        tickables_.push_back(std::move(tickable));
}

void SeaBattleTicker::addShipMover(std::unique_ptr<SeaBattleTickable> mover) {
    if (!mover)
        return;
    removeIf(Kind::shipMover, mover->movedEntity(), false);
    tickables_.push_back(std::move(mover));
}

void SeaBattleTicker::tick(double deltaTime) {
    const std::size_t n = tickables_.size();
    std::vector<std::size_t> finished;
    // By index: a job may add others while it is ticked, which moves the list.
    for (std::size_t i = 0; i < n; ++i) {
        if (tickables_[i]->tick(deltaTime))
            finished.push_back(i);
    }
    for (auto it = finished.rbegin(); it != finished.rend(); ++it)
        tickables_.erase(tickables_.begin() + static_cast<std::ptrdiff_t>(*it));
}

void SeaBattleTicker::removeAllMissiles() {
    removeIf(Kind::missile, nullptr, true);
}

void SeaBattleTicker::removeIf(Kind kind, const host::Entity* entity, bool anyEntity) {
    std::erase_if(tickables_, [&](const std::unique_ptr<SeaBattleTickable>& tickable) {
        return tickable->kind() == kind && (anyEntity || tickable->movedEntity() == entity);
    });
}

std::size_t SeaBattleTicker::count(Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(tickables_.begin(), tickables_.end(),
                      [kind](const auto& tickable) { return tickable->kind() == kind; }));
}

bool SeaBattleTicker::contains(Kind kind, const host::Entity* entity) const {
    return std::any_of(tickables_.begin(), tickables_.end(), [&](const auto& tickable) {
        return tickable->kind() == kind && tickable->movedEntity() == entity;
    });
}

} // namespace seabattle
