/*
 * Turns a glTF file into a tree of entities, and can merge such a tree into a single model entity.
 * loadModel parses the file and picks the root nodes; a Builder then walks each node recursively,
 * making meshes, materials, textures, skins and child entities on the way, and converts the
 * animations last. The Builder caches meshes and textures, so nodes that refer to the same one
 * share it. Geometry that cannot be read fails the whole load with a message, while a bad texture,
 * optional attribute or animation channel is just left out. flattenModel works on finished
 * entities and needs no file.
 */
#include "host/scene/ModelLoader.hpp"

#include "host/scene/AnimationResource.hpp"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

namespace host {

namespace {

// Reads accessor elements as floats (or integers widened to float), `components` per element.
bool readAccessor(const tinygltf::Model& model, int index, int components, std::vector<float>& out) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size()))
        return false;
    const auto& accessor = model.accessors[static_cast<std::size_t>(index)];
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components)
        return false;
    // An accessor that names no buffer view has -1 here and is refused like any index out of
    // range.
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        return false;
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        return false;
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    // tinygltf answers -1 for a component type it does not know, which must not reach the unsigned
    // size arithmetic below.
    if (componentSize <= 0)
        return false;
    const std::size_t elementSize = static_cast<std::size_t>(componentSize * components);
    // A stride of 0 means the elements are tightly packed. Otherwise the step can be wider than
    // one element, as when positions and normals are interleaved in one view.
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three elements of 12 bytes at
    // stride 32 from offset 0 need 32 * 2 + 12 = 76 bytes, not 96. The test for a count of 0 keeps
    // `count - 1` from wrapping around.
    if (accessor.count > 0 && start + stride * (accessor.count - 1) + elementSize > buffer.data.size())
        return false;
    out.resize(accessor.count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* p = buffer.data.data() + start + stride * i;
        for (int c = 0; c < components; ++c) {
            const unsigned char* q = p + c * componentSize;
            float v = 0.0f;
            // Values are copied out with memcpy because their place in the byte buffer need not be
            // aligned for their type. A component type without a case here ends in false after
            // `out` was already resized, so callers must not use `out` on failure.
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                std::memcpy(&v, q, 4);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                v = *q;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, q, 2);
                v = s;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t s;
                std::memcpy(&s, q, 4);
                v = static_cast<float>(s);
                break;
            }
            default:
                return false;
            }
            out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = v;
        }
    }
    return true;
}

bool readIndices(const tinygltf::Model& model, int index, std::vector<std::uint32_t>& out) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size()))
        return false;
    const auto& accessor = model.accessors[static_cast<std::size_t>(index)];
    if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
        // Exact: floats cannot hold every 32-bit index.
        const auto& view = model.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
        const auto& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer));
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : 4;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (accessor.count > 0 && start + stride * (accessor.count - 1) + 4 > buffer.data.size())
            return false;
        out.resize(accessor.count);
        for (std::size_t i = 0; i < accessor.count; ++i)
            std::memcpy(&out[i], buffer.data.data() + start + stride * i, 4);
        return true;
    }
    // The narrower index types pass through float unharmed: the largest 16-bit index, 65535, is
    // far below 2^24, up to which a float holds every whole number.
    std::vector<float> values;
    if (!readAccessor(model, index, 1, values))
        return false;
    out.assign(values.begin(), values.end());
    return true;
}

// Gives the texture for a glTF texture index, or null when there is none or its image is not
// usable; callers then leave the material's slot without a texture. Indices of -1 (no texture)
// take the same path, so callers need no check of their own.
std::shared_ptr<TextureResource>
textureOf(const tinygltf::Model& model, int textureIndex, TextureSemantic semantic,
          std::map<std::pair<int, int>, std::shared_ptr<TextureResource>>& cache) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(model.textures.size()))
        return nullptr;
    const int source = model.textures[static_cast<std::size_t>(textureIndex)].source;
    if (source < 0 || source >= static_cast<int>(model.images.size()))
        return nullptr;
    // The key is the image, not the texture, so two glTF textures over one image share a resource.
    // The semantic is part of it because the same pixels used as colour and as raw data need
    // separate resources.
    auto key = std::make_pair(source, static_cast<int>(semantic));
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    const auto& image = model.images[static_cast<std::size_t>(source)];
    if (image.bits != 8 || image.width <= 0 || image.height <= 0 || image.component < 1 ||
        image.component > 4)
        return nullptr;
    RgbaBitmap bitmap;
    bitmap.width = image.width;
    bitmap.height = image.height;
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // Checked before the copy loop, which reads `component` bytes for each of the `count` pixels
    // without further tests.
    if (image.image.size() < count * static_cast<std::size_t>(image.component))
        return nullptr;
    bitmap.pixels.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = image.image.data() + i * static_cast<std::size_t>(image.component);
        std::uint8_t* q = bitmap.pixels.data() + i * 4;
        // Widens 1 to 4 channels to RGBA. One channel is grey and opaque; two are grey and alpha,
        // so (200, 128) becomes (200, 200, 200, 128); three get alpha 255; four are copied as they
        // are.
        q[0] = p[0];
        q[1] = image.component >= 3 ? p[1] : p[0];
        q[2] = image.component >= 3 ? p[2] : p[0];
        q[3] = image.component == 4 ? p[3] : (image.component == 2 ? p[1] : 255);
    }
    auto texture = TextureResource::make(std::move(bitmap), semantic);
    cache[key] = texture;
    return texture;
}

