#pragma once

#include "host/scene/Entity.hpp"
#include "platform/entities/ShaderParameters.hpp"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace cards {

// A pile's empty place on the table (a tray, an outline), drawn by one or more models whose
// tray shader reads the four-float custom value: x lights the place up (a pointer over it),
// z is how far it has faded in (0 gone, 1 shown). A box as large as the models together,
// centred on the entity's origin, lets the pointer find it. The game places the entity.
class PilePlaceholderEntity {
public:
    PilePlaceholderEntity(const std::string& pileName, std::vector<std::shared_ptr<host::Entity>> models);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::vector<std::shared_ptr<host::Entity>>& models() const { return models_; }

    bool hovered() const { return hovered_; }
    // Lit (1, 0, 1, 0) while hovered, plain (0, 0, 1, 0) otherwise; nothing when unchanged, so
    // a value the game wrote in between stays.
    void setHovered(bool hovered);
    // Shown: enabled and plain; hidden: disabled. Every time it is set.
    bool visible() const { return entity_->isEnabled(); }
    void setVisible(bool visible);
    // The game's own effects (a fade): the whole value, or one lane, on every model.
    void setShaderVector(const glm::vec4& value);
    void setShaderScalar(platform::ShaderLane lane, float value);

private:
    std::shared_ptr<host::Entity> entity_;
    std::vector<std::shared_ptr<host::Entity>> models_;
    bool hovered_ = false;
};

} // namespace cards
