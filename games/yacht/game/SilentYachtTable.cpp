#include "games/yacht/game/SilentYachtTable.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/foundation/FatalError.hpp"

namespace yacht {

namespace {

platform::QFModel catalogueModel(const platform::QFModelAsset& asset) {
    auto result = host::loadModel(host::resourceFilePath(asset.modelDefinition.meshName.url).string());
    if (!result)
        platform::fatalError("The yacht catalogue's model cannot be read: " + result.error);
    return {asset.modelDefinition, result.entity};
}

// The models the table clones, read once from the catalogue's files.
std::shared_ptr<const YachtAssetManifest> catalogueAssets() {
    static const auto assets = [] {
        auto manifest = std::make_shared<YachtAssetManifest>();
        manifest->dice = catalogueModel(Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel());
        manifest->diceLock = catalogueModel(Yacht3DAssetsSmall::yachtDiceLockYachtDicePadlockModel());
        manifest->scoresheetPadModel = catalogueModel(Yacht3DAssetsSmall::yachtScorePadYachtScorePadModel());
        return std::shared_ptr<const YachtAssetManifest>(manifest);
    }();
    return assets;
}

} // namespace

SilentYachtTable::SilentYachtTable()
    : scene(std::make_shared<host::Scene>()), root(host::Entity::make("Game Root")),
      assets(catalogueAssets()) {
    scene->addAnchor(root);
}

} // namespace yacht
