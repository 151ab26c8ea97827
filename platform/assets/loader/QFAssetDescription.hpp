#pragma once

#include "platform/assets/QFAnimationAsset.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"
#include "platform/assets/types/QFSkyboxAsset.hpp"

#include <string>

namespace platform {

// The default textual form of each asset description, as log and fatal messages print it
// ("QFTextureAsset(url: file:///.../AO_BaseColor.png)"): the type name and its fields, so a
// message about a file always names the file.
std::string describe(const QFMeshAsset& asset);
std::string describe(const QFTextureAsset& asset);
std::string describe(const QFAudioAsset& asset);
std::string describe(const QFMaterialAsset& asset);
std::string describe(const QFModelAsset& asset);
std::string describe(const QFSkyboxAsset& asset);
std::string describe(const QFAnimationAsset& asset);
std::string describe(const QFAudioGroupAsset& asset);

} // namespace platform
