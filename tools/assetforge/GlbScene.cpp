/*
 * Builds a glTF scene in memory and serialises it into the bytes of a .glb file. Callers fill the
 * scene first and keep the indices that the add functions return, since primitives name their
 * material, and nodes their mesh and children, by position in the scene's vectors. Encoding turns
 * each vector into a JSON array in the same order, so those indices hold in the file too. Vertex
 * data, inverse bind matrices and animation keys pass through one shared BinaryWriter, and the
 * JSON refers to them by accessor index. The buffer itself is described last, once its length is
 * final.
 */
#include "tools/assetforge/GlbScene.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

namespace tools::assetforge {

using nlohmann::json;

// Both geometries need the same attributes filled: if one had normals and the other none, the
// normals would no longer line up with the positions.
void Geometry::append(const Geometry& other) {
    // Read before the positions grow, as it is the offset for the incoming indices: with 4
    // vertices here, the other's index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    joints.insert(joints.end(), other.joints.begin(), other.joints.end());
    weights.insert(weights.end(), other.weights.begin(), other.weights.end());
    for (auto i : other.indices)
        indices.push_back(base + i);
}

void Geometry::transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, so
    // the matrix must be invertible. Scaling x by 2 takes the normal (1, 1, 0) to (0.5, 1, 0),
    // which the loop below brings back to unit length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& p : positions)
        p = glm::vec3(matrix * glm::vec4(p, 1.0f));
    for (auto& n : normals)
        n = glm::normalize(normalMatrix * n);
}

// Replaces any earlier binding with one entry per position, so call it after the last vertex is
// in. The three unused slots name joint 0 but have weight 0, so they have no effect.
void Geometry::bindAllTo(std::uint16_t joint) {
    joints.assign(positions.size(), {joint, 0, 0, 0});
    weights.assign(positions.size(), glm::vec4(1, 0, 0, 0));
}

int GlbScene::addMaterial(GlbMaterial material) {
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
}

int GlbScene::addMesh(std::string name, std::vector<GlbPrimitive> primitives) {
    meshes.push_back({std::move(name), std::move(primitives)});
    return static_cast<int>(meshes.size()) - 1;
}

// A parent has to be added before its children, because it is looked up by index. A negative
// parent makes the node a root of the scene.
int GlbScene::addNode(GlbNode node, int parent) {
    nodes.push_back(std::move(node));
    const int index = static_cast<int>(nodes.size()) - 1;
    if (parent < 0)
        roots.push_back(index);
    else
        nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
}

GlbScene GlbScene::single(const std::string& nodeName, Geometry geometry, GlbMaterial material) {
    GlbScene scene;
    const int m = scene.addMaterial(std::move(material));
    const int mesh = scene.addMesh(nodeName, {GlbPrimitive{std::move(geometry), m}});
    GlbNode node;
    node.name = nodeName;
    node.mesh = mesh;
    scene.addNode(std::move(node));
    return scene;
}

namespace {

// Collects buffer views and accessors over one binary buffer.
struct BinaryWriter {
    std::vector<std::uint8_t> bytes;
    json views = json::array();
    json accessors = json::array();

    // Copies the bytes in and returns the index of the new view, which an accessor then refers to.
    int view(const void* data, std::size_t size, int target) {
        // Each view starts on a multiple of 4, the alignment glTF asks for with 4-byte components.
        // After 6 bytes, two zeros follow and the next view starts at 8; the padding is not part
        // of any view's byteLength.
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
        json v = {{"buffer", 0}, {"byteOffset", bytes.size()}, {"byteLength", size}};
        // 0 means no target: the key is left out for matrices and animation keys, which are
        // neither vertex attributes nor indices.
        if (target != 0)
            v["target"] = target;
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
        views.push_back(v);
        return static_cast<int>(views.size()) - 1;
    }

    // The values come flattened, element after element, so 12 floats with 3 components count as 4
    // elements. `components` has to agree with `type`.
    int floats(const std::vector<float>& values, int components, const char* type, int target, bool bounds) {
        const int v = view(values.data(), values.size() * sizeof(float), target);
        json a = {{"bufferView", v},
                  {"componentType", 5126},
                  {"count", values.size() / static_cast<std::size_t>(components)},
                  {"type", type}};
        if (bounds && !values.empty()) {
            // The bounds are kept per component, starting from the first element: (1, 5, 2) and
            // (3, 4, 2) give min (1, 4, 2) and max (3, 5, 2).
            std::vector<float> lo(values.begin(), values.begin() + components), hi = lo;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const auto c = i % static_cast<std::size_t>(components);
                lo[c] = std::min(lo[c], values[i]);
                hi[c] = std::max(hi[c], values[i]);
            }
            a["min"] = lo;
            a["max"] = hi;
        }
        accessors.push_back(a);
        return static_cast<int>(accessors.size()) - 1;
    }

