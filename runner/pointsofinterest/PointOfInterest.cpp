/*
 * Stamps each newly constructed point of interest with the current time and a running number, by
 * which the registry orders points of equal priority.
 */
#include "runner/pointsofinterest/PointOfInterest.hpp"

#include <atomic>

namespace runner {

namespace {
// Shared by the whole process; numbers run 0, 1, 2, and a copied point keeps its number.
std::atomic<std::uint64_t> nextCreationOrder{0};
} // namespace

PointOfInterest::PointOfInterest(std::vector<host::Vec3> points, Priority priority,
                                 host::Vec3 preferredDirection, float minimumDistance,
                                 Perspective perspective, Focus focus)
    : points(std::move(points)), priority(priority), preferredDirection(preferredDirection),
      minimumDistance(minimumDistance), perspective(perspective), focus(std::move(focus)),
      added(host::Date::now()), creationOrder_(nextCreationOrder.fetch_add(1)) {}

} // namespace runner
