/*
 * Turns raw geometry into immutable shared meshes. Every generator fills a Data, then hands it to
 * make, which checks it and only then runs the private constructor, so built-in shapes pass the
 * same checks as loaded ones. The constructor derives the bounds and the default part once; the
 * mesh offers no way to change its data later, so both stay true.
 */
#include "host/scene/MeshResource.hpp"

#include <cmath>
#include <numbers>

namespace host {

MeshResource::MeshResource(Data data) : data_(std::move(data)) {
    for (const Vec3& p : data_.positions)
        bounds_.add(p);
    // Gives every mesh at least one part, even one without indices, whose part then has a count of
    // 0.
    if (data_.parts.empty())
        data_.parts.push_back(Part{0, static_cast<std::uint32_t>(data_.indices.size()), 0});
}

std::shared_ptr<const MeshResource> MeshResource::make(Data data) {
    const std::size_t n = data.positions.size();
    if (!data.normals.empty() && data.normals.size() != n)
        return nullptr;
    if (!data.uvs.empty() && data.uvs.size() != n)
        return nullptr;
    if (data.jointIndices.size() != data.jointWeights.size())
        return nullptr;
    // The two joint arrays are equal in length by now, so checking one against the positions
    // covers the weights too.
    if (!data.jointIndices.empty() && data.jointIndices.size() != n)
        return nullptr;
    if (data.indices.size() % 3 != 0)
        return nullptr;
    for (std::uint32_t i : data.indices) {
        if (i >= n)
            return nullptr;
    }
    for (const Part& part : data.parts) {
        // Added in 64 bits: in 32 bits a firstIndex of 4294967295 plus a count of 2 would wrap to
        // 1 and pass.
        if (static_cast<std::uint64_t>(part.firstIndex) + part.indexCount > data.indices.size())
            return nullptr;
    }
    return std::shared_ptr<const MeshResource>(new MeshResource(std::move(data)));
}

namespace {

// Appends a quad (two triangles) with corners in counter-clockwise order seen from `normal`.
void addQuad(MeshResource::Data& d, Vec3 a, Vec3 b, Vec3 c, Vec3 e, Vec3 normal) {
    // Taken before the corners are appended, so it is the index of `a`. A second quad gets base 4
    // and the indices 4, 5, 6, 4, 6, 7.
    auto base = static_cast<std::uint32_t>(d.positions.size());
    d.positions.insert(d.positions.end(), {a, b, c, e});
    d.normals.insert(d.normals.end(), 4, normal);
    // v runs downwards: the first two corners, the bottom edge, get 1.
    d.uvs.insert(d.uvs.end(), {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)});
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

std::shared_ptr<const MeshResource> MeshResource::generateVerticalPlane(float width, float height) {
    Data d;
    d.name = "plane";
    float w = width * 0.5f, h = height * 0.5f;
    addQuad(d, {-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}, {0, 0, 1});
    return make(std::move(d));
}

std::shared_ptr<const MeshResource> MeshResource::generateHorizontalPlane(float width, float depth) {
    Data d;
    d.name = "plane";
    float w = width * 0.5f, h = depth * 0.5f;
    // Starts at the +z edge, which keeps the corners counter-clockwise seen from above.
    addQuad(d, {-w, 0, h}, {w, 0, h}, {w, 0, -h}, {-w, 0, -h}, {0, 1, 0});
    return make(std::move(d));
}

std::shared_ptr<const MeshResource> MeshResource::generateBox(const Vec3& size) {
    Data d;
    d.name = "box";
    Vec3 s = size * 0.5f;
    // Faces share no corners, 24 vertices in all, because each needs its own normal and uvs.
    addQuad(d, {-s.x, -s.y, s.z}, {s.x, -s.y, s.z}, {s.x, s.y, s.z}, {-s.x, s.y, s.z}, {0, 0, 1});
    addQuad(d, {s.x, -s.y, -s.z}, {-s.x, -s.y, -s.z}, {-s.x, s.y, -s.z}, {s.x, s.y, -s.z}, {0, 0, -1});
    addQuad(d, {s.x, -s.y, s.z}, {s.x, -s.y, -s.z}, {s.x, s.y, -s.z}, {s.x, s.y, s.z}, {1, 0, 0});
    addQuad(d, {-s.x, -s.y, -s.z}, {-s.x, -s.y, s.z}, {-s.x, s.y, s.z}, {-s.x, s.y, -s.z}, {-1, 0, 0});
    addQuad(d, {-s.x, s.y, s.z}, {s.x, s.y, s.z}, {s.x, s.y, -s.z}, {-s.x, s.y, -s.z}, {0, 1, 0});
    addQuad(d, {-s.x, -s.y, -s.z}, {s.x, -s.y, -s.z}, {s.x, -s.y, s.z}, {-s.x, -s.y, s.z}, {0, -1, 0});
    return make(std::move(d));
}

std::shared_ptr<const MeshResource> MeshResource::generateSphere(float radius, int segments) {
    if (segments < 3)
        segments = 3;
    Data d;
    d.name = "sphere";
    // Bands from pole to pole: 16 segments give 9 bands, so 10 rows of 17 vertices.
    const int rings = segments / 2 + 1;
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float phi = v * std::numbers::pi_v<float>;
        // Runs to `segments` inclusive: the last column repeats the first one's place with u = 1,
        // so the texture doesn't run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float theta = u * 2.0f * std::numbers::pi_v<float>;
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            d.positions.push_back(n * radius);
            d.normals.push_back(n);
            d.uvs.emplace_back(u, v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            std::uint32_t a = r * stride + s, b = a + stride;
            // Counter-clockwise seen from outside. At the poles a row collapses to one point, so
            // one triangle of each pair there has practically no area.
            d.indices.insert(d.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return make(std::move(d));
}

} // namespace host