    int shorts(const std::vector<std::uint16_t>& values, int components, const char* type) {
        const int v = view(values.data(), values.size() * sizeof(std::uint16_t), 34962);
        accessors.push_back({{"bufferView", v},
                             {"componentType", 5123},
                             {"count", values.size() / static_cast<std::size_t>(components)},
                             {"type", type}});
        return static_cast<int>(accessors.size()) - 1;
    }

    int indices(const std::vector<std::uint32_t>& values) {
        const int v = view(values.data(), values.size() * sizeof(std::uint32_t), 34963);
        accessors.push_back(
            {{"bufferView", v}, {"componentType", 5125}, {"count", values.size()}, {"type", "SCALAR"}});
        return static_cast<int>(accessors.size()) - 1;
    }
};

// Copies component by component, so the result is tightly packed whatever padding the vector type
// may have. `components` must not exceed the length of V.
template <typename V> std::vector<float> flat(const std::vector<V>& values, int components) {
    std::vector<float> out;
    out.reserve(values.size() * static_cast<std::size_t>(components));
    for (const auto& v : values)
        for (int c = 0; c < components; ++c)
            out.push_back(v[c]);
    return out;
}

void appendUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Lowest byte first, the order the GLB container uses on every platform: 12 becomes 0C 00 00
    // 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

json materialsJson(const std::vector<GlbMaterial>& materials) {
    json jm = json::array();
    for (const auto& m : materials) {
        json pbr = {{"baseColorFactor", {m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a}},
                    {"metallicFactor", m.metallic},
                    {"roughnessFactor", m.roughness}};
        json mat = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
        // glTF treats a material as opaque by default and ignores its alpha, so a see-through one
        // has to ask for blending.
        if (m.baseColor.a < 1.0f)
            mat["alphaMode"] = "BLEND";
        jm.push_back(mat);
    }
    return jm;
}

// The meshes; their vertex data goes into `bin`.
json meshesJson(const std::vector<GlbMesh>& meshes, BinaryWriter& bin) {
    json jmeshes = json::array();
    for (const auto& mesh : meshes) {
        json prims = json::array();
        for (const auto& p : mesh.primitives) {
            const auto& g = p.geometry;
            // glTF requires min and max on the positions, so this is the one vertex attribute
            // written with bounds.
            json attributes = {{"POSITION", bin.floats(flat(g.positions, 3), 3, "VEC3", 34962, true)}};
            // Optional attributes are left out when empty, so a reader does not find an accessor
            // without elements.
            if (!g.normals.empty())
                attributes["NORMAL"] = bin.floats(flat(g.normals, 3), 3, "VEC3", 34962, false);
            if (!g.uvs.empty())
                attributes["TEXCOORD_0"] = bin.floats(flat(g.uvs, 2), 2, "VEC2", 34962, false);
            // The joints decide for both attributes: the weights must be filled to the same
            // length, as bindAllTo does.
            if (!g.joints.empty()) {
                std::vector<std::uint16_t> j;
                for (const auto& q : g.joints)
                    j.insert(j.end(), q.begin(), q.end());
                attributes["JOINTS_0"] = bin.shorts(j, 4, "VEC4");
                attributes["WEIGHTS_0"] = bin.floats(flat(g.weights, 4), 4, "VEC4", 34962, false);
            }
            prims.push_back({{"attributes", attributes},
                             {"indices", bin.indices(g.indices)},
                             {"material", p.material},
                             {"mode", 4}});
        }
        jmeshes.push_back({{"name", mesh.name}, {"primitives", prims}});
    }
    return jmeshes;
}

