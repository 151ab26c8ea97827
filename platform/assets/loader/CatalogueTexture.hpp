#pragma once

#include "host/scene/TextureResource.hpp"
#include "platform/assets/types/QFFileAssets.hpp"

#include <memory>

namespace platform {

// Reads a catalogue texture at once, on the calling thread, for the few a table builds before
// its klump is in. The catalogue names every texture the code asks for, so a file that cannot
// be read throws QFAssetLoadError::fileNotFound with its URL and the reason.
std::shared_ptr<host::TextureResource> loadCatalogueTexture(const QFTextureAsset& asset,
                                                            host::TextureSemantic semantic);

} // namespace platform
