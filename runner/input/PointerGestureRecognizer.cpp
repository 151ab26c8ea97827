#include "runner/input/PointerGestureRecognizer.hpp"

#include "runner/camera/TablePlane.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace runner {

PointerGestureRecognizer::PointerGestureRecognizer(std::weak_ptr<host::Entity> camera,
                                                   std::weak_ptr<SceneGestureReceiver> receiver,
                                                   std::weak_ptr<CameraUserControl> cameraControl)
    : camera_(std::move(camera)), receiver_(std::move(receiver)), cameraControl_(std::move(cameraControl)) {}

std::shared_ptr<host::Entity> PointerGestureRecognizer::hitTest(const host::Vec2& point) const {
    auto camera = camera_.lock();
    if (!camera || camera->scene() == nullptr)
        return nullptr;
    const host::Ray ray = host::PerspectiveCamera::ray(*camera, point, viewSize_);
    auto hits =
        camera->scene()->raycast(ray.origin, ray.direction, 10.0f, host::CollisionCastQueryType::nearest,
                                 host::CollisionGroup::all(), nullptr);
    return hits.empty() ? nullptr : hits.front().entity;
}

std::optional<host::Transform> PointerGestureRecognizer::dragTransform(const host::Vec2& point) const {
    auto camera = camera_.lock();
    if (!camera)
        return std::nullopt;
    auto onPlane = unprojectOntoTablePlane(*camera, point, viewSize_);
    if (!onPlane)
        return std::nullopt;
    host::Transform t;
    t.translation = *onPlane;
    return t;
}

bool PointerGestureRecognizer::pointer(const host::PointerEvent& event) {
    const host::Vec2 p(event.x, event.y);
    switch (event.phase) {
    case host::PointerEvent::Phase::down:
        if (event.button == host::PointerButton::primary && !press_) {
            pressDown(event, p);
        } else if (event.button == host::PointerButton::secondary && !orbitPointer_ && !press_) {
            orbitPointer_ = event.pointerId;
            lastOrbitPoint_ = p;
        }
        return true;
    case host::PointerEvent::Phase::moved:
        if (press_ && event.pointerId == press_->pointerId) {
            pressMoved(p);
        } else if (orbitPointer_ && event.pointerId == *orbitPointer_) {
            if (auto control = cameraControl_.lock())
                control->orbitBy(p.x - lastOrbitPoint_.x, p.y - lastOrbitPoint_.y);
            lastOrbitPoint_ = p;
        } else if (!press_ && !orbitPointer_ && !event.buttonHeld) {
            if (auto receiver = receiver_.lock())
                receiver->hovered(hitTest(p));
        }
        return true;
    case host::PointerEvent::Phase::up:
    case host::PointerEvent::Phase::cancelled: {
        const bool cancelled = event.phase == host::PointerEvent::Phase::cancelled;
        if (press_ && event.pointerId == press_->pointerId && event.button == host::PointerButton::primary) {
            pressUp(p, cancelled);
        } else if (press_ && event.pointerId == press_->pointerId && cancelled) {
            pressUp(p, true);
        } else if (orbitPointer_ && event.pointerId == *orbitPointer_) {
            orbitPointer_.reset();
        }
        return true;
    }
    }
    return true;
}

bool PointerGestureRecognizer::scroll(const host::ScrollEvent& event) {
    if (!std::isfinite(event.dy))
        return true;
    // The wheel turned towards the user (content scrolls down) moves the camera away, unless
    // the game takes it for what lies under the pointer.
    const float steps = std::clamp(-event.dy / scrollPointsPerZoomStep, -3.0f, 3.0f);
    if (auto receiver = receiver_.lock(); receiver && !press_) {
        if (auto entity = hitTest({event.x, event.y}); entity && receiver->scrolled(entity, steps))
            return true;
    }
    if (auto control = cameraControl_.lock())
        control->zoomBy(steps);
    return true;
}

void PointerGestureRecognizer::pressDown(const host::PointerEvent& event, const host::Vec2& p) {
    // A pressed pointer no longer hovers.
    if (auto receiver = receiver_.lock())
        receiver->hovered(nullptr);
    press_ = Press{event.pointerId, p, p, event.clickCount >= 2 && event.clickCount % 2 == 0, false};
    pressPositions_.enqueue(p);
    if (auto receiver = receiver_.lock())
        receiver->pressBegan(hitTest(p));
}

void PointerGestureRecognizer::pressMoved(const host::Vec2& p) {
    if (!press_->panning && glm::length(p - press_->start) >= dragThreshold) {
        press_->panning = true;
        panBegan(p);
    } else if (press_->panning) {
        dragTo(p);
    }
    press_->last = p;
    pressPositions_.enqueue(p);
}

void PointerGestureRecognizer::dragTo(const host::Vec2& p) {
    if (auto t = dragTransform(p)) {
        if (auto receiver = receiver_.lock())
            receiver->dragChanged(*t);
    }
}

// A drag takes what the press came down on, wherever the pointer is by the time it passes the
// threshold: a fast mouse (or a pointer that jumps) may be over another card of a fan by then,
// or over nothing. A press on nothing drags nothing, whatever the pointer crosses or where
// earlier presses were. The drag begins where the press did and has moved to the pointer at
// once, so what it holds keeps its place under the pointer however few steps the drag has.
void PointerGestureRecognizer::panBegan(const host::Vec2& p) {
    auto t = dragTransform(p);
    if (!t)
        return;
    auto receiver = receiver_.lock();
    if (!receiver)
        return;
    auto hit = hitTest(press_->start);
    if (!hit)
        return;
    const auto start = dragTransform(press_->start);
    receiver->dragBegan(hit, start ? *start : *t);
    if (start)
        receiver->dragChanged(*t);
}

void PointerGestureRecognizer::pressUp(const host::Vec2& p, bool cancelled) {
    const Press press = *press_;
    press_.reset();
    pressPositions_.enqueue(p);
    auto receiver = receiver_.lock();
    if (!receiver)
        return;
    // A release away from the last move (no move reported on the way) drops there.
    if (press.panning && !cancelled && p != press.last)
        dragTo(p);
    auto hit = hitTest(p);
    // The press ends before the drag, so a drop never counts as a tap on what lies beneath.
    receiver->pressEnded(hit);
    if (press.panning)
        receiver->dragEnded();
    if (press.doubleTap && !press.panning && !cancelled) {
        receiver->doubleTapped(hit);
        if (!receiver->isInputTarget(hit)) {
            if (auto control = cameraControl_.lock())
                control->resetUserView();
        }
    }
    if (!cancelled)
        receiver->hovered(hitTest(p));
}

} // namespace runner
