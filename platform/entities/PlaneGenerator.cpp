/*
 * Hands out plane meshes from a process-wide map keyed by size. Both public functions build a key
 * and pass a generator to lookUp, which runs it only when the key is new. Entries are not removed,
 * so a mesh lives on after its users let go of it.
 */
#include "platform/entities/PlaneGenerator.hpp"

#include <functional>
#include <unordered_map>

namespace platform {

namespace {

// The key's equality treats 0 and -0 as the same, so they must hash alike or equal sizes could
// miss each other's entry.
std::size_t hashFloat(float v) {
    return std::hash<float>{}(v == 0.0f ? 0.0f : v);
}

void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

void combineOptional(std::size_t& seed, const std::optional<float>& value) {
    // Hashing presence first separates an absent field from one set to 0.
    combine(seed, value.has_value() ? 1u : 0u);
    if (value)
        combine(seed, hashFloat(*value));
}

using Cache = std::unordered_map<PlaneGeneratorCacheKey, std::shared_ptr<const host::MeshResource>,
                                 PlaneGeneratorCacheKeyHash>;

Cache& cache() {
    static Cache planes;
    return planes;
}

template <class Generate>
std::shared_ptr<const host::MeshResource> lookUp(const PlaneGeneratorCacheKey& key, Generate&& generate) {
    auto& planes = cache();
    if (auto it = planes.find(key); it != planes.end())
        return it->second;
    // Generated before the insertion, so an exception here leaves no entry behind.
    auto mesh = generate();
    planes.emplace(key, mesh);
    return mesh;
}

} // namespace

std::size_t PlaneGeneratorCacheKeyHash::operator()(const PlaneGeneratorCacheKey& key) const noexcept {
    std::size_t seed = hashFloat(key.width);
    combineOptional(seed, key.height);
    combineOptional(seed, key.depth);
    combineOptional(seed, key.cornerRadius);
    return seed;
}

std::shared_ptr<const host::MeshResource> PlaneGenerator::planeWithHeight(float width, float height) {
    // The size goes into the height field, so a vertical 1 by 2 plane and a horizontal 1 by 2
    // plane have different keys.
    return lookUp({width, height, std::nullopt, std::nullopt},
                  [&] { return host::MeshResource::generateVerticalPlane(width, height); });
}

std::shared_ptr<const host::MeshResource> PlaneGenerator::planeWithDepth(float width, float depth) {
    return lookUp({width, std::nullopt, depth, std::nullopt},
                  [&] { return host::MeshResource::generateHorizontalPlane(width, depth); });
}

} // namespace platform
