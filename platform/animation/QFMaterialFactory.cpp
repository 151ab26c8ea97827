/*
 * Turns an effect into a material by looking up its shader program, checking each function name
 * against the library and filling in the matching slots. The plain result is cached by effect, and
 * the textured variants start from a copy of it and lay textures over that copy. Textures are read
 * from the texture cache passed in by the caller. Completions run synchronously, inside the call
 * that received them.
 */
#include "platform/animation/QFMaterialFactory.hpp"

#include "platform/foundation/FatalError.hpp"

namespace platform {

namespace {

// Runs in the constructor's initialiser list, so library_ is never built from an empty optional.
ShaderLibrary opened(std::optional<ShaderLibrary> library) {
    if (!library)
        fatalError("not able to load material library");
    return std::move(*library);
}

} // namespace

QFMaterialFactoryMetal::QFMaterialFactoryMetal(std::optional<ShaderLibrary> library)
    : library_(opened(std::move(library))) {}

// Returns the name unchanged; its purpose is the check, which stops on a wrong name when the
// material is built.
std::string QFMaterialFactoryMetal::function(const std::string& name) const {
    if (!library_.contains(name))
        fatalError("Function " + name + " was not found in the shader library");
    return name;
}

// Returns by value, so a caller can change its material without altering the cached one.
host::CustomMaterial QFMaterialFactoryMetal::makeShaderMaterial(QFShaderAsset shader) {
    if (auto it = materialCache_.find(shader); it != materialCache_.end())
        return it->second;
    host::CustomMaterial material;
    std::visit(
        [&](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            // The branch is chosen at compile time because the three program types have different
            // fields; the last branch handles the type that has both functions.
            if constexpr (std::is_same_v<P, QFShaderProgramsMetal::Program::surfaceOnly>) {
                material.surfaceShader = function(p.surfaceShaderFunction);
            } else if constexpr (std::is_same_v<P, QFShaderProgramsMetal::Program::geometryOnly>) {
                // A geometry modifier alone draws over a default lit or unlit base material.
                if (p.lightingModel != host::LightingModel::lit &&
                    p.lightingModel != host::LightingModel::unlit) {
                    // Only this branch restricts the lighting model; the other two accept whatever
                    // the program table gives.
                    fatalError("no proper lightmodel!");
                }
                material.geometryModifier = function(p.geometryModifierFunction);
            } else {
                material.surfaceShader = function(p.surfaceShaderFunction);
                material.geometryModifier = function(p.geometryModifierFunction);
            }
            material.lightingModel = p.lightingModel;
        },
        QFShaderProgramsMetal::program(shader).value);
    // Stored only after every function name has been resolved, and before any texture is applied,
    // so textures from one definition can't leak into another.
    materialCache_.emplace(shader, material);
    return material;
}

void QFMaterialFactoryMetal::makeShaderMaterial(QFShaderAsset shader, const Completion& completion) {
    completion(host::Material(makeShaderMaterial(shader)));
}

// A channel missing from the definition leaves the shader material's own value in place.
void QFMaterialFactoryMetal::makeMaterial(const QFMaterialDefinition& definition,
                                          const QFTextureCache& textureCache, QFShaderAsset shader,
                                          const Completion& completion) {
    host::CustomMaterial m = makeShaderMaterial(shader);
    // Gives nullopt for an absent channel, which makes the matching if below skip it.
    auto texture = [&](QFMaterialTextureChannel channel) -> std::optional<host::MaterialTexture> {
        auto it = definition.textures.find(channel);
        if (it == definition.textures.end())
            return std::nullopt;
        return host::MaterialTexture{textureCache.cachedValue(it->second)};
    };
    using C = QFMaterialTextureChannel;
    // The channels in a fixed order; sheen is not used.
    if (auto t = texture(C::baseColor))
        m.baseColor = {host::Color::white(), t};
    if (auto t = texture(C::emissive))
        m.emissiveColor = {host::Color::white(), t};
    // Normal, like occlusion further down, replaces just the texture and keeps the rest of the
    // parameter.
    if (auto t = texture(C::normal))
        m.normal.texture = t;
    if (auto t = texture(C::roughness))
        m.roughness = {1.0f, t};
    if (auto t = texture(C::metallic))
        m.metallic = {1.0f, t};
    // An opacity texture also switches the material to transparent blending; without one the
    // blending mode stays as it was.
    if (auto t = texture(C::opacity))
        m.blending = host::Blending::transparent(1.0f, t);
    if (auto t = texture(C::clearcoat))
        m.clearcoat = {1.0f, t};
    if (auto t = texture(C::custom))
        m.custom = {glm::vec4(1.0f, 0.0f, 0.0f, 0.0f), t};
    if (auto t = texture(C::clearcoatRoughness))
        m.clearcoatRoughness = {1.0f, t};
    if (auto t = texture(C::occlusion))
        m.ambientOcclusion.texture = t;
    completion(host::Material(std::move(m)));
}

// Reads two channels only; textures for the others in the definition are ignored.
host::Material QFMaterialFactoryMetal::makeTexturedShaderMaterial(const QFMaterialDefinition& definition,
                                                                  const QFTextureCache& textureCache) {
    host::CustomMaterial m = makeShaderMaterial(QFShaderAsset::brighterUnlit);
    if (auto it = definition.textures.find(QFMaterialTextureChannel::baseColor);
        it != definition.textures.end()) {
        m.baseColor = {host::Color::white(), host::MaterialTexture{textureCache.cachedValue(it->second)}};
    }
    if (auto it = definition.textures.find(QFMaterialTextureChannel::opacity);
        it != definition.textures.end()) {
        m.blending =
            host::Blending::transparent(1.0f, host::MaterialTexture{textureCache.cachedValue(it->second)});
    }
    return m;
}

// Counts the effects that exist, not the materials cached so far.
int QFMaterialFactoryMetal::shaderCount() const {
    return static_cast<int>(allShaderAssets().size());
}

} // namespace platform
