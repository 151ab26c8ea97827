/*
 * Defines the engine layer's own "Custom." materials and the feedback models that wear them. Three
 * builders do the work: one for textured feedback materials, one for plain shader materials with
 * an optional emissive texture, and one for models that join the shared feedback mesh to a single
 * material. Each public accessor calls a builder once and keeps the result in a static. Model
 * accessors call material accessors in turn, so a model's first use also creates its material.
 */
#include "platform/assets/QFCatalogueBundle.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"

namespace platform {
namespace {

constexpr std::string_view interfaceBundle = "UI3DAssets_UI3DAssetsSmall";
constexpr std::string_view gameBoxesBundle = "GameBoxes3DAssets_GameBoxes3DAssetsSmall";

QFTextureAsset feedbackTexture(std::string_view folder, std::string_view file) {
    return {catalogueFileURL(interfaceBundle, folder, file, "png")};
}

// This texture lies in the game boxes' bundle, not the interface one, so the materials using it
// need both that bundle and its file.
QFTextureAsset squareSDFTexture() {
    return {catalogueFileURL(gameBoxesBundle, "GameBoxes", "SquareSDF", "png")};
}

// One of the four feedback materials of the "Cube" entity; the highlight folders have no opacity.
QFMaterialAsset feedbackMaterial(std::string name, QFMaterialType type, std::string_view folder,
                                 bool withOpacity) {
    // The material is bound to the entity name "Cube" and starts without textures; the channels
    // are filled in below.
    QFMaterialDefinition definition{"Cube", std::move(type), {}};
    definition.textures[QFMaterialTextureChannel::baseColor] =
        feedbackTexture(folder, "Base_Material_BaseColor");
    definition.textures[QFMaterialTextureChannel::emissive] =
        feedbackTexture(folder, "Base_Material_Emissive");
    // Passing true for a highlight folder would store the URL of a file that does not exist.
    // Nothing would fail here, since building a URL reads no file; the error would come at load
    // time.
    if (withOpacity) {
        definition.textures[QFMaterialTextureChannel::opacity] =
            feedbackTexture(folder, "Base_Material_Opacity");
    }
    return {std::move(name), std::move(definition)};
}

// Names no entity, unlike the feedback materials, and fills at most the emissive channel.
QFMaterialAsset shaderMaterial(std::string name, QFShaderAsset shader,
                               std::optional<QFTextureAsset> emissive) {
    QFMaterialDefinition definition{std::nullopt, {QFMaterialType::custom{shader}}, {}};
    // Without a texture the channel gets no entry at all, rather than an entry with an empty URL.
    if (emissive)
        definition.textures[QFMaterialTextureChannel::emissive] = std::move(*emissive);
    return {std::move(name), std::move(definition)};
}

// The four feedback models differ only in name and material: they share the mesh "Base.usdc" and
// have no collider group. The material is copied into the model's list, so the model does not
// depend on the caller's reference.
QFModelAsset feedbackModel(std::string name, const QFMaterialAsset& material) {
    QFMeshAsset mesh{catalogueFileURL(interfaceBundle, "UI/Feedback", "Base", "usdc")};
    return {std::move(name), {std::move(mesh), {material}, std::nullopt}};
}

} // namespace

// Function-local statics: each is made once, at first use, safely from any thread.
const QFMaterialAsset& QFMaterialAsset::emptyRhombusShader() {
    static const auto asset =
        shaderMaterial("Custom.emptyRhombusShader", QFShaderAsset::rhombDissolve, std::nullopt);
    return asset;
}
// Cancel and warning are physically based and carry all three textures: base colour, emissive and
// opacity.
const QFMaterialAsset& QFMaterialAsset::uiFeedbackCancelMaterial0() {
    static const auto asset = feedbackMaterial(
        "Custom.UIFeedbackCancelMaterial0", {QFMaterialType::physicallyBased{}}, "UI/Feedback/Cancel", true);
    return asset;
}
const QFMaterialAsset& QFMaterialAsset::uiFeedbackWarningMaterial0() {
    static const auto asset =
        feedbackMaterial("Custom.UIFeedbackWarningMaterial0", {QFMaterialType::physicallyBased{}},
                         "UI/Feedback/Warning", true);
    return asset;
}
// Both highlight materials run the pulsating emissive shader and differ in name and texture
// folder.
const QFMaterialAsset& QFMaterialAsset::uiFeedbackCancelHighlightMaterial0() {
    static const auto asset = feedbackMaterial("Custom.UIFeedbackCancelHighlightMaterial0",
                                               {QFMaterialType::custom{QFShaderAsset::pulsatingEmissive}},
                                               "UI/Feedback/CancelHighlight", false);
    return asset;
}
const QFMaterialAsset& QFMaterialAsset::uiFeedbackNormalHighlightMaterial0() {
    static const auto asset = feedbackMaterial("Custom.UIFeedbackNormalHighlightMaterial0",
                                               {QFMaterialType::custom{QFShaderAsset::pulsatingEmissive}},
                                               "UI/Feedback/NormalHighlight", false);
    return asset;
}
// The library and table dissolves share the square SDF texture, passed in the emissive slot, and
// differ in their shader.
const QFMaterialAsset& QFMaterialAsset::virtualEnvironmentLibraryDissolve() {
    static const auto asset = shaderMaterial("Custom.VirtualEnvironmentLibraryDissolve",
                                             QFShaderAsset::dissolveLibrary, squareSDFTexture());
    return asset;
}
const QFMaterialAsset& QFMaterialAsset::virtualTableDissolve() {
    static const auto asset = shaderMaterial("Custom.VirtualTableDissolve",
                                             QFShaderAsset::rhombDissolveTransparent, squareSDFTexture());
    return asset;
}
const QFMaterialAsset& QFMaterialAsset::debugResolution() {
    static const auto asset =
        shaderMaterial("Custom.debugResolution", QFShaderAsset::debugResolution, std::nullopt);
    return asset;
}

// Calling the material accessor inside the initialiser guarantees that the material exists first,
// whichever of the two is asked for earlier. A namespace-scope constant in another source file
// would give no such order.
const QFModelAsset& QFModelAsset::uiFeedbackBaseCancelModel() {
    static const auto asset =
        feedbackModel("Custom.UIFeedbackBaseCancelModel", QFMaterialAsset::uiFeedbackCancelMaterial0());
    return asset;
}
const QFModelAsset& QFModelAsset::uiFeedbackBaseWarningModel() {
    static const auto asset =
        feedbackModel("Custom.UIFeedbackBaseWarningModel", QFMaterialAsset::uiFeedbackWarningMaterial0());
    return asset;
}
// The name, with its spelling, is the model's identity: equality and hash look at nothing else.
// Two models given one name would count as the same asset despite different materials.
const QFModelAsset& QFModelAsset::uiFeedbackBaseCancelHightlightModel() {
    static const auto asset = feedbackModel("Custom.UIFeedbackBaseCancelHightlightModel",
                                            QFMaterialAsset::uiFeedbackCancelHighlightMaterial0());
    return asset;
}
const QFModelAsset& QFModelAsset::uiFeedbackBaseNormalHightlightModel() {
    static const auto asset = feedbackModel("Custom.UIFeedbackBaseNormalHightlightModel",
                                            QFMaterialAsset::uiFeedbackNormalHighlightMaterial0());
    return asset;
}

} // namespace platform
