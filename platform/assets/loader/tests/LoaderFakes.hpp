/*
 * Lets loader tests decide when and how a platform load ends. The loader under test calls the fake
 * platform, which stores the path and the delivery callback; the test runs the loop, picks the
 * entry by index and answers or fails it, and the loader's result lands in a slot. The material
 * factory completes within the call, so only platform loads wait. Entries are not removed once
 * answered, so indices stay valid and the list sizes count the requests made.
 */
#pragma once

#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/audio/tests/AudioFixture.hpp"

#include "host/scene/ModelEntity.hpp"

#include <deque>
#include <string>

namespace platform::testing {

// A platform whose loads wait until the test answers them (or answer at once when asked to).
class FakeAssetPlatform final : public QFAssetPlatform {
public:
    // One shape serves all four lists: semantic is filled in for textures and flattened for
    // entities, and elsewhere they keep their defaults.
    template <class T> struct Pending {
        std::string path;
        Delivery<T> delivery;
        host::TextureSemantic semantic = host::TextureSemantic::color;
        bool flattened = false;
    };
    std::vector<Pending<std::shared_ptr<host::TextureResource>>> textures;
    std::vector<Pending<std::shared_ptr<const host::RgbaBitmap>>> images;
    std::vector<Pending<std::shared_ptr<host::Entity>>> entities;
    std::vector<Pending<std::shared_ptr<host::EnvironmentResource>>> environments;
    // When set, loadImage() delivers before it returns and leaves no entry in images.
    bool answerImagesWithinTheCall = false;

    void loadTexture(const std::string& path, host::TextureSemantic semantic,
                     Delivery<std::shared_ptr<host::TextureResource>> delivery) override {
        textures.push_back({path, std::move(delivery), semantic});
    }
    void loadImage(const std::string& path,
                   Delivery<std::shared_ptr<const host::RgbaBitmap>> delivery) override {
        if (answerImagesWithinTheCall) {
            delivery(std::make_shared<const host::RgbaBitmap>(pixel()));
            return;
        }
        images.push_back({path, std::move(delivery)});
    }
    void loadEntity(const std::string& path, bool flattened,
                    Delivery<std::shared_ptr<host::Entity>> delivery) override {
        // The colour semantic is a filler, needed because flattened is the fourth field of the
        // aggregate.
        entities.push_back({path, std::move(delivery), host::TextureSemantic::color, flattened});
    }
    // The bundle is dropped, so entries can be told apart by name alone.
    void loadEnvironment(const host::ResourceBundle&, const std::string& name,
                         Delivery<std::shared_ptr<host::EnvironmentResource>> delivery) override {
        environments.push_back({name, std::move(delivery)});
    }

    static host::RgbaBitmap pixel() { return {1, 1, {255, 255, 255, 255}}; }
    // at() throws for an index that was not requested, so answering too early fails the test
    // instead of reading past the end. Nothing here stops a second answer to the same index; the
    // test has to keep track.
    void answerTexture(std::size_t i) { textures.at(i).delivery(host::TextureResource::make(pixel())); }
    void failTexture(std::size_t i) { textures.at(i).delivery(QFPlatformLoadError{true, "no such file"}); }
    void answerEntity(std::size_t i, std::shared_ptr<host::Entity> entity) {
        entities.at(i).delivery(std::move(entity));
    }
    // The text reappears in the error descriptions that tests compare.
    void failEntity(std::size_t i) { entities.at(i).delivery(QFPlatformLoadError{true, "no such file"}); }
};

// Custom materials name their shader; unlit ones read the base colour texture from the cache.
class FakeMaterialFactory final : public QFMaterialFactoryable {
public:
    void makeShaderMaterial(QFShaderAsset shader, const Completion& completion) override {
        host::CustomMaterial m;
        // The shader's name is stored in the material so that a test can read back which material
        // ended up in which slot.
        m.surfaceShader = std::string(toString(shader));
        completion(m);
    }
    void makeMaterial(const QFMaterialDefinition& definition, const QFTextureCache& cache,
                      QFShaderAsset shader, const Completion& completion) override {
        host::CustomMaterial m;
        m.surfaceShader = std::string(toString(shader));
        // Other channels are ignored. The texture is looked up in the cache and not loaded here.
        for (const auto& [channel, texture] : definition.textures) {
            if (channel == QFMaterialTextureChannel::baseColor)
                m.baseColor.texture = host::MaterialTexture{cache.cachedValue(texture)};
        }
        completion(m);
    }
    host::Material makeTexturedShaderMaterial(const QFMaterialDefinition&, const QFTextureCache&) override {
        return host::UnlitMaterial{};
    }
    int shaderCount() const override { return 30; }
};

// A loader over the fake platform and a real sound player on a recording output.
class LoaderFixture : public AudioFixture {
protected:
    // Members are initialised in the order they are declared, so platform and player must stay
    // above loader, which is built from them.
    std::shared_ptr<FakeAssetPlatform> platform = std::make_shared<FakeAssetPlatform>();
    std::shared_ptr<AudioEnginePlayer> player = makePlayer();
    std::shared_ptr<QFAssetLoader> loader =
        QFAssetLoader::make(std::make_shared<FakeMaterialFactory>(), player, platform, loop.loop());

    static QFTextureAsset texture(const std::string& name) { return {"file:///r/T.bundle/" + name + ".png"}; }
    static QFMaterialAsset
    material(const std::string& name, QFMaterialType type = {QFMaterialType::physicallyBased{}},
             std::optional<std::string> entityName = std::nullopt,
             std::unordered_map<QFMaterialTextureChannel, QFTextureAsset> textures = {}) {
        return {name, {std::move(entityName), std::move(type), std::move(textures)}};
    }
    // The mesh is named .usdc, but the platform is asked for the .glb: model("Board") arrives as
    // /r/M.bundle/Board.glb.
    static QFModelAsset model(const std::string& name, std::vector<QFMaterialAsset> materials = {},
                              std::optional<QFColliderGroupAsset> colliders = std::nullopt) {
        return {name, {{"file:///r/M.bundle/" + name + ".usdc"}, std::move(materials), std::move(colliders)}};
    }
    // A model entity with `slots` material slots.
    static std::shared_ptr<host::ModelEntity> modelEntity(const std::string& name, std::size_t slots) {
        host::ModelComponent component;
        component.materials.assign(slots, host::SimpleMaterial{});
        return host::ModelEntity::make(name, component);
    }
    // Empty until the load answers. The result is read as **slot, first through the pointer and
    // then through the optional; what is left is either the value or an error.
    template <class V> static std::shared_ptr<std::optional<QFAssetResult<V>>> slot() {
        return std::make_shared<std::optional<QFAssetResult<V>>>();
    }
    template <class V> static auto into(const std::shared_ptr<std::optional<QFAssetResult<V>>>& result) {
        // The callback holds its own share of the slot, so it may run after the test has let go of
        // it. The assertion returns early on a second answer, which leaves the first value in
        // place.
        return [result](QFAssetResult<V> value) {
            ASSERT_FALSE(result->has_value()) << "answered twice";
            result->emplace(std::move(value));
        };
    }
};

} // namespace platform::testing
