#pragma once

#include "host/scene/ModelEntity.hpp"

#include <memory>
#include <string>

namespace cards {

// A text lying flat on the table on a dark, rounded card (seat names, hints, score plates):
// light lines over a translucent ground, drawn again only when the text changes. Its top edge
// lies towards the entity's -z.
class CardTableLabel {
public:
    // `width` and `height` in metres; the texture keeps that shape at `pixelsPerMetre`.
    CardTableLabel(std::string name, float width, float height, float pixelsPerMetre = 4000.0f);

    // One or two lines, the first larger.
    void setText(const std::string& title, const std::string& detail = {});
    const std::shared_ptr<host::ModelEntity>& entity() const { return entity_; }
    // The size of the first line's font as drawn, in metres (after shrinking to fit); 0 before
    // any text.
    double titleSize() const { return titleSize_ / pixelsPerMetre_; }

private:
    std::shared_ptr<host::ModelEntity> entity_;
    int textureWidth_, textureHeight_;
    float pixelsPerMetre_;
    std::string shown_;
    double titleSize_ = 0.0;
};

} // namespace cards
