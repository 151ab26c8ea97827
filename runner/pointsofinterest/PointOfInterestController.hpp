#pragma once

#include "runner/pointsofinterest/PointOfInterestControllerDelegate.hpp"

#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/AsyncEventsStream.hpp"

#include "host/scene/Entity.hpp"

#include <unordered_map>
#include <unordered_set>

namespace runner {

// The session's registry of points of interest. It keeps them by identifier and chooses the
// active one: the most important priority wins, and between equal priorities the one created
// first. It tells its delegate (the camera) whenever the active identifier changes, and which
// seat holds the local player. Main loop only.
class PointOfInterestController final : public PointOfInterestControllerProtocol,
                                        public platform::PlayerSlotListener {
public:
    explicit PointOfInterestController(std::shared_ptr<host::Entity> root) : root_(std::move(root)) {}

    const std::unordered_map<PointOfInterestIdentifier, PointOfInterest>& currentPointsOfInterest() const {
        return points_;
    }
    // Stores the point, replacing any under that identifier, then chooses again.
    void setPointOfInterest(const PointOfInterestIdentifier& id, const PointOfInterest& point);
    // Removes the entry if there is one, then chooses again.
    void removePointOfInterest(const PointOfInterestIdentifier& id);
    // Tells the delegate only when the active identifier changes: a point replaced under the
    // active identifier does not reach it.
    void updateActivePointOfInterest();

    std::optional<PointOfInterest> activePointOfInterest() const override;
    std::optional<PointOfInterestIdentifier> activePointOfInterestKey() const override { return activeKey_; }
    std::shared_ptr<PointOfInterestControllerDelegate> delegate() const override { return delegate_.lock(); }
    // A new delegate is told the active point at once (also when there is none).
    void setDelegate(const std::shared_ptr<PointOfInterestControllerDelegate>& delegate) override;
    void transitionStarted(const PointOfInterestIdentifier& id) override;
    void transitionEnded(const PointOfInterestIdentifier& id) override;

    // Seats: the first seat of the local player becomes the active slot (kept when none).
    void occupantsChanged(const std::vector<platform::PlayerSlotOccupant>& occupants) override;
    std::int64_t activeSlot() const { return activeSlot_; }

private:
    std::unordered_map<PointOfInterestIdentifier, PointOfInterest> points_;
    std::optional<PointOfInterestIdentifier> activeKey_;
    std::shared_ptr<host::Entity> root_;
    std::int64_t activeSlot_ = 0;
    std::weak_ptr<PointOfInterestControllerDelegate> delegate_;
    std::unordered_set<PointOfInterestIdentifier> activeTransitions_;
    std::shared_ptr<platform::AsyncEventsStream<PointOfInterestIdentifier>> endedTransition_ =
        platform::AsyncEventsStream<PointOfInterestIdentifier>::create();
};

// A game's only way to the registry: it stores and removes the game's one point under the
// identifier of the game's session type.
class GamePointOfInterestController {
public:
    GamePointOfInterestController(std::shared_ptr<PointOfInterestController> controller,
                                  platform::SessionType sessionType)
        : pointOfInterestController(std::move(controller)), sessionType(sessionType) {}

    void setPointOfInterest(const PointOfInterest& point);
    void removePointOfInterest();
    // The delegate's reload publisher; nothing before a delegate is set.
    std::optional<host::AnyPublisher<host::Void>> frameWasReloaded() const;
    std::optional<float> cameraDistance(const PointOfInterest& point, const host::Vec3& a,
                                        const host::Vec3& b) const;

    const std::shared_ptr<PointOfInterestController> pointOfInterestController;
    const platform::SessionType sessionType;
};

// A registry that keeps nothing and tells nobody.
class NoOpPointOfInterestController final : public PointOfInterestControllerProtocol {
public:
    std::optional<PointOfInterest> activePointOfInterest() const override { return std::nullopt; }
    std::optional<PointOfInterestIdentifier> activePointOfInterestKey() const override {
        return std::nullopt;
    }
    std::shared_ptr<PointOfInterestControllerDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<PointOfInterestControllerDelegate>& d) override { delegate_ = d; }
    void transitionStarted(const PointOfInterestIdentifier&) override {}
    void transitionEnded(const PointOfInterestIdentifier&) override {}

private:
    std::weak_ptr<PointOfInterestControllerDelegate> delegate_;
};

} // namespace runner
