#pragma once

#include "host/scene/Entity.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <memory>
#include <string>

namespace cards {

// Where a carried card may be let go on a pile: a card-sized container named "dropspot/" and the
// pile's name, with a pointer box, holding the normal look ("normal") and the look under the
// card ("hover"). Hidden until the game shows it; becoming hovered plays the can-drop sound once.
// The game places the entity.
class PileDropSpot {
public:
    PileDropSpot(const std::string& pileName, const std::shared_ptr<host::Entity>& normal,
                 const std::shared_ptr<host::Entity>& hover,
                 std::shared_ptr<platform::QFAudioGroup> canDropSound);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    bool visible() const { return visible_; }
    // Enables or disables the whole spot, every time.
    void setVisible(bool visible);
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered);

private:
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<host::Entity> normal_;
    std::shared_ptr<host::Entity> hover_;
    std::shared_ptr<platform::QFAudioGroup> canDropSound_;
    std::string pileName_;
    bool visible_ = false;
    bool hovered_ = false;
};

} // namespace cards
