#pragma once

#include "platform/assets/types/QFModelAsset.hpp"

#include <utility>

namespace platform {

// `model` asked for with the pictures that colour its faces (the base colour of every material)
// marked essential: for what cannot be played plain, such as a deck's cards, dice or a set's
// pieces. Unreadable, such a picture makes the model fail to load, named, instead of wearing a
// plain stand-in.
inline QFModelAsset withEssentialFaces(QFModelAsset model) {
    for (auto& material : model.modelDefinition.materialNames) {
        auto& textures = material.materialDefinition.textures;
        if (const auto picture = textures.find(QFMaterialTextureChannel::baseColor);
            picture != textures.end())
            picture->second.essential = true;
    }
    return model;
}

} // namespace platform
