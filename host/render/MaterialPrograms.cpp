/*
 * Chooses, builds and feeds the GL program that draws a material. Each material kind is flattened
 * into one Values record, which yields both the key of its program and the uniforms and textures
 * that bind sets. A key names a surface function, a geometry function and a variant; without a
 * variant it means the general program, which programFor hands out while the material's own one
 * waits for buildWaiting or prepare. programs_, waiting_, users_ and surfaceTerms_ belong to one
 * library revision, and keyOf empties them together when it changes. Building, binding and
 * deleting need the GL context current.
 */
#include "host/render/MaterialPrograms.hpp"

#include "host/log/Log.hpp"
#include "host/render/ShaderSources.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string_view>

namespace host {

namespace {

const Logger& logger() {
    static const Logger log("host.render", "materials");
    return log;
}

// Indexed by texture unit: build points each sampler at the unit of its position here, so the
// order must agree with the unit constants and with boundTextures.
const char* const samplerNames[] = {
    "uBaseColorTexture", "uMetallicTexture",  "uRoughnessTexture", "uEmissiveTexture",
    "uNormalTexture",    "uOcclusionTexture", "uClearcoatTexture", "uClearcoatRoughnessTexture",
    "uSheenTexture",     "uSpecularTexture",  "uOpacityTexture",   "uCustomTexture",
    "uEnvironment",
};

// Everything a material sets, gathered from any kind, so that one routine binds them all.
struct Values {
    Color baseColor = Color::white();
    // A null pointer means that the material kind has no such slot, a pointer to an empty optional
    // that the slot is unused. The pointers reach into the material itself, so a Values must not
    // outlive the material it was made from.
    const std::optional<MaterialTexture>* baseColorTexture = nullptr;
    float metallic = 0.0f, roughness = 0.5f;
    const std::optional<MaterialTexture>* metallicTexture = nullptr;
    const std::optional<MaterialTexture>* roughnessTexture = nullptr;
    Vec3 emissive{0.0f};
    const std::optional<MaterialTexture>* emissiveTexture = nullptr;
    const std::optional<MaterialTexture>* normalTexture = nullptr;
    const std::optional<MaterialTexture>* occlusionTexture = nullptr;
    float clearcoat = 0.0f, clearcoatRoughness = 0.0f;
    const std::optional<MaterialTexture>* clearcoatTexture = nullptr;
    const std::optional<MaterialTexture>* clearcoatRoughnessTexture = nullptr;
    Vec3 sheen{0.0f};
    const std::optional<MaterialTexture>* sheenTexture = nullptr;
    float specular = 0.5f;
    const std::optional<MaterialTexture>* specularTexture = nullptr;
    const Blending* blending = nullptr;
    float opacityThreshold = 0.0f;
    Vec4 custom{0.0f};
    const std::optional<MaterialTexture>* customTexture = nullptr;
    bool unlit = false;
    bool depthOnly = false;
};

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// The branches are chosen at compile time because a kind lacks the members that others read. What
// no branch touches keeps its default: a SimpleMaterial has no blending and so counts as opaque,
// and an OcclusionMaterial sets nothing but depthOnly.
Values valuesOf(const Material& material) {
    Values v;
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, PhysicallyBasedMaterial> || std::is_same_v<M, CustomMaterial>) {
                v.baseColor = m.baseColor.tint;
                v.baseColorTexture = &m.baseColor.texture;
                v.metallic = m.metallic.scale;
                v.metallicTexture = &m.metallic.texture;
                v.roughness = m.roughness.scale;
                v.roughnessTexture = &m.roughness.texture;
                v.emissive = rgb(m.emissiveColor.color);
                v.emissiveTexture = &m.emissiveColor.texture;
                v.normalTexture = &m.normal.texture;
                v.occlusionTexture = &m.ambientOcclusion.texture;
                v.clearcoat = m.clearcoat.scale;
                v.clearcoatTexture = &m.clearcoat.texture;
                v.clearcoatRoughness = m.clearcoatRoughness.scale;
                v.clearcoatRoughnessTexture = &m.clearcoatRoughness.texture;
                v.blending = &m.blending;
            }
            if constexpr (std::is_same_v<M, PhysicallyBasedMaterial>) {
                // An emissive texture shows at full strength under a black emissive colour, as the
                // texture alone names the glow.
                if (m.emissiveColor.texture && m.emissiveColor.color == Color::black())
                    v.emissive = Vec3(1.0f);
                // Scaled after the white has replaced black, so the intensity applies to it too: a
                // texture under a black colour with intensity 2 gives (2, 2, 2).
                v.emissive *= m.emissiveIntensity;
                if (m.sheen) {
                    v.sheen = rgb(m.sheen->tint);
                    v.sheenTexture = &m.sheen->texture;
                }
                v.specular = m.specular.scale;
                v.specularTexture = &m.specular.texture;
                v.opacityThreshold = m.opacityThreshold;
            }
            if constexpr (std::is_same_v<M, CustomMaterial>) {
                if (m.emissiveColor.texture && m.emissiveColor.color == Color::black())
                    v.emissive = Vec3(1.0f);
                v.custom = m.custom.value;
                v.customTexture = &m.custom.texture;
                v.unlit = m.lightingModel == LightingModel::unlit;
            }
            if constexpr (std::is_same_v<M, UnlitMaterial>) {
                v.baseColor = m.color.tint;
                v.baseColorTexture = &m.color.texture;
                v.blending = &m.blending;
                v.unlit = true;
            }
            if constexpr (std::is_same_v<M, SimpleMaterial>) {
                v.baseColor = m.color;
                v.baseColorTexture = &m.texture;
                v.roughness = m.roughness;
                v.metallic = m.isMetallic ? 1.0f : 0.0f;
            }
            if constexpr (std::is_same_v<M, OcclusionMaterial>)
                v.depthOnly = true;
        },
        material);
    return v;
}

