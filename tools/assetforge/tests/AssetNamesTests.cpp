/*
 * Pins down the naming rules as pure text in, text out: folder paths become keys, keys prefix
 * material and model names, and those names or plain file names become C++ accessors. The
 * functions build on each other, as a model's name needs the variant read from its material's full
 * name, and accessorName takes such finished names as its base. Most tests are tables of inputs
 * with the exact expected result, so a changed rule shows up as the names it alters.
 */
#include "tools/assetforge/AssetNames.hpp"

#include <gtest/gtest.h>

using namespace tools::assetforge;

// Only the slashes go; case is kept, so circle stays lower case after OpponentsLastMove.
TEST(AssetNames, FolderKeysRunTheFolderPathTogether) {
    EXPECT_EQ(folderKey("UI/Button"), "UIButton");
    EXPECT_EQ(folderKey("UI/OpponentsLastMove/circle"), "UIOpponentsLastMovecircle");
    EXPECT_EQ(folderKey("AO"), "AO");
}

// The key stands once before the slash and once more in front of the material's own name, even
// when that name already starts with the same word: AO, then AO again, then AO_Material gives
// AO/AOAO_Material.
TEST(AssetNames, MaterialNamesRepeatTheFolderKey) {
    EXPECT_EQ(materialName("UI/Button", "Disabled_Material"), "UIButton/UIButtonDisabled_Material");
    EXPECT_EQ(materialName("AO", "AO_Material"), "AO/AOAO_Material");
    EXPECT_EQ(materialName("UI/Checkmark", "CheckmarkMaterial0"),
              "UICheckmark/UICheckmarkCheckmarkMaterial0");
}

// The variant is what lies between the folder key and _Material: UIButtonDisabled_Material gives
// Disabled. CheckmarkMaterial0 has no such ending, so its variant is empty and the model is named
// by key and mesh alone. Underscores in the mesh's name are dropped without raising the next
// letter, so Button_Rect_long becomes ButtonRectlong.
TEST(AssetNames, ModelNamesTakeTheVariantOfAnUnderscoreMaterial) {
    struct Case {
        const char* folder;
        // The full material name as materialName returns it, with the key and slash, not the short
        // name from the list.
        const char* material;
        const char* mesh;
        const char* model;
    };
    const Case cases[] = {
        {"UI/Button", "UIButton/UIButtonDisabled_Material", "Button_Rect_long",
         "UIButton/UIButtonDisabledButtonRectlongModel"},
        {"UI/Button", "UIButton/UIButtonNeutralHovered_Material", "UIRoundButtonPlay",
         "UIButton/UIButtonNeutralHoveredUIRoundButtonPlayModel"},
        {"UI/Checkmark", "UICheckmark/UICheckmarkCheckmarkMaterial0", "Checkmark",
         "UICheckmark/UICheckmarkCheckmarkModel"},
        {"AO", "AO/AOAO_Material", "AO_BackgammonBoard", "AO/AOAOAOBackgammonBoardModel"},
        {"UI/OpponentsLastMove/circle", "UIOpponentsLastMovecircle/UIOpponentsLastMovecirclecircleMaterial0",
         "circle", "UIOpponentsLastMovecircle/UIOpponentsLastMovecirclecircleModel"},
        {"VirtualTables/Basic", "VirtualTablesBasic/VirtualTablesBasicBasic_Material", "VirtualTableModel",
         "VirtualTablesBasic/VirtualTablesBasicBasicVirtualTableModelModel"},
        {"VirtualEnvironmentsSkybox/SimpleLibrary",
         "VirtualEnvironmentsSkyboxSimpleLibrary/VirtualEnvironmentsSkyboxSimpleLibraryUnlit_Material",
         "LibrarySkyboxDome",
         "VirtualEnvironmentsSkyboxSimpleLibrary/"
         "VirtualEnvironmentsSkyboxSimpleLibraryUnlitLibrarySkyboxDomeModel"},
    };
    for (const auto& c : cases) {
        // Model is appended even to a mesh whose name already ends so, which is why
        // VirtualTableModel yields VirtualTableModelModel.
        EXPECT_EQ(modelName(c.folder, modelVariant(c.folder, c.material), c.mesh), c.model) << c.model;
    }
}