// Converts one glTF material. An index out of range, including the -1 of a primitive without a
// material, gives a default physically based material, so each part still gets a slot.
Material materialOf(const tinygltf::Model& model, int index,
                    std::map<std::pair<int, int>, std::shared_ptr<TextureResource>>& cache) {
    PhysicallyBasedMaterial m;
    if (index < 0 || index >= static_cast<int>(model.materials.size()))
        return m;
    const auto& source = model.materials[static_cast<std::size_t>(index)];
    const auto& pbr = source.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4)
        m.baseColor.tint =
            Color{static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                  static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
    if (auto t = textureOf(model, pbr.baseColorTexture.index, TextureSemantic::color, cache))
        m.baseColor.texture = MaterialTexture{t};
    m.metallic.scale = static_cast<float>(pbr.metallicFactor);
    m.roughness.scale = static_cast<float>(pbr.roughnessFactor);
    // glTF packs metalness and roughness into different channels of one image, so both slots get
    // the same texture. It is loaded as raw because the channels are numbers, not colour.
    if (auto t = textureOf(model, pbr.metallicRoughnessTexture.index, TextureSemantic::raw, cache)) {
        m.metallic.texture = MaterialTexture{t};
        m.roughness.texture = MaterialTexture{t};
    }
    if (auto t = textureOf(model, source.normalTexture.index, TextureSemantic::normal, cache))
        m.normal.texture = MaterialTexture{t};
    if (auto t = textureOf(model, source.occlusionTexture.index, TextureSemantic::raw, cache))
        m.ambientOcclusion.texture = MaterialTexture{t};
    if (source.emissiveFactor.size() == 3)
        m.emissiveColor.color =
            Color{static_cast<float>(source.emissiveFactor[0]), static_cast<float>(source.emissiveFactor[1]),
                  static_cast<float>(source.emissiveFactor[2]), 1.0f};
    if (auto t = textureOf(model, source.emissiveTexture.index, TextureSemantic::color, cache))
        m.emissiveColor.texture = MaterialTexture{t};
    // This has to come after the tint is set, since the tint's alpha becomes the opacity: a base
    // colour factor ending in 0.4 gives transparent(0.4).
    if (source.alphaMode == "BLEND")
        m.blending = Blending::transparent(m.baseColor.tint.a);
    return m;
}

// A node holds either a full matrix or separate translation, rotation and scale. The matrix wins
// when it has all 16 values; otherwise each part that is absent keeps the default of Transform.
Transform nodeTransform(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 m;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                m[c][r] = static_cast<float>(node.matrix[static_cast<std::size_t>(c * 4 + r)]);
        return Transform::fromMatrix(m);
    }
    Transform t;
    if (node.translation.size() == 3)
        t.translation = Vec3(static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                             static_cast<float>(node.translation[2]));
    if (node.rotation.size() == 4)
        t.rotation = quatXYZW(static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                              static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3]));
    if (node.scale.size() == 3)
        t.scale = Vec3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                       static_cast<float>(node.scale[2]));
    return t;
}

// Holds what one load shares between its nodes. `model` is a reference, so the parsed model must
// outlive the Builder. A method that returns null has written the reason to `error` first, and
// loadModel puts it into its message.
struct Builder {
    const tinygltf::Model& model;
    std::map<std::pair<int, int>, std::shared_ptr<TextureResource>> textures;
    std::map<int, ModelComponent> meshes; // by mesh index, built once and shared
    std::string error;

