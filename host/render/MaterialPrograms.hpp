#pragma once

#include "host/render/GlProgram.hpp"
#include "host/render/GpuCache.hpp"
#include "host/render/ShaderLibrary.hpp"
#include "host/scene/Material.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace host {

// Texture units of the material programs.
enum MaterialTextureUnit : int {
    unitBaseColor, unitMetallic, unitRoughness, unitEmissive, unitNormal, unitOcclusion, unitClearcoat,
    unitClearcoatRoughness, unitSheen, unitSpecular, unitOpacity, unitCustom, unitEnvironment,
};

inline constexpr int maxSkinJoints = 64;

// The material programs (one per pair of custom surface and geometry functions) and the
// binding of a material's values and textures to them. Use with the GL context current.
class MaterialPrograms {
public:
    MaterialPrograms(const ShaderLibrary& library, GpuCache& cache);

    // The program that draws the material; the standard one when a custom name is unknown
    // (logged once per name). Null only when even the standard program fails to build.
    GlProgram* programFor(const Material& material);
    // Sets the material's uniforms and binds its textures on the program in use.
    void bind(GlProgram& program, const Material& material);
    // Whether the material's custom functions read the time (so that it changes every frame),
    // and how far they move its vertices, in the model's units: 0 when they leave them where
    // they are, none when that cannot be told (so that its pixels cannot be told from its bounds).
    bool readsTime(const Material& material) const;
    std::optional<float> vertexReach(const Material& material) const;
    // The 1x1 white texture that stands in for absent textures.
    std::uint32_t whiteTexture();

    // Remembers that `program` drew `mesh`. A custom program only lives while a mesh it drew
    // does: once a table is left, its shaders go with its meshes (a software rasteriser keeps
    // megabytes of compiled code per program).
    void noteDrawn(const GlProgram& program, const std::shared_ptr<const MeshResource>& mesh);
    // Deletes the custom programs whose meshes are all gone; they are built again if asked for.
    // Returns how many went.
    std::size_t collectGarbage();
    // The programs built and kept (the standard one included).
    std::size_t programCount() const;

private:
    GlProgram* build(const std::string& surface, const std::string& geometry);
    std::uint32_t textureOf(const std::optional<MaterialTexture>& texture);

    const ShaderLibrary& library_;
    GpuCache& cache_;
    unsigned revision_ = 0;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<GlProgram>> programs_;
    // The meshes each program drew, by the mesh's address (the weak pointer tells a dead mesh
    // from a live one at a reused address).
    std::unordered_map<const GlProgram*, std::unordered_map<const void*, std::weak_ptr<const MeshResource>>> users_;
    std::set<std::string> reported_;
};

} // namespace host
