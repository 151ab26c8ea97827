// Loaders over the real worker platform: a file is decoded once however many loaders ask for it,
// a loader's assets go with it, and many assets loaded at once are the same as one by one.
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/GlbFixture.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

#include <stb_image_write.h>

using namespace platform;
using Channel = QFMaterialTextureChannel;

namespace {

// Loaders from makeLoader each get their own material factory and worker platform, and share the
// fixture's loop. Whatever two of them have in common beyond that, such as a decoded texture, is
// therefore kept outside the loaders themselves.
class SharedDecoding : public platform::testing::AudioFixture {
protected:
    std::shared_ptr<QFAssetLoader> makeLoader() {
        return QFAssetLoader::make(std::make_shared<platform::testing::FakeMaterialFactory>(), makePlayer(),
                                   std::make_shared<WorkerAssetPlatform>(loop.loop()), loop.loop());
    }
    std::string url(const std::string& name) { return "file://" + (dir / name).string(); }

    void SetUp() override {
        // The folder comes first because neither the glb writer nor stb is asked to make it; stb
        // only opens the file it is given.
        std::filesystem::create_directories(dir / "Table");
        for (const char* name : {"Board", "Piece"}) {
            assettest::writeTwoPartGlb(dir / "Table" / (std::string(name) + ".glb"));
        }
        // The two pictures differ in size and in red (4x4 with 180, 2x2 with 40), so a mix-up of
        // Board and Piece can't pass a bitmap comparison.
        writePng("Table/Board_BaseColor.png", 4, 4, 180);
        writePng("Table/Piece_BaseColor.png", 2, 2, 40);
    }

    void writePng(const std::string& name, int width, int height, std::uint8_t red) {
        std::vector<std::uint8_t> pixels;
        // Green counts the pixels, 0 to 15 for the 4x4 picture, so pixels put in the wrong order
        // show up. The cast wraps at 256, so a larger picture would repeat its greens.
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {red, static_cast<std::uint8_t>(i), 0, 255});
        stbi_write_png((dir / name).c_str(), width, height, 4, pixels.data(), width * 4);
    }

    // SetUp writes only .glb files while the mesh is named .usdc, so these tests rely on the
    // loader reaching the .glb through the .usdc name. The material is given twice, once for each
    // part of the two-part mesh, and both point at the same picture.
    QFModelAsset model(const std::string& name) {
        const QFMaterialAsset material{"Table/" + name + "Material",
                                       {std::nullopt,
                                        {QFMaterialType::physicallyBased{}},
                                        {{Channel::baseColor, {url("Table/" + name + "_BaseColor.png")}}}}};
        return {"Table/" + name + "Model",
                {{url("Table/" + name + ".usdc")}, {material, material}, std::nullopt}};
    }

    std::shared_ptr<host::TextureResource> loadTexture(QFAsyncAssetLoader& loader, const std::string& name) {
        // Named before the await: a temporary argument inside co_await is destroyed twice by GCC 12.
        const QFTextureAsset asset{url(name)};
        // The lambda holds its captures by reference. That works because run returns only with the
        // finished result, and the lambda lives until the end of this full expression.
        return loop.run([&]() -> host::Task<std::shared_ptr<host::TextureResource>> {
            co_return co_await loader.loadTexture(asset, host::TextureSemantic::color);
        });
    }
};

// Looks at the first material slot only, which is enough here because model() fills both slots
// alike. An empty slot list or a material of another kind throws; a material without a base colour
// texture gives null. The pointer reaches into the model's entity and must not outlive it.
const host::MaterialTexture* baseColorOf(const QFModel& model) {
    const auto& slots = static_cast<const host::ModelEntity&>(*model.entity).model()->materials;
    const auto& material = std::get<host::PhysicallyBasedMaterial>(slots.at(0));
    return material.baseColor.texture ? &*material.baseColor.texture : nullptr;
}

