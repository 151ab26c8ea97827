/*
 * Compares the generated catalogues with values written out by hand: URL endings, names, texture
 * channels, list sizes and which entries refer to which. Single entries are reached through their
 * accessors, whole lists through `contents`. Where identity matters the tests compare addresses,
 * and where one entry holds a copy of another they compare values. Names and URLs are also checked
 * across the catalogues together. A change to a catalogue's content has to be matched by the
 * numbers and names here.
 */
#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "core3dassets/GameBoxes3DAssetsSmall/GameBoxes3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "core3dassets/VirtualEnvironmentsSkybox3DAssetsSmall/VirtualEnvironmentsSkybox3DAssetsSmall.hpp"
#include "core3dassets/VirtualTables3DAssetsSmall/VirtualTables3DAssetsSmall.hpp"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace assets3d;
using Channel = platform::QFMaterialTextureChannel;

namespace {

// Collected at the first call and kept. Holding pointers relies on each `contents` returning a
// reference to storage that lasts.
const std::vector<const CatalogueContents*>& allCatalogues() {
    static const std::vector<const CatalogueContents*> all = {
        &AO3DAssetsSmall::contents(),
        &Audio3DAssetsSmall::contents(),
        &GameBoxes3DAssetsSmall::contents(),
        &UI3DAssetsSmall::contents(),
        &VirtualEnvironmentsSkybox3DAssetsSmall::contents(),
        &VirtualTables3DAssetsSmall::contents()};
    return all;
}

// The length is compared first because the subtraction is unsigned: with a text of 3 characters
// and a tail of 5 it would wrap round to a huge position.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The channels as an ordered set, so that comparing them does not depend on the order of the map
// and a failure shows which ones are there.
std::set<Channel> channels(const platform::QFMaterialAsset& material) {
    std::set<Channel> out;
    for (const auto& [channel, texture] : material.materialDefinition.textures)
        out.insert(channel);
    return out;
}

} // namespace

// Only the start and the end of each URL are checked, as the part between depends on where the
// bundle lies. The cases include equal file names in different folders, such as
// IconFace_AIBlue.png, which must keep their own folder.
TEST(CatalogueEntries, FileURLsAreTheBundleFolderFileAndPhoneExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {AO3DAssetsSmall::aoBaseColorTexture().url, "AO3DAssets_AO3DAssetsSmall.bundle/AO/AO_BaseColor.png"},
        {AO3DAssetsSmall::aoChessBoardMesh().url, "AO3DAssets_AO3DAssetsSmall.bundle/AO/AO_ChessBoard.usdc"},
        {Audio3DAssetsSmall::seaBattleMain().url,
         "Audio3DAssets_Audio3DAssetsSmall.bundle/Audio/Music/InGame/SeaBattle/SeaBattleMain.m4a"},
        {Audio3DAssetsSmall::dice1xdice001().url,
         "Audio3DAssets_Audio3DAssetsSmall.bundle/Audio/Dice/1xdice-001.m4a"},
        {Audio3DAssetsSmall::winScreenSfx().url, "/Audio/UI/Win_screen_sfx.m4a"},
        {Audio3DAssetsSmall::menuMusic01Tail2s().url, "/Audio/Music/MenuMusic/MenuMusic_01_tail_2s.m4a"},
        {UI3DAssetsSmall::iconFaceWhiteTexture().url,
         "UI3DAssets_UI3DAssetsSmall.bundle/UI/QFAvatarIcon/IconFace_White.png"},
        {UI3DAssetsSmall::circleMesh().url, "/UI/OpponentsLastMove/circle/circle.usdc"},
        {UI3DAssetsSmall::buttonRectLongMesh().url, "/UI/Button/Button_Rect_long.usdc"},
        {UI3DAssetsSmall::feedbackBaseMaterialBaseColorTexture().url,
         "/UI/Feedback/Base_Material_BaseColor.png"},
        {UI3DAssetsSmall::cancelBaseMaterialBaseColorTexture().url,
         "/UI/Feedback/Cancel/Base_Material_BaseColor.png"},
        {UI3DAssetsSmall::nameTagIconPlateIconFaceAIBlueTexture().url,
         "/UI/NameTagIconPlate/IconFace_AIBlue.png"},
        {UI3DAssetsSmall::iconFaceAIBlueTexture().url, "/UI/QFAvatarIcon/IconFace_AIBlue.png"},
        {VirtualTables3DAssetsSmall::basicVirtualTableNormalTexture().url,
         "VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle/VirtualTables/Basic/"
         "VirtualTable_Normal.png"},
        {VirtualTables3DAssetsSmall::seaBattleHolesVirtualTableNormalTexture().url,
         "/VirtualTables/SeaBattleHoles/VirtualTable_Normal.png"},
        {GameBoxes3DAssetsSmall::squareSDFTexture().url,
         "GameBoxes3DAssets_GameBoxes3DAssetsSmall.bundle/GameBoxes/SquareSDF.png"},
    };
    for (const auto& [url, tail] : cases) {
        // `rfind` with position 0 returns 0 only when the text starts with the prefix.
        EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
        EXPECT_TRUE(endsWith(url, tail)) << url << " should end in " << tail;
    }
}

