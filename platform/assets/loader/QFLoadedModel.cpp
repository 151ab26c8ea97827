/*
 * Answers questions about a loaded model's entity, copies models and turns collider descriptions
 * into placed shapes. The functions work on their arguments alone and keep nothing between calls.
 * A model may have no entity, and each function that takes a model allows for that or ends the
 * program.
 */
#include "platform/assets/loader/QFLoadedModel.hpp"

#include "platform/assets/loader/QFAssetDescription.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {

// Without an entity the answer is false, so callers need no null check of their own.
bool isModelEntity(const QFModel& model) {
    return model.entity && model.entity->isModelEntity();
}

host::ModelEntity& modelEntity(const QFModel& model) {
    if (!isModelEntity(model))
        fatalError("The model's entity is not a ModelEntity");
    // The cast checks nothing at run time; it is valid only because the test above has ruled out a
    // null or plain entity.
    return static_cast<host::ModelEntity&>(*model.entity);
}

QFModel cloneModel(const QFModel& model) {
    return {model.modelDefinition, model.entity ? model.entity->clone(true) : nullptr};
}

std::string debugDescription(const QFModel& model) {
    return std::string("<QFModel\n") + "    isModelEntity: " + (isModelEntity(model) ? "true" : "false") +
           "\n" + "    entity.name: " + (model.entity ? model.entity->name() : std::string()) + "\n" +
           "    meshName: " + describe(model.modelDefinition.meshName) + "\n>";
}

std::vector<std::shared_ptr<const host::ShapeResource>>
makeCollisionShapes(const QFColliderGroupAsset& group) {
    std::vector<std::shared_ptr<const host::ShapeResource>> shapes;
    for (const auto& collider : group.colliders) {
        // One overload per shape kind: a kind added to the variant does not compile until it has
        // one here.
        struct Make {
            std::shared_ptr<const host::ShapeResource> operator()(const QFColliderShape::box& s) const {
                return host::ShapeResource::generateBox(s.size);
            }
            std::shared_ptr<const host::ShapeResource> operator()(const QFColliderShape::capsule& s) const {
                return host::ShapeResource::generateCapsule(s.height, s.radius);
            }
            std::shared_ptr<const host::ShapeResource> operator()(const QFColliderShape::sphere& s) const {
                return host::ShapeResource::generateSphere(s.radius);
            }
            std::shared_ptr<const host::ShapeResource> operator()(const QFColliderShape::convex& s) const {
                return host::ShapeResource::generateConvex(s.points);
            }
        };
        auto shape = std::visit(Make{}, collider.shape.value);
        // A null shape is skipped, so the result can be shorter than the collider list: three
        // colliders with one null shape give two entries.
        if (shape)
            shapes.push_back(shape->offsetBy(collider.translation, collider.rotation));
    }
    return shapes;
}

} // namespace platform
