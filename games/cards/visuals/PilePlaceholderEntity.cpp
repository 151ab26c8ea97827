/*
 * Groups a pile's placeholder models under one entity and drives their look through a custom
 * shader value. Hovering, showing and the game's own effects all write that same value, so the
 * last write wins. Writes go through the list of models, not through the entity's children.
 */
#include "games/cards/visuals/PilePlaceholderEntity.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/EntityHelpers.hpp"

namespace cards {

namespace {
constexpr glm::vec4 plain{0.0f, 0.0f, 1.0f, 0.0f};
constexpr glm::vec4 lit{1.0f, 0.0f, 1.0f, 0.0f};

// Every part of the models that carries a model component.
template <class Change>
void eachPart(const std::vector<std::shared_ptr<host::Entity>>& models, Change&& change) {
    // Each model is dereferenced unchecked, so the list must hold no null pointers.
    for (const auto& model : models) {
        for (const auto& part : platform::allModelEntities(*model)) {
            if (part->model()) {
                change(*part);
            }
        }
    }
}
} // namespace

PilePlaceholderEntity::PilePlaceholderEntity(const std::string& pileName,
                                             std::vector<std::shared_ptr<host::Entity>> models)
    : entity_(host::Entity::make("placeholder/" + pileName)), models_(std::move(models)) {
    setShaderVector(plain);
    for (const auto& model : models_) {
        entity_->addChild(model);
    }
    // Measured after the models are added, since the box has to span them all; with no children
    // there would be nothing to measure.
    const host::BoundingBox bounds = entity_->visualBounds(true, nullptr, false);
    entity_->set(host::CollisionComponent{{host::ShapeResource::generateBox(bounds.extents())}, {}, false});
}

void PilePlaceholderEntity::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    setShaderVector(hovered ? lit : plain);
}

void PilePlaceholderEntity::setVisible(bool visible) {
    // Written when hiding as well, so a fade or light left on the models is gone by the next
    // showing.
    setShaderVector(plain);
    entity_->setEnabled(visible);
}

void PilePlaceholderEntity::setShaderVector(const glm::vec4& value) {
    eachPart(models_, [&](host::Entity& part) { platform::setShaderVector(part, value); });
}

void PilePlaceholderEntity::setShaderScalar(platform::ShaderLane lane, float value) {
    eachPart(models_, [&](host::Entity& part) { platform::setShaderScalar(part, lane, value); });
}

} // namespace cards
