#pragma once

// Darkening a model's look in place.

#include "host/scene/ModelEntity.hpp"

namespace host {

// Multiplies the base colour of every physically based material of the entity and its
// descendants by `shade` (0 black, 1 as it was), keeping each colour's opacity; other kinds of
// material keep their look.
inline void shadeBaseColors(Entity& entity, float shade) {
    if (auto* model = entity.get<ModelComponent>()) {
        for (auto& material : model->materials) {
            if (auto* pbr = std::get_if<PhysicallyBasedMaterial>(&material)) {
                auto& tint = pbr->baseColor.tint;
                tint = {tint.r * shade, tint.g * shade, tint.b * shade, tint.a};
            }
        }
    }
    for (const auto& child : entity.children())
        shadeBaseColors(*child, shade);
}

} // namespace host