// A texture can be absent in three ways: the kind has no slot, the slot is empty, or it holds no
// resource. All three must be ruled out before the resource is used.
bool isBound(const std::optional<MaterialTexture>* texture) {
    return texture != nullptr && texture->has_value() && (*texture)->resource;
}

bool isTransparent(const Values& v) {
    return v.blending != nullptr && v.blending->mode == Blending::Mode::transparent;
}

// The material's texture slots in the order of their units, up to the custom one (null where
// the material has none).
std::array<const std::optional<MaterialTexture>*, unitCustom + 1> boundTextures(const Values& v) {
    // The opacity texture counts only under transparent blending. An opaque material that carries
    // one therefore leaves it out of its program key, its uploads and its sampling key.
    return {
        v.baseColorTexture,
        v.metallicTexture,
        v.roughnessTexture,
        v.emissiveTexture,
        v.normalTexture,
        v.occlusionTexture,
        v.clearcoatTexture,
        v.clearcoatRoughnessTexture,
        v.sheenTexture,
        v.specularTexture,
        isTransparent(v) ? &v.blending->opacityTexture : nullptr,
        v.customTexture,
    };
}

// The textures a material binds, by unit, as a mask.
std::uint32_t textureMask(const Values& v) {
    const auto textures = boundTextures(v);
    std::uint32_t mask = 0;
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        // Bit n stands for unit n: a material with only a base colour and a normal texture gives 1
        // + 16 = 17.
        if (isBound(textures[unit]))
            mask |= 1u << unit;
    }
    return mask;
}

using SurfaceTerms = MaterialPrograms::SurfaceTerms;

// A surface function turns a clear coat or a sheen on only by naming its field, or by
// assigning a whole Surface (the type named again besides its own parameter). Its identifiers
// tell which; a mention in a comment only keeps a term that is not needed.
SurfaceTerms termsSetBy(const std::string& source) {
    SurfaceTerms terms;
    int surfaceTypes = 0;
    for (std::size_t i = 0; i < source.size();) {
        const auto c = static_cast<unsigned char>(source[i]);
        // Digits are passed over here as well, since an identifier cannot begin with one. The cast
        // to unsigned char matters because the cctype functions are undefined for negative values
        // other than EOF.
        if (std::isalpha(c) == 0 && c != '_') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < source.size() &&
               (std::isalnum(static_cast<unsigned char>(source[end])) != 0 || source[end] == '_'))
            ++end;
        const std::string_view word(source.data() + i, end - i);
        // Whole identifiers are compared, so a name such as "sheenAmount" does not turn the sheen
        // on.
        terms.clearcoat = terms.clearcoat || word == "clearcoat" || word == "clearcoatRoughness";
        terms.sheen = terms.sheen || word == "sheen";
        surfaceTypes += word == "Surface" ? 1 : 0;
        i = end;
    }
    // The parameter of the function accounts for one "Surface". With a second one, as in "s =
    // Surface(...)", any field may have been assigned, so both terms are kept.
    if (surfaceTypes > 1)
        terms = {true, true};
    return terms;
}

