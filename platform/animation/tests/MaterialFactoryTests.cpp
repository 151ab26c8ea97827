/*
 * Checks how the factory turns an effect name and a set of textures into a custom material. Plain
 * effects are built once and kept in the factory's cache, from which callers get copies; textured
 * ones are made on request and left out of it. The texture cache used here only looks up what a
 * test has added, so a missing texture ends the program instead of starting a load. The last test
 * covers the failures that are fatal.
 */
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/foundation/FatalError.hpp"

#include <gtest/gtest.h>

#include <unordered_map>

using namespace platform;

namespace {

// Textures already loaded, by URL; asking for another is the caller's broken invariant.
struct LoadedTextures final : QFTextureCache {
    std::unordered_map<QFTextureAsset, std::shared_ptr<host::TextureResource>> loaded;
    // Returns the same handle it stores, so a test can compare it with the texture found in the
    // finished material.
    std::shared_ptr<host::TextureResource> add(const std::string& url) {
        auto texture = host::TextureResource::make(host::RgbaBitmap{1, 1, {1, 2, 3, 4}});
        loaded[QFTextureAsset{url}] = texture;
        return texture;
    }
    std::shared_ptr<host::TextureResource> cachedValue(const QFTextureAsset& asset) const override {
        // Uses find because the method is const and operator[] would insert an empty entry. The
        // return below relies on fatalError not coming back, since the iterator would then be past
        // the end.
        auto it = loaded.find(asset);
        if (it == loaded.end())
            fatalError("the asset " + asset.url + " is not cached so it can be fetched");
        return it->second;
    }
};

// The definition names the boat effect in each case; the effect to build is passed to the factory
// separately.
QFMaterialDefinition definitionWith(std::unordered_map<QFMaterialTextureChannel, QFTextureAsset> textures) {
    return QFMaterialDefinition{
        std::nullopt, {QFMaterialType::custom{QFShaderAsset::boat}}, std::move(textures)};
}

// The callback writes to a local variable, so it has to run before makeMaterial returns. std::get
// throws if the factory delivers some other kind of material.
host::CustomMaterial made(QFMaterialFactoryMetal& factory, const QFMaterialDefinition& definition,
                          const QFTextureCache& cache, QFShaderAsset shader) {
    std::optional<host::Material> result;
    factory.makeMaterial(definition, cache, shader, [&](const host::Material& m) { result = m; });
    EXPECT_TRUE(result.has_value()); // called before returning
    return std::get<host::CustomMaterial>(*result);
}

} // namespace

TEST(QFMaterialFactory, BuildsEachEffectOnceAndHandsOutCopies) {
    QFMaterialFactoryMetal factory;
    EXPECT_EQ(factory.shaderCount(), 30);
    auto first = factory.makeShaderMaterial(QFShaderAsset::seaSurface);
    EXPECT_EQ(first.surfaceShader, "seaSurface");
    EXPECT_EQ(first.geometryModifier, "seaSurfaceGeometry");
    // Changes the caller's copy only; if the cache handed out shared state, the second request
    // would show the 9s.
    first.custom.value = glm::vec4(9);
    auto second = factory.makeShaderMaterial(QFShaderAsset::seaSurface);
    EXPECT_EQ(second.custom.value, glm::vec4(0)); // the cache is untouched by a caller's change
    EXPECT_EQ(factory.materialCache().size(), 1u);

    // These two effects share a surface shader yet take a cache entry each, bringing the count
    // from 1 to 3. The cache therefore goes by effect, not by shader name.
    auto rhomb = factory.makeShaderMaterial(QFShaderAsset::rhombDissolve);
    auto transparent = factory.makeShaderMaterial(QFShaderAsset::rhombDissolveTransparent);
    EXPECT_EQ(rhomb.surfaceShader, transparent.surfaceShader);
    EXPECT_EQ(factory.materialCache().size(), 3u);

    // An effect may have a geometry modifier and no surface shader, which is left as an empty
    // string.
    auto grid = factory.makeShaderMaterial(QFShaderAsset::seaBattleGrid);
    EXPECT_TRUE(grid.surfaceShader.empty());
    EXPECT_EQ(grid.geometryModifier, "gridSurfaceGeometry");
    EXPECT_EQ(factory.makeShaderMaterial(QFShaderAsset::FlipBook).lightingModel, host::LightingModel::unlit);
    EXPECT_EQ(factory.makeShaderMaterial(QFShaderAsset::nameTagBorder).surfaceShader, "nameTag");
}

