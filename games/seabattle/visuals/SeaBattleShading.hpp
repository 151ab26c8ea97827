#pragma once

#include "platform/entities/EntityHelpers.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/ModelComponent.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/vec4.hpp>

#include <memory>

namespace seabattle {

// Sets the custom value of every custom material of the model, in place: the effects change it
// every frame, and a frame should rebuild nothing. A missing model or one without custom
// materials is left alone (tables built without models).
inline void shadeInPlace(const std::shared_ptr<host::ModelEntity>& model, const glm::vec4& value) {
    if (!model)
        return;
    if (auto* component = model->model()) {
        for (auto& material : component->materials) {
            if (auto* custom = std::get_if<host::CustomMaterial>(&material))
                custom->custom.value = value;
        }
    }
}

// The same on the first model at or below the entity.
inline void shadeFirstModel(host::Entity& entity, const glm::vec4& value) {
    shadeInPlace(platform::firstModelEntity(entity), value);
}

} // namespace seabattle
