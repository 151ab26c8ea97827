/*
 * Builds a material's map from channel to texture out of a list of pairs. On a repeated channel
 * `emplace` would keep the first texture and drop the second, so a repeat ends the program
 * instead.
 */
#include "core3dassets/support/CatalogueSupport.hpp"

#include "platform/foundation/FatalError.hpp"

namespace assets3d {

std::unordered_map<platform::QFMaterialTextureChannel, platform::QFTextureAsset>
catalogueTextureMap(std::initializer_list<std::pair<platform::QFMaterialTextureChannel, platform::QFTextureAsset>> pairs) {
    std::unordered_map<platform::QFMaterialTextureChannel, platform::QFTextureAsset> map;
    map.reserve(pairs.size());
    for (const auto& [channel, texture] : pairs)
        if (!map.emplace(channel, texture).second) platform::fatalError("a material names one texture channel twice");
    return map;
}

} // namespace assets3d
