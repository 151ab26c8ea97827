/*
 * Builds a tiny skinned, animated triangle in memory and writes it as one self-contained .gltf
 * file. writeTestGltf packs the raw arrays into a byte buffer, then describes that buffer in JSON,
 * with base64 turning the bytes into a data URI so that no separate binary file is needed.
 * References in the JSON are plain array positions: a node points to a mesh and a skin, the mesh
 * to accessors, an accessor to a buffer view. Reordering an array therefore means renumbering
 * whatever points into it.
 */
#pragma once

// Writes a small glTF file for tests: Root(Body[mesh, skinned to Joint], Joint), one
// material, and an animation "wave" moving Joint from (0,0,0) to (0,2,0) over 2 seconds.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace scenetest {

// Packs three bytes into 24 bits and emits them as four 6-bit characters, with '=' where the last
// group runs short. The single byte 255 gives v = 0xFF0000, indices 63 and 48, and the text
// "/w=="; empty input gives an empty string.
inline std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            v |= bytes[i + 2];
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? table[v & 63] : '=';
    }
    return out;
}

inline void writeTestGltf(const std::string& path) {
    std::vector<std::uint8_t> buffer;
    auto put = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        buffer.insert(buffer.end(), b, b + n);
    };
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Three indices are used and the fourth is padding. It takes the block from 6 to 8 bytes, so
    // the floats after it start at 44, a multiple of 4 as glTF requires.
    const std::uint16_t indices[] = {0, 1, 2, 0};
    const float times[] = {0, 2};
    const float moves[] = {0, 0, 0, 0, 2, 0};
    // Four joint slots per vertex. They index the skin's joint list, not the nodes, so 0 means
    // node 2 here, and weights gives that first slot the full 1.
    const std::uint8_t joints[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const float weights[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // The order and sizes of these calls fix the byteOffset values below: 0, 36, 44, 52, 76 and
    // 88, for 136 bytes in total.
    put(positions, 36);
    put(indices, 8);
    put(times, 8);
    put(moves, 24);
    put(joints, 12);
    put(weights, 48);
    using nlohmann::json;
    json j;
    j["asset"] = {{"version", "2.0"}};
    j["buffers"] = json::array(
        {{{"byteLength", buffer.size()}, {"uri", "data:application/octet-stream;base64," + base64(buffer)}}});
    j["bufferViews"] = json::array({{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
                                    {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}},
                                    {{"buffer", 0}, {"byteOffset", 44}, {"byteLength", 8}},
                                    {{"buffer", 0}, {"byteOffset", 52}, {"byteLength", 24}},
                                    {{"buffer", 0}, {"byteOffset", 76}, {"byteLength", 12}},
                                    {{"buffer", 0}, {"byteOffset", 88}, {"byteLength", 48}}});
    // Counts are in elements, so 3 VEC3 floats fill the 36 bytes of view 0. The min and max values
    // are typed by hand and have to follow positions and times.
    j["accessors"] =
        json::array({{{"bufferView", 0},
                      {"componentType", 5126},
                      {"count", 3},
                      {"type", "VEC3"},
                      {"min", {0, 0, 0}},
                      {"max", {1, 1, 0}}},
                     {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}},
                     {{"bufferView", 2},
                      {"componentType", 5126},
                      {"count", 2},
                      {"type", "SCALAR"},
                      {"min", {0}},
                      {"max", {2}}},
                     {{"bufferView", 3}, {"componentType", 5126}, {"count", 2}, {"type", "VEC3"}},
                     {{"bufferView", 4}, {"componentType", 5121}, {"count", 3}, {"type", "VEC4"}},
                     {{"bufferView", 5}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}}});
    j["materials"] =
        json::array({{{"name", "paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}}}});
    j["meshes"] = json::array(
        {{{"name", "tri"},
          {"primitives", json::array({{{"attributes", {{"POSITION", 0}, {"JOINTS_0", 4}, {"WEIGHTS_0", 5}}},
                                       {"indices", 1},
                                       {"material", 0}}})}}});
    j["skins"] = json::array({{{"joints", {2}}}});
    j["nodes"] = json::array({{{"name", "Root"}, {"children", {1, 2}}, {"translation", {0, 1, 0}}},
                              {{"name", "Body"}, {"mesh", 0}, {"skin", 0}},
                              {{"name", "Joint"}, {"translation", {0, 0, 0}}}});
    j["scenes"] = json::array({{{"nodes", {0}}}});
    j["scene"] = 0;
    j["animations"] = json::array(
        {{{"name", "wave"},
          {"samplers", json::array({{{"input", 2}, {"output", 3}, {"interpolation", "LINEAR"}}})},
          {"channels",
           json::array({{{"sampler", 0}, {"target", {{"node", 2}, {"path", "translation"}}}}})}}});
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path) << j.dump();
}

} // namespace scenetest
