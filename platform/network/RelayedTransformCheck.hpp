#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>

namespace platform {

// Where a relayed position may lie, in the game root's space: around the table's middle and
// not far above or below its top.
struct RelayedTableBounds {
    float halfWidth = 0;
    float halfDepth = 0;
    float lowest = 0;
    float highest = 0;

    bool contains(const glm::vec3& position) const;
};

// Judges the transforms another device relays for one entity before they reach it: a position
// finite and over the table, an orientation finite and near unit length (handed on normalised),
// a scale finite and between a tenth and ten. Each refusal of a run is silent but the first,
// which is logged with the entity's name; an accepted transform ends the run.
class RelayedTransformCheck {
public:
    explicit RelayedTransformCheck(RelayedTableBounds bounds) : bounds_(bounds) {}

    std::optional<glm::vec3> position(const glm::vec3& position, const std::string& entityName);
    std::optional<glm::quat> orientation(const glm::quat& orientation, const std::string& entityName);
    std::optional<glm::vec3> scale(const glm::vec3& scale, const std::string& entityName);

    const RelayedTableBounds& bounds() const { return bounds_; }

private:
    bool accepts(bool wellFormed, const char* what, const std::string& entityName);

    RelayedTableBounds bounds_;
    bool refusing_ = false;
};

} // namespace platform