TEST(AssetNames, SkyboxNamesKeepTheirSeparators) {
    EXPECT_EQ(skyboxName("VirtualEnvironmentsSkybox/SimpleLibrary", "LibraryIBL"),
              "VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL");
}

// What stands before the last slash is dropped, separators go and the letter after one is raised.
// A leading run of capitals is lowered up to the one that starts the next word: UIButton becomes
// uiButton and AOAOAOBackgammon becomes aoaoaoBackgammon. Capitals further in stay, as in
// iconFaceAIBlue. Textures, meshes and collider groups gain their kind as a suffix; the other
// kinds here do not.
TEST(AssetNames, AccessorsAreLowerCamelCaseWithTheKindsSuffix) {
    struct Case {
        EntryKind kind;
        const char* base;
        const char* folder;
        // Puts the folder's last part in front. IconFace_AIBlue occurs in two folders below, and
        // the prefix gives the second an accessor of its own.
        bool prefix;
        const char* accessor;
    };
    const Case cases[] = {
        {EntryKind::model, "UIButton/UIButtonDisabledButtonRectlongModel", "UI/Button", false,
         "uiButtonDisabledButtonRectlongModel"},
        {EntryKind::model, "AO/AOAOAOBackgammonBoardModel", "AO", false, "aoaoaoBackgammonBoardModel"},
        {EntryKind::skybox, "VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL",
         "VirtualEnvironmentsSkybox/SimpleLibrary", false, "libraryIBL"},
        {EntryKind::material, "VirtualTablesBasic/VirtualTablesBasicBasic_Material", "VirtualTables/Basic",
         false, "virtualTablesBasicBasicMaterial"},
        {EntryKind::material, "UIOpponentsLastMovecircle/UIOpponentsLastMovecirclecircleMaterial0",
         "UI/OpponentsLastMove/circle", false, "uiOpponentsLastMovecirclecircleMaterial0"},
        {EntryKind::material, "AO/AOAO_Material", "AO", false, "aoaoMaterial"},
        {EntryKind::texture, "Buttons_color_default", "UI/Button", false, "buttonsColorDefaultTexture"},
        {EntryKind::texture, "AO_BaseColor", "AO", false, "aoBaseColorTexture"},
        {EntryKind::texture, "IconFace_AIBlue", "UI/QFAvatarIcon", false, "iconFaceAIBlueTexture"},
        {EntryKind::texture, "IconFace_AIBlue", "UI/NameTagIconPlate", true,
         "nameTagIconPlateIconFaceAIBlueTexture"},
        {EntryKind::texture, "Base_Material_BaseColor", "UI/Feedback", true,
         "feedbackBaseMaterialBaseColorTexture"},
        {EntryKind::texture, "Base_Material_BaseColor", "UI/Feedback/CancelHighlight", true,
         "cancelHighlightBaseMaterialBaseColorTexture"},
        {EntryKind::texture, "VirtualTable_Normal", "VirtualTables/Basic", true,
         "basicVirtualTableNormalTexture"},
        {EntryKind::texture, "circle_basecolor", "UI/OpponentsLastMove/circle", false,
         "circleBasecolorTexture"},
        {EntryKind::mesh, "UIRoundButtonClose", "UI/Button", false, "uiRoundButtonCloseMesh"},
        {EntryKind::mesh, "Button_Rect_long", "UI/Button", false, "buttonRectLongMesh"},
        {EntryKind::mesh, "AO_BackgammonBoard", "AO", false, "aoBackgammonBoardMesh"},
        {EntryKind::audio, "1xdice-001", "Audio/Dice", false, "dice1xdice001"},
        {EntryKind::audio, "MenuMusic_01_tail_2s", "Audio/Music/MenuMusic", false, "menuMusic01Tail2s"},
        {EntryKind::audio, "Dice_move_Physics-001", "Audio/Dice", false, "diceMovePhysics001"},
        {EntryKind::audio, "Win_screen_sfx", "Audio/UI", false, "winScreenSfx"},
        {EntryKind::audio, "grab_01", "Audio", false, "grab01"},
        {EntryKind::colliderGroup, "King_Colliders", "Chess", false, "kingCollidersColliderGroup"},
    };
    // The base is printed on failure, but some bases occur twice, so compare the expected accessor
    // as well to find the row.
    for (const auto& c : cases)
        EXPECT_EQ(accessorName(c.kind, c.base, c.folder, c.prefix), c.accessor) << c.base;
}