// The features the material's program is built for, with the terms its custom surface
// function (if any) may turn on.
MaterialVariant variantOf(const Values& v, SurfaceTerms custom) {
    // The other fields stay at their defaults, so all depth-only materials without a geometry
    // function share one key.
    if (v.depthOnly)
        return MaterialVariant{.depthOnly = true};
    // Threshold, clear coat and sheen enter the key only as on or off. Materials with a clear coat
    // of 0.2 and 0.9 can thus share a program, and bind passes the amount as a uniform.
    return MaterialVariant{
        .textures = textureMask(v),
        .unlit = v.unlit,
        .transparent = isTransparent(v),
        .opacityThreshold = v.opacityThreshold > 0.0f,
        .clearcoat = custom.clearcoat || v.clearcoat > 0.0f,
        .sheen = custom.sheen || v.sheen != Vec3(0.0f),
    };
}

} // namespace

MaterialPrograms::MaterialPrograms(const ShaderLibrary& library, GpuCache& cache,
                                   shaders::SkyLookup skyLookup, MipFiltering mipFiltering)
    : library_(library), cache_(cache), skyLookup_(skyLookup), mipFiltering_(mipFiltering),
      revision_(library.revision()) {}

// The samplers are bare GL names that nothing else frees, so the context must still be current
// here.
MaterialPrograms::~MaterialPrograms() {
    for (auto& [kind, sampler] : samplers_)
        glDeleteSamplers(1, &sampler);
}

// Stands in wherever a material has no texture for a unit. The cache uploads a bitmap once per
// key, so key 0 must stay reserved for this one.
std::uint32_t MaterialPrograms::whiteTexture() {
    static const RgbaBitmap white{1, 1, {255, 255, 255, 255}};
    return cache_.ownTexture(0, white, false);
}

// Returns the program stored under the key, or compiles it on the spot. Null means that the key
// does not build: the failure is stored as a null entry, so later calls return at once without
// compiling or logging again until the library's revision changes.
GlProgram* MaterialPrograms::build(const Key& key) {
    auto it = programs_.find(key);
    if (it != programs_.end())
        return it->second.get();
    const auto& [surface, geometry, variant] = key;
    const auto started = std::chrono::steady_clock::now();
    const std::string* surfaceSource = surface.empty() ? nullptr : library_.surface(surface);
    const std::string* geometrySource = geometry.empty() ? nullptr : library_.geometry(geometry);
    std::string error;
    auto program = std::make_unique<GlProgram>(
        shaders::materialVertex(geometrySource ? *geometrySource : "", maxSkinJoints),
        shaders::materialFragment(surfaceSource ? *surfaceSource : "", variant ? &*variant : nullptr,
                                  skyLookup_),
        &error);
    if (!program->isValid()) {
        logger().error("the material program (" + surface + ", " + geometry + ") does not build: " + error);
        programs_.emplace(key, nullptr);
        return nullptr;
    }
    // glUniform1i acts on the program in use, so it must be made current first, and it stays
    // current after the build. Sampler units are part of a program's state, so setting them once
    // here is enough and bind need not repeat it.
    program->use();
    for (int unit = unitBaseColor; unit <= unitEnvironment; ++unit) {
        glUniform1i(program->location(samplerNames[unit]), unit);
    }
    logger().debug(
        "built the material program (" + surface + ", " + geometry + (variant ? ", own" : ", general") +
        ") in " +
        std::to_string(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count()) +
        " ms");
    return programs_.emplace(key, std::move(program)).first->second.get();
}

