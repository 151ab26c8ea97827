/*
 * Wraps a pile's marker entity, putting an empty one in place of a null model so that setVisible
 * needs no check.
 */
#include "games/cards/visuals/PileCancelSpot.hpp"

namespace cards {

PileCancelSpot::PileCancelSpot(std::string pileName, std::shared_ptr<host::Entity> model)
    : entity_(model ? std::move(model) : host::Entity::make("")), pileName_(std::move(pileName)) {}

void PileCancelSpot::setVisible(bool visible) {
    visible_ = visible;
    entity_->setEnabled(visible);
}

} // namespace cards
