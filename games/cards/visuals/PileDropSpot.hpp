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
    // The pile's textual form: a spot stands for its pile, and spots of one pile are equal.
    const std::string& pileName() const { return pileName_; }
    bool visible() const { return visible_; }
    // Enables or disables the whole spot, every time.
    void setVisible(bool visible);
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered);
    // Where the game placed the spot, relative to its parent, and the card it takes: the game's
    // search for the drop target lays one card of this size on each spot's place.
    glm::vec3 position() const { return entity_->position(); }
    glm::quat orientation() const { return entity_->orientation(); }
    static glm::vec3 cardSize();

    friend bool operator==(const PileDropSpot& a, const PileDropSpot& b) {
        return a.pileName_ == b.pileName_;
    }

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
