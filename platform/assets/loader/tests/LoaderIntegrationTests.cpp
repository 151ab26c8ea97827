// The loader over the real worker platform, on small glTF and PNG files written here.
#include "platform/assets/loader/CatalogueTexture.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/assets/loader/tests/GlbFixture.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <fstream>

using namespace platform;
using Channel = QFMaterialTextureChannel;

namespace {

// Writes a 2 by 2 opaque picture in which all four pixels have the given red value, so a test can
// recognise the file by its first byte. The final argument is the length of a row: 2 pixels of 4
// bytes make 8.
void writePng(const std::filesystem::path& path, std::uint8_t red) {
    const std::uint8_t pixels[] = {red, 0, 0, 255, red, 0, 0, 255, red, 0, 0, 255, red, 0, 0, 255};
    stbi_write_png(path.c_str(), 2, 2, 4, pixels, 8);
}

// Runs the loader on files in the fixture's directory, read by the worker platform. The shader
// materials still come from the fake factory, which records the shader's name.
class LoaderIntegration : public platform::testing::AudioFixture {
protected:
    std::shared_ptr<QFAssetLoader> loader =
        QFAssetLoader::make(std::make_shared<platform::testing::FakeMaterialFactory>(), makePlayer(),
                            std::make_shared<WorkerAssetPlatform>(loop.loop()), loop.loop());
    std::string url(const std::string& name) { return "file://" + (dir / name).string(); }

    // The directories come first, since writing a file does not create its parents.
    void SetUp() override {
        std::filesystem::create_directories(dir / "UI/Feedback");
        // Only the .glb is written, while the tests name the mesh .usdc; the loads work because
        // the loader reads the .glb in its place.
        assettest::writeTwoPartGlb(dir / "UI/Feedback/Base.glb");
        writePng(dir / "UI/Feedback/Base_Material_BaseColor.png", 200);
        writePng(dir / "Sky.png", 10);
    }
};

} // namespace

TEST_F(LoaderIntegration, AKlumpOfGeneratedFilesLoadsWithNamesSlotsAndColliders) {
    // Bound to the entity named "Cube", with the written picture as its base colour.
    const QFMaterialAsset cube{"UIFeedback/UIFeedbackBaseMaterial0",
                               {"Cube",
                                {QFMaterialType::physicallyBased{}},
                                {{Channel::baseColor, {url("UI/Feedback/Base_Material_BaseColor.png")}}}}};
    // Names no entity, so in the hierarchy it goes to the part that no other material claims.
    const QFMaterialAsset rest{
        "UIFeedback/UIFeedbackRest_Material",
        {std::nullopt, {QFMaterialType::custom{QFShaderAsset::pulsatingEmissive}}, {}}};
    const QFMeshAsset mesh{url("UI/Feedback/Base.usdc")};
    // The materials stand in the opposite order to the flattened model below. In a hierarchy the
    // entity name decides, so the order must not matter.
    const QFModelAsset tree{"UIFeedback/UIFeedbackBaseModel", {mesh, {rest, cube}, std::nullopt}};
    // No .usda file is written in SetUp(): the shape is given here in the definition.
    const QFColliderGroupAsset colliders{url("UI/Feedback/Base.usda"),
                                         {{{QFColliderShape::box{{1, 2, 3}}}, {}, {0, 0.5f, 0}}}};
    // In a flattened model the order of the list decides: cube goes to slot 0 and rest to slot 1.
    const QFModelAsset flat{"UIFeedback/UIFeedbackFlatModel", {mesh, {cube, rest}, colliders}};

    QFAssetKlumpDefinition definition;
    definition.modelsWithHierarchy = {{tree}};
    definition.modelsFlattened = {{flat}};
    definition.skyboxes = {{{host::ResourceBundle(dir), "Sky"}}};
    QFAsyncAssetLoader async(loader);
    std::vector<int> progress;
    auto klump = loop.run([&]() -> host::Task<std::shared_ptr<QFAssetKlump>> {
        co_return co_await async.loadAssetKlump(definition, [&progress](int n) { progress.push_back(n); });
    });
    // One tree, one flattened model and one skybox make three steps, even though both models share
    // a mesh file and their materials.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));

    const auto& hierarchy = klump->modelWithHierarchy(tree);
    // The root carries the asset's name, not the name of the glTF file or of a node in it.
    EXPECT_EQ(hierarchy.entity->name(), "UIFeedback/UIFeedbackBaseModel");
    EXPECT_EQ(hierarchy.entity->scale(), host::Vec3(1.0f));
    // findEntity() returns a plain entity pointer. A part that is missing and one that is not a
    // model entity both end as null here, and the assertion below catches either.
    auto* cubeEntity = dynamic_cast<host::ModelEntity*>(hierarchy.entity->findEntity("Cube").get());
    auto* baseEntity = dynamic_cast<host::ModelEntity*>(hierarchy.entity->findEntity("Base").get());
    ASSERT_TRUE(cubeEntity && baseEntity);
    const auto& pbr = std::get<host::PhysicallyBasedMaterial>(cubeEntity->model()->materials.at(0));
    ASSERT_TRUE(pbr.baseColor.texture);
    EXPECT_EQ(pbr.baseColor.texture->resource->width(), 2);
    EXPECT_EQ(pbr.baseColor.texture->resource->bitmap().pixels[0], 200);
    EXPECT_EQ(std::get<host::CustomMaterial>(baseEntity->model()->materials.at(0)).surfaceShader,
              "pulsatingEmissive");

    const auto& flattened = klump->modelFlattened(flat);
    ASSERT_TRUE(isModelEntity(flattened));
    // Flattening puts both parts into one entity with two slots.
    const auto& slots = modelEntity(flattened).model()->materials;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<host::PhysicallyBasedMaterial>(slots[0]));
    EXPECT_TRUE(std::holds_alternative<host::CustomMaterial>(slots[1]));
    const auto* collision = flattened.entity->get<host::CollisionComponent>();
    ASSERT_TRUE(collision);
    EXPECT_EQ(collision->shapes.size(), 1u);

    // Built anew from the same directory and name, so the lookup goes by value and not by object.
    const auto& sky = klump->skybox({host::ResourceBundle(dir), "Sky"});
    ASSERT_TRUE(sky->skybox());
    EXPECT_EQ(sky->name(), "Sky");
}

