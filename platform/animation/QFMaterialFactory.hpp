#pragma once

#include "platform/animation/QFShaderProgramsMetal.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/QFTextureCache.hpp"

#include "host/scene/Material.hpp"

#include <functional>
#include <map>
#include <optional>

namespace platform {

// Builds custom shader materials for the asset loader, the in-game interface and the widgets.
class QFMaterialFactoryable {
public:
    using Completion = std::function<void(const host::Material&)>;
    virtual ~QFMaterialFactoryable() = default;

    // The plain material of an effect, handed to the completion before returning.
    virtual void makeShaderMaterial(QFShaderAsset shader, const Completion& completion) = 0;
    // The effect's material with the definition's textures (read from the cache).
    virtual void makeMaterial(const QFMaterialDefinition& definition, const QFTextureCache& textureCache,
                              QFShaderAsset shader, const Completion& completion) = 0;
    // The bright unlit effect with the definition's base colour and opacity textures.
    virtual host::Material makeTexturedShaderMaterial(const QFMaterialDefinition& definition,
                                                      const QFTextureCache& textureCache) = 0;
    virtual int shaderCount() const = 0;
};

// Keeps one untextured material per effect, so each effect's functions are looked up once per
// session; every request gets its own copy. Main thread only.
class QFMaterialFactoryMetal final : public QFMaterialFactoryable {
public:
    // Opens the application's shader library; without one the program ends.
    explicit QFMaterialFactoryMetal(
        std::optional<ShaderLibrary> library = ShaderLibrary::applicationDefault());

    host::CustomMaterial makeShaderMaterial(QFShaderAsset shader);
    void makeShaderMaterial(QFShaderAsset shader, const Completion& completion) override;
    void makeMaterial(const QFMaterialDefinition& definition, const QFTextureCache& textureCache,
                      QFShaderAsset shader, const Completion& completion) override;
    host::Material makeTexturedShaderMaterial(const QFMaterialDefinition& definition,
                                              const QFTextureCache& textureCache) override;
    int shaderCount() const override;

    const std::map<QFShaderAsset, host::CustomMaterial>& materialCache() const { return materialCache_; }

private:
    std::string function(const std::string& name) const;

    ShaderLibrary library_;
    std::map<QFShaderAsset, host::CustomMaterial> materialCache_;
};

} // namespace platform
