#pragma once

#include "host/scene/MeshResource.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {

// The size of a cached plane; which optional field is set tells the planes apart.
struct PlaneGeneratorCacheKey {
    float width = 0.0f;
    std::optional<float> height;
    std::optional<float> depth;
    std::optional<float> cornerRadius;
    // Float equality: 0 and -0 are one size.
    bool operator==(const PlaneGeneratorCacheKey&) const = default;
};

struct PlaneGeneratorCacheKeyHash {
    std::size_t operator()(const PlaneGeneratorCacheKey& key) const noexcept;
};

// Flat meshes by size, each distinct size generated once per process. Main thread only.
namespace PlaneGenerator {
// A vertical plane in the x-y plane.
std::shared_ptr<const host::MeshResource> planeWithHeight(float width, float height);
// A horizontal plane in the x-z plane.
std::shared_ptr<const host::MeshResource> planeWithDepth(float width, float depth);
} // namespace PlaneGenerator

} // namespace platform
