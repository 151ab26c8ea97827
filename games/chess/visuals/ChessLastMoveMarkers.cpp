/*
 * Marks the last move with a line and two rings cloned from models. The constructor measures the
 * clones to find their scales, show places them and restarts the growth, and tick advances it
 * until growSeconds is reached. All scaling goes through applyGrowth, which works from the elapsed
 * time alone.
 */
#include "games/chess/visuals/ChessLastMoveMarkers.hpp"

#include <algorithm>
#include <cmath>

namespace chess {

namespace {

// Never quite nothing: a scale of zero has no inverse for the renderer's normals.
constexpr float leastScale = 1e-4f;
// A ring's outer edge takes this share of a square.
constexpr float ringShareOfSquare = 0.85f;

std::shared_ptr<host::Entity> cloneOf(const std::shared_ptr<host::Entity>& model, const char* name) {
    // Without a model an empty entity stands in, so later code needs no null checks.
    auto entity = model ? model->clone(true) : host::Entity::make();
    entity->setName(name);
    entity->setEnabled(false);
    return entity;
}

} // namespace

ChessLastMoveMarkers::ChessLastMoveMarkers(const std::shared_ptr<host::Entity>& lineModel,
                                           const std::shared_ptr<host::Entity>& circleModel,
                                           host::Entity& parent, float squareSize)
    : line_(cloneOf(lineModel, "Chess Last Move Line")),
      start_(cloneOf(circleModel, "Chess Last Move Start")),
      end_(cloneOf(circleModel, "Chess Last Move End")) {
    const host::BoundingBox line = line_->visualBounds(true, line_.get());
    // The length is measured from the line's origin along +z, the axis that is later stretched. It
    // divides in applyGrowth, so an empty or non-positive measure is not taken over.
    if (!line.isEmpty() && line.max.z > 0.0f)
        lineLength_ = line.max.z;
    const host::BoundingBox ring = start_->visualBounds(true, start_.get());
    const float width = ring.isEmpty() ? 0.0f : std::max(ring.extents().x, ring.extents().z);
    // A ring 0.1 wide on a square of 0.05 gets 0.85 * 0.05 / 0.1 = 0.425.
    if (width > 0.0f && std::isfinite(width))
        ringScale_ = ringShareOfSquare * squareSize / width;
    for (const auto& entity : {line_, start_, end_})
        parent.addChild(entity);
}

void ChessLastMoveMarkers::show(const host::Vec3& from, const host::Vec3& to) {
    start_->setPosition(from);
    end_->setPosition(to);
    line_->setPosition(from);
    const host::Vec3 d = to - from;
    // The line's +z turns towards the target; a move to its own square keeps it unturned.
    const float angle = std::atan2(d.x, d.z);
    line_->setOrientation(glm::angleAxis(angle, host::Vec3(0.0f, 1.0f, 0.0f)));
    distance_ = glm::length(d);
    elapsed_ = 0.0;
    for (const auto& entity : {line_, start_, end_})
        entity->setEnabled(true);
    // Applied at once, so the markers do not appear at the previous move's scale before the next
    // tick.
    applyGrowth();
}

void ChessLastMoveMarkers::hide() {
    for (const auto& entity : {line_, start_, end_})
        entity->setEnabled(false);
    // Counts the growth as over, which makes tick return early while hidden.
    elapsed_ = growSeconds;
}

void ChessLastMoveMarkers::tick(double deltaTime) {
    if (elapsed_ >= growSeconds)
        return;
    // A negative step counts as zero, and the sum stops at growSeconds.
    elapsed_ = std::min(elapsed_ + std::max(deltaTime, 0.0), growSeconds);
    applyGrowth();
}

void ChessLastMoveMarkers::applyGrowth() {
    const float t = static_cast<float>(elapsed_ / growSeconds);
    line_->setScale({1.0f, 1.0f, std::max(t * distance_ / lineLength_, leastScale)});
    const double endStart = growSeconds - endMarkerSeconds;
    // Stays at 0 until the last endMarkerSeconds, then rises to 1 as the line arrives.
    const float e = static_cast<float>(std::clamp((elapsed_ - endStart) / endMarkerSeconds, 0.0, 1.0));
    end_->setScale(host::Vec3(std::max(ringScale_ * e, leastScale)));
    start_->setScale(host::Vec3(ringScale_));
}

} // namespace chess