// Whole materials are compared with the plain one, so a change to an unrelated setting would show
// up too. The sheen texture is loaded but has no influence on the result.
TEST(QFMaterialFactory, TexturesFillTheirChannels) {
    QFMaterialFactoryMetal factory;
    LoadedTextures cache;
    auto base = cache.add("base.png");
    auto opacity = cache.add("opacity.png");
    auto custom = cache.add("custom.png");
    cache.add("sheen.png");

    const auto plain = factory.makeShaderMaterial(QFShaderAsset::boat);
    EXPECT_EQ(made(factory, definitionWith({}), cache, QFShaderAsset::boat), plain);
    EXPECT_EQ(made(factory, definitionWith({{QFMaterialTextureChannel::sheen, {"sheen.png"}}}), cache,
                   QFShaderAsset::boat),
              plain);

    // Each texture lands in its own parameter: the base colour is tinted white, the opacity
    // texture switches blending to transparent at full strength, and the custom texture sits
    // beside the value (1, 0, 0, 0).
    auto m = made(factory,
                  definitionWith({{QFMaterialTextureChannel::baseColor, {"base.png"}},
                                  {QFMaterialTextureChannel::opacity, {"opacity.png"}},
                                  {QFMaterialTextureChannel::custom, {"custom.png"}}}),
                  cache, QFShaderAsset::boat);
    EXPECT_EQ(m.baseColor, (host::BaseColorParameter{host::Color::white(), host::MaterialTexture{base}}));
    EXPECT_EQ(m.blending, host::Blending::transparent(1.0f, host::MaterialTexture{opacity}));
    EXPECT_EQ(m.custom, (host::CustomValueParameter{{1, 0, 0, 0}, host::MaterialTexture{custom}}));
    EXPECT_EQ(factory.makeShaderMaterial(QFShaderAsset::boat), plain); // textured materials are never cached

    // Always the bright unlit effect, whatever the definition names.
    auto unlit = std::get<host::CustomMaterial>(factory.makeTexturedShaderMaterial(
        definitionWith({{QFMaterialTextureChannel::baseColor, {"base.png"}}}), cache));
    EXPECT_EQ(unlit.surfaceShader, "BrighterUnlit");
    EXPECT_EQ(unlit.baseColor.texture, host::MaterialTexture{base});
    // Without an opacity texture the blending stays opaque.
    EXPECT_EQ(unlit.blending.mode, host::Blending::Mode::opaque);
}

// Each fatal call runs in a child process, so the factory here stays usable for the checks that
// follow.
TEST(QFMaterialFactoryDeathTest, BrokenBuildsEndTheProgram) {
    QFMaterialFactoryMetal factory;
    LoadedTextures empty;
    EXPECT_DEATH(made(factory, definitionWith({{QFMaterialTextureChannel::normal, {"missing.png"}}}), empty,
                      QFShaderAsset::boat),
                 "the asset missing.png is not cached so it can be fetched");
    // Having no shader library at all is fatal as soon as the factory is constructed.
    EXPECT_DEATH(QFMaterialFactoryMetal(std::nullopt), "not able to load material library");
    // A library that lacks some functions is accepted at construction. The gap becomes fatal only
    // when an effect that needs the absent function is built, so boat works and smoke does not.
    QFMaterialFactoryMetal partial(ShaderLibrary({"boat"}));
    EXPECT_EQ(partial.makeShaderMaterial(QFShaderAsset::boat).surfaceShader, "boat");
    EXPECT_DEATH(partial.makeShaderMaterial(QFShaderAsset::smoke), "Function smoke was not found");
}
