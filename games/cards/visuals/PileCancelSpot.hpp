#pragma once

#include "host/scene/Entity.hpp"

#include <memory>
#include <string>

namespace cards {

// A mark on a pile where carried cards may be let go to call the carry off: they go back where
// they came from. The game places the marker model it is given (left as delivered: enabled, no
// name, no pointer box) and shows it while cards are carried away from the pile; letting go over
// it is the game's to recognise, by the card-sized rectangle round `entity`.
class PileCancelSpot {
public:
    // Without a model the spot is an empty entity.
    PileCancelSpot(std::string pileName, std::shared_ptr<host::Entity> model);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::string& pileName() const { return pileName_; }
    // The visibility last asked for (false at first, while the entity is still enabled).
    bool visible() const { return visible_; }
    // Enables or disables the marker, every time.
    void setVisible(bool visible);

private:
    std::shared_ptr<host::Entity> entity_;
    std::string pileName_;
    bool visible_ = false;
};

} // namespace cards
