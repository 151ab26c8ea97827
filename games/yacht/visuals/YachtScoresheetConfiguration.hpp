#pragma once

#include <memory>
#include <optional>

namespace yacht {

// What touching the score pad does: nothing (its cells work where it lies), lift it in front of
// the viewer, where it follows the viewer's device lazily, or leave it on the table and turn the
// camera to it.
enum class ScoresheetPickUpMode { stayOnTable, trackDevicePose, addAsPointOfInterest };

// Told by the configuration when it changes; the pad listens.
class YachtScoresheetConfigurationDelegate {
public:
    virtual ~YachtScoresheetConfigurationDelegate() = default;
    virtual void scoresheetConfigurationChanged() = 0;
};

// How the score pad behaves on this kind of device: what picking it up does, whether a click
// beside the picked-up pad puts it down, how far the camera stands when nothing tells it better,
// whether the viewer's pose is taken in world space, and the reading direction (right-to-left
// languages mirror the pad's columns). One per match, shared by the pad and its camera. Only the
// pick-up mode may change. Main loop only.
class YachtScoresheetConfiguration {
public:
    virtual ~YachtScoresheetConfiguration() = default;

    // The user's language is written right to left.
    bool isRightToLeft() const { return rightToLeft_; }
    virtual ScoresheetPickUpMode pickupMode() const = 0;
    virtual bool putDownWhenClickingOutsideScoresheet() const = 0;
    virtual float defaultScoresheetCameraDistance() const = 0;
    virtual bool useWorldSpaceDevicePose() const = 0;

    std::shared_ptr<YachtScoresheetConfigurationDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<YachtScoresheetConfigurationDelegate>& delegate) {
        delegate_ = delegate;
    }

protected:
    // The reading direction is the user's language's unless given (tests, a forced layout).
    explicit YachtScoresheetConfiguration(std::optional<bool> rightToLeft);

private:
    bool rightToLeft_;
    std::weak_ptr<YachtScoresheetConfigurationDelegate> delegate_;
};

// A device held in the hand: the pad flies up in front of it, and a tap beside it puts it down.
class YachtScoresheetConfigurationHandheld final : public YachtScoresheetConfiguration {
public:
    explicit YachtScoresheetConfigurationHandheld(std::optional<bool> rightToLeft = std::nullopt)
        : YachtScoresheetConfiguration(rightToLeft) {}
    ScoresheetPickUpMode pickupMode() const override { return mode_; }
    void setPickupMode(ScoresheetPickUpMode mode);
    bool putDownWhenClickingOutsideScoresheet() const override { return true; }
    float defaultScoresheetCameraDistance() const override { return 0.46f; }
    bool useWorldSpaceDevicePose() const override { return true; }

private:
    ScoresheetPickUpMode mode_ = ScoresheetPickUpMode::trackDevicePose;
};

// The desktop: the camera is the mouse's, not a device in the hand. Picking the pad up turns the
// camera to it where it lies; a click beside it, or its close button, puts it down.
class YachtScoresheetConfigurationDesktop final : public YachtScoresheetConfiguration {
public:
    struct Values {
        ScoresheetPickUpMode pickupMode = ScoresheetPickUpMode::addAsPointOfInterest;
        bool putDownWhenClickingOutsideScoresheet = true;
        float defaultScoresheetCameraDistance = 0.46f;
        bool useWorldSpaceDevicePose = false;
        std::optional<bool> rightToLeft;
    };
    YachtScoresheetConfigurationDesktop() : YachtScoresheetConfigurationDesktop(Values{}) {}
    explicit YachtScoresheetConfigurationDesktop(Values values)
        : YachtScoresheetConfiguration(values.rightToLeft), values_(values) {}
    ScoresheetPickUpMode pickupMode() const override { return values_.pickupMode; }
    void setPickupMode(ScoresheetPickUpMode mode);
    bool putDownWhenClickingOutsideScoresheet() const override {
        return values_.putDownWhenClickingOutsideScoresheet;
    }
    float defaultScoresheetCameraDistance() const override { return values_.defaultScoresheetCameraDistance; }
    bool useWorldSpaceDevicePose() const override { return values_.useWorldSpaceDevicePose; }

private:
    Values values_;
};

} // namespace yacht
