#pragma once

namespace runner {

// What a mouse adds to the automatic camera: zoom and orbit within limits around the framed
// point of interest, and a way back to the framing.
class CameraUserControl {
public:
    virtual ~CameraUserControl() = default;
    // Positive steps zoom in (the wheel turned away from the user).
    virtual void zoomBy(float steps) = 0;
    // A drag of the given points: right turns the table, down looks from higher up.
    virtual void orbitBy(float dxPoints, float dyPoints) = 0;
    // Glides back to the framing of the points of interest.
    virtual void resetUserView() = 0;
};

} // namespace runner
