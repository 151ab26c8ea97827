#pragma once

#include "platform/assets/types/QFFileAssets.hpp"

#include "host/scene/TextureResource.hpp"

#include <memory>

namespace platform {

// What material building needs of the loader's texture cache: the value of a texture that has
// already been loaded. Asking for one that is not cached is a broken invariant of the caller.
class QFTextureCache {
public:
    virtual ~QFTextureCache() = default;
    virtual std::shared_ptr<host::TextureResource> cachedValue(const QFTextureAsset& asset) const = 0;
};

} // namespace platform