// Every lookup by material passes through here, which is what keeps programs of an old revision
// from being found. Clearing the map destroys them, so a GlProgram pointer obtained earlier must
// not be kept across a change of the library.
MaterialPrograms::Key MaterialPrograms::keyOf(const Material& material) {
    if (library_.revision() != revision_) {
        programs_.clear(); // a source changed: rebuild on demand
        surfaceTerms_.clear();
        users_.clear();
        waiting_.clear();
        revision_ = library_.revision();
    }
    std::string surface, geometry;
    if (const auto* custom = std::get_if<CustomMaterial>(&material)) {
        surface = custom->surfaceShader;
        geometry = custom->geometryModifier;
        if (!surface.empty() && library_.surface(surface) == nullptr) {
            // insert tells whether the name is new, so an unknown function is logged once and not
            // at each draw. The prefix keeps a surface and a geometry function of the same name
            // apart, and the set is not emptied with the programs.
            if (reported_.insert("surface " + surface).second) {
                logger().error("no shader is registered for the surface function \"" + surface +
                               "\"; drawn as a plain material");
            }
            // With the name cleared, the material shares its key with plain ones, and surfaceTerms
            // is not asked about a source that does not exist.
            surface.clear();
        }
        if (!geometry.empty() && library_.geometry(geometry) == nullptr) {
            if (reported_.insert("geometry " + geometry).second) {
                logger().error("no shader is registered for the geometry function \"" + geometry +
                               "\"; ignored");
            }
            geometry.clear();
        }
    }
    return Key{surface, geometry,
               variantOf(valuesOf(material), surface.empty() ? SurfaceTerms{} : surfaceTerms(surface))};
}

// Scans each source once per revision and remembers the answer. The function must be registered,
// as the looked-up source is dereferenced unchecked; keyOf sees to that.
const MaterialPrograms::SurfaceTerms& MaterialPrograms::surfaceTerms(const std::string& surface) {
    auto found = surfaceTerms_.find(surface);
    if (found == surfaceTerms_.end())
        found = surfaceTerms_.emplace(surface, termsSetBy(*library_.surface(surface))).first;
    return found->second;
}

// Tries the material's own program, then the general one with the same functions, then the
// standard one without any. The own one is never compiled here, only queued, though a general one
// not yet built is compiled at once. Null comes back only if the standard program does not build
// either.
GlProgram* MaterialPrograms::programFor(const Material& material) {
    Key variant = keyOf(material);
    if (const auto built = programs_.find(variant); built != programs_.end() && built->second)
        return built->second.get();
    if (GlProgram* general = build({std::get<0>(variant), std::get<1>(variant), std::nullopt})) {
        // A null entry counts as present too, so a variant that failed to build is not queued
        // again at each draw.
        if (!programs_.contains(variant))
            waiting_.insert(std::move(variant));
        return general;
    }
    return build({"", "", std::nullopt});
}

GlProgram* MaterialPrograms::prepare(const Material& material) {
    const Key variant = keyOf(material);
    // Taken off the queue because it is built right below; otherwise buildWaiting would spend a
    // turn on a program that already exists.
    waiting_.erase(variant);
    if (GlProgram* own = build(variant))
        return own;
    return programFor(material); // its own does not build: the general one stands in, as when drawn
}

bool MaterialPrograms::isBuilt(const Material& material) {
    const auto built = programs_.find(keyOf(material));
    return built != programs_.end();
}

// Handles one key per call, so that the caller can spread the compiling over time, and tells
// whether more are left. With three keys waiting, successive calls return true, true and false.
bool MaterialPrograms::buildWaiting() {
    if (waiting_.empty())
        return false;
    const Key key = waiting_.extract(waiting_.begin()).value();
    // Its materials are drawn with the general program meanwhile; one that went (its table
    // was left) has nothing left to wait for.
    const auto general = programs_.find({std::get<0>(key), std::get<1>(key), std::nullopt});
    // If the general program has gone, the key is simply dropped; programFor queues it again
    // should the material be drawn once more.
    if (general != programs_.end() && general->second)
        build(key);
    return !waiting_.empty();
}

// Records which meshes a program draws, which is what collectGarbage judges it by. Only weak
// pointers are kept, so the record does not keep a mesh alive.
void MaterialPrograms::noteDrawn(const GlProgram& program, const std::shared_ptr<const MeshResource>& mesh) {
    auto& meshes = users_[&program];
    auto [it, added] = meshes.try_emplace(mesh.get(), mesh);
    // An expired entry under the same address belongs to an earlier mesh whose memory was reused.
    // try_emplace leaves it in place, so it is replaced by hand; otherwise the living mesh would
    // not count as a user.
    if (!added && it->second.expired())
        it->second = mesh;
}

