#include "runner/HintBoxLegibility.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "platform/widgets3d/QFLabelStyle.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace runner {
namespace {

// The header's row height in metres at the box's full size.
float headerRowHeight() {
    static const float metres =
        platform::QFLabelStyle::plainLightMedium12().rowHeightInMm / 1000.0f * platform::QFHintBox::fullScale;
    return metres;
}

// A box its owner renamed is known by the least header it asks for.
bool isHintBox(const host::Entity& entity) {
    return (entity.name() == "QFHintBox" || entity.has<platform::HintBoxLeastHeaderPoints>()) &&
           entity.has<platform::ScalerComponent>();
}

// The view's points from the box's centre to its plate's sides at the box's full size times
// `growth`, where it stands; nothing when the box lies behind the camera.
std::optional<float> plateHalfWidthPoints(const host::Entity& hintBox, const host::Entity& camera,
                                          host::Vec2 viewSize, float growth, float& centreX) {
    const host::Vec3 centre = hintBox.convertPositionTo({0, 0, 0}, nullptr);
    host::Vec3 across = hintBox.orientation() * host::Vec3(1, 0, 0);
    if (const host::Entity* parent = hintBox.parent())
        across = parent->convertDirectionTo(across, nullptr);
    const float plate = platform::QFHintBox::messageWidth + platform::QFHintBox::plateMargin;
    const host::Vec3 half = across * (plate / 2 * platform::QFHintBox::fullScale * growth);
    const auto middle = host::PerspectiveCamera::project(camera, centre, viewSize);
    const auto left = host::PerspectiveCamera::project(camera, centre - half, viewSize);
    const auto right = host::PerspectiveCamera::project(camera, centre + half, viewSize);
    if (!middle || !left || !right)
        return std::nullopt;
    centreX = middle->x;
    return std::max(std::abs(middle->x - left->x), std::abs(right->x - middle->x));
}

// The share of its own width a wrapping box's plate keeps so that it ends this many points
// inside the window's sides; in steps of a twentieth, so that a camera gliding into place
// does not wrap the message anew on every frame.
float wrapFraction(const host::Entity& hintBox, const host::Entity& camera, host::Vec2 viewSize,
                   float growth) {
    constexpr float windowMargin = 8.0f;
    float centreX = 0;
    const auto halfWidth = plateHalfWidthPoints(hintBox, camera, viewSize, growth, centreX);
    if (!halfWidth || *halfWidth <= 0)
        return 1.0f;
    const float room = std::min(centreX, viewSize.x - centreX) - windowMargin;
    if (room >= *halfWidth)
        return 1.0f;
    // The plate's margin stays; the message's width gives way.
    const float plate = platform::QFHintBox::messageWidth + platform::QFHintBox::plateMargin;
    const float share = (plate * std::max(room, 0.0f) / *halfWidth - platform::QFHintBox::plateMargin) /
                        platform::QFHintBox::messageWidth;
    return std::clamp(std::floor(share * 20.0f) / 20.0f, platform::QFHintBox::narrowestWrapFraction, 1.0f);
}

} // namespace

float hintHeaderPoints(const host::Entity& hintBox, const host::Entity& camera, host::Vec2 viewSize) {
    // The box lies flat: its text runs up the table along the box's -z. Measured in the space the
    // box stands in, so that the box's own (animated) scale does not count.
    const host::Vec3 centre = hintBox.convertPositionTo({0, 0, 0}, nullptr);
    const host::Entity* parent = hintBox.parent();
    host::Vec3 up = hintBox.orientation() * host::Vec3(0, 0, -1);
    if (parent)
        up = parent->convertDirectionTo(up, nullptr);
    const host::Vec3 half = up * (headerRowHeight() / 2);
    const auto near = host::PerspectiveCamera::project(camera, centre + half, viewSize);
    const auto far = host::PerspectiveCamera::project(camera, centre - half, viewSize);
    if (!near || !far)
        return 0;
    return glm::length(*near - *far);
}

void keepHintBoxesLegible(const host::Scene& scene, const host::Entity& camera, host::Vec2 viewSize) {
    if (viewSize.x <= 0 || viewSize.y <= 0)
        return;
    for (const auto& box : scene.entitiesWith<platform::ScalerComponent>()) {
        if (!isHintBox(*box))
            continue;
        const float shown = hintHeaderPoints(*box, camera, viewSize);
        if (shown <= 0)
            continue;
        // Measured at the box's centre; the header lies a little farther up the table, so the
        // box aims a tenth higher.
        const auto* asked = box->get<platform::HintBoxLeastHeaderPoints>();
        const float least =
            asked ? std::max(asked->points, minimumHintHeaderPoints) : minimumHintHeaderPoints;
        const float growth = std::clamp(1.1f * least / shown, 1.0f, largestHintBoxGrowth);
        if (auto* wrap = box->get<platform::HintBoxMessageWrap>())
            wrap->widthFraction = wrapFraction(*box, camera, viewSize, growth);
        auto* scaler = box->get<platform::ScalerComponent>();
        const double big = platform::QFHintBox::fullScale * growth;
        if (std::abs(scaler->bigScale - big) < 1e-4)
            continue;
        scaler->bigScale = big;
        if (scaler->big && scaler->isSettled())
            box->setScale(host::Vec3(static_cast<float>(big)));
    }
}

} // namespace runner
