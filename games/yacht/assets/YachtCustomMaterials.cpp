#include "games/yacht/assets/YachtCustomMaterials.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

namespace yacht::YachtCustomMaterials {

const platform::QFMaterialAsset& yachtScoreHighlight() {
    static const platform::QFMaterialAsset asset = [] {
        using Channel = platform::QFMaterialTextureChannel;
        platform::QFMaterialDefinition definition{
            std::nullopt, {platform::QFMaterialType::physicallyBased{}}, {}};
        definition.textures[Channel::baseColor] = Yacht3DAssetsSmall::highlightBaseColorTexture();
        definition.textures[Channel::roughness] = Yacht3DAssetsSmall::highlightRoughnessTexture();
        definition.textures[Channel::metallic] = Yacht3DAssetsSmall::highlightMetallicTexture();
        definition.textures[Channel::emissive] = Yacht3DAssetsSmall::highlightEmissiveTexture();
        definition.textures[Channel::opacity] = Yacht3DAssetsSmall::highlightOpacityTexture();
        return platform::QFMaterialAsset{"Custom.YachtScoreHighlight", std::move(definition)};
    }();
    return asset;
}

} // namespace yacht::YachtCustomMaterials