// First identity: repeated and simultaneous calls give the same object. Then sharing: three models
// carry the same single material.
TEST(CatalogueEntries, AnEntryIsMadeOnceAndSharedByWhatRefersToIt) {
    // Compares addresses, so an equal copy made by a second call would fail.
    EXPECT_EQ(&AO3DAssetsSmall::aoaoMaterial(), &AO3DAssetsSmall::aoaoMaterial());
    // Sized before the threads start. Each thread writes only its own element, so no lock is
    // needed, but the vector must not grow while they hold references into it.
    std::vector<const platform::QFModelAsset*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &UI3DAssetsSmall::uiHintBoxHintBoxModel(); });
    // All threads are joined before `seen` is read, so each write is finished by then.
    for (auto& t : threads)
        t.join();
    for (const auto* p : seen)
        EXPECT_EQ(p, seen.front());
    for (const auto* model :
         {&AO3DAssetsSmall::aoaoaoBackgammonBoardModel(), &AO3DAssetsSmall::aoaoaoChessBoardModel(),
          &AO3DAssetsSmall::aoaoaoRoundButtonModel()}) {
        // An assertion and not an expectation, because the next lines read element 0; a wrong
        // count ends the test before that.
        ASSERT_EQ(model->modelDefinition.materialNames.size(), 1u);
        EXPECT_EQ(model->modelDefinition.materialNames[0].name, "AO/AOAO_Material");
        // Compared by value, since the material holds its own copy of the texture. `at` throws if
        // the channel is missing, which fails the test too.
        EXPECT_EQ(model->modelDefinition.materialNames[0].materialDefinition.textures.at(Channel::opacity),
                  AO3DAssetsSmall::aoOpacityTexture());
        EXPECT_FALSE(model->modelDefinition.colliderGroupName.has_value());
    }
    EXPECT_EQ(AO3DAssetsSmall::aoaoaoBackgammonBoardModel().name, "AO/AOAOAOBackgammonBoardModel");
    // The set is compared whole, so an extra channel fails just as a missing one does.
    EXPECT_EQ(channels(AO3DAssetsSmall::aoaoMaterial()),
              (std::set<Channel>{Channel::baseColor, Channel::opacity}));
}

