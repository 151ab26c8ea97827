#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/SceneMath.hpp"

#include <memory>
#include <optional>

namespace host {

// Makes an entity a perspective camera looking down its -z axis.
struct PerspectiveCameraComponent {
    float near = 0.01f;
    float far = 100.0f;
    float fieldOfViewInDegrees = 60.0f; // vertical
};

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
};

// Camera maths for an entity carrying a PerspectiveCameraComponent (defaults otherwise).
// Viewport points are in pixels from the top-left corner.
class PerspectiveCamera {
public:
    static std::shared_ptr<Entity> makeEntity(std::string name = "camera",
                                              PerspectiveCameraComponent camera = {});

    static Mat4 viewMatrix(const Entity& camera);
    static Mat4 projectionMatrix(const Entity& camera, float aspectRatio);
    // The ray through a viewport point, in world space.
    static Ray ray(const Entity& camera, const Vec2& point, const Vec2& viewportSize);
    // The viewport point of a world position; none when it lies behind the camera.
    static std::optional<Vec2> project(const Entity& camera, const Vec3& worldPosition,
                                       const Vec2& viewportSize);
};

} // namespace host
