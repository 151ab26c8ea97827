/*
 * Builds the set of shared interface assets from tables that pair a member of the set with the
 * catalogue asset that fills it. Each table is walked twice: once to write the load request and
 * once to copy the loaded results into the set, so a new row is requested and stored without
 * further edits. The hint box model and the custom-icon opacity texture stand outside the tables
 * and are named by hand. Loading runs as one coroutine: it builds the request, awaits the klump,
 * fills the set and hands it out as const.
 */
#include "runner/InGameUiAssetsLoader.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"

#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/foundation/Logging.hpp"

namespace runner {
namespace {

namespace U = assets3d::UI3DAssetsSmall;
using platform::BasicUiAssets;
using platform::QFModelAsset;

using Model = platform::QFModel BasicUiAssets::*;
using Texture = std::shared_ptr<host::TextureResource> BasicUiAssets::*;
using Picture = std::shared_ptr<const host::RgbaBitmap> BasicUiAssets::*;
using Sound = std::shared_ptr<platform::QFAudioGroup> BasicUiAssets::*;

// Every flattened model of the set, in the order the load asks for them.
std::vector<std::pair<Model, QFModelAsset>> flattenedModels() {
    using A = BasicUiAssets;
    using P = QFModelAsset;
    // The left side is a pointer to member, through which `fill` writes, and the right side is the
    // key used both to request the model and to look it up again. A model member with no row here,
    // other than the hint box's, keeps its default value, and if a member appeared twice the later
    // row would win.
    return {
        {&A::feedbackBaseModel, U::uiFeedbackBaseModel()},
        {&A::roundButtonShadow, assets3d::AO3DAssetsSmall::aoaoaoRoundButtonModel()},
        {&A::customFeedbackBaseModel_Cancel, P::uiFeedbackBaseCancelModel()},
        {&A::customFeedbackBaseModel_Warning, P::uiFeedbackBaseWarningModel()},
        {&A::customFeedbackBaseModel_CancelHightlight, P::uiFeedbackBaseCancelHightlightModel()},
        {&A::customFeedbackBaseModel_NormalHightlight, P::uiFeedbackBaseNormalHightlightModel()},
        {&A::buttonNeutralDefaultButtonRectlongModel, U::uiButtonNeutralDefaultButtonRectlongModel()},
        {&A::buttonNeutralHoveredButtonRectlongModel, U::uiButtonNeutralHoveredButtonRectlongModel()},
        {&A::buttonPressedButtonRectlongModel, U::uiButtonPressedButtonRectlongModel()},
        {&A::buttonDisabledButtonRectlongModel, U::uiButtonDisabledButtonRectlongModel()},
        {&A::nameTagIconRimNameTagIconRimModel, U::uiNameTagIconRimNameTagIconRimModel()},
        {&A::buttonNegativeDefaultButtonCloseModel, U::uiButtonNegativeDefaultUIRoundButtonCloseModel()},
        {&A::buttonNegativeHoveredButtonCloseModel, U::uiButtonNegativeHoveredUIRoundButtonCloseModel()},
        {&A::buttonPressedButtonCloseModel, U::uiButtonPressedUIRoundButtonCloseModel()},
        {&A::buttonDisabledButtonCloseModel, U::uiButtonDisabledUIRoundButtonCloseModel()},
        {&A::buttonNeutralDefaultButtonPlayModel, U::uiButtonNeutralDefaultUIRoundButtonPlayModel()},
        {&A::buttonNeutralHoveredButtonPlayModel, U::uiButtonNeutralHoveredUIRoundButtonPlayModel()},
        {&A::buttonPressedButtonPlayModel, U::uiButtonPressedUIRoundButtonPlayModel()},
        {&A::buttonDisabledButtonPlayModel, U::uiButtonDisabledUIRoundButtonPlayModel()},
        {&A::buttonNeutralDefaultButtonShuffleModel, U::uiButtonNeutralDefaultUIRoundButtonShuffleModel()},
        {&A::buttonNeutralHoveredButtonShuffleModel, U::uiButtonNeutralHoveredUIRoundButtonShuffleModel()},
        {&A::buttonPressedButtonShuffleModel, U::uiButtonPressedUIRoundButtonShuffleModel()},
        {&A::buttonDisabledButtonShuffleModel, U::uiButtonDisabledUIRoundButtonShuffleModel()},
        {&A::hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel()},
        {&A::nameTagIconPlateBlueNameTagIconModel, U::uiNameTagIconPlateBlueNameTagIconModel()},
        {&A::nameTagIconPlateCyanNameTagIconModel, U::uiNameTagIconPlateCyanNameTagIconModel()},
        {&A::nameTagIconPlateGreenNameTagIconModel, U::uiNameTagIconPlateGreenNameTagIconModel()},
        {&A::nameTagIconPlatePinkNameTagIconModel, U::uiNameTagIconPlatePinkNameTagIconModel()},
        {&A::nameTagIconPlatePurpleNameTagIconModel, U::uiNameTagIconPlatePurpleNameTagIconModel()},
        {&A::nameTagIconPlateRedNameTagIconModel, U::uiNameTagIconPlateRedNameTagIconModel()},
        {&A::nameTagIconPlateWhiteNameTagIconModel, U::uiNameTagIconPlateWhiteNameTagIconModel()},
        {&A::nameTagIconPlateYellowNameTagIconModel, U::uiNameTagIconPlateYellowNameTagIconModel()},
        {&A::nameTagIconPlateSinglePlayerNameTagIconModel,
         U::uiNameTagIconPlateSinglePlayerNameTagIconModel()},
        {&A::nameTagIconPlateAIRedNameTagIconModel, U::uiNameTagIconPlateAIRedNameTagIconModel()},
        {&A::nameTagIconPlateAIBlueNameTagIconModel, U::uiNameTagIconPlateAIBlueNameTagIconModel()},
        {&A::nameTagIconPlateAIYellowNameTagIconModel, U::uiNameTagIconPlateAIYellowNameTagIconModel()},
        {&A::scoreWedgeFourPlayers, U::uiScoreWedgeCustomRoundFourPlayersModel()},
    };
}

// The loaded textures the set keeps; the custom-icon opacity is loaded beside them but kept by
// none of its fields.
std::vector<std::pair<Texture, platform::QFKlumpTexture>> keptTextures() {
    using A = BasicUiAssets;
    // The semantic matters only to the request; `fill` looks a texture up by its `textureAsset`
    // alone. Roughness is surface data rather than a colour, hence `raw` for the last row.
    return {
        {&A::hintBoxIconArrowLeft, {U::arrowLeftTexture(), host::TextureSemantic::color}},
        {&A::hintBoxIconArrowRight, {U::arrowRightTexture(), host::TextureSemantic::color}},
        {&A::hintBoxIconArrowUp, {U::arrowUpTexture(), host::TextureSemantic::color}},
        {&A::labelGameLogosTextRoughnessTexture,
         {U::gameLogosTextRoughnessTexture(), host::TextureSemantic::raw}},
    };
}

// The avatar faces; the gray avatar is the white face (there is no gray one).
std::vector<std::pair<Picture, platform::QFTextureAsset>> avatarFaces() {
    using A = BasicUiAssets;
    // These members hold bitmaps rather than texture resources, so the rows travel through the
    // request's `images` and come back through `klump.image`. The differing member type keeps a
    // face from being listed among the kept textures by mistake: it would not compile.
    return {
        {&A::singlePlayerAvatarIcon, U::iconFaceSinglePlayerTexture()},
        {&A::blueAvatarIcon, U::iconFaceBlueTexture()},
        {&A::cyanAvatarIcon, U::iconFaceCyanTexture()},
        {&A::grayAvatarIcon, U::iconFaceWhiteTexture()},
        {&A::greenAvatarIcon, U::iconFaceGreenTexture()},
        {&A::pinkAvatarIcon, U::iconFacePinkTexture()},
        {&A::purpleAvatarIcon, U::iconFacePurpleTexture()},
        {&A::redAvatarIcon, U::iconFaceRedTexture()},
        {&A::yellowAvatarIcon, U::iconFaceYellowTexture()},
        {&A::blueAiAvatarIcon, U::iconFaceAIBlueTexture()},
        {&A::redAiAvatarIcon, U::iconFaceAIRedTexture()},
        {&A::yellowAiAvatarIcon, U::iconFaceAIYellowTexture()},
    };
}

// The members are shared pointers, so the set holds its own reference to each audio group after
// the klump is gone.
std::vector<std::pair<Sound, platform::QFAudioGroupAsset>> sounds() {
    return {{&BasicUiAssets::audioGroupHoverDroppable, platform::QFAudioGroupAsset::hoverPiece()},
            {&BasicUiAssets::audioGroupClick, platform::QFAudioGroupAsset::uiClick()}};
}

// Expects a klump loaded from `inGameUiAssetsKlumpDefinition`, because it looks up the same assets
// that definition lists. The set is returned by value and nothing else sees it while it is being
// filled.
BasicUiAssets fill(const SessionKlump& klump) {
    BasicUiAssets assets;
    // The loop keeps the returned vector alive until it ends, so the bound references stay valid.
    // `assets.*field` selects the member named by the row.
    for (const auto& [field, asset] : flattenedModels())
        assets.*field = klump.modelFlattened(asset);
    // The message plate keeps its skeleton: the hint box moves its corner joints.
    assets.hintBoxModel = klump.modelWithHierarchy(U::uiHintBoxHintBoxModel());
    for (const auto& [field, texture] : keptTextures())
        assets.*field = klump.texture(texture.textureAsset);
    for (const auto& [field, face] : avatarFaces())
        assets.*field = klump.image(face);
    for (const auto& [field, group] : sounds())
        assets.*field = klump.audioGroup(group);
    return assets;
}

} // namespace

// Sorts the assets into the request's lists by the way `fill` reads them back: with joints,
// flattened, as textures, as images or as audio groups. An asset moved to another list here needs
// the matching lookup changed there.
SessionKlumpDefinition inGameUiAssetsKlumpDefinition() {
    SessionKlumpDefinition definition;
    // No table ties this line to the `modelWithHierarchy` call in `fill`, so the two must name the
    // same model.
    definition.modelsWithHierarchy.push_back(U::uiHintBoxHintBoxModel());
    for (const auto& [field, asset] : flattenedModels())
        definition.modelsFlattened.push_back(asset);
    for (const auto& [field, group] : sounds())
        definition.audioGroups.push_back(group);
    // Requested by hand because no member receives it: with the four rows of `keptTextures` the
    // request holds five textures, of which `fill` reads back four.
    definition.textures.push_back({U::opacityCustomIconTexture(), host::TextureSemantic::color});
    for (const auto& [field, texture] : keptTextures())
        definition.textures.push_back(texture);
    for (const auto& [field, face] : avatarFaces())
        definition.images.push_back(face);
    return definition;
}

// The loader is taken by value so that the coroutine's frame owns a reference to it while the load
// is suspended; a reference parameter could dangle once the caller moved on.
host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>
loadInGameUiAssets(std::shared_ptr<runner::SessionAssetLoader> loader) {
    // The block covers the lookups in `fill` as well as the awaited load, so an exception from
    // either is logged the same way.
    try {
        auto klump = co_await loader->loadAssetKlump(inGameUiAssetsKlumpDefinition());
        // The klump is local and ends with the coroutine; what the set needs has been copied into
        // its members by then.
        co_return std::make_shared<const BasicUiAssets>(fill(klump));
    } catch (const std::exception& error) {
        platform::loggerFor(platform::LogCategory::assetLoader)
            .error("Could not load UI assets: " + platform::unreadableFile(error));
        // A bare `throw` passes on the original exception with its own type, where `throw error`
        // would cut it down to `std::exception`.
        throw;
    }
}

} // namespace runner
