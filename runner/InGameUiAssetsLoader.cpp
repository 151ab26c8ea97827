#include "runner/InGameUiAssetsLoader.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"

#include "platform/foundation/Logging.hpp"
#include "runner/CatalogueAssetLoader.hpp"

#include "host/async/Spawn.hpp"
#include "host/storage/ResourceURL.hpp"

namespace runner {
namespace {

std::shared_ptr<host::TextureResource> texture(const platform::QFTextureAsset& asset) {
    std::string error;
    auto resource = host::TextureResource::load(host::resourceFilePath(asset.url).string(),
                                                host::TextureSemantic::color, &error);
    if (!resource)
        platform::loggerFor(platform::LogCategory::assetLoader)
            .error("interface texture " + asset.url + ": " + error);
    return resource;
}

} // namespace

host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>
loadInGameUiAssets(std::shared_ptr<runner::SessionAssetLoader> loader) {
    namespace U = assets3d::UI3DAssetsSmall;
    auto assets = std::make_shared<platform::BasicUiAssets>();
    // Flattened: one model entity per look (what the buttons, plates and wedge expect).
    std::vector<std::pair<platform::QFModel*, platform::QFModelAsset>> flat{
        {&assets->buttonNeutralDefaultButtonRectlongModel, U::uiButtonNeutralDefaultButtonRectlongModel()},
        {&assets->buttonNeutralHoveredButtonRectlongModel, U::uiButtonNeutralHoveredButtonRectlongModel()},
        {&assets->buttonPressedButtonRectlongModel, U::uiButtonPressedButtonRectlongModel()},
        {&assets->buttonDisabledButtonRectlongModel, U::uiButtonDisabledButtonRectlongModel()},
        {&assets->buttonNegativeDefaultButtonCloseModel, U::uiButtonNegativeDefaultUIRoundButtonCloseModel()},
        {&assets->buttonNegativeHoveredButtonCloseModel, U::uiButtonNegativeHoveredUIRoundButtonCloseModel()},
        {&assets->buttonPressedButtonCloseModel, U::uiButtonPressedUIRoundButtonCloseModel()},
        {&assets->buttonDisabledButtonCloseModel, U::uiButtonDisabledUIRoundButtonCloseModel()},
        {&assets->buttonNeutralDefaultButtonPlayModel, U::uiButtonNeutralDefaultUIRoundButtonPlayModel()},
        {&assets->buttonNeutralHoveredButtonPlayModel, U::uiButtonNeutralHoveredUIRoundButtonPlayModel()},
        {&assets->buttonPressedButtonPlayModel, U::uiButtonPressedUIRoundButtonPlayModel()},
        {&assets->buttonDisabledButtonPlayModel, U::uiButtonDisabledUIRoundButtonPlayModel()},
        {&assets->buttonNeutralDefaultButtonShuffleModel,
         U::uiButtonNeutralDefaultUIRoundButtonShuffleModel()},
        {&assets->buttonNeutralHoveredButtonShuffleModel,
         U::uiButtonNeutralHoveredUIRoundButtonShuffleModel()},
        {&assets->buttonPressedButtonShuffleModel, U::uiButtonPressedUIRoundButtonShuffleModel()},
        {&assets->buttonDisabledButtonShuffleModel, U::uiButtonDisabledUIRoundButtonShuffleModel()},
        {&assets->roundButtonShadow, assets3d::AO3DAssetsSmall::aoaoaoRoundButtonModel()},
        {&assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel()},
        {&assets->nameTagIconRimNameTagIconRimModel, U::uiNameTagIconRimNameTagIconRimModel()},
        {&assets->nameTagIconPlateSinglePlayerNameTagIconModel,
         U::uiNameTagIconPlateSinglePlayerNameTagIconModel()},
        {&assets->nameTagIconPlateYellowNameTagIconModel, U::uiNameTagIconPlateYellowNameTagIconModel()},
        {&assets->nameTagIconPlateGreenNameTagIconModel, U::uiNameTagIconPlateGreenNameTagIconModel()},
        {&assets->nameTagIconPlateRedNameTagIconModel, U::uiNameTagIconPlateRedNameTagIconModel()},
        {&assets->nameTagIconPlateBlueNameTagIconModel, U::uiNameTagIconPlateBlueNameTagIconModel()},
        {&assets->nameTagIconPlatePinkNameTagIconModel, U::uiNameTagIconPlatePinkNameTagIconModel()},
        {&assets->nameTagIconPlatePurpleNameTagIconModel, U::uiNameTagIconPlatePurpleNameTagIconModel()},
        {&assets->nameTagIconPlateCyanNameTagIconModel, U::uiNameTagIconPlateCyanNameTagIconModel()},
        {&assets->nameTagIconPlateWhiteNameTagIconModel, U::uiNameTagIconPlateWhiteNameTagIconModel()},
        {&assets->nameTagIconPlateAIRedNameTagIconModel, U::uiNameTagIconPlateAIRedNameTagIconModel()},
        {&assets->nameTagIconPlateAIYellowNameTagIconModel, U::uiNameTagIconPlateAIYellowNameTagIconModel()},
        {&assets->nameTagIconPlateAIBlueNameTagIconModel, U::uiNameTagIconPlateAIBlueNameTagIconModel()},
        {&assets->scoreWedgeFourPlayers, U::uiScoreWedgeCustomRoundFourPlayersModel()},
        {&assets->feedbackBaseModel, U::uiFeedbackBaseModel()},
        {&assets->customFeedbackBaseModel_NormalHightlight,
         platform::QFModelAsset::uiFeedbackBaseNormalHightlightModel()},
        {&assets->customFeedbackBaseModel_Cancel, platform::QFModelAsset::uiFeedbackBaseCancelModel()},
        {&assets->customFeedbackBaseModel_CancelHightlight,
         platform::QFModelAsset::uiFeedbackBaseCancelHightlightModel()},
        {&assets->customFeedbackBaseModel_Warning, platform::QFModelAsset::uiFeedbackBaseWarningModel()},
    };
    // The interface sounds come through the shared loader when the session has it; they load
    // while the models do, not after them.
    using SoundLoad = host::TaskHandle<std::shared_ptr<platform::QFAudioGroup>>;
    std::optional<SoundLoad> clickLoad, hoverLoad;
    if (auto catalogue = std::dynamic_pointer_cast<runner::CatalogueAssetLoader>(loader);
        catalogue && catalogue->loader()) {
        auto sounds = catalogue->loader();
        clickLoad =
            host::spawn([sounds] { return sounds->loadAudioGroup(platform::QFAudioGroupAsset::uiClick()); });
        hoverLoad =
            host::spawn([sounds] { return sounds->loadAudioGroup(platform::QFAudioGroupAsset::uiHover()); });
    }
    runner::SessionKlumpDefinition definition;
    for (const auto& [field, asset] : flat)
        definition.modelsFlattened.push_back(asset);
    // The message plate keeps its skeleton: the hint box moves its corner joints.
    definition.modelsWithHierarchy.push_back(U::uiHintBoxHintBoxModel());
    try {
        auto klump = co_await loader->loadAssetKlump(definition);
        for (const auto& [field, asset] : flat)
            *field = klump.modelFlattened(asset);
        assets->hintBoxModel = klump.modelWithHierarchy(U::uiHintBoxHintBoxModel());
    } catch (const std::exception& error) {
        platform::loggerFor(platform::LogCategory::assetLoader)
            .error(std::string("interface assets: ") + error.what());
        co_return std::make_shared<platform::BasicUiAssets>();
    }
    assets->labelGameLogosTextRoughnessTexture = texture(U::gameLogosTextRoughnessTexture());
    assets->hintBoxIconArrowUp = texture(U::arrowUpTexture());
    assets->hintBoxIconArrowLeft = texture(U::arrowLeftTexture());
    assets->hintBoxIconArrowRight = texture(U::arrowRightTexture());
    if (clickLoad && hoverLoad) {
        try {
            assets->audioGroupClick = co_await clickLoad->value();
            assets->audioGroupHoverDroppable = co_await hoverLoad->value();
        } catch (const std::exception& error) {
            platform::loggerFor(platform::LogCategory::assetLoader)
                .error(std::string("interface sounds: ") + error.what());
        }
    }
    co_return assets;
}

} // namespace runner