    // Merges the triangle primitives of one mesh into a single vertex and index list, with one
    // part and one material slot per primitive. The result points into the `meshes` map, whose
    // entries do not move when others are added, so it stays valid while the Builder lives. Null
    // means failure.
    const ModelComponent* meshComponent(int meshIndex) {
        if (auto it = meshes.find(meshIndex); it != meshes.end())
            return &it->second;
        const auto& mesh = model.meshes.at(static_cast<std::size_t>(meshIndex));
        MeshResource::Data data;
        data.name = mesh.name;
        ModelComponent component;
        for (const auto& primitive : mesh.primitives) {
            // Only triangle lists are taken; a mode left unset (-1) counts as one, which is glTF's
            // default. Other primitives are skipped without failing the mesh, as are those without
            // positions.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
                continue;
            auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end())
                continue;
            std::vector<float> p, n, uv, joints, weights;
            if (!readAccessor(model, position->second, 3, p)) {
                error = "mesh " + mesh.name + ": unreadable positions";
                return nullptr;
            }
            const std::size_t count = p.size() / 3;
            // Reads an optional attribute and accepts it only if it has one element per position.
            // A missing, unreadable or shorter one counts as absent, so the loops below can index
            // it by vertex without checks.
            auto attribute = [&](const char* name, int components, std::vector<float>& out) {
                auto it = primitive.attributes.find(name);
                return it != primitive.attributes.end() && readAccessor(model, it->second, components, out) &&
                       out.size() == count * static_cast<std::size_t>(components);
            };
            const bool hasNormals = attribute("NORMAL", 3, n);
            const bool hasUvs = attribute("TEXCOORD_0", 2, uv);
            const bool hasSkin = attribute("JOINTS_0", 4, joints) && attribute("WEIGHTS_0", 4, weights);
            // Taken before this primitive's vertices are added: it is the offset that turns the
            // primitive's own vertex numbers into numbers in the merged list.
            const auto base = static_cast<std::uint32_t>(data.positions.size());
            // Attributes that only some primitives have are filled with neutral values.
            const bool wantNormals = hasNormals || !data.normals.empty();
            const bool wantUvs = hasUvs || !data.uvs.empty();
            const bool wantSkin = hasSkin || !data.jointIndices.empty();
            // Pads the vertices of earlier primitives so that each list in use stays as long as
            // the positions. If 4 vertices without UVs came first and 3 with UVs follow, this adds
            // 4 zero UVs and the loop below adds 3, giving 7. When the list is already in step,
            // the resize changes nothing.
            if (wantNormals)
                data.normals.resize(data.positions.size(), Vec3(0, 1, 0));
            if (wantUvs)
                data.uvs.resize(data.positions.size(), Vec2(0));
            if (wantSkin) {
                data.jointIndices.resize(data.positions.size(), glm::u16vec4(0));
                data.jointWeights.resize(data.positions.size(), Vec4(1, 0, 0, 0));
            }
            for (std::size_t i = 0; i < count; ++i) {
                data.positions.emplace_back(p[i * 3], p[i * 3 + 1], p[i * 3 + 2]);
                if (wantNormals)
                    data.normals.push_back(hasNormals ? Vec3(n[i * 3], n[i * 3 + 1], n[i * 3 + 2])
                                                      : Vec3(0, 1, 0));
                if (wantUvs)
                    data.uvs.push_back(hasUvs ? Vec2(uv[i * 2], uv[i * 2 + 1]) : Vec2(0));
                if (wantSkin) {
                    if (hasSkin) {
                        data.jointIndices.emplace_back(joints[i * 4], joints[i * 4 + 1], joints[i * 4 + 2],
                                                       joints[i * 4 + 3]);
                        data.jointWeights.emplace_back(weights[i * 4], weights[i * 4 + 1], weights[i * 4 + 2],
                                                       weights[i * 4 + 3]);
                    } else {
                        data.jointIndices.emplace_back(0);
                        data.jointWeights.emplace_back(1, 0, 0, 0);
                    }
                }
            }
            std::vector<std::uint32_t> indices;
            if (primitive.indices >= 0) {
                if (!readIndices(model, primitive.indices, indices)) {
                    error = "mesh " + mesh.name + ": unreadable indices";
                    return nullptr;
                }
            } else {
                // Without an index list, glTF takes the vertices in order, three to a triangle, so
                // the indices are simply 0, 1, 2 and so on.
                for (std::uint32_t i = 0; i < count; ++i)
                    indices.push_back(i);
            }
            MeshResource::Part part;
            part.firstIndex = static_cast<std::uint32_t>(data.indices.size());
            // Leftover indices that do not complete a triangle are dropped: 7 indices give a count
            // of 6.
            part.indexCount = static_cast<std::uint32_t>(indices.size() - indices.size() % 3);
            // The slot number is read before this primitive's material is appended below, so part
            // and material line up. Primitives with the same glTF material still get a slot each.
            part.materialIndex = static_cast<std::uint32_t>(component.materials.size());
            // Each primitive numbers its vertices from 0. With 4 vertices already merged, its
            // triangle 0, 1, 2 is stored as 4, 5, 6.
            for (std::size_t i = 0; i < part.indexCount; ++i)
                data.indices.push_back(base + indices[i]);
            data.parts.push_back(part);
            component.materials.push_back(materialOf(model, primitive.material, textures));
        }
        component.mesh = MeshResource::make(std::move(data));
        if (!component.mesh) {
            error = "mesh " + mesh.name + ": inconsistent geometry";
            return nullptr;
        }
        return &meshes.emplace(meshIndex, std::move(component)).first->second;
    }

    // Parents among the skin's joints and the inverse bind matrices, when the file orders the
    // joints parents first (as exporters do); otherwise the skin draws at its bind pose.
    void bindSkin(ModelEntity& entity, const tinygltf::Skin& skin, const std::vector<int>& jointNodes) {
        // A joint stays a root (-1) unless another joint of the skin lists its node as a child; a
        // parent outside the skin does not count. For joint nodes {5, 7}, with 7 a child of 5, the
        // result is {-1, 0}. Entries are positions in `jointNodes`, not node numbers.
        std::vector<int> parents(jointNodes.size(), -1);
        for (std::size_t i = 0; i < jointNodes.size(); ++i) {
            for (std::size_t k = 0; k < jointNodes.size(); ++k) {
                const auto& children = model.nodes[static_cast<std::size_t>(jointNodes[k])].children;
                if (std::find(children.begin(), children.end(), jointNodes[i]) != children.end()) {
                    parents[i] = static_cast<int>(k);
                }
            }
        }
        std::vector<Mat4> inverseBinds(jointNodes.size(), Mat4(1.0f));
        std::vector<float> values;
        // The matrices are used only when there is exactly one per joint kept. If a joint was
        // skipped for a bad node index, the counts differ and all stay identity, rather than
        // binding joints to their neighbours' matrices.
        if (skin.inverseBindMatrices >= 0 && readAccessor(model, skin.inverseBindMatrices, 16, values) &&
            values.size() == jointNodes.size() * 16) {
            for (std::size_t i = 0; i < jointNodes.size(); ++i) {
                // Both sides hold 16 floats column by column, so the matrix can be copied whole.
                std::memcpy(&inverseBinds[i][0][0], values.data() + i * 16, sizeof(float) * 16);
            }
        }
        // The entity refuses lists where a child precedes its parent and then keeps its binding
        // empty; the load goes on regardless.
        entity.setJointBinding(std::move(parents), std::move(inverseBinds));
    }

    // Builds the entity for a node and, recursively, its children. The depth limit also ends the
    // recursion if nodes refer to each other in a circle, which fails the load. A null child makes
    // its parent null too, so no partial tree is returned.
    std::shared_ptr<Entity> node(int index, int depth) {
        if (index < 0 || index >= static_cast<int>(model.nodes.size()) || depth > 256) {
            error = "invalid node reference";
            return nullptr;
        }
        const auto& node = model.nodes[static_cast<std::size_t>(index)];
        std::shared_ptr<Entity> entity;
        if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size())) {
            const ModelComponent* component = meshComponent(node.mesh);
            if (component == nullptr)
                return nullptr;
            // The component is copied: entities showing the same mesh share its geometry, but each
            // has its own list of materials.
            auto modelEntity = ModelEntity::make(node.name, *component);
            if (node.skin >= 0 && node.skin < static_cast<int>(model.skins.size())) {
                const auto& skin = model.skins[static_cast<std::size_t>(node.skin)];
                std::vector<std::string> names;
                std::vector<Transform> transforms;
                std::vector<int> jointNodes;
                // The three lists grow together, so position i means the same joint in each, even
                // when a joint with a bad node index is left out.
                for (int joint : skin.joints) {
                    if (joint < 0 || joint >= static_cast<int>(model.nodes.size()))
                        continue;
                    names.push_back(model.nodes[static_cast<std::size_t>(joint)].name);
                    transforms.push_back(nodeTransform(model.nodes[static_cast<std::size_t>(joint)]));
                    jointNodes.push_back(joint);
                }
                // The joints must be set before bindSkin, because the binding is accepted only if
                // its sizes match the joint count.
                modelEntity->setJoints(std::move(names), std::move(transforms));
                bindSkin(*modelEntity, skin, jointNodes);
            }
            entity = modelEntity;
        } else {
            entity = Entity::make(node.name);
        }
        entity->setTransform(nodeTransform(node));
        for (int child : node.children) {
            // `this->` is needed because the local `node` hides the method of the same name.
            auto c = this->node(child, depth + 1);
            if (!c)
                return nullptr;
            entity->addChild(c);
        }
        return entity;
    }

    // Makes one resource per glTF animation, in file order. Channels are gathered into one track
    // per target node; a channel with a bad index, another target path or unreadable data is
    // skipped, and the rest of the animation is kept.
    std::vector<std::shared_ptr<const AnimationResource>> animations() {
        std::vector<std::shared_ptr<const AnimationResource>> out;
        for (const auto& animation : model.animations) {
            AnimationDefinition definition;
            std::map<int, std::size_t> trackOfNode;
            for (const auto& channel : animation.channels) {
                if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size()))
                    continue;
                if (channel.target_node < 0 || channel.target_node >= static_cast<int>(model.nodes.size()))
                    continue;
                const auto& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
                std::vector<float> times, values;
                const bool isRotation = channel.target_path == "rotation";
                const int components = isRotation ? 4 : 3;
                if (channel.target_path != "translation" && !isRotation && channel.target_path != "scale")
                    continue;
                if (!readAccessor(model, sampler.input, 1, times) ||
                    !readAccessor(model, sampler.output, components, values))
                    continue;
                const bool cubic = sampler.interpolation == "CUBICSPLINE";
                const std::size_t perKey = cubic ? 3 : 1;
                // Guards the pointer arithmetic below: 5 cubic translation keys need 5 * 3 * 3 =
                // 45 floats, and 5 plain ones need 15.
                if (values.size() != times.size() * perKey * static_cast<std::size_t>(components))
                    continue;
                // The map holds positions, not pointers, because adding tracks can move the
                // earlier ones. If a node has a translation and a rotation channel, the first
                // creates its track and the second finds it again.
                auto [it, inserted] = trackOfNode.try_emplace(channel.target_node, definition.tracks.size());
                if (inserted) {
                    definition.tracks.emplace_back();
                    definition.tracks.back().target =
                        model.nodes[static_cast<std::size_t>(channel.target_node)].name;
                }
                AnimationTrack& track = definition.tracks[it->second];
                for (std::size_t k = 0; k < times.size(); ++k) {
                    // Cubic splines store (in-tangent, value, out-tangent); the value is kept.
                    const float* v =
                        values.data() + (k * perKey + (cubic ? 1 : 0)) * static_cast<std::size_t>(components);
                    if (isRotation) {
                        track.rotationTimes.push_back(times[k]);
                        track.rotations.push_back(glm::normalize(quatXYZW(v[0], v[1], v[2], v[3])));
                    } else if (channel.target_path == "translation") {
                        track.translationTimes.push_back(times[k]);
                        track.translations.emplace_back(v[0], v[1], v[2]);
                    } else {
                        track.scaleTimes.push_back(times[k]);
                        track.scales.emplace_back(v[0], v[1], v[2]);
                    }
                    // The duration is the latest key time over all channels, so shorter channels
                    // end before the animation does.
                    definition.duration = std::max(definition.duration, static_cast<double>(times[k]));
                }
            }
            out.push_back(AnimationResource::make(animation.name, std::move(definition)));
        }
        return out;
    }
};

} // namespace

