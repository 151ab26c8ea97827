#pragma once

#include "host/reactive/Published.hpp"
#include "host/scene/Entity.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <memory>

namespace runner {

// The root of the virtual table ("Table root") with its placement indicator. It turns the
// table, or the game's 3D interface, about the vertical axis towards the local player's seat,
// animating each turn on its own clock as it is ticked. Ordinary and spatial presentation each
// have their own rotation mode; a group session switches spatial off. Main loop only.
class TableAnchor final : public platform::Tickable, public platform::TableAnchorSpatialMode {
public:
    enum class RotationMode { rotateUi, rotateTable, noRotation };

    static constexpr double turnSeconds = 0.4;

    TableAnchor(std::shared_ptr<host::Entity> anchor, std::shared_ptr<platform::UiRoot> uiRoot,
                std::shared_ptr<platform::AnalyticsSessionContext> analytics, float width, float depth);

    const std::shared_ptr<host::Entity>& anchor() const { return anchor_; }
    const std::shared_ptr<host::Entity>& placementIndicator() const { return placementIndicator_; }
    const std::shared_ptr<platform::UiRoot>& uiRoot() const { return uiRoot_; }
    const glm::vec3& dimensions() const { return dimensions_; }
    bool placed() const { return placed_; }
    bool isSpatial() const { return isSpatial_.get(); }
    host::AnyPublisher<bool> isSpatialPublisher() const { return isSpatial_.publisher(); }
    float localRotation() const { return localRotation_; }
    float forwardRotation() const { return forwardRotation_; }

    // Placed: the indicator is hidden. Unplaced: it shows.
    void place();
    void unplace();
    // Hangs the indicator under another entity, or takes it out of the tree (null).
    void movePlacementIndicator(const std::shared_ptr<host::Entity>& entity);
    void resetPlacementIndicator();

    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override {
        return host::dueWhile(!tableAnimator_.isIdle() || !uiAnimator_.isIdle());
    }

    // A change is reported to analytics; the value is published and the rotation re-applied
    // in every case.
    void setIsSpatial(bool isSpatial) override;
    void setLocalRotation(float angle, bool animated);
    void setForwardRotation(float angle);
    // Queues the turns of the table and of the interface for the current mode; a turn queued
    // while another plays follows it.
    void applyRotation(bool animated);

    RotationMode nonSpatialRotationMode = RotationMode::rotateTable;
    RotationMode spatialRotationMode = RotationMode::rotateUi;

private:
    std::shared_ptr<host::Entity> anchor_;
    std::shared_ptr<host::Entity> placementIndicator_;
    glm::vec3 dimensions_;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics_;
    platform::Animator tableAnimator_;
    platform::Animator uiAnimator_;
    double animationTime_ = 0;
    host::Published<bool> isSpatial_{false};
    float forwardRotation_ = 0;
    float localRotation_ = 0;
    std::shared_ptr<platform::UiRoot> uiRoot_;
    bool placed_ = false;
};

// The rotation by an angle (radians) about the vertical axis.
glm::quat verticalRotation(float angle);

} // namespace runner
