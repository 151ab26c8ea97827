/*
 * Searches a model's entity tree for a mesh and logs an error with the model's name when it finds
 * none; nothing is returned, so the caller carries on either way.
 */
#include "games/backgammon/visuals/BackgammonModelCheck.hpp"

#include "host/scene/ModelComponent.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace backgammon {

namespace {

bool holdsMesh(const host::Entity& entity) {
    if (const auto* model = entity.get<host::ModelComponent>(); model && model->mesh) {
        return true;
    }
    // Depth first, ending at the first mesh; a null child is skipped and an entity without
    // children gives false.
    return std::any_of(entity.children().begin(), entity.children().end(),
                       [](const auto& child) { return child && holdsMesh(*child); });
}

} // namespace

void checkPieceMesh(const host::Entity& model) {
    if (!holdsMesh(model)) {
        platform::loggerFor(platform::LogCategory::assetLoader)
            .error("can not create mesh from loaded piece: " + model.name());
    }
}

} // namespace backgammon
