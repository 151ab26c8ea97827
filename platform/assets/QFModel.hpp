#pragma once

#include "platform/assets/types/QFModelAsset.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace platform {

// A loaded model: its description and its own entity tree.
struct QFModel {
    QFModelDefinition modelDefinition;
    std::shared_ptr<host::Entity> entity;
};

} // namespace platform
