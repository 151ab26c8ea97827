#pragma once

#include "platform/assets/QFColliderGroupAsset.hpp"
#include "platform/assets/QFFileAssets.hpp"
#include "platform/assets/QFMaterialDefinition.hpp"

#include "host/scene/Entity.hpp"

#include <memory>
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
    // mesh with one custom material each (QFPlatformCustomAssets.cpp). "Hightlight" is their name.
    static const QFModelAsset& uiFeedbackBaseCancelModel();
    static const QFModelAsset& uiFeedbackBaseWarningModel();
    static const QFModelAsset& uiFeedbackBaseCancelHightlightModel();
    static const QFModelAsset& uiFeedbackBaseNormalHightlightModel();
};

// A loaded model: its description and its own entity tree.
struct QFModel {
    QFModelDefinition modelDefinition;
    std::shared_ptr<host::Entity> entity;
};

} // namespace platform

template <> struct std::hash<platform::QFModelAsset> {
    std::size_t operator()(const platform::QFModelAsset& a) const noexcept {
        return std::hash<std::string>{}(a.name);
    }
};