TEST_F(LoaderIntegration, MissingFilesFailWithTheirPaths) {
    QFAsyncAssetLoader async(loader);
    const QFModelAsset gone{"Gone", {{url("UI/Nothing.usdc")}, {}, std::nullopt}};
    auto model =
        host::spawn([&]() -> host::Task<QFModel> { co_return co_await async.loadModelFlattened(gone); });
    const QFTextureAsset none{url("UI/none.png")};
    auto image = host::spawn([&]() -> host::Task<std::shared_ptr<const host::RgbaBitmap>> {
        co_return co_await async.loadImage(none);
    });
    // Both loads are under way together. The results are taken only after both tasks have
    // finished.
    loop.runUntil([&] { return model.isFinished() && image.isFinished(); });
    try {
        model.get();
        ADD_FAILURE();
    } catch (const QFAssetLoadError& error) {
        // The model was asked for as .usdc, but the error has to name the .glb that was looked
        // for.
        EXPECT_NE(error.description().find((dir / "UI/Nothing.glb").string()), std::string::npos)
            << error.description();
    }
    try {
        image.get();
        ADD_FAILURE();
    } catch (const QFAssetLoadError& error) {
        EXPECT_EQ(error.description(), "fileNotFound(" + (dir / "UI/none.png").string() + ")");
    }
}

// A table's texture read at once: the file's pixels when it is there, otherwise an error that
// names the URL and why, never a null texture handed on to a material.
TEST_F(LoaderIntegration, ACatalogueTextureReadAtOnceIsThereOrThrowsWithItsURL) {
    // The loop is not run here: the texture must be there when the call returns.
    const auto base =
        loadCatalogueTexture({url("UI/Feedback/Base_Material_BaseColor.png")}, host::TextureSemantic::color);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->width(), 2);
    try {
        loadCatalogueTexture({url("UI/none.png")}, host::TextureSemantic::raw);
        ADD_FAILURE() << "a missing texture was answered";
    } catch (const QFAssetLoadError& error) {
        // rfind() with position 0 matches at the start or not at all, so this is a test of the
        // beginning. The URL is fixed by it, while the reason after the opening parenthesis is
        // left free.
        EXPECT_EQ(error.description().rfind("fileNotFound(" + url("UI/none.png") + " (", 0), 0u)
            << error.description();
    }
}
