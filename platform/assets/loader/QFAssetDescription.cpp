/*
 * Composes one line of text per asset from its type name and identifying fields, for messages such
 * as those of the asset cache and the klump lookups. A model's text contains that of its mesh, so
 * a change to the mesh form shows there too.
 */
#include "platform/assets/loader/QFAssetDescription.hpp"

namespace platform {

std::string describe(const QFMeshAsset& asset) {
    return "QFMeshAsset(url: " + asset.url + ")";
}
std::string describe(const QFTextureAsset& asset) {
    return "QFTextureAsset(url: " + asset.url + ")";
}
std::string describe(const QFAudioAsset& asset) {
    return "QFAudioAsset(url: " + asset.url + ")";
}
std::string describe(const QFMaterialAsset& asset) {
    return "QFMaterialAsset(name: \"" + asset.name + "\")";
}
std::string describe(const QFModelAsset& asset) {
    return "QFModelAsset(name: \"" + asset.name +
           "\", meshName: " + describe(asset.modelDefinition.meshName) + ")";
}
std::string describe(const QFSkyboxAsset& asset) {
    return "QFSkyboxAsset(bundle: " + asset.bundle.path().string() + ", name: \"" + asset.name + "\")";
}
std::string describe(const QFAnimationAsset& asset) {
    const auto& d = asset.animationDefinition;
    std::string text = "QFAnimationAsset(sourceFile: \"" + d.sourceFile.name + "\"";
    // std::to_string prints six decimals, so a trim from 0.5 to 2 reads "trim:
    // 0.500000...2.000000".
    if (d.trim)
        text += ", trim: " + std::to_string(d.trim->beginSecond) + "..." + std::to_string(d.trim->endSecond);
    // Whatever is not skinned is printed as hierarchical.
    text += d.animationType == QFAnimationDefinition::AnimationType::skinned ? ", skinned" : ", hierarchical";
    if (d.loop)
        text += ", loop";
    return text + ")";
}
std::string describe(const QFAudioGroupAsset& asset) {
    // Gives the number of files, not their URLs; the id tells groups apart.
    return "QFAudioGroupAsset(id: " + asset.id.uuidString() +
           ", files: " + std::to_string(asset.groupDefinition.audioFileCount()) + ")";
}

} // namespace platform
