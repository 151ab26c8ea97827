/*
 * Builds the table of a device without a screen: a scene with one root entity, models from the
 * catalogue, and looks that need no drawing. The models are shared as const between tables, while
 * scene and root belong to one table. The constructor leaves `presentation` null; it is filled
 * when the device's instance makes its 3D table from `looks`, `assets` and `root`.
 */
#include "games/yacht/game/SilentYachtTable.hpp"

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/foundation/FatalError.hpp"

namespace yacht {

namespace {

// An unreadable file ends in a fatal error that names the cause, so no manifest is built around a
// missing model.
platform::QFModel catalogueModel(const platform::QFModelAsset& asset) {
    auto result = host::loadModel(host::resourceFilePath(asset.modelDefinition.meshName.url).string());
    if (!result)
        platform::fatalError("The yacht catalogue's model cannot be read: " + result.error);
    return {asset.modelDefinition, result.entity};
}

// The models the table clones, read once from the catalogue's files.
std::shared_ptr<const YachtAssetManifest> catalogueAssets() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together; later tables get the same pointer and read no files.
    static const auto assets = [] {
        auto manifest = std::make_shared<YachtAssetManifest>();
        manifest->dice = catalogueModel(Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel());
        manifest->diceLock = catalogueModel(Yacht3DAssetsSmall::yachtDiceLockYachtDicePadlockModel());
        manifest->scoresheetPadModel = catalogueModel(Yacht3DAssetsSmall::yachtScorePadYachtScorePadModel());
        return std::shared_ptr<const YachtAssetManifest>(manifest);
    }();
    return assets;
}

// One opaque white pixel, whatever the scores are.
host::RgbaBitmap blankPage(const YachtScoreSheetData&) {
    return {1, 1, {255, 255, 255, 255}};
}

// Nobody looks at a simulated device's pad: its possible scores are labels without text to draw.
class UnseenLabel final : public platform::AnyLabel {
public:
    void setText(const platform::QFString&) override {}
    void setTextThen(const platform::QFString&, std::function<void()> completion) override {
        // The completion runs at once, since no text change has to be waited for; dropping it
        // would leave the caller's next step undone. An empty function is skipped, as calling it
        // would throw.
        if (completion)
            completion();
    }
    void setStyledText(const platform::QFString&, const platform::QFLabelStyle&) override {}
    void setStyledTextThen(const platform::QFString&, const platform::QFLabelStyle&,
                           std::function<void()> completion) override {
        if (completion)
            completion();
    }
    std::shared_ptr<host::Entity> entity() const override { return entity_; }

private:
    std::shared_ptr<host::Entity> entity_ = host::Entity::make("Possible Score");
};

} // namespace

SilentYachtTable::SilentYachtTable()
    : scene(std::make_shared<host::Scene>()), root(host::Entity::make("Game Root")),
      assets(catalogueAssets()) {
    scene->addAnchor(root);
    looks.padDrawer = blankPage;
    looks.padChannels = nullptr;
    looks.possibleScoreLabel = [](const platform::QFString&, const platform::QFLabelStyle&) {
        return std::make_shared<UnseenLabel>();
    };
    // The same for each table; a different seed must be set in `looks` before the instance is
    // made, because the setup is copied then.
    looks.seed = 99;
}

} // namespace yacht
