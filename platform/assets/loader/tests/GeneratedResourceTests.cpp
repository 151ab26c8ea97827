// The loader on the forge's generated files in the repository's resources (PLAYDEN_RESOURCES):
// the engine's own feedback models and a platform sound group resolve and load as the code
// expects them to.
#include "platform/assets/audio/QFLoadedAudioGroups.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

using namespace platform;

namespace {

// Reads and decodes real files through WorkerAssetPlatform; only the material factory is a fake.
class GeneratedResources : public platform::testing::AudioFixture {
protected:
    std::shared_ptr<QFAssetLoader> loader =
        QFAssetLoader::make(std::make_shared<platform::testing::FakeMaterialFactory>(), makePlayer(),
                            std::make_shared<WorkerAssetPlatform>(loop.loop()), loop.loop());
    // Declared after the loader, because members are initialized in order and this one copies the
    // pointer.
    QFAsyncAssetLoader async{loader};
};

} // namespace

TEST_F(GeneratedResources, TheCancelFeedbackModelLoadsAsOneEntityCarryingItsMaterial) {
    const auto& asset = QFModelAsset::uiFeedbackBaseCancelModel();
    // The coroutine reads its captures from the lambda object, not from its own frame. That object
    // lasts until run returns, by which time the task has finished.
    auto model =
        loop.run([&]() -> host::Task<QFModel> { co_return co_await async.loadModelFlattened(asset); });
    // Has to stop the test on failure: modelEntity below ends the whole program for an entity of
    // another kind.
    ASSERT_TRUE(isModelEntity(model));
    EXPECT_EQ(model.entity->name(), "Custom.UIFeedbackBaseCancelModel");
    const auto& slots = modelEntity(model).model()->materials;
    ASSERT_EQ(slots.size(), 1u);
    // Throws, and so fails the test, if the slot holds another kind of material.
    const auto& material = std::get<host::PhysicallyBasedMaterial>(slots[0]);
    EXPECT_TRUE(material.baseColor.texture);
    EXPECT_TRUE(material.emissiveColor.texture);
    EXPECT_EQ(material.blending.mode, host::Blending::Mode::transparent);
}

TEST_F(GeneratedResources, TheHighlightModelKeepsItsTreeAndItsCubeTakesTheNamedMaterial) {
    const auto& asset = QFModelAsset::uiFeedbackBaseNormalHightlightModel();
    auto model =
        loop.run([&]() -> host::Task<QFModel> { co_return co_await async.loadModelWithHierarchy(asset); });
    // The cast gives null both when no such entity is found and when it is not a model entity, so
    // one check covers both.
    auto cube = std::dynamic_pointer_cast<host::ModelEntity>(model.entity->findEntity("Cube"));
    ASSERT_TRUE(cube);
    ASSERT_EQ(cube->model()->materials.size(), 1u);
    EXPECT_EQ(std::get<host::CustomMaterial>(cube->model()->materials[0]).surfaceShader, "pulsatingEmissive");
}

TEST_F(GeneratedResources, APlatformSoundGroupLoadsEveryFile) {
    const auto& group = QFAudioGroupAsset::uiClick();
    auto loaded = loop.run([&]() -> host::Task<std::shared_ptr<QFAudioGroup>> {
        co_return co_await async.loadAudioGroup(group);
    });
    // Cast by reference, so a group of another kind throws here instead of giving a null to test.
    auto& playlist = dynamic_cast<QFAudioGroupPlaylistRandom&>(*loaded);
    EXPECT_EQ(playlist.definition().audioFiles.size(), 3u);
    // As many draws as files; a positive duration shows that a sound was really read.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(playlist.nextAudio()->duration, 0.0);
}
