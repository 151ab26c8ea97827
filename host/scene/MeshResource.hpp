#pragma once

#include "host/scene/BoundingBox.hpp"
#include "host/scene/SceneMath.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Triangle geometry shared by every model that shows it. A mesh has one or more parts;
// each part is drawn with the material in the model's slot `materialIndex`.
class MeshResource {
public:
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t materialIndex = 0;
    };

    struct Data {
        std::string name;
        std::vector<Vec3> positions;
        std::vector<Vec3> normals; // empty or one per position
        std::vector<Vec2> uvs;     // empty or one per position
        std::vector<std::uint32_t> indices;
        std::vector<Part> parts; // empty: one part over all indices, material slot 0
        // Skinning: up to four joints per vertex (empty when the mesh is not skinned).
        std::vector<glm::u16vec4> jointIndices;
        std::vector<Vec4> jointWeights;
    };

    // Null when indices point outside the positions or attribute counts disagree.
    static std::shared_ptr<const MeshResource> make(Data data);

    // A plane in the x-y plane facing +z, centred on the origin.
    static std::shared_ptr<const MeshResource> generateVerticalPlane(float width, float height);
    // A plane in the x-z plane facing +y, centred on the origin.
    static std::shared_ptr<const MeshResource> generateHorizontalPlane(float width, float depth);
    static std::shared_ptr<const MeshResource> generateBox(const Vec3& size);
    static std::shared_ptr<const MeshResource> generateBox(float size) { return generateBox(Vec3(size)); }
    static std::shared_ptr<const MeshResource> generateSphere(float radius, int segments = 16);

    const Data& data() const { return data_; }
    const std::string& name() const { return data_.name; }
    const BoundingBox& bounds() const { return bounds_; }
    std::size_t partCount() const { return data_.parts.size(); }
    bool isSkinned() const { return !data_.jointIndices.empty(); }

private:
    explicit MeshResource(Data data);
    Data data_;
    BoundingBox bounds_;
};

} // namespace host
