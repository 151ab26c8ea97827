#pragma once

#include "platform/assets/QFModel.hpp"

#include "host/scene/BoundingBox.hpp"
#include "host/scene/Entity.hpp"

#include <memory>

namespace platform::widgetparts {

// A private recursive clone of a shared model, keeping its definition. A model without an
// entity (a missing asset) gives an empty entity so that the widget still builds.
QFModel cloneModel(const QFModel& model);
// Visual bounds of an entity on its own: recursive, inactive parts included.
host::BoundingBox ownBounds(const host::Entity& entity);
// One box of the given size centred on the entity's origin, default filter.
void setCollisionBox(host::Entity& entity, const host::Vec3& size);
// A box around the entity's own model (not its children), where its mesh is; nothing without one.
void setCollisionFromModel(host::Entity& entity);

} // namespace platform::widgetparts
