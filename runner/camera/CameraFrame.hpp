#pragma once

#include "host/scene/Transform.hpp"

#include <vector>

namespace runner {

// The window's shape as the layout sees it: landscape when wider than tall.
enum class DeviceOrientation { landscape, portrait };
// Regular from about 700 points of width on; compact below.
enum class HorizontalSizeClass { compact, regular };

// The in-game button bar's thickness, which the framing keeps clear.
inline constexpr float gameButtonBarThickness = 90.0f;

// What the camera controller works through: the camera's transform and near plane, the layout,
// and the test at the heart of the framing: would all these points be on screen, clear of the
// button bar, with the camera at this pose?
class CameraFrame {
public:
    virtual ~CameraFrame() = default;
    // World points; the camera is put back where it was before answering.
    virtual bool arePointsVisible(const std::vector<host::Vec3>& points,
                                  const host::Transform& cameraTransform) = 0;
    virtual void setCameraTransform(const host::Transform& transform) = 0;
    virtual host::Transform cameraTransform() const = 0;
    virtual float nearPlane() const = 0;
    virtual void updateLayout(DeviceOrientation orientation, HorizontalSizeClass sizeClass) = 0;
};

// A rectangle in view points; contains its left and top edges but not its right and bottom.
struct ViewRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool operator==(const ViewRect&) const = default;
};

// The room kept between the framed table and the view's edges: a share of the view's shorter
// side, so that a board's edge never touches the window's at any size (4 points at the least).
inline constexpr float framingMarginFraction = 0.05f;
inline constexpr float minimumFramingMargin = 4.0f;
float framingMargin(float viewWidth, float viewHeight);

// The safe area of a view of the given size, inset by the framing margin and by room for the
// button bar: on the right in landscape with a regular width, at the bottom otherwise.
// Safe-area insets are zero on a desktop.
ViewRect framingRectangle(float viewWidth, float viewHeight, DeviceOrientation orientation,
                          HorizontalSizeClass sizeClass);

} // namespace runner
