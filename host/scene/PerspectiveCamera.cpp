/*
 * Turns a camera entity's placement and lens settings into view and projection matrices, and maps
 * between viewport pixels and world space in both directions. Nothing is kept between calls: the
 * entity is read afresh through two helpers, one supplying default lens settings and one dropping
 * scale. Both pixel mappings flip y, because pixels grow downwards while camera space has y up.
 */
#include "host/scene/PerspectiveCamera.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace host {

namespace {
PerspectiveCameraComponent settingsOf(const Entity& camera) {
    const auto* c = camera.get<PerspectiveCameraComponent>();
    return c != nullptr ? *c : PerspectiveCameraComponent{};
}

// The camera's placement without scale, so projections stay undistorted.
Mat4 cameraWorld(const Entity& camera) {
    Transform t = camera.transform(nullptr);
    t.scale = Vec3(1.0f);
    return t.matrix();
}
} // namespace

std::shared_ptr<Entity> PerspectiveCamera::makeEntity(std::string name, PerspectiveCameraComponent camera) {
    auto entity = Entity::make(std::move(name));
    entity->set(camera);
    return entity;
}

Mat4 PerspectiveCamera::viewMatrix(const Entity& camera) {
    return glm::inverse(cameraWorld(camera));
}

Mat4 PerspectiveCamera::projectionMatrix(const Entity& camera, float aspectRatio) {
    auto c = settingsOf(camera);
    return glm::perspective(glm::radians(c.fieldOfViewInDegrees), aspectRatio > 0.0f ? aspectRatio : 1.0f,
                            c.near, c.far);
}

Ray PerspectiveCamera::ray(const Entity& camera, const Vec2& point, const Vec2& viewportSize) {
    const float aspect = viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
    const float tanHalf = std::tan(glm::radians(settingsOf(camera).fieldOfViewInDegrees) * 0.5f);
    const float nx = viewportSize.x > 0.0f ? point.x / viewportSize.x * 2.0f - 1.0f : 0.0f;
    const float ny = viewportSize.y > 0.0f ? 1.0f - point.y / viewportSize.y * 2.0f : 0.0f;
    // A point on the plane one unit ahead. With a 90 degree field of view and a 200 x 100
    // viewport, point (200, 50) gives nx 1, ny 0 and local (2, 0, -1).
    Vec3 local(nx * tanHalf * aspect, ny * tanHalf, -1.0f);
    Mat4 world = cameraWorld(camera);
    return Ray{Vec3(world[3]), glm::normalize(Vec3(world * Vec4(local, 0.0f)))};
}

std::optional<Vec2> PerspectiveCamera::project(const Entity& camera, const Vec3& worldPosition,
                                               const Vec2& viewportSize) {
    const float aspect = viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
    Vec4 clip = projectionMatrix(camera, aspect) * viewMatrix(camera) * Vec4(worldPosition, 1.0f);
    // Here w is the distance in front of the camera's plane; dividing by a negative one would
    // mirror the point into view. Points outside the viewport still get a result.
    if (clip.w <= 0.0f)
        return std::nullopt;
    Vec3 ndc = Vec3(clip) / clip.w;
    return Vec2((ndc.x + 1.0f) * 0.5f * viewportSize.x, (1.0f - ndc.y) * 0.5f * viewportSize.y);
}

} // namespace host