TEST_F(SharedDecoding, TwoLoadersAskingForOneTextureDecodeItOnce) {
    QFAsyncAssetLoader first(makeLoader());
    QFAsyncAssetLoader second(makeLoader());
    // The counter runs on across tests in one process, so only the difference from this starting
    // value means anything.
    const auto before = host::TextureResource::filesDecoded();
    auto a = loadTexture(first, "Table/Board_BaseColor.png");
    // The first result is still held in a during this second load, so the texture is alive when it
    // is asked for again.
    auto b = loadTexture(second, "Table/Board_BaseColor.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b) << "both loaders hand out the one decoded texture";
    EXPECT_EQ(host::TextureResource::filesDecoded() - before, 1u);
}

TEST_F(SharedDecoding, ALoadersModelsAndTexturesGoWithItAndItsResults) {
    auto loader = makeLoader();
    // The weak pointers watch the loader, texture and mesh without keeping them alive themselves.
    std::weak_ptr<QFAssetLoader> caches = loader;
    std::weak_ptr<host::TextureResource> texture;
    std::weak_ptr<const host::MeshResource> mesh;
    {
        QFAsyncAssetLoader async(loader);
        // Drops the test's own reference; otherwise the loader could never expire below.
        loader.reset();
        QFAssetKlumpDefinition definition;
        definition.modelsFlattened = {{model("Board")}};
        auto klump = loop.run([&]() -> host::Task<std::shared_ptr<QFAssetKlump>> {
            co_return co_await async.loadAssetKlump(definition);
        });
        // The model description is built afresh for this lookup, so the klump has to find its
        // entry by value and not by object.
        const auto& board = klump->modelFlattened(model("Board"));
        const auto* baseColor = baseColorOf(board);
        ASSERT_TRUE(baseColor);
        texture = baseColor->resource;
        mesh = static_cast<const host::ModelEntity&>(*board.entity).model()->mesh;
        // A weak pointer that was never set also counts as expired, so this check keeps the ones
        // after the scope from passing for nothing.
        EXPECT_FALSE(texture.expired());
    }
    // Turns still queued on the loop may hold references, so they are run out before anything is
    // expected to be gone.
    loop.runUntilIdle();
    EXPECT_TRUE(caches.expired());
    EXPECT_TRUE(texture.expired()) << "a texture of a finished session stays in memory";
    EXPECT_TRUE(mesh.expired()) << "a mesh of a finished session stays in memory";
}

TEST_F(SharedDecoding, AssetsLoadedAllAtOnceEqualThoseLoadedOneByOne) {
    const std::vector<QFModelAsset> models{model("Board"), model("Piece")};

    QFAsyncAssetLoader parallel(makeLoader());
    QFAssetKlumpDefinition definition;
    definition.modelsFlattened = models;
    auto together = loop.run([&]() -> host::Task<std::shared_ptr<QFAssetKlump>> {
        co_return co_await parallel.loadAssetKlump(definition);
    });

    // A second loader, so that the models loaded one by one are not answered from what the first
    // loader already keeps.
    QFAsyncAssetLoader serial(makeLoader());
    for (const auto& asset : models) {
        auto alone =
            loop.run([&]() -> host::Task<QFModel> { co_return co_await serial.loadModelFlattened(asset); });
        const auto& mixed = together->modelFlattened(asset);
        EXPECT_EQ(alone.entity->name(), mixed.entity->name());
        const auto& aloneModel = *static_cast<const host::ModelEntity&>(*alone.entity).model();
        const auto& mixedModel = *static_cast<const host::ModelEntity&>(*mixed.entity).model();
        EXPECT_EQ(aloneModel.mesh->data().positions, mixedModel.mesh->data().positions) << asset.name;
        EXPECT_EQ(aloneModel.mesh->data().indices, mixedModel.mesh->data().indices) << asset.name;
        ASSERT_EQ(aloneModel.materials.size(), mixedModel.materials.size());
        const auto* aloneTexture = baseColorOf(alone);
        const auto* mixedTexture = baseColorOf(mixed);
        ASSERT_TRUE(aloneTexture && mixedTexture);
        EXPECT_EQ(aloneTexture->resource->bitmap(), mixedTexture->resource->bitmap()) << asset.name;
    }
    // The loop compares each asset only with itself. This adds that Board and Piece, which name
    // different files, don't end up wearing one picture.
    EXPECT_NE(baseColorOf(together->modelFlattened(models[0]))->resource,
              baseColorOf(together->modelFlattened(models[1]))->resource);
}

} // namespace
