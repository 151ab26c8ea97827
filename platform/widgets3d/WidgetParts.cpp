/*
 * Clones models for widgets, measures them and gives them a single collision box, sized by the
 * caller or by the mesh.
 */
#include "platform/widgets3d/WidgetParts.hpp"

#include "host/scene/CollisionComponent.hpp"

namespace platform::widgetparts {

QFModel cloneModel(const QFModel& model) {
    if (!model.entity)
        return QFModel{model.modelDefinition, host::Entity::make("MissingModel")};
    return QFModel{model.modelDefinition, model.entity->clone(true)};
}

host::BoundingBox ownBounds(const host::Entity& entity) {
    return entity.visualBounds(true, &entity, false);
}

void setCollisionBox(host::Entity& entity, const host::Vec3& size) {
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox(size));
    entity.set(collision);
}

void setCollisionFromModel(host::Entity& entity) {
    const auto bounds = entity.visualBounds(false, &entity, false);
    // Leaving before `set` keeps whatever collision the entity already had.
    if (bounds.isEmpty())
        return;
    host::CollisionComponent collision;
    // The generated box is centred on the origin, so it is moved to the mesh: x from 0 to 2 gives
    // width 2, shifted by 1.
    collision.shapes.push_back(host::ShapeResource::generateBox(bounds.extents())->offsetBy(bounds.center()));
    entity.set(collision);
}

} // namespace platform::widgetparts