json nodesJson(const std::vector<GlbNode>& nodes) {
    json jnodes = json::array();
    for (const auto& n : nodes) {
        json node = {{"name", n.name}};
        // Negative indices mean none, and values equal to glTF's defaults are left out as well, so
        // a plain node is little more than its name.
        if (n.mesh >= 0)
            node["mesh"] = n.mesh;
        if (n.skin >= 0)
            node["skin"] = n.skin;
        if (n.translation != glm::vec3(0.0f))
            node["translation"] = {n.translation.x, n.translation.y, n.translation.z};
        // glm's constructor takes w first while glTF stores x, y, z, w: the identity is (1, 0, 0,
        // 0) here and would be 0, 0, 0, 1 in the file.
        if (n.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            node["rotation"] = {n.rotation.x, n.rotation.y, n.rotation.z, n.rotation.w};
        if (n.scale != glm::vec3(1.0f))
            node["scale"] = {n.scale.x, n.scale.y, n.scale.z};
        if (!n.children.empty())
            node["children"] = n.children;
        jnodes.push_back(node);
    }
    return jnodes;
}

// The skins; their inverse bind matrices go into `bin`.
json skinsJson(const std::vector<GlbSkin>& skins, BinaryWriter& bin) {
    json jskins = json::array();
    for (const auto& s : skins) {
        std::vector<float> matrices;
        // glm indexes the column first and glTF stores matrices by column, so the translation
        // lands in elements 12 to 14. There must be one matrix per joint, in the order of
        // `joints`.
        for (const auto& m : s.inverseBind)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    matrices.push_back(m[c][r]);
        jskins.push_back(
            {{"joints", s.joints}, {"inverseBindMatrices", bin.floats(matrices, 16, "MAT4", 0, false)}});
    }
    return jskins;
}

// The animations, one linear sampler a track; keys and values go into `bin`.
json animationsJson(const std::vector<GlbAnimation>& animations, BinaryWriter& bin) {
    json janims = json::array();
    for (const auto& a : animations) {
        json samplers = json::array(), channels = json::array();
        for (const auto& t : a.tracks) {
            // A quaternion needs all four components; translation and scale drop the unused w.
            const bool rotation = t.path == "rotation";
            std::vector<float> values;
            for (const auto& v : t.values)
                for (int c = 0; c < (rotation ? 4 : 3); ++c)
                    values.push_back(v[c]);
            // glTF requires bounds on the key times, from which players read the clip's length:
            // times 0, 0.5 and 1 give min 0 and max 1. A track needs as many values as times.
            const int input = bin.floats(t.times, 1, "SCALAR", 0, true);
            const int output = bin.floats(values, rotation ? 4 : 3, rotation ? "VEC4" : "VEC3", 0, false);
            // The sampler goes in before its channel, so size() - 1 below is the index of this
            // very sampler.
            samplers.push_back({{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
            channels.push_back(
                {{"sampler", samplers.size() - 1}, {"target", {{"node", t.node}, {"path", t.path}}}});
        }
        janims.push_back({{"name", a.name}, {"samplers", samplers}, {"channels", channels}});
    }
    return janims;
}

// The binary container: header, the JSON chunk (padded with spaces) and the binary chunk, if any.
std::vector<std::uint8_t> glbContainer(const std::string& text, const std::vector<std::uint8_t>& binary) {
    std::vector<std::uint8_t> out;
    // 12 bytes of file header and 8 for each chunk's length and type: 400 bytes of text and 96 of
    // binary make 12 + 8 + 400 + 8 + 96 = 524. Both parts must arrive already padded to a multiple
    // of 4, which encode sees to.
    const std::size_t total = 12 + 8 + text.size() + (binary.empty() ? 0 : 8 + binary.size());
    appendUint32(out, 0x46546C67); // "glTF"
    appendUint32(out, 2);
    appendUint32(out, static_cast<std::uint32_t>(total));
    appendUint32(out, static_cast<std::uint32_t>(text.size()));
    appendUint32(out, 0x4E4F534A); // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    if (!binary.empty()) {
        appendUint32(out, static_cast<std::uint32_t>(binary.size()));
        appendUint32(out, 0x004E4942); // "BIN\0"
        out.insert(out.end(), binary.begin(), binary.end());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> GlbScene::encode() const {
    BinaryWriter bin;
    json doc;
    doc["asset"] = {{"version", "2.0"}, {"generator", "playden assetforge"}};
    doc["scene"] = 0;
    // json::array keeps the outer level a list; bare braces round key and value pairs would be
    // read as an object.
    doc["scenes"] = json::array({{{"nodes", roots}}});

    json jm = materialsJson(materials);
    // Empty lists are left out, since glTF wants at least one entry wherever this key is present.
    if (!jm.empty())
        doc["materials"] = jm;

    json jmeshes = meshesJson(meshes, bin);
    if (!jmeshes.empty())
        doc["meshes"] = jmeshes;

    json jnodes = nodesJson(nodes);
    doc["nodes"] = jnodes;

    json jskins = skinsJson(skins, bin);
    if (!jskins.empty())
        doc["skins"] = jskins;

    json janims = animationsJson(animations, bin);
    if (!janims.empty())
        doc["animations"] = janims;

    // Padded before byteLength is recorded, so the buffer's stated length and the binary chunk's
    // length are equal.
    while (bin.bytes.size() % 4 != 0)
        bin.bytes.push_back(0);
    if (!bin.bytes.empty()) {
        doc["buffers"] = json::array({{{"byteLength", bin.bytes.size()}}});
        doc["bufferViews"] = bin.views;
        doc["accessors"] = bin.accessors;
    }

    // The json type keeps its keys sorted, so the text does not depend on the order of the
    // assignments above. dump throws if a name is not valid UTF-8.
    std::string text = doc.dump();
    // Spaces are harmless after JSON, whereas zero bytes would not be valid there.
    while (text.size() % 4 != 0)
        text += ' ';
    return glbContainer(text, bin.bytes);
}

} // namespace tools::assetforge
