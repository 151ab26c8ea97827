/*
 * Turns a die to show a chosen face, reads the upper face back from a rotation, and builds the
 * cross laid over a die. The switch in dieOrientation and the table in dieFaceUp hold the same
 * face layout, once as rotations and once as normals, so a change to one needs the matching change
 * in the other.
 */
#include "games/backgammon/visuals/BackgammonDieFaces.hpp"
#include "games/backgammon/visuals/BackgammonTableMeasures.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/foundation/Logging.hpp"

#include <array>
#include <string>

namespace backgammon {

using measures::pi;

glm::quat dieOrientation(int value, float spin) {
    // Multiplied on the left, the spin acts after the tilt and about the vertical, so the face
    // brought up stays up.
    const glm::quat around = glm::angleAxis(spin, glm::vec3(0, 1, 0));
    switch (value) {
    case 2:
        return around * glm::angleAxis(pi / 2, glm::vec3(1, 0, 0));
    case 3:
        return around * glm::angleAxis(-pi / 2, glm::vec3(0, 0, 1));
    case 4:
        return around * glm::angleAxis(pi / 2, glm::vec3(0, 0, 1));
    case 5:
        return around * glm::angleAxis(-pi / 2, glm::vec3(1, 0, 0));
    case 6:
        return around * glm::angleAxis(pi, glm::vec3(1, 0, 0));
    case 1:
        return around;
    default:
        // A roll is 1 to 6 by the rules; a die told anything else shows its one rather than
        // stopping the match.
        platform::logMessage("value " + std::to_string(value) + " does not have a direction",
                             platform::LogCategory::guruMeditation);
        return around;
    }
}

int dieFaceUp(const glm::quat& orientation) {
    static const std::array<std::pair<int, glm::vec3>, 6> faces{
        {{1, {0, 1, 0}}, {6, {0, -1, 0}}, {5, {0, 0, 1}}, {2, {0, 0, -1}}, {3, {-1, 0, 0}}, {4, {1, 0, 0}}}};
    int best = 1;
    // A unit quaternion gives heights from -1 to 1, so -2 lets the first face in. A tilted die
    // yields its most upward face; on an exact tie the earlier entry stays.
    float highest = -2.0f;
    for (const auto& [value, normal] : faces) {
        const float up = (orientation * normal).y;
        if (up > highest) {
            highest = up;
            best = value;
        }
    }
    return best;
}

std::shared_ptr<host::Entity> dieCross(const std::shared_ptr<host::Entity>& model, float dieEdge,
                                       const std::string& name) {
    auto cross = host::Entity::make(name);
    if (model) {
        cross->addChild(model->clone(true));
        return cross;
    }
    host::SimpleMaterial red;
    red.color = {0.8f, 0.1f, 0.12f, 1.0f};
    // Both bars lie flat, 45 degrees either way: an edge of 0.02 gives bars 0.024 long and 0.0036
    // wide.
    for (float angle : {pi / 4, -pi / 4}) {
        auto bar = host::ModelEntity::make(
            name + " Bar",
            host::ModelComponent{
                host::MeshResource::generateBox(glm::vec3(dieEdge * 1.2f, 0.001f, dieEdge * 0.18f)), {red}});
        bar->setOrientation(glm::angleAxis(angle, glm::vec3(0, 1, 0)));
        cross->addChild(bar);
    }
    return cross;
}

} // namespace backgammon