// On success the result holds the root entity and an empty message; on failure it holds null and
// the reason. The root is an extra entity named after the file, so "a/chair.glb" gives "chair",
// with the scene's root nodes as its children.
ModelLoadResult loadModel(const std::string& path) {
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    const std::filesystem::path file(path);
    if (!std::filesystem::exists(file))
        return {nullptr, "file not found: " + path};
    // The comparison is exact: only ".glb" in lower case is read as binary, and every other
    // extension is parsed as JSON text.
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                           : loader.LoadASCIIFromFile(&model, &error, &warning, path);
    if (!ok)
        return {nullptr, "cannot load " + path + ": " + error};

    Builder builder{model, {}, {}, {}};
    auto root = Entity::make(file.stem().string());
    // A file that names no default scene has -1 here and gets its first scene.
    int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    std::vector<int> roots;
    if (sceneIndex < static_cast<int>(model.scenes.size())) {
        roots = model.scenes[static_cast<std::size_t>(sceneIndex)].nodes;
    } else {
        // No scene: every node that is nobody's child is a root.
        std::vector<bool> isChild(model.nodes.size(), false);
        for (const auto& node : model.nodes)
            for (int c : node.children)
                if (c >= 0 && c < static_cast<int>(isChild.size()))
                    isChild[static_cast<std::size_t>(c)] = true;
        for (std::size_t i = 0; i < model.nodes.size(); ++i)
            if (!isChild[i])
                roots.push_back(static_cast<int>(i));
    }
    for (int index : roots) {
        auto child = builder.node(index, 0);
        if (!child)
            return {nullptr, "cannot load " + path + ": " + builder.error};
        root->addChild(child);
    }
    root->setAvailableAnimations(builder.animations());
    return {root, {}};
}

