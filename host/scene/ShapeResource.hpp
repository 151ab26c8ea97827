#pragma once

#include "host/scene/BoundingBox.hpp"
#include "host/scene/SceneMath.hpp"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace host {

// A collision shape in its entity's space, optionally offset (translated and turned).
class ShapeResource {
public:
    struct Box {
        Vec3 halfExtents;
    };
    struct Sphere {
        float radius;
    };
    // Total height along y including both caps; the straight part is height - 2 * radius.
    struct Capsule {
        float height;
        float radius;
    };
    // The convex hull of the points, kept as the planes (normal, distance) of its faces.
    struct Convex {
        std::vector<Vec3> points;
        std::vector<Vec4> planes;
    };
    using Kind = std::variant<Box, Sphere, Capsule, Convex>;

    static std::shared_ptr<const ShapeResource> generateBox(const Vec3& size);
    static std::shared_ptr<const ShapeResource> generateSphere(float radius);
    static std::shared_ptr<const ShapeResource> generateCapsule(float height, float radius);
    // Null when the points span no volume (fewer than four, or all in one plane).
    static std::shared_ptr<const ShapeResource> generateConvex(const std::vector<Vec3>& points);

    // A copy of this shape moved by a further offset (applied after the current one).
    std::shared_ptr<const ShapeResource> offsetBy(const Vec3& translation,
                                                  const Quat& rotation = identityQuat()) const;

    const Kind& kind() const { return kind_; }
    const Vec3& offsetTranslation() const { return offsetTranslation_; }
    const Quat& offsetRotation() const { return offsetRotation_; }
    BoundingBox bounds() const;      // in the entity's space, offset included
    BoundingBox localBounds() const; // in the shape's own space, before the offset

    struct LocalHit {
        float t;
        Vec3 normal;
    };
    // Intersects the segment origin + t * direction, t in [0, 1], given in the shape's
    // own space (offset already removed). A start inside the shape hits at t = 0.
    std::optional<LocalHit> intersect(const Vec3& origin, const Vec3& direction) const;

private:
    explicit ShapeResource(Kind kind) : kind_(std::move(kind)) {}
    Kind kind_;
    Vec3 offsetTranslation_{0.0f};
    Quat offsetRotation_ = identityQuat();
};

} // namespace host
