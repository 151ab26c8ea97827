// The interface assets load from the generated catalogues into what the widgets expect.
#include "runner/tests/InGameUiAssetsFixture.hpp"

#include "platform/widgets3d/InGameWidgets.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/assets/QFAssetLoadError.hpp"

#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_TRUE(assets->labelGameLogosTextRoughnessTexture);
    EXPECT_TRUE(assets->audioGroupClick);
    EXPECT_TRUE(assets->audioGroupHoverDroppable);
    EXPECT_NE(assets->audioGroupHoverDroppable, assets->audioGroupClick);

    // Every colour has its face; gray and no player show faces of others.
    for (auto color : platform::allPlayerColors) {
        SCOPED_TRACE(std::string(platform::caseName(color)));
        ASSERT_TRUE(platform::avatarIcon(*assets, color));
        EXPECT_GT(platform::avatarIcon(*assets, color)->width, 0);
    }
    for (auto color : platform::allAIColors)
        EXPECT_TRUE(platform::aiAvatarIcon(*assets, color));
    EXPECT_EQ(platform::avatarIcon(*assets, platform::PlayerColor::noPlayer), assets->singlePlayerAvatarIcon);
    EXPECT_NE(assets->blueAvatarIcon, assets->redAvatarIcon);
    EXPECT_NE(platform::aiAvatarIcon(*assets, platform::AIColor::blue), assets->blueAvatarIcon);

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

// One load asks for everything the set keeps and the custom-icon opacity beside it: the hint box
// with its joints, every other model flattened, the hover sound before the click, and the twelve
// faces, the gray one being the white face; nothing of the kinds the set has none of.
TEST(InGameUiAssetsDefinition, AsksForEveryAssetOfTheSetInOneLoad) {
    namespace U = assets3d::UI3DAssetsSmall;
    const auto definition = runner::inGameUiAssetsKlumpDefinition();
    ASSERT_EQ(definition.modelsWithHierarchy.size(), 1u);
    EXPECT_EQ(definition.modelsWithHierarchy.front().name, U::uiHintBoxHintBoxModel().name);
    EXPECT_EQ(definition.modelsFlattened.size(), 37u);
    EXPECT_TRUE(definition.materials.empty());
    EXPECT_TRUE(definition.skyboxes.empty());
    EXPECT_EQ(definition.audioGroups, (std::vector{platform::QFAudioGroupAsset::hoverPiece(),
                                                   platform::QFAudioGroupAsset::uiClick()}));
    ASSERT_EQ(definition.textures.size(), 5u);
    EXPECT_EQ(definition.textures.front().textureAsset.url, U::opacityCustomIconTexture().url);
    ASSERT_EQ(definition.images.size(), 12u);
    const auto lists = [&](const platform::QFTextureAsset& face) {
        return std::any_of(definition.images.begin(), definition.images.end(),
                           [&](const auto& image) { return image.url == face.url; });
    };
    EXPECT_TRUE(lists(U::iconFaceWhiteTexture()));
    EXPECT_TRUE(lists(U::iconFaceAIYellowTexture()));
}

// A set that cannot be loaded is never handed out empty: the failure is logged once at error
// level with the file, and the caller gets the error.
TEST(InGameUiAssetsFailure, IsLoggedOnceNamingTheFileAndThrownToTheCaller) {
    struct Unreadable final : runner::SessionAssetLoader {
        host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition) override {
            throw platform::QFAssetLoadError(
                platform::QFAssetLoadError::fileNotFound{"/r/UI/QFAvatarIcon/IconFace_Blue.png"});
            co_return runner::SessionKlump{};
        }
    };
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    EXPECT_THROW(loop.run([]() -> host::Task<std::shared_ptr<const platform::InGameUIAssetSet>> {
        co_return co_await runner::loadInGameUiAssets(std::make_shared<Unreadable>());
    }),
                 platform::QFAssetLoadError);
    std::size_t errors = 0;
    for (const auto& record : log.sink().records()) {
        EXPECT_NE(record.level, host::LogLevel::fault) << record.message;
        if (record.level == host::LogLevel::error) {
            ++errors;
            EXPECT_NE(record.message.find("IconFace_Blue.png"), std::string::npos) << record.message;
        }
    }
    EXPECT_EQ(errors, 1u);
}

} // namespace