// Bakes the tree below `root` into one mesh whose vertices are in root's own space. Joint indices
// and weights are not carried over, so the result has no skinning.
std::shared_ptr<ModelEntity> flattenModel(const Entity& root) {
    MeshResource::Data data;
    data.name = root.name();
    std::vector<Material> materials;
    // A struct rather than a lambda, so that it can call itself for the children. It appends to
    // the outer lists by reference; they may be moved from only after the walk is done.
    struct Walk {
        MeshResource::Data& data;
        std::vector<Material>& materials;
        void operator()(const Entity& e, const Mat4& toRoot) const {
            const auto* model = e.get<ModelComponent>();
            if (model != nullptr && model->mesh) {
                const auto& src = model->mesh->data();
                const auto base = static_cast<std::uint32_t>(data.positions.size());
                // Normals need the inverse transpose to stay perpendicular under uneven scale.
                // With scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before
                // normalising, square to the stretched edge (2, -1, 0).
                const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toRoot)));
                // Normals survive only if every mesh with vertices has them. The first mesh
                // decides; a later one without normals clears the list, and it stays empty from
                // then on because positions are no longer empty. UVs follow the same rule.
                const bool keepNormals =
                    !src.normals.empty() && (data.positions.empty() || !data.normals.empty());
                const bool keepUvs = !src.uvs.empty() && (data.positions.empty() || !data.uvs.empty());
                if (!keepNormals)
                    data.normals.clear();
                if (!keepUvs)
                    data.uvs.clear();
                for (std::size_t i = 0; i < src.positions.size(); ++i) {
                    data.positions.push_back(Vec3(toRoot * Vec4(src.positions[i], 1.0f)));
                    if (keepNormals)
                        data.normals.push_back(glm::normalize(normalMatrix * src.normals[i]));
                    if (keepUvs)
                        data.uvs.push_back(src.uvs[i]);
                }
                const auto slotBase = static_cast<std::uint32_t>(materials.size());
                // Parts move to the end of the merged lists. With 30 indices and 20 vertices
                // present, a source part at index 6 with 3 indices starts at 30 and holds source
                // indices 6 to 8, each plus 20.
                for (const auto& part : src.parts) {
                    MeshResource::Part p{static_cast<std::uint32_t>(data.indices.size()), part.indexCount,
                                         slotBase + part.materialIndex};
                    for (std::uint32_t i = 0; i < part.indexCount; ++i)
                        data.indices.push_back(base + src.indices[part.firstIndex + i]);
                    data.parts.push_back(p);
                }
                // Appends as many slots as the parts refer to, so the next mesh's `slotBase` stays
                // right. Parts using slots 0 and 2 need 3; slots the model has no material for get
                // a default one.
                std::uint32_t slots = 0;
                for (const auto& part : src.parts)
                    slots = std::max(slots, part.materialIndex + 1);
                for (std::uint32_t i = 0; i < slots; ++i)
                    materials.push_back(i < model->materials.size() ? model->materials[i]
                                                                    : Material{PhysicallyBasedMaterial{}});
            }
            for (const auto& child : e.children())
                (*this)(*child, toRoot * child->transform().matrix());
        }
    };
    // The walk starts from identity, not root's transform, which is set on the new entity below.
    // Baking it in as well would apply it twice.
    Walk{data, materials}(root, Mat4(1.0f));
    auto mesh = MeshResource::make(std::move(data));
    ModelComponent component{mesh, std::move(materials)};
    auto entity = ModelEntity::make(root.name(), std::move(component));
    entity->setTransform(root.transform());
    return entity;
}

} // namespace host