// Six states by four shapes give 24 models, and each must pair exactly its row's material with its
// column's mesh.
TEST(CatalogueEntries, ButtonsCombineEveryShapeWithEveryState) {
    using namespace UI3DAssetsSmall;
    // Rows follow the order of `states` and columns that of `shapes` below, so a row or column
    // moved here must be moved there as well.
    const platform::QFModelAsset* models[6][4] = {
        {&uiButtonDisabledButtonRectlongModel(), &uiButtonDisabledUIRoundButtonCloseModel(),
         &uiButtonDisabledUIRoundButtonPlayModel(), &uiButtonDisabledUIRoundButtonShuffleModel()},
        {&uiButtonNegativeDefaultButtonRectlongModel(), &uiButtonNegativeDefaultUIRoundButtonCloseModel(),
         &uiButtonNegativeDefaultUIRoundButtonPlayModel(),
         &uiButtonNegativeDefaultUIRoundButtonShuffleModel()},
        {&uiButtonNegativeHoveredButtonRectlongModel(), &uiButtonNegativeHoveredUIRoundButtonCloseModel(),
         &uiButtonNegativeHoveredUIRoundButtonPlayModel(),
         &uiButtonNegativeHoveredUIRoundButtonShuffleModel()},
        {&uiButtonNeutralDefaultButtonRectlongModel(), &uiButtonNeutralDefaultUIRoundButtonCloseModel(),
         &uiButtonNeutralDefaultUIRoundButtonPlayModel(), &uiButtonNeutralDefaultUIRoundButtonShuffleModel()},
        {&uiButtonNeutralHoveredButtonRectlongModel(), &uiButtonNeutralHoveredUIRoundButtonCloseModel(),
         &uiButtonNeutralHoveredUIRoundButtonPlayModel(), &uiButtonNeutralHoveredUIRoundButtonShuffleModel()},
        {&uiButtonPressedButtonRectlongModel(), &uiButtonPressedUIRoundButtonCloseModel(),
         &uiButtonPressedUIRoundButtonPlayModel(), &uiButtonPressedUIRoundButtonShuffleModel()},
    };
    const platform::QFMaterialAsset* states[6] = {
        &uiButtonDisabledMaterial(),        &uiButtonNegativeDefaultMaterial(),
        &uiButtonNegativeHoveredMaterial(), &uiButtonNeutralDefaultMaterial(),
        &uiButtonNeutralHoveredMaterial(),  &uiButtonPressedMaterial()};
    const platform::QFMeshAsset* shapes[4] = {&buttonRectLongMesh(), &uiRoundButtonCloseMesh(),
                                              &uiRoundButtonPlayMesh(), &uiRoundButtonShuffleMesh()};
    // For example, models[5][0] is the pressed long button and must have the mesh shapes[0] and
    // the material states[5].
    for (int s = 0; s < 6; ++s)
        for (int m = 0; m < 4; ++m) {
            // The model holds its own copy of the mesh asset, so values are compared, not
            // addresses.
            EXPECT_EQ(models[s][m]->modelDefinition.meshName, *shapes[m]) << models[s][m]->name;
            ASSERT_EQ(models[s][m]->modelDefinition.materialNames.size(), 1u);
            EXPECT_EQ(models[s][m]->modelDefinition.materialNames[0], *states[s]) << models[s][m]->name;
        }
    // One name spelt out in full, to fix the form: a group, a slash, then state and shape run
    // together with "Model" at the end.
    EXPECT_EQ(uiButtonDisabledButtonRectlongModel().name, "UIButton/UIButtonDisabledButtonRectlongModel");
    EXPECT_EQ(channels(uiButtonPressedMaterial()),
              (std::set<Channel>{Channel::baseColor, Channel::emissive, Channel::metallic, Channel::normal,
                                 Channel::roughness}));
    // Having an emissive channel is not enough; the pressed state must use the texture made for
    // it.
    EXPECT_EQ(uiButtonPressedMaterial().materialDefinition.textures.at(Channel::emissive),
              buttonsEmissivePressedTexture());
}

