// The interface assets load from the generated catalogues into what the widgets expect.
#include "runner/tests/InGameUiAssetsFixture.hpp"

#include "platform/widgets3d/InGameWidgets.hpp"

#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace {

using InGameUiAssets = runnertest::InGameUiAssetsFixture;

TEST_F(InGameUiAssets, TheCataloguesFillEveryModelTheWidgetsUse) {
    auto set = loadInGameUiAssets();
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
