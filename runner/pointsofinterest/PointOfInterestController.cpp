/*
 * Derives the active identifier from the stored points: each store or removal sorts all entries
 * anew and takes the first. Seat changes go a separate way, straight from the occupant list to the
 * delegate on every call. The game's wrapper adds the identifier of its session type and reaches
 * the camera through the registry's delegate.
 */
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <algorithm>

namespace runner {

void PointOfInterestController::setPointOfInterest(const PointOfInterestIdentifier& id,
                                                   const PointOfInterest& point) {
    points_.insert_or_assign(id, point);
    updateActivePointOfInterest();
}

void PointOfInterestController::removePointOfInterest(const PointOfInterestIdentifier& id) {
    points_.erase(id);
    updateActivePointOfInterest();
}

void PointOfInterestController::updateActivePointOfInterest() {
    // The pointers lead into the map, which must not change until the choice is made.
    std::vector<std::pair<PointOfInterestIdentifier, const PointOfInterest*>> entries;
    entries.reserve(points_.size());
    for (const auto& [id, point] : points_)
        entries.emplace_back(id, &point);
    // The map has no useful order, so the comparison has to decide by itself. Only copies of one
    // point stored under two identifiers still tie.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.second->priority != b.second->priority)
            return a.second->priority < b.second->priority;
        if (a.second->added != b.second->added)
            return a.second->added < b.second->added;
        return a.second->creationOrder() < b.second->creationOrder();
    });
    std::optional<PointOfInterestIdentifier> candidate;
    if (!entries.empty())
        candidate = entries.front().first;
    if (candidate == activeKey_)
        return;
    // Set before the delegate is told, because `activePointOfInterest()` looks the point up by
    // this key.
    activeKey_ = candidate;
    if (auto d = delegate_.lock())
        d->activePointOfInterestChanged(activePointOfInterest(), activeKey_);
}

std::optional<PointOfInterest> PointOfInterestController::activePointOfInterest() const {
    if (!activeKey_)
        return std::nullopt;
    // Looked up on each call, so a point replaced under the active identifier is returned in its
    // new form even though the delegate was not told.
    auto found = points_.find(*activeKey_);
    if (found == points_.end())
        return std::nullopt;
    return found->second;
}

void PointOfInterestController::setDelegate(
    const std::shared_ptr<PointOfInterestControllerDelegate>& delegate) {
    delegate_ = delegate;
    if (delegate)
        delegate->activePointOfInterestChanged(activePointOfInterest(), activeKey_);
}

void PointOfInterestController::transitionStarted(const PointOfInterestIdentifier& id) {
    activeTransitions_.insert(id);
}

void PointOfInterestController::transitionEnded(const PointOfInterestIdentifier& id) {
    activeTransitions_.erase(id);
    // Sent even when no start was recorded for the identifier; erasing is then a no-op.
    endedTransition_->send(id);
}

void PointOfInterestController::occupantsChanged(const std::vector<platform::PlayerSlotOccupant>& occupants) {
    std::optional<std::int64_t> localSlot;
    for (std::size_t i = 0; i < occupants.size(); ++i) {
        if (std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(occupants[i].value)) {
            localSlot = static_cast<std::int64_t>(i);
            break;
        }
    }
    // With a remote player and then the local one, the slot becomes 1. If the local player leaves,
    // `activeSlot_` stays 1 while the delegate is told an empty slot.
    if (localSlot)
        activeSlot_ = *localSlot;
    if (auto d = delegate_.lock())
        d->activeSlotChanged(localSlot, static_cast<std::int64_t>(occupants.size()));
}

void GamePointOfInterestController::setPointOfInterest(const PointOfInterest& point) {
    // Wrappers with the same session type share one entry, so the later point replaces the
    // earlier.
    pointOfInterestController->setPointOfInterest(PointOfInterestIdentifier::game(sessionType), point);
}

void GamePointOfInterestController::removePointOfInterest() {
    pointOfInterestController->removePointOfInterest(PointOfInterestIdentifier::game(sessionType));
}

std::optional<host::AnyPublisher<host::Void>> GamePointOfInterestController::frameWasReloaded() const {
    if (auto d = pointOfInterestController->delegate())
        return d->frameWasReloaded();
    return std::nullopt;
}

std::optional<float> GamePointOfInterestController::cameraDistance(const PointOfInterest& point,
                                                                   const host::Vec3& a,
                                                                   const host::Vec3& b) const {
    // Locking yields an owning pointer, which keeps the delegate alive during the call.
    if (auto d = pointOfInterestController->delegate())
        return d->cameraDistance(point, a, b);
    return std::nullopt;
}

} // namespace runner
