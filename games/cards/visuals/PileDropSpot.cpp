/*
 * Builds a container entity with two child looks and switches between them as the hover state
 * changes. Visibility acts on the container and hovering on the children, so hiding a spot leaves
 * its hover state as it was.
 */
#include "games/cards/visuals/PileDropSpot.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"

namespace cards {

PileDropSpot::PileDropSpot(const std::string& pileName, const std::shared_ptr<host::Entity>& normal,
                           const std::shared_ptr<host::Entity>& hover,
                           std::shared_ptr<platform::QFAudioGroup> canDropSound)
    : entity_(host::Entity::make("dropspot/" + pileName)),
      normal_(normal ? normal : host::Entity::make("normal")),
      hover_(hover ? hover : host::Entity::make("hover")), canDropSound_(std::move(canDropSound)),
      pileName_(pileName) {
    // The looks must start out matching hovered_ = false, because setHovered(false) on a new spot
    // returns early and would not correct them.
    normal_->setEnabled(true);
    hover_->setEnabled(false);
    normal_->setName("normal");
    hover_->setName("hover");
    entity_->addChild(normal_);
    entity_->addChild(hover_);
    // The pointer finds the spot by a box of one card's size, centred on the spot.
    entity_->set(host::CollisionComponent{{host::ShapeResource::generateBox(cardSize())}, {}, false});
}

glm::vec3 PileDropSpot::cardSize() {
    return FrenchCardSize::dimensions;
}

void PileDropSpot::setVisible(bool visible) {
    visible_ = visible;
    entity_->setEnabled(visible);
}

void PileDropSpot::setHovered(bool hovered) {
    // Repeated calls stop here, which keeps the log and the sound to real changes.
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    platform::logGameMessage("drop spot for " + pileName_ +
                                 " set to hovered: " + (hovered ? "true" : "false"),
                             platform::SessionType::klondike);
    // The sound is optional, and it plays on the change to hovered, not on the change back.
    if (hovered && canDropSound_) {
        platform::playAudio(*entity_, canDropSound_);
    }
    normal_->setEnabled(!hovered);
    hover_->setEnabled(hovered);
}

} // namespace cards
