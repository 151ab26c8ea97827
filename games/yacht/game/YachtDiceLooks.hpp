#pragma once

#include "host/scene/Material.hpp"
#include "platform/assets/QFModelAsset.hpp"
#include "platform/contract/DiceTheme.hpp"

namespace yacht {

// The dice of a theme: the model and the textures of its free and its locked look. The gold
// and red themes dress the classic model; every look keeps the classic normal map.
struct YachtDiceLooks {
    platform::QFModelAsset model;
    platform::QFTextureAsset unlocked;
    platform::QFTextureAsset locked;
    float metallic = 0;
    float roughness = 0.4f;

    static YachtDiceLooks of(platform::DiceTheme theme);

    // The materials, their textures read from the bundle; a missing file throws QFAssetLoadError.
    // The locked look glows a little, so held dice read at a glance.
    host::Material unlockedMaterial() const;
    host::Material lockedMaterial() const;
};

} // namespace yacht
