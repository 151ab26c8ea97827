#pragma once

#include "runner/pointsofinterest/PointOfInterest.hpp"

#include "host/reactive/Publisher.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace runner {

// The camera's side of the point-of-interest registry.
class PointOfInterestControllerDelegate {
public:
    virtual ~PointOfInterestControllerDelegate() = default;
    // The newly active point and its identifier; both empty when none is left.
    virtual void activePointOfInterestChanged(const std::optional<PointOfInterest>& point,
                                              const std::optional<PointOfInterestIdentifier>& id) = 0;
    // The local player's seat (empty for a spectator) and the number of seats.
    virtual void activeSlotChanged(std::optional<std::int64_t> slot, std::int64_t slotCount) = 0;
    // The camera distance that frames the point for the given vectors, when the delegate knows.
    virtual std::optional<float> cameraDistance(const PointOfInterest& point, const host::Vec3& a,
                                                const host::Vec3& b) = 0;
    // Fires whenever the camera frame was reloaded (layout, orientation, size class).
    virtual host::AnyPublisher<host::Void> frameWasReloaded() const = 0;
};

// The registry as its users see it.
class PointOfInterestControllerProtocol {
public:
    virtual ~PointOfInterestControllerProtocol() = default;
    virtual std::optional<PointOfInterest> activePointOfInterest() const = 0;
    virtual std::optional<PointOfInterestIdentifier> activePointOfInterestKey() const = 0;
    // Held weakly.
    virtual std::shared_ptr<PointOfInterestControllerDelegate> delegate() const = 0;
    virtual void setDelegate(const std::shared_ptr<PointOfInterestControllerDelegate>& delegate) = 0;
    virtual void transitionStarted(const PointOfInterestIdentifier& id) = 0;
    virtual void transitionEnded(const PointOfInterestIdentifier& id) = 0;
};

} // namespace runner
