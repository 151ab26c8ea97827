#include "games/backgammon/assets/BackgammonAssetAsks.hpp"
#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <optional>
#include <variant>

namespace backgammon {
namespace {

namespace Catalogue = Backgammon3DAssetsSmall;

std::shared_ptr<host::Entity> loadBoard() {
    const auto& board = Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel();
    auto loaded = host::loadModel(host::resourceFilePath(board.modelDefinition.meshName.url).string());
    EXPECT_TRUE(loaded.entity) << loaded.error;
    return loaded.entity;
}

// What the asks name for each field, by the field's address.
struct RecordingRequest {
    std::map<const void*, platform::QFModelAsset> models;
    std::map<const void*, platform::QFAudioGroupAsset> sounds;
    template <typename Field> void modelFlattened(Field& field, const platform::QFModelAsset& asset) {
        models.insert_or_assign(&field, asset);
    }
    template <typename Field> void modelWithHierarchy(Field& field, const platform::QFModelAsset& asset) {
        models.insert_or_assign(&field, asset);
    }
    void audioGroup(std::shared_ptr<platform::QFAudioGroup>& field,
                    const platform::QFAudioGroupAsset& asset) {
        sounds.insert_or_assign(&field, asset);
    }
};

bool facesAreEssential(const platform::QFModelAsset& model) {
    bool any = false;
    for (const auto& material : model.modelDefinition.materialNames) {
        const auto& textures = material.materialDefinition.textures;
        const auto picture = textures.find(platform::QFMaterialTextureChannel::baseColor);
        if (picture == textures.end())
            continue;
        if (!picture->second.essential)
            return false;
        any = true;
    }
    return any;
}

// A throw is heard as the dice's spawn, their tumble and their landing on the board; plain dice
// or a plain cube could not be read, so their faces' pictures are essential, and nothing else is.
TEST(BackgammonAssetManifest, TheThrowsSoundsAndTheEssentialPicturesOfDiceAndCube) {
    BackgammonAssetManifest manifest;
    RecordingRequest request;
    askForAssets(manifest, request);
    using Groups = platform::QFAudioGroupAsset;
    EXPECT_EQ(request.sounds.at(&manifest.diceSpawnSound), Groups::respawnDie());
    EXPECT_EQ(request.sounds.at(&manifest.diceThrowSound), Groups::twoDiceThrow());
    EXPECT_EQ(request.sounds.at(&manifest.dicePlaceSound), Groups::placeDiskPiece());
    EXPECT_EQ(request.sounds.at(&manifest.movePieceSound), Groups::placingPiece());
    for (const auto* field :
         {&manifest.diceLight, &manifest.diceDark, &manifest.diceConsumed, &manifest.doublingCube})
        EXPECT_TRUE(facesAreEssential(request.models.at(field))) << request.models.at(field).name;
    EXPECT_FALSE(facesAreEssential(request.models.at(&manifest.lightPiece)));
    EXPECT_FALSE(facesAreEssential(request.models.at(&manifest.board)));
}

// The shader every material of a model asks for; none for a lit material without one.
std::optional<platform::QFShaderAsset> shaderOf(const platform::QFMaterialAsset& material) {
    const auto* custom =
        std::get_if<platform::QFMaterialType::custom>(&material.materialDefinition.type.value);
    return custom ? std::optional(custom->shader) : std::nullopt;
}

// What glows on the table pulses or runs: pieces, dice and cube glow in their highlight's colour,
// pulsing; the turn rings' light scrolls along them; the lit places, the bar's marker and the
// buttons pulse. What lights under the pointer, a pressed button, a used die and the board stay
// as they are.
TEST(BackgammonAssetManifest, WhatGlowsOnTheTableWearsItsPulsingOrScrollingShader) {
    BackgammonAssetManifest m;
    RecordingRequest request;
    askForAssets(m, request);
    using S = platform::QFShaderAsset;
    const std::optional<S> still;
    const struct {
        const platform::QFModel* field;
        std::optional<S> shader;
    } cases[] = {
        {&m.board, still},
        {&m.lightPiece, S::FresnelGlowPulsate},
        {&m.darkPiece, S::FresnelGlowPulsate},
        {&m.diceLight, S::FresnelGlowPulsateDice},
        {&m.diceDark, S::FresnelGlowPulsateDice},
        {&m.diceConsumed, still},
        {&m.doublingCube, S::PulsateDoubleCube},
        {&m.boardTurnIndicatorLight, S::ScrollingEmissive},
        {&m.boardTurnIndicatorDark, S::ScrollingEmissive},
        {&m.barIndicator, S::cosEmissive},
        {&m.selectedPoint, S::cosEmissive},
        {&m.doubleSelectedPoint, S::cosEmissive},
        {&m.hoveredPoint, still},
        {&m.doubleHoveredPoint, still},
        {&m.selectedHighlightedPip, S::cosEmissive},
        {&m.selectedHighlightedDoublePip, S::cosEmissive},
        {&m.hoveredPip, still},
        {&m.doubleHoveredPip, still},
        {&m.nestHighlightLight, S::cosEmissive},
        {&m.nestHighlightDark, S::cosEmissive},
        {&m.nestDoubleHighlightLight, S::cosEmissive},
        {&m.nestDoubleHighlightDark, S::cosEmissive},
        {&m.nestHoverLight, still},
        {&m.nestHoverDark, still},
        {&m.nestDoubleHoverLight, still},
        {&m.nestDoubleHoverDark, still},
        {&m.doneButton, S::cosEmissive},
        {&m.doneButtonPressed, still},
        {&m.doneButtonCheck, S::cosEmissive},
        {&m.doneButtonCross, S::cosEmissive},
        {&m.backToDoublingPanelButton, S::cosEmissive},
        {&m.backToDoublingPanelButtonPressed, still},
        {&m.backToDoublingPanelButtonCheck, S::cosEmissive},
    };
    for (const auto& c : cases) {
        const auto& model = request.models.at(c.field);
        ASSERT_FALSE(model.modelDefinition.materialNames.empty()) << model.name;
        for (const auto& material : model.modelDefinition.materialNames) {
            EXPECT_EQ(shaderOf(material), c.shader) << material.name;
            if (!c.shader) {
                EXPECT_TRUE(std::holds_alternative<platform::QFMaterialType::physicallyBased>(
                    material.materialDefinition.type.value))
                    << material.name;
            }
        }
        // A pulsing light needs something to pulse: the emission the shader scales.
        if (c.shader == S::cosEmissive || c.shader == S::ScrollingEmissive) {
            EXPECT_TRUE(model.modelDefinition.materialNames.front().materialDefinition.textures.contains(
                platform::QFMaterialTextureChannel::emissive))
                << model.name;
        }
    }
}

TEST(Backgammon3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    EXPECT_FALSE(Catalogue::contents().models.empty());
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

// The group name of the folder a file lies in: "Backgammon/Theme/Classic/Board/X.png" gives
// "BackgammonThemeClassicBoard".
std::string groupOf(const std::string& url) {
    const auto at = url.find("Backgammon/Theme/Classic");
    const auto end = url.rfind('/');
    std::string group;
    for (char c : url.substr(at, end - at)) {
        if (c != '/')
            group += c;
    }
    return group;
}

// Every material belongs to exactly one model, every mesh serves a model, and every texture but
// the two of the theme's own folder serves a material; a model's name, its materials' names, its
// mesh and its textures all lie in one folder, named after it; no model has a collider group.
TEST(Backgammon3DAssetsSmall, EveryEntryServesAModelOfItsOwnFolder) {
    const auto& contents = Catalogue::contents();
    std::map<std::string, int> materialUses;
    std::set<std::string> meshesUsed, texturesUsed;
    for (const auto* model : contents.models) {
        SCOPED_TRACE(model->name);
        const std::string group = groupOf(model->modelDefinition.meshName.url);
        EXPECT_EQ(model->name.substr(0, 2 * group.size() + 1), group + "/" + group);
        EXPECT_FALSE(model->modelDefinition.colliderGroupName.has_value());
        meshesUsed.insert(model->modelDefinition.meshName.url);
        for (const auto& material : model->modelDefinition.materialNames) {
            ++materialUses[material.name];
            EXPECT_EQ(material.name.substr(0, 2 * group.size() + 1), group + "/" + group) << material.name;
            for (const auto& [channel, texture] : material.materialDefinition.textures) {
                EXPECT_EQ(groupOf(texture.url), group) << material.name;
                texturesUsed.insert(texture.url);
            }
        }
    }
    for (const auto* material : contents.materials)
        EXPECT_EQ(materialUses[material->name], 1) << material->name;
    for (const auto* mesh : contents.meshes) {
        EXPECT_TRUE(meshesUsed.contains(mesh->url)) << mesh->url;
        EXPECT_TRUE(mesh->url.ends_with(".usdc")) << mesh->url;
    }
    for (const auto* texture : contents.textures) {
        EXPECT_TRUE(texture->url.ends_with(".png")) << texture->url;
        EXPECT_EQ(texturesUsed.contains(texture->url), groupOf(texture->url) != "BackgammonThemeClassic")
            << texture->url;
    }
}

// A per-entity model shares its mesh with the other looks of the same object; a per-mesh model
// lists one material a slot, in the slot's numeric order, each naming its entity.
TEST(Backgammon3DAssetsSmall, SharedMeshesAndSlotsInNumericOrder) {
    using Channel = platform::QFMaterialTextureChannel;
    const auto& darkNests = {
        Catalogue::
            backgammonThemeClassicBoardBackgammonNestHighlightDarkClassicBackgammonNestHighlightDarkClassicModel(),
        Catalogue::
            backgammonThemeClassicBoardBackgammonDoubleNestHighlightDarkClassicBackgammonNestHighlightDarkClassicModel(),
        Catalogue::
            backgammonThemeClassicBoardBackgammonNestHoverDarkClassicBackgammonNestHighlightDarkClassicModel(),
        Catalogue::
            backgammonThemeClassicBoardBackgammonDoubleNestHoverDarkClassicBackgammonNestHighlightDarkClassicModel()};
    for (const auto& model : darkNests) {
        EXPECT_TRUE(
            model.modelDefinition.meshName.url.ends_with("/Board/BackgammonNestHighlightDark_Classic.usdc"))
            << model.name;
        EXPECT_TRUE(model.modelDefinition.materialNames.at(0)
                        .materialDefinition.textures.at(Channel::baseColor)
                        .url.ends_with("/Board/Backgammon_Classic_BaseColor.png"));
    }
    const auto& pips = Catalogue::backgammonThemeClassicBoardBackgammonPipsClassicModel();
    const auto& slots = pips.modelDefinition.materialNames;
    ASSERT_EQ(slots.size(), 24u);
    const struct {
        std::size_t slot;
        const char* entity;
    } cases[] = {{0, "Black1"}, {9, "Black10"}, {11, "Black12"}, {12, "White1"}, {23, "White12"}};
    for (const auto& c : cases) {
        EXPECT_EQ(slots[c.slot].name,
                  "BackgammonThemeClassicBoard/BackgammonThemeClassicBoardBackgammonPipsClassicMaterial" +
                      std::to_string(c.slot));
        EXPECT_EQ(slots[c.slot].materialDefinition.entityName, c.entity);
    }
    for (const auto& ring : {Catalogue::backgammonThemeClassicURingURingLightURingLightModel(),
                             Catalogue::backgammonThemeClassicURingURingDarkURingDarkModel()}) {
        const auto& textures = ring.modelDefinition.materialNames.at(0).materialDefinition.textures;
        EXPECT_EQ(textures.size(), 1u) << ring.name;
        EXPECT_TRUE(textures.contains(Channel::emissive)) << ring.name;
    }
    // The check mark beside a double is the done button again.
    BackgammonAssetManifest manifest;
    RecordingRequest request;
    askForAssets(manifest, request);
    EXPECT_EQ(request.models.at(&manifest.backToDoublingPanelButton),
              request.models.at(&manifest.doneButton));
    EXPECT_EQ(request.models.at(&manifest.backToDoublingPanelButtonCross),
              request.models.at(&manifest.doneButtonCross));
}

TEST(BackgammonAssetManifest, TheBoardLayoutHasEveryPlaceOfBothColours) {
    auto board = loadBoard();
    ASSERT_TRUE(board);
    const BackgammonBoardLayout layout = BackgammonBoardLayout::fromBoard(*board);
    for (const auto* places : {&layout.lightHomePositions, &layout.darkHomePositions})
        EXPECT_EQ(places->size(), 180u);
    for (const auto* places :
         {&layout.lightHomePoints, &layout.darkHomePoints, &layout.lightHomePips, &layout.darkHomePips}) {
        EXPECT_EQ(places->size(), 12u);
    }
    for (const auto* places : {&layout.lightBarPositions, &layout.darkBarPositions,
                               &layout.lightNestPositions, &layout.darkNestPositions}) {
        EXPECT_EQ(places->size(), 15u);
    }
    EXPECT_EQ(layout.lightDicePositions.size(), 4u);
    EXPECT_EQ(layout.darkScorePositions.size(), 2u);
    // Index 10 is the locator numbered 10, not the tenth by name.
    EXPECT_EQ(layout.lightHomePositions[10], board->findEntity("Light10")->position());
    EXPECT_EQ(layout.darkNestPositions[10], board->findEntity("NestDark10")->position());
}

// Light's point n (near row) and dark's list entry for point 25 - n lie opposite each other,
// and the places of one layer of a point never overlap.
TEST(BackgammonAssetManifest, OppositePointsMirrorAndStackedPlacesKeepApart) {
    auto board = loadBoard();
    ASSERT_TRUE(board);
    const BackgammonBoardLayout layout = BackgammonBoardLayout::fromBoard(*board);
    for (std::size_t i = 0; i < 180; ++i) {
        const glm::vec3 light = layout.lightHomePositions[i], dark = layout.darkHomePositions[i];
        EXPECT_FLOAT_EQ(light.x, dark.x) << i;
        EXPECT_FLOAT_EQ(light.z, -dark.z) << i;
        EXPECT_GT(light.z, 0.0f) << i;
        for (std::size_t j = i - i % 15; j < i; ++j) {
            const glm::vec3 other = layout.lightHomePositions[j];
            if (other.y == light.y) {
                EXPECT_GT(glm::distance(light, other), 0.03f) << i << " " << j;
            }
        }
    }
    // Point 1 lies at the right of light's row, point 12 at the left.
    EXPECT_GT(layout.lightHomePoints[0].x, 0.0f);
    EXPECT_LT(layout.lightHomePoints[11].x, 0.0f);
}

// A board file that lacks a family of locators, or one locator of a family, is damaged: reading
// its layout fails like a load of the file, naming it and the first thing missing, and the
// program goes on.
TEST(BackgammonAssetManifest, ABoardWithoutALocatorFailsToLoadNamingWhatIsMissing) {
    const struct {
        const char* removed;
        const char* message;
    } cases[] = {
        {"PieceLocators", "board does not contain a locator entity called PieceLocators"},
        {"DiceLocators", "board does not contain a locator entity called DiceLocators"},
        {"DoublingCubeLocators", "board does not contain a locator entity called DoublingCubeLocators"},
        {"Light57", "there is no Light locator for num 57"},
        {"Dark57", "there is no Dark locator for for num 57"},
        {"SpikeDark0", "there is no Dark point for for num 0"},
        {"ScoreLight1", "there is no Light Score locator for num 1"},
        {"DoublingCubeCenter", "there is no Doubling Cube Center locator under DoublingCubeLocators"},
    };
    for (const auto& c : cases) {
        auto board = loadBoard();
        ASSERT_TRUE(board);
        ASSERT_TRUE(board->findEntity(c.removed)) << c.removed;
        board->findEntity(c.removed)->removeFromParent();
        try {
            (void)BackgammonBoardLayout::fromBoard(*board, "/bundle/Board/BackgammonBoard_Classic.glb");
            ADD_FAILURE() << "a board without " << c.removed << " was read";
        } catch (const platform::QFAssetLoadError& error) {
            EXPECT_EQ(error.file(), "/bundle/Board/BackgammonBoard_Classic.glb") << c.removed;
            EXPECT_EQ(error.description(),
                      std::string("internalError(/bundle/Board/BackgammonBoard_Classic.glb, ") + c.message +
                          ")");
        }
    }
}

} // namespace
} // namespace backgammon