// Deletes the programs that no living mesh was noted with, and returns how many went. A program
// that was prepared but not yet drawn has no users either, so a call between the two removes it
// and it has to be built again.
std::size_t MaterialPrograms::collectGarbage() {
    std::size_t deleted = 0;
    const Key standard{std::string(), std::string(), std::nullopt};
    for (auto it = programs_.begin(); it != programs_.end();) {
        // The standard program stands in for every unknown one, and a failed build is
        // remembered so that it is not tried (and reported) again.
        if (it->first == standard || it->second == nullptr) {
            ++it;
            continue;
        }
        const auto users = users_.find(it->second.get());
        const bool used = users != users_.end() && std::ranges::any_of(users->second, [](const auto& entry) {
                              return !entry.second.expired();
                          });
        if (used) {
            // The dead meshes of a program that stays are dropped, so its record does not grow as
            // scenes come and go.
            std::erase_if(users->second, [](const auto& entry) { return entry.second.expired(); });
            ++it;
            continue;
        }
        // The record is keyed by the program's address. Left behind, it could be taken for that of
        // a later program allocated at the same place.
        if (users != users_.end())
            users_.erase(users);
        it = programs_.erase(it);
        ++deleted;
    }
    return deleted;
}

// Null entries only remember failed builds and are not counted.
std::size_t MaterialPrograms::programCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(programs_, [](const auto& entry) { return entry.second != nullptr; }));
}

bool MaterialPrograms::readsTime(const Material& material) const {
    const auto* custom = std::get_if<CustomMaterial>(&material);
    if (custom == nullptr)
        return false;
    // A glow that shows only under its custom value is still while that value is 0.
    if (custom->geometryModifier.empty() && library_.isStillWithoutCustom(custom->surfaceShader) &&
        custom->custom.value == Vec4(0.0f))
        return false;
    // A plain search for letters, which finds "uTime" but also "lifetime" or a word in a comment.
    // The answer can therefore be true for a function that does not move.
    auto mentionsTime = [](const std::string* source) {
        return source != nullptr &&
               (source->find("time") != std::string::npos || source->find("Time") != std::string::npos);
    };
    return (!custom->surfaceShader.empty() && mentionsTime(library_.surface(custom->surfaceShader))) ||
           (!custom->geometryModifier.empty() && mentionsTime(library_.geometry(custom->geometryModifier)));
}

// Gives an upper bound on how far the geometry function may move a vertex: 0 when it moves none,
// nothing when no bound is known. Callers must keep those two answers apart.
std::optional<float> MaterialPrograms::vertexReach(const Material& material) const {
    const auto* custom = std::get_if<CustomMaterial>(&material);
    if (custom == nullptr || custom->geometryModifier.empty())
        return 0.0f;
    const std::string* source = library_.geometry(custom->geometryModifier);
    if (source == nullptr)
        return 0.0f; // ignored when drawn
    // A function with an empty body leaves the vertices where they are.
    std::string compact;
    for (char c : *source) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0)
            compact += c;
    }
    // All white space was removed, so the comparison holds however the empty function is laid out.
    // A comment inside the body makes it differ, and the declared reach decides instead.
    if (compact == "voidcustomGeometry(inoutGeometryInputg){}")
        return 0.0f;
    const GeometryReach* reach = library_.geometryReach(custom->geometryModifier);
    if (reach == nullptr)
        return std::nullopt;
    // The fixed distance plus a share for each custom lane, by absolute value as a lane may be
    // negative. A distance of 0.1 with 0.5 per unit of the first lane, at a custom value of (-2,
    // 0, 0, 0), gives 0.1 + 2 * 0.5 = 1.1.
    float distance = reach->distance;
    const Vec4& lanes = custom->custom.value;
    for (int lane = 0; lane < 4; ++lane)
        distance += std::abs(lanes[lane]) * reach->perCustomLane[static_cast<std::size_t>(lane)];
    // An infinite or NaN custom value ends up in the sum, and no usable bound follows from it.
    if (!std::isfinite(distance))
        return std::nullopt;
    return distance;
}

namespace {

// The first texture the material binds that has none in the cache yet.
const std::optional<MaterialTexture>* firstMissing(const Values& v, const GpuCache& cache) {
    for (const std::optional<MaterialTexture>* texture : boundTextures(v)) {
        if (isBound(texture) && !cache.hasTexture((*texture)->resource))
            return texture;
    }
    return nullptr;
}

} // namespace

