/*
 * Builds a small glTF scene as JSON and writes it as a binary glTF file with a single JSON chunk.
 * The vertices travel inside the JSON as a base64 data URI, so no binary chunk is needed. The
 * header holds byte lengths, so the text must be complete and padded before anything is written.
 */
#pragma once

// Writes small binary glTF files, the form the forge's model stand-ins take.
#include "host/scene/tests/GltfFixture.hpp"

#include <filesystem>
#include <fstream>

namespace assettest {

// A binary glTF of Root(Cube[triangle], Base[triangle]), one material slot each.
inline void writeTwoPartGlb(const std::filesystem::path& path) {
    // Three corners of three floats, 36 bytes in all; without indices they are drawn in this order
    // as one triangle.
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::vector<std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(positions),
                                    reinterpret_cast<const std::uint8_t*>(positions) + sizeof positions);
    using nlohmann::json;
    json j;
    j["asset"] = {{"version", "2.0"}};
    j["buffers"] =
        json::array({{{"byteLength", bytes.size()},
                      {"uri", "data:application/octet-stream;base64," + scenetest::base64(bytes)}}});
    j["bufferViews"] = json::array({{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", bytes.size()}}});
    j["accessors"] = json::array({{{"bufferView", 0},
                                   {"componentType", 5126},
                                   {"count", 3},
                                   {"type", "VEC3"},
                                   {"min", {0, 0, 0}},
                                   {"max", {1, 1, 0}}}});
    j["materials"] = json::array({{{"name", "paint"}}});
    j["meshes"] =
        json::array({{{"primitives", json::array({{{"attributes", {{"POSITION", 0}}}, {"material", 0}}})}}});
    // Children are given by index: 1 is Cube, 2 is Base. Both use mesh 0. Root's scale doubles
    // Base's offset, so Base stands at x = 4 in the scene.
    j["nodes"] = json::array({{{"name", "Root"}, {"children", {1, 2}}, {"scale", {2, 2, 2}}},
                              {{"name", "Cube"}, {"mesh", 0}},
                              {{"name", "Base"}, {"mesh", 0}, {"translation", {2, 0, 0}}}});
    j["scenes"] = json::array({{{"nodes", {0}}}});
    j["scene"] = 0;
    std::string text = j.dump();
    // Chunks must end on a four-byte boundary, and JSON is padded with spaces: 701 characters
    // become 704.
    while (text.size() % 4 != 0)
        text += ' ';
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) {
        out.write(reinterpret_cast<const char*>(&v), 4);
    };
    out.write("glTF", 4);
    u32(2);
    // The whole file: 12 bytes of file header, 8 of chunk header, then the text. A text of 704
    // gives 724.
    u32(static_cast<std::uint32_t>(12 + 8 + text.size()));
    u32(static_cast<std::uint32_t>(text.size()));
    out.write("JSON", 4);
    out << text;
}

} // namespace assettest