// Checks which entity each material names, which channels it fills and, for one of them, which
// shader it runs.
TEST(CatalogueEntries, InterfaceMaterialsNameTheirEntitiesAndShaders) {
    using namespace UI3DAssetsSmall;
    struct Case {
        // A reference, so a case must be given an entry that outlives it; the accessors return
        // such entries.
        const platform::QFMaterialAsset& material;
        std::optional<std::string> entity;
        std::set<Channel> channels;
    };
    // `std::nullopt` expects that the material names no entity at all. The channel sets must match
    // exactly.
    const Case cases[] = {
        {uiCheckmarkCheckmarkMaterial0(),
         "Checkmark",
         {Channel::baseColor, Channel::metallic, Channel::roughness}},
        {uiFeedbackBaseMaterial0(), "Cube", {Channel::baseColor, Channel::emissive, Channel::opacity}},
        {uiHintBoxHeaderHintBoxHeaderMaterial0(),
         "YourTurnPopupModel",
         {Channel::baseColor, Channel::metallic, Channel::normal, Channel::roughness}},
        {uiHintBoxHintBoxMaterial0(),
         "Joint_Hintbox",
         {Channel::baseColor, Channel::metallic, Channel::normal, Channel::roughness}},
        {uiNameTagIconRimNameTagIconRimMaterial0(),
         "NameTagIconRim",
         {Channel::baseColor, Channel::metallic, Channel::roughness}},
        {uiOpponentsLastMovecirclecircleMaterial0(), "transform2", {Channel::baseColor}},
        {uiOpponentsLastMovelineMaterial0(), "line", {Channel::baseColor, Channel::opacity}},
        {uiScoreWedgeCustomMaterial(), std::nullopt, {Channel::baseColor, Channel::roughness}},
        {uiNameTagIconPlateWhiteMaterial(),
         std::nullopt,
         {Channel::baseColor, Channel::normal, Channel::roughness}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.material.materialDefinition.entityName, c.entity) << c.material.name;
        EXPECT_EQ(channels(c.material), c.channels) << c.material.name;
    }
    // `get_if` gives null when the material is of another kind, so the assertion has to come
    // before `custom` is dereferenced.
    const auto* custom = std::get_if<platform::QFMaterialType::custom>(
        &uiScoreWedgeCustomMaterial().materialDefinition.type.value);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->shader, platform::QFShaderAsset::nameTagBorder);
    // The white plate takes its base colour from a texture of another name family, while the AI
    // blue plate below uses the name tag's own picture, not the avatar icon's of the same file
    // name.
    EXPECT_EQ(uiNameTagIconPlateWhiteMaterial().materialDefinition.textures.at(Channel::baseColor),
              iconFaceBaseColorWhiteTexture());
    EXPECT_EQ(uiNameTagIconPlateAIBlueMaterial().materialDefinition.textures.at(Channel::baseColor),
              nameTagIconPlateIconFaceAIBlueTexture());
    EXPECT_EQ(uiOpponentsLastMovecirclecircleModel().name,
              "UIOpponentsLastMovecircle/UIOpponentsLastMovecirclecircleModel");
}

// Covers the table models, the occluder and the sky, whose names are compared letter for letter.
TEST(CatalogueEntries, TablesAndTheSkyAreAsTheEnvironmentExpects) {
    using namespace VirtualTables3DAssetsSmall;
    EXPECT_EQ(virtualTablesBasicBasicVirtualTableModelModel().name,
              "VirtualTablesBasic/VirtualTablesBasicBasicVirtualTableModelModel");
    EXPECT_EQ(virtualTablesSeaBattleTableTableModel().name,
              "VirtualTablesSeaBattle/VirtualTablesSeaBattleTableTableModel");
    const auto& occluder = virtualTablesSeaBattleHolesOccluderMaterial().materialDefinition;
    // The occluder must be of the occlusion kind and, as the next check asks, carry no textures.
    EXPECT_TRUE(std::holds_alternative<platform::QFMaterialType::occlusion>(occluder.type.value));
    EXPECT_TRUE(occluder.textures.empty());
    EXPECT_EQ(virtualTablesBasicBasicMaterial().materialDefinition.textures.at(Channel::normal),
              basicVirtualTableNormalTexture());
    // The two tables must not end up with one and the same normal texture.
    EXPECT_NE(basicVirtualTableNormalTexture(), seaBattleVirtualTableNormalTexture());

    using namespace VirtualEnvironmentsSkybox3DAssetsSmall;
    // From here on both namespaces are open, so a name used below must exist in only one of them
    // or it would be ambiguous.
    EXPECT_EQ(libraryIBL().name, "VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL");
    EXPECT_EQ(libraryIBL().bundle, VirtualEnvironmentsSkybox3DAssetsBundleExport::bundle());
    const auto& dome = virtualEnvironmentsSkyboxSimpleLibraryUnlitLibrarySkyboxDomeModel();
    EXPECT_EQ(dome.name, "VirtualEnvironmentsSkyboxSimpleLibrary/"
                         "VirtualEnvironmentsSkyboxSimpleLibraryUnlitLibrarySkyboxDomeModel");
    // Both `at` calls throw when the material or the channel is missing, so the test fails instead
    // of reading past the end.
    EXPECT_EQ(dome.modelDefinition.materialNames.at(0).materialDefinition.textures.at(Channel::baseColor),
              librarySkyboxDomeBaseColorTexture());
}

