#pragma once

#include "host/scene/Entity.hpp"

#include <memory>
#include <string>

namespace seabattle {

// A named clone of a model with its descendants; a bare entity of that name when the model is
// missing (tables built without models in tests).
inline std::shared_ptr<host::Entity> cloneNamed(const std::shared_ptr<host::Entity>& model,
                                                const std::string& name) {
    auto entity = model ? model->clone(true) : host::Entity::make(name);
    entity->setName(name);
    return entity;
}

} // namespace seabattle
