// The interface assets load from the generated catalogues into what the widgets expect.
#include "runner/InGameUiAssetsLoader.hpp"

#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/CatalogueAssetLoader.hpp"

#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace {

class InGameUiAssets : public platform::testing::AudioFixture {
protected:
    std::shared_ptr<platform::QFAssetLoader> loader = platform::QFAssetLoader::make(
        std::make_shared<platform::testing::FakeMaterialFactory>(), makePlayer(),
        std::make_shared<platform::WorkerAssetPlatform>(loop.loop()), loop.loop());
};

TEST_F(InGameUiAssets, TheCataloguesFillEveryModelTheWidgetsUse) {
    auto session = std::make_shared<runner::CatalogueAssetLoader>(
        std::make_shared<platform::QFAsyncAssetLoader>(loader));
    auto set = loop.run([&]() -> host::Task<std::shared_ptr<const platform::InGameUIAssetSet>> {
        co_return co_await runner::loadInGameUiAssets(session);
    });
    auto assets = std::dynamic_pointer_cast<const platform::BasicUiAssets>(set);
    ASSERT_TRUE(assets);
    for (const auto* model :
         {&assets->buttonNeutralDefaultButtonRectlongModel, &assets->buttonPressedButtonCloseModel,
          &assets->hintBoxHeaderModel, &assets->nameTagIconRimNameTagIconRimModel, &assets->feedbackBaseModel,
          &assets->customFeedbackBaseModel_Warning})
        EXPECT_TRUE(model->entity);
    ASSERT_TRUE(assets->scoreWedgeFourPlayers.entity);
    EXPECT_TRUE(assets->scoreWedgeFourPlayers.entity->isModelEntity());
    EXPECT_TRUE(assets->hintBoxIconArrowUp);
    EXPECT_TRUE(assets->audioGroupClick);

    // The long button is 120 x 30 mm, and the hint box finds its five joints.
    auto widgets = platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr);
    auto button = std::static_pointer_cast<platform::QFButton>(
        widgets.makeButton(platform::QFString::verbatim("OK"), std::nullopt, std::nullopt, [] {}));
    EXPECT_NEAR(button->buttonSize.x, 0.12f, 0.005f);
    auto box = std::static_pointer_cast<platform::QFHintBox>(
        widgets.makeHintBox(platform::QFString::verbatim("H"), platform::QFString::verbatim("M")));
    box->updateLayout(0.016);
    EXPECT_TRUE(box->hasUpdatedInitialLayout());
}

} // namespace