// The sizes are exact, so adding or removing an entry in a catalogue means changing its row here.
TEST(CatalogueEntries, EveryCatalogueListsWhatItsPartListsNoMoreNoLess) {
    struct Count {
        const CatalogueContents& c;
        std::size_t textures, meshes, audio, materials, models, skyboxes;
    };
    // The numbers follow the members: textures, meshes, audio, materials, models, sky boxes. The
    // UI row thus expects 77 textures, 13 meshes, no audio, 26 materials, 44 models and no sky
    // box.
    const Count counts[] = {
        {AO3DAssetsSmall::contents(), 2, 3, 0, 1, 3, 0},
        {Audio3DAssetsSmall::contents(), 0, 0, 127, 0, 0, 0},
        {GameBoxes3DAssetsSmall::contents(), 2, 0, 0, 0, 0, 0},
        {UI3DAssetsSmall::contents(), 77, 13, 0, 26, 44, 0},
        {VirtualEnvironmentsSkybox3DAssetsSmall::contents(), 1, 1, 0, 1, 1, 1},
        {VirtualTables3DAssetsSmall::contents(), 12, 4, 0, 4, 4, 0},
    };
    // The module name is printed with each failure, as all rows run through the same lines.
    for (const auto& n : counts) {
        EXPECT_EQ(n.c.textures.size(), n.textures) << n.c.module;
        EXPECT_EQ(n.c.meshes.size(), n.meshes) << n.c.module;
        EXPECT_EQ(n.c.audio.size(), n.audio) << n.c.module;
        EXPECT_EQ(n.c.materials.size(), n.materials) << n.c.module;
        EXPECT_EQ(n.c.models.size(), n.models) << n.c.module;
        EXPECT_EQ(n.c.skyboxNames.size(), n.skyboxes) << n.c.module;
    }
    // Picks out one family of sounds by its folder and prefix and keeps the part after the last
    // slash, so a URL ending in "/Audio/Positive-001.m4a" gives "Positive-001.m4a".
    std::set<std::string> positives;
    for (const auto* a : Audio3DAssetsSmall::contents().audio)
        if (a->url.find("/Audio/Positive-") != std::string::npos)
            positives.insert(a->url.substr(a->url.rfind('/') + 1));
    // The numbering has a gap: 003 and 004 are not expected, and would fail the test if they
    // turned up.
    EXPECT_EQ(positives, (std::set<std::string>{"Positive-001.m4a", "Positive-002.m4a", "Positive-005.m4a",
                                                "Positive-006.m4a", "Positive-007.m4a"}));
}

TEST(CatalogueEntries, ModelAndMaterialNamesAreUniqueAndFileURLsDistinct) {
    // Declared outside the loop, so an entry that clashes with one from another catalogue is
    // caught as well as one within its own.
    std::set<std::string> models, materials, urls;
    for (const auto* c : allCatalogues()) {
        // `insert` reports false in `second` when the name is already there, so the failure names
        // the later of the two.
        for (const auto* m : c->models)
            EXPECT_TRUE(models.insert(m->name).second) << m->name;
        for (const auto* m : c->materials)
            EXPECT_TRUE(materials.insert(m->name).second) << m->name;
        // Textures, meshes and sounds go into the same set, so a URL may not be used twice even by
        // entries of different kinds.
        for (const auto* t : c->textures)
            EXPECT_TRUE(urls.insert(t->url).second) << t->url;
        for (const auto* t : c->meshes)
            EXPECT_TRUE(urls.insert(t->url).second) << t->url;
        for (const auto* t : c->audio)
            EXPECT_TRUE(urls.insert(t->url).second) << t->url;
    }
    // The engine's own assets keep to their "Custom." names, apart from every catalogue's.
    EXPECT_FALSE(materials.contains(platform::QFMaterialAsset::virtualTableDissolve().name));
}
