#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools::assetforge {

// Triangles of one material slot. Joints and weights are empty for a rigid mesh.
struct Geometry {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<glm::vec4> weights;

    // Appends another geometry (same attributes) after this one's vertices.
    void append(const Geometry& other);
    // Moves every vertex (positions and normals) by a matrix.
    void transform(const glm::mat4& matrix);
    // A vertex colour of sorts: all vertices take one joint with full weight.
    void bindAllTo(std::uint16_t joint);
};

struct GlbMaterial {
    std::string name;
    glm::vec4 baseColor{1.0f};
    float metallic = 0.0f;
    float roughness = 0.6f;
};

struct GlbPrimitive {
    Geometry geometry;
    int material = 0; // one material, so one slot, per primitive
};

struct GlbMesh {
    std::string name;
    std::vector<GlbPrimitive> primitives;
};

struct GlbNode {
    std::string name;
    int mesh = -1;
    int skin = -1;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<int> children;
};

struct GlbSkin {
    std::vector<int> joints; // node indices, skeleton order
    std::vector<glm::mat4> inverseBind;
};

// One keyframed clip: per node, translation/rotation/scale tracks with linear interpolation.
struct GlbTrack {
    int node = 0;
    std::string path; // "translation", "rotation" or "scale"
    std::vector<float> times;
    std::vector<glm::vec4> values; // xyz (w unused) or quaternion xyzw
};

struct GlbAnimation {
    std::string name;
    std::vector<GlbTrack> tracks;
};

// A glTF scene built in memory and written as one binary .glb file, byte for byte the same
// for the same scene.
struct GlbScene {
    std::vector<GlbNode> nodes;
    std::vector<int> roots;
    std::vector<GlbMesh> meshes;
    std::vector<GlbMaterial> materials;
    std::vector<GlbSkin> skins;
    std::vector<GlbAnimation> animations;

    int addMaterial(GlbMaterial material);
    int addMesh(std::string name, std::vector<GlbPrimitive> primitives);
    int addNode(GlbNode node, int parent = -1);

    // A scene of one node with one mesh of one primitive: what most catalogue meshes are.
    static GlbScene single(const std::string& nodeName, Geometry geometry, GlbMaterial material);

    std::vector<std::uint8_t> encode() const;
};

} // namespace tools::assetforge