// Looks at the same texture that uploadNextTexture would take, the first missing one in unit
// order, so its cost can be weighed beforehand. The figure is the full picture at four bytes a
// pixel without smaller levels: 1024 by 512 gives 2097152.
std::size_t MaterialPrograms::nextTextureBytes(const Material& material) const {
    const std::optional<MaterialTexture>* missing = firstMissing(valuesOf(material), cache_);
    if (missing == nullptr)
        return 0;
    const TextureResource& resource = *(*missing)->resource;
    return static_cast<std::size_t>(resource.width()) * static_cast<std::size_t>(resource.height()) * 4;
}

// Uploads at most one texture per call, and does nothing when none is missing.
void MaterialPrograms::uploadNextTexture(const Material& material) {
    if (const std::optional<MaterialTexture>* missing = firstMissing(valuesOf(material), cache_))
        cache_.texture((*missing)->resource);
}

void MaterialPrograms::noteShown(const Material& material, UvSpan span, std::optional<double> areaPx) {
    const auto* custom = std::get_if<CustomMaterial>(&material);
    // A custom surface function may sample its textures at coordinates of its own, so the span of
    // the mesh says nothing about which levels it reads. Reporting 0 unread levels keeps the
    // textures whole.
    const bool readsAnywhere = custom != nullptr && !custom->surfaceShader.empty();
    for (const std::optional<MaterialTexture>* texture : boundTextures(valuesOf(material))) {
        if (!isBound(texture))
            continue;
        const auto& resource = (*texture)->resource;
        cache_.noteLevelsUnread(
            resource,
            readsAnywhere ? 0 : levelsBeyondShownSize(resource->width(), resource->height(), span, areaPx));
    }
}

// Two materials with equal keys sample their textures alike as far as encoding, wrap and
// power-of-two sides go, whichever pictures they hold.
std::uint64_t MaterialPrograms::samplingKey(const Material& material) const {
    const Values v = valuesOf(material);
    const auto textures = boundTextures(v);
    // Clearing the lowest set bit leaves zero only for a power of two: 256 & 255 is 0, while 300 &
    // 299 is 296.
    auto isPowerOfTwo = [](int n) {
        return n > 0 && (n & (n - 1)) == 0;
    };
    std::uint64_t key = 0;
    for (const auto* texture : textures) {
        // Per unit: absent (the white texture), or its encoding, wrap and power-of-two sides.
        std::uint64_t unit = 0;
        if (isBound(texture)) {
            const TextureResource& resource = *(*texture)->resource;
            // A repeating sRGB texture of 256 by 256 gives 1 + 2 + 8 + 16 = 27.
            unit = 1u | (isSrgbTexture(resource.semantic()) ? 2u : 0u) |
                   (resource.wrap() == TextureWrap::clampToEdge ? 4u : 0u) |
                   (isPowerOfTwo(resource.width()) ? 8u : 0u) | (isPowerOfTwo(resource.height()) ? 16u : 0u);
        }
        // Twelve slots of five bits take 60 of the 64 bits. A thirteenth would push out the top
        // bit of the base colour's group, so a new slot needs a wider key.
        key = (key << 5) | unit;
    }
    return key;
}

// May upload: the cache brings a new or changed picture up to date before giving its name.
std::uint32_t MaterialPrograms::textureOf(const std::optional<MaterialTexture>& texture) {
    if (texture && texture->resource)
        return cache_.texture(texture->resource);
    return whiteTexture();
}

