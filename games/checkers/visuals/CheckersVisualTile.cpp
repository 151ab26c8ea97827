/*
 * Builds one square's entity with a thin collision box and three glow models, all hidden at first.
 * The pickup and drop glows are each driven by a number that sets both visibility and size, while
 * hovering chooses which of the two drop models is enabled inside their shared container.
 */
#include "games/checkers/visuals/CheckersVisualTile.hpp"

#include "games/checkers/visuals/CheckersBoardGeometry.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ShapeResource.hpp"

namespace checkers {

CheckersVisualTile::CheckersVisualTile(CheckersPosition square, const host::Entity& pickupGlowModel,
                                       const host::Entity& dropGlowModel,
                                       const host::Entity& hoveredDropGlowModel)
    : square_(square) {
    entity_ = host::Entity::make("CheckersTile(" + std::to_string(square.x) + ", " +
                                 std::to_string(square.y) + ")");
    host::CollisionComponent collision;
    // The box is 0.001 thick and raised by 0.0001, so it reaches from 0.0004 below the entity's
    // origin to 0.0006 above it.
    collision.shapes.push_back(
        host::ShapeResource::generateBox({geometry::squareSize, 0.001f, geometry::squareSize})
            ->offsetBy({0.0f, 0.0001f, 0.0f}));
    entity_->set(std::move(collision));
    glm::vec3 position = geometry::squarePosition(square);
    // Only x and z are kept from the square's position; the height is the tile's own.
    position.y = geometry::tileHeight;
    entity_->setPosition(position);
    // Each tile clones the models, so scaling or hiding its glows leaves other tiles alone.
    pickupGlowEntity_ = pickupGlowModel.clone(true);
    dropGlowEntity_ = dropGlowModel.clone(true);
    hoveredDropGlowEntity_ = hoveredDropGlowModel.clone(true);
    dropGlowContainer_ = host::Entity::make("CheckersDropGlows");
    entity_->addChild(pickupGlowEntity_);
    entity_->addChild(dropGlowContainer_);
    dropGlowContainer_->addChild(dropGlowEntity_);
    dropGlowContainer_->addChild(hoveredDropGlowEntity_);
    for (const auto& glow : {pickupGlowEntity_, dropGlowEntity_, hoveredDropGlowEntity_, dropGlowContainer_})
        glow->setEnabled(false);
}

void CheckersVisualTile::setPickupGlow(float value) {
    if (value == pickupGlow_)
        return;
    pickupGlow_ = value;
    // Zero or less hides the glow; 0.5 shows it at half size.
    pickupGlowEntity_->setEnabled(value > 0.0f);
    pickupGlowEntity_->setScale(glm::vec3(value));
}

void CheckersVisualTile::setDropGlow(float value) {
    if (value == dropGlow_)
        return;
    dropGlow_ = value;
    // Size and visibility go on the container, so swapping the models inside on hover disturbs
    // neither.
    dropGlowContainer_->setEnabled(value > 0.0f);
    dropGlowContainer_->setScale(glm::vec3(value));
    showDropGlows();
}

void CheckersVisualTile::setHovered(bool hovered) {
    // Hover may change while the drop glow is off; the right model is then already chosen when the
    // container is enabled.
    isHovered_ = hovered;
    showDropGlows();
}

void CheckersVisualTile::showDropGlows() {
    dropGlowEntity_->setEnabled(!isHovered_);
    hoveredDropGlowEntity_->setEnabled(isHovered_);
}

} // namespace checkers
