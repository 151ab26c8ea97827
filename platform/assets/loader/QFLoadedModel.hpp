#pragma once

#include "platform/assets/types/QFColliderGroupAsset.hpp"
#include "platform/assets/QFModel.hpp"

#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a loaded model offers beyond its two fields. Copying a QFModel shares its entity;
// cloneModel gives a copy with an entity tree of its own (what the model caches hand out).
bool isModelEntity(const QFModel& model);
// The entity as a model entity; a model loaded with its hierarchy has none: fatal.
host::ModelEntity& modelEntity(const QFModel& model);
QFModel cloneModel(const QFModel& model);
// "<QFModel", "    isModelEntity: ...", "    entity.name: ...", "    meshName: ...", ">".
std::string debugDescription(const QFModel& model);

// One placed collision shape per collider, in order; the group's URL is not read.
std::vector<std::shared_ptr<const host::ShapeResource>>
makeCollisionShapes(const QFColliderGroupAsset& group);

} // namespace platform
