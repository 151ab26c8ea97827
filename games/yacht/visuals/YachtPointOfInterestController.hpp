#pragma once

#include "games/yacht/visuals/YachtScoresheetConfiguration.hpp"

#include "host/reactive/Cancellable.hpp"
#include "host/scene/Entity.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace yacht {

// The box the camera frames around the score pad, in the frame its pose is given in: the page
// lying on the table, or (picked up) with room beside it for the confirm button and the hints.
struct ScorePadBounds {
    host::Vec3 minimum, maximum;
};
ScorePadBounds scorePadFocusBounds(bool isPickedUp, const host::Vec3& position, const host::Quat& orientation,
                                   bool isRightToLeft = false);

// What the camera frames on the yacht table: the pad at rest and the dice area, or the pad
// alone seen from its own side while it is picked up. It also asks the camera how far it would
// stand to frame the pad held up, and keeps that distance (the configuration's default without
// a camera). A right-to-left pad keeps its room for the hints on its other side.
// Main loop only.
class YachtPointOfInterestController : public std::enable_shared_from_this<YachtPointOfInterestController> {
public:
    static constexpr float defaultScoresheetCameraDistance = 0.46f;

    // `pointsOfInterest` may be null (no camera: nothing is framed).
    static std::shared_ptr<YachtPointOfInterestController>
    make(std::shared_ptr<runner::GamePointOfInterestController> pointsOfInterest,
         std::shared_ptr<host::Entity> rootEntity, std::shared_ptr<host::Entity> padIdleEntity,
         std::shared_ptr<host::Entity> pivotEntity,
         std::shared_ptr<const YachtScoresheetConfiguration> configuration = nullptr);

    // The pad at rest and the dice area in front of it, seen from straight above.
    void focusTable();
    // The pad alone, seen from the side the angle (radians about the vertical) turns to.
    void focusScoresheet(float angle);
    // The side the pad lying on the table is read from: its forward axis' angle about the vertical.
    float padAngle() const;
    void updateOptimalScoresheetCameraDistance();
    float optimalScoresheetCameraDistance() const { return optimalDistance_; }

    bool isPadPickedUp() const { return isPickedUp_; }
    void setPadPickedUp(bool pickedUp) { isPickedUp_ = pickedUp; }
    // The last framing asked for, in world space (for tests).
    const std::optional<runner::PointOfInterest>& lastPointOfInterest() const { return last_; }

private:
    YachtPointOfInterestController(std::shared_ptr<runner::GamePointOfInterestController> pointsOfInterest,
                                   std::shared_ptr<host::Entity> rootEntity,
                                   std::shared_ptr<host::Entity> padIdleEntity,
                                   std::shared_ptr<host::Entity> pivotEntity,
                                   std::shared_ptr<const YachtScoresheetConfiguration> configuration);
    ScorePadBounds padBounds() const;
    void frame(std::vector<host::Vec3> points, const host::Vec3& direction,
               runner::PointOfInterest::Focus focus);

    std::shared_ptr<runner::GamePointOfInterestController> pointsOfInterest_;
    std::shared_ptr<host::Entity> root_, pad_, pivot_;
    std::shared_ptr<const YachtScoresheetConfiguration> configuration_;
    std::vector<host::AnyCancellable> subscriptions_;
    float optimalDistance_ = defaultScoresheetCameraDistance;
    bool isPickedUp_ = false;
    std::optional<runner::PointOfInterest> last_;
};

} // namespace yacht
