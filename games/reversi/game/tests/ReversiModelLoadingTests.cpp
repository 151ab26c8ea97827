// The manifest's models through the real asset loader on the generated files: each loads with its
// hierarchy, and its model entities wear the catalogue's materials as the flattened form does.
#include "games/reversi/assets/ReversiAssetAsks.hpp"

#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using platform::QFModel;
using platform::QFModelAsset;

// Collects the model asks of the manifest, nothing else.
struct ModelAsks {
    std::vector<QFModelAsset> models;
    void modelWithHierarchy(QFModel&, const QFModelAsset& asset) { models.push_back(asset); }
    template <typename Field, typename Asset> void audioGroup(Field&, const Asset&) {}
};

class ReversiModelLoading : public platform::testing::AudioFixture {
protected:
    std::shared_ptr<platform::QFAssetLoader> loader = platform::QFAssetLoader::make(
        std::make_shared<platform::testing::FakeMaterialFactory>(), makePlayer(),
        std::make_shared<platform::WorkerAssetPlatform>(loop.loop()), loop.loop());
    platform::QFAsyncAssetLoader async{loader};
};

// The kinds of material worn by the model entities of a tree, in tree order.
std::vector<std::size_t> materialKinds(const host::Entity& entity) {
    std::vector<std::size_t> kinds;
    if (entity.isModelEntity()) {
        if (const auto* component = static_cast<const host::ModelEntity&>(entity).model())
            for (const auto& material : component->materials)
                kinds.push_back(material.index());
    }
    for (const auto& child : entity.children())
        for (std::size_t kind : materialKinds(*child))
            kinds.push_back(kind);
    return kinds;
}

TEST_F(ReversiModelLoading, EveryModelLoadsWithItsHierarchyWearingTheCataloguesMaterial) {
    ReversiAssetManifest manifest;
    ModelAsks asks;
    askForAssets(manifest, asks);
    ASSERT_EQ(asks.models.size(), 9u);
    for (const auto& asset : asks.models) {
        const auto tree = loop.run(
            [&]() -> host::Task<QFModel> { co_return co_await async.loadModelWithHierarchy(asset); });
        const auto flat =
            loop.run([&]() -> host::Task<QFModel> { co_return co_await async.loadModelFlattened(asset); });
        ASSERT_TRUE(tree.entity && flat.entity) << asset.name;
        const auto kinds = materialKinds(*tree.entity);
        EXPECT_FALSE(kinds.empty()) << asset.name;
        EXPECT_EQ(kinds, materialKinds(*flat.entity)) << asset.name;
    }
}

} // namespace
} // namespace reversi
