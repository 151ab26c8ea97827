/*
 * Resolves the asset's URL to a file path, loads it, and turns a failed load into an exception, so
 * callers never receive a null pointer.
 */
#include "platform/assets/loader/CatalogueTexture.hpp"

#include "host/storage/ResourceURL.hpp"
#include "platform/assets/QFAssetLoadError.hpp"

#include <string>

namespace platform {

std::shared_ptr<host::TextureResource> loadCatalogueTexture(const QFTextureAsset& asset,
                                                            host::TextureSemantic semantic) {
    std::string error;
    auto texture = host::TextureResource::load(host::resourceFilePath(asset.url).string(), semantic, &error);
    // Failure arrives as a null pointer with the reason in the error string, which is put in
    // brackets after the URL.
    if (!texture)
        throw QFAssetLoadError(QFAssetLoadError::fileNotFound{asset.url + " (" + error + ")"});
    return texture;
}

} // namespace platform
