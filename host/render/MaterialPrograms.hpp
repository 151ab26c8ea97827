#pragma once

#include "host/render/GlProgram.hpp"
#include "host/render/GpuCache.hpp"
#include "host/render/MaterialVariant.hpp"
#include "host/render/ShaderSources.hpp"
#include "host/render/ShaderLibrary.hpp"
#include "host/render/TextureNeed.hpp"
#include "host/scene/Material.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace host {

// Texture units of the material programs.
enum MaterialTextureUnit : int {
    unitBaseColor,
    unitMetallic,
    unitRoughness,
    unitEmissive,
    unitNormal,
    unitOcclusion,
    unitClearcoat,
    unitClearcoatRoughness,
    unitSheen,
    unitSpecular,
    unitOpacity,
    unitCustom,
    unitEnvironment,
};

inline constexpr int maxSkinJoints = 64;

// The material programs and the binding of a material's values and textures to them. Use
// with the GL context current.
//
// Each pair of custom surface and geometry functions has a general program, which draws any
// material from uniforms, and variants built for the features one material uses (see
// MaterialVariant), which a software rasteriser runs in about half the time. Building a
// program there takes a noticeable part of a second, so a material is drawn with its pair's
// general program until its variant is built: `buildWaiting` builds them one at a time when
// the caller has time (a frame loop with nothing to draw), never in the middle of a frame.
class MaterialPrograms {
public:
    // How material textures are read between mip levels: blended from the two nearest (the
    // driver's trilinear filtering), or from the nearest alone, half the texel reads, where
    // each pixel costs much (a software rasteriser).
    enum class MipFiltering { blended, nearest };
    MaterialPrograms(const ShaderLibrary& library, GpuCache& cache,
                     shaders::SkyLookup skyLookup = shaders::SkyLookup::exact,
                     MipFiltering mipFiltering = MipFiltering::blended);
    ~MaterialPrograms();
    MaterialPrograms(const MaterialPrograms&) = delete;
    MaterialPrograms& operator=(const MaterialPrograms&) = delete;

    // The program that draws the material: its variant when built, else the general one of
    // its custom functions (and its variant is then waiting to be built); the standard one
    // when a custom name is unknown (logged once per name). Null only when even the standard
    // program fails to build.
    GlProgram* programFor(const Material& material);
    // The standard general program (no custom functions), built now if it is not yet; null
    // when it does not build. Nothing is left waiting by it.
    GlProgram* standard() { return build({std::string(), std::string(), std::nullopt}); }
    // The material's own program, built now if it is not yet (the general one where its own
    // does not build): for making a table's programs ready before it is shown.
    GlProgram* prepare(const Material& material);
    // Whether the material's own program was built (or tried and failed).
    bool isBuilt(const Material& material);
    // What a driver may compile a program's draws for beyond the program: per texture unit,
    // whether a texture is bound and how it is sampled (encoding, wrap, power-of-two sides).
    // Materials with equal keys drawn by one program in one pass need one first draw between them.
    std::uint64_t samplingKey(const Material& material) const;
    // Whether every texture the material binds has been uploaded: what a part new to the
    // renderer waits for besides its program. The size of the picture the next upload would
    // send (0 once all are up), and that upload.
    bool hasTextures(const Material& material) const { return nextTextureBytes(material) == 0; }
    std::size_t nextTextureBytes(const Material& material) const;
    void uploadNextTexture(const Material& material);
    // Tells the cache how many of each of the material's textures' largest levels a part
    // never reads (see levelsBeyondShownSize): it shows `span` of them over `areaPx` pixels
    // (none: any amount). A custom surface function may read its textures anywhere, so its
    // textures are told of as read whole.
    void noteShown(const Material& material, UvSpan span, std::optional<double> areaPx);
    // Builds one variant that a material drawn so far is waiting for. Returns whether more
    // are waiting.
    bool buildWaiting();
    bool hasWaiting() const { return !waiting_.empty(); }
    // Sets the material's uniforms and binds its textures on the program in use.
    void bind(GlProgram& program, const Material& material);
    // The lighting terms a custom surface function may turn on beyond the material's own: a
    // program is built with them only where the function can (see termsSetBy in the .cpp).
    struct SurfaceTerms {
        bool clearcoat = false;
        bool sheen = false;
    };
    // Leaves the material texture units to each texture's own filtering again (after the
    // material draws, before passes that read other textures on those units).
    void unbindSamplers();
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
    // Deletes the programs (general ones and variants) whose meshes are all gone; they are
    // built again if asked for. The standard general program stays. Returns how many went.
    std::size_t collectGarbage();
    // The programs built and kept (the standard one included, variants counted each).
    std::size_t programCount() const;

private:
    // Custom surface and geometry function, and the variant (none: the general program).
    using Key = std::tuple<std::string, std::string, std::optional<MaterialVariant>>;
    GlProgram* build(const Key& key);
    // The key of the material's own program (unknown custom names dropped, logged once).
    Key keyOf(const Material& material);
    std::uint32_t textureOf(const std::optional<MaterialTexture>& texture);
    // A custom surface function's terms, read off its source once per name.
    const SurfaceTerms& surfaceTerms(const std::string& surface);
    std::map<std::string, SurfaceTerms> surfaceTerms_;
    // The sampler reading from the nearest mip level with the given GL wrap mode and mip bias.
    std::uint32_t samplerFor(int wrap, float mipBias);

    const ShaderLibrary& library_;
    GpuCache& cache_;
    shaders::SkyLookup skyLookup_;
    MipFiltering mipFiltering_;
    // With MipFiltering::nearest: the samplers by GL wrap mode and mip bias (made on first use).
    std::map<std::pair<int, float>, std::uint32_t> samplers_;
    bool samplersBound_ = false;
    unsigned revision_ = 0;
    std::map<Key, std::unique_ptr<GlProgram>> programs_;
    std::set<Key> waiting_;
    // The meshes each program drew, by the mesh's address (the weak pointer tells a dead mesh
    // from a live one at a reused address).
    std::unordered_map<const GlProgram*, std::unordered_map<const void*, std::weak_ptr<const MeshResource>>>
        users_;
    std::set<std::string> reported_;
};

} // namespace host
