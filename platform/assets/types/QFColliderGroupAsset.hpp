#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <variant>
#include <vector>

namespace platform {

// One collision shape of a model, before it becomes a scene shape.
struct QFColliderShape {
    struct box {
        glm::vec3 size;
    };
    struct capsule {
        float height;
        float radius;
    };
    struct sphere {
        float radius;
    };
    struct convex {
        std::vector<glm::vec3> points;
    };
    std::variant<box, capsule, sphere, convex> value;
};

// A shape with its orientation and offset within the model.
struct QFCollider {
    QFColliderShape shape;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 translation{0.0f};
};

// The collider file beside a model's mesh, with its shapes written into the catalogue entry.
struct QFColliderGroupAsset {
    std::string url;
    std::vector<QFCollider> colliders;
};

struct QFColliderGroupDefinition {
    std::vector<QFCollider> colliders;
};

} // namespace platform
