#pragma once

#include "platform/assets/types/QFColliderGroupAsset.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A model as a catalogue describes it. The fields hold the assets themselves.
struct QFModelDefinition {
    QFMeshAsset meshName;
    std::vector<QFMaterialAsset> materialNames;
    std::optional<QFColliderGroupAsset> colliderGroupName;
};

// A named model description; two assets with one name are the same asset.
struct QFModelAsset {
    std::string name;
    QFModelDefinition modelDefinition;
    bool operator==(const QFModelAsset& other) const { return name == other.name; }

    // The engine layer's feedback models, named "Custom.": the interface catalogue's feedback
    // mesh with one custom material each. "Hightlight" is their name. Defined by platform_assets
    // (platform/assets/QFPlatformCustomAssets.cpp), like the custom materials.
    static const QFModelAsset& uiFeedbackBaseCancelModel();
    static const QFModelAsset& uiFeedbackBaseWarningModel();
    static const QFModelAsset& uiFeedbackBaseCancelHightlightModel();
    static const QFModelAsset& uiFeedbackBaseNormalHightlightModel();
};

} // namespace platform

template <> struct std::hash<platform::QFModelAsset> {
    std::size_t operator()(const platform::QFModelAsset& a) const noexcept {
        return std::hash<std::string>{}(a.name);
    }
};