// The program must be in use already, since the uniforms go to the current one. Values and texture
// units are set afresh for each lit or unlit material, as GL keeps what the previous one left.
void MaterialPrograms::bind(GlProgram& program, const Material& material) {
    const Values v = valuesOf(material);
    static const std::optional<MaterialTexture> none;
    int mask = 0;
    auto bindUnit = [&](int unit, const std::optional<MaterialTexture>* texture) {
        const bool present = texture != nullptr && texture->has_value() && (*texture)->resource;
        if (present)
            mask |= 1 << unit;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        // textureOf is evaluated before glBindTexture runs, so whatever an upload inside it binds
        // on this unit is replaced by the intended texture.
        glBindTexture(GL_TEXTURE_2D, textureOf(texture ? *texture : none));
        if (mipFiltering_ == MipFiltering::nearest) {
            const bool clamped = present && (*texture)->resource->wrap() == TextureWrap::clampToEdge;
            const float bias = present ? (*texture)->resource->mipBias() : 0.0f;
            glBindSampler(static_cast<GLuint>(unit),
                          samplerFor(clamped ? GL_CLAMP_TO_EDGE : GL_REPEAT, bias));
            samplersBound_ = true;
        }
    };
    glUniform1i(program.location("uDepthOnly"), v.depthOnly ? 1 : 0);
    // A depth-only material needs no colours or textures, so the units stay as they were.
    if (v.depthOnly)
        return;
    glUniform1i(program.location("uUnlit"), v.unlit ? 1 : 0);
    glUniform4f(program.location("uBaseColor"), v.baseColor.r, v.baseColor.g, v.baseColor.b, v.baseColor.a);
    glUniform1f(program.location("uMetallic"), v.metallic);
    glUniform1f(program.location("uRoughness"), v.roughness);
    glUniform3f(program.location("uEmissive"), v.emissive.r, v.emissive.g, v.emissive.b);
    glUniform1f(program.location("uClearcoat"), v.clearcoat);
    glUniform1f(program.location("uClearcoatRoughness"), v.clearcoatRoughness);
    glUniform3f(program.location("uSheen"), v.sheen.r, v.sheen.g, v.sheen.b);
    glUniform1f(program.location("uSpecular"), v.specular);
    const bool transparent = v.blending != nullptr && v.blending->mode == Blending::Mode::transparent;
    glUniform1i(program.location("uTransparent"), transparent ? 1 : 0);
    // An opaque material is drawn at full opacity whatever scale its blending may carry.
    glUniform1f(program.location("uOpacity"), transparent ? v.blending->opacityScale : 1.0f);
    glUniform1f(program.location("uOpacityThreshold"), v.opacityThreshold);
    glUniform4f(program.location("uCustomValue"), v.custom.x, v.custom.y, v.custom.z, v.custom.w);
    const bool hasNormal =
        v.normalTexture != nullptr && v.normalTexture->has_value() && (*v.normalTexture)->resource;
    glUniform1i(program.location("uHasNormalTexture"), hasNormal ? 1 : 0);

    bindUnit(unitBaseColor, v.baseColorTexture);
    bindUnit(unitMetallic, v.metallicTexture);
    bindUnit(unitRoughness, v.roughnessTexture);
    bindUnit(unitEmissive, v.emissiveTexture);
    bindUnit(unitNormal, v.normalTexture);
    bindUnit(unitOcclusion, v.occlusionTexture);
    bindUnit(unitClearcoat, v.clearcoatTexture);
    bindUnit(unitClearcoatRoughness, v.clearcoatRoughnessTexture);
    bindUnit(unitSheen, v.sheenTexture);
    bindUnit(unitSpecular, v.specularTexture);
    bindUnit(unitOpacity, transparent ? &v.blending->opacityTexture : nullptr);
    bindUnit(unitCustom, v.customTexture);
    // Set last, because the bindUnit calls above gather the mask.
    glUniform1i(program.location("uTextureMask"), mask);
}

std::uint32_t MaterialPrograms::samplerFor(int wrap, float mipBias) {
    // A new map entry starts at 0, a name that glGenSamplers never hands out, so 0 marks a sampler
    // still to be made. Each pair of wrap and bias is made once and kept until the destructor.
    std::uint32_t& sampler = samplers_[{wrap, mipBias}];
    if (sampler == 0) {
        glGenSamplers(1, &sampler);
        // Reads one mipmap level, the nearest, with linear filtering inside it, instead of
        // blending two levels.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        // A sampler's own bias stands in for the texture's.
        glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, mipBias);
    }
    return sampler;
}

// A bound sampler overrides the parameters of any texture on its unit, so it would also affect
// later draws that do not go through bind. The flag spares the GL calls when none was bound.
void MaterialPrograms::unbindSamplers() {
    if (!samplersBound_)
        return;
    // Ends at the custom unit because bind gives no sampler to the environment's.
    for (int unit = unitBaseColor; unit <= unitCustom; ++unit)
        glBindSampler(static_cast<GLuint>(unit), 0);
    samplersBound_ = false;
}

} // namespace host
