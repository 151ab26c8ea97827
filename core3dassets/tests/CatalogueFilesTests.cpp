/*
 * Holds the asset catalogues up against the files on disk. One test runs checkCatalogueFiles over
 * the contents of six shared catalogues and expects an empty problem list, and the next feeds it a
 * hand-made catalogue with broken entries to show that such a list would not stay empty. The last
 * loads a single mesh through the host's loader and compares its skeleton with fixed joint names
 * and parents.
 */
#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "core3dassets/GameBoxes3DAssetsSmall/GameBoxes3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "core3dassets/VirtualEnvironmentsSkybox3DAssetsSmall/VirtualEnvironmentsSkybox3DAssetsSmall.hpp"
#include "core3dassets/VirtualTables3DAssetsSmall/VirtualTables3DAssetsSmall.hpp"
#include "core3dassets/support/CatalogueCheck.hpp"

#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

using namespace assets3d;

namespace {

// Ends every line with a newline, so an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

} // namespace

TEST(CatalogueFiles, EveryEntryOfTheSharedCataloguesResolvesToAGeneratedFile) {
    for (const auto* c :
         {&AO3DAssetsSmall::contents(), &Audio3DAssetsSmall::contents(), &GameBoxes3DAssetsSmall::contents(),
          &UI3DAssetsSmall::contents(), &VirtualEnvironmentsSkybox3DAssetsSmall::contents(),
          &VirtualTables3DAssetsSmall::contents()}) {
        const auto problems = checkCatalogueFiles(*c);
        EXPECT_TRUE(problems.empty()) << c->module << ":\n" << joined(problems);
    }
}

TEST(CatalogueFiles, TheCheckReportsMissingFilesAndSlotMismatches) {
    // CatalogueContents takes addresses of entries, so these locals have to stay alive until the
    // check below has run.
    const platform::QFTextureAsset missing{"file:///nowhere/Missing.png"};
    const platform::QFModelAsset twoMaterials{
        "Test/TwoMaterials",
        {AO3DAssetsSmall::aoChessBoardMesh(),
         {AO3DAssetsSmall::aoaoMaterial(), AO3DAssetsSmall::aoaoMaterial()},
         std::nullopt}};
    // auto makes a copy here, so the changed entity name stays out of the shared catalogue's own
    // entry.
    auto named = UI3DAssetsSmall::uiCheckmarkCheckmarkMaterial0();
    named.materialDefinition.entityName = "NoSuchEntity";
    const platform::QFModelAsset wrongEntity{"Test/WrongEntity",
                                             {UI3DAssetsSmall::checkmarkMesh(), {named}, std::nullopt}};
    CatalogueContents contents;
    contents.module = "Test";
    contents.textures = {&missing};
    contents.models = {&twoMaterials, &wrongEntity};
    // Joining the problems first lets each expectation search for its text without depending on
    // the order they are reported in.
    const auto problems = joined(checkCatalogueFiles(contents));
    EXPECT_NE(problems.find("Missing.png"), std::string::npos) << problems;
    EXPECT_NE(problems.find("Test/TwoMaterials: the flattened mesh has 1 material slots for 2 materials"),
              std::string::npos)
        << problems;
    EXPECT_NE(problems.find("Test/WrongEntity: no model entity named NoSuchEntity"), std::string::npos)
        << problems;
}

TEST(CatalogueFiles, TheHintBoxCarriesItsFiveJointsOnTheNamedEntity) {
    auto root = host::loadModel(host::resourceFilePath(UI3DAssetsSmall::hintBoxMesh().url).string());
    ASSERT_TRUE(root) << root.error;
    auto entity = root.entity->findEntity("Joint_Hintbox");
    ASSERT_NE(entity, nullptr);
    // The static_cast below checks nothing at run time, so the kind of entity has to be settled
    // first.
    ASSERT_TRUE(entity->isModelEntity());
    const auto& model = static_cast<const host::ModelEntity&>(*entity);
    EXPECT_EQ(model.jointNames(),
              (std::vector<std::string>{"Joint_Hintbox", "Joint_Hintbox/joint_up_left",
                                        "Joint_Hintbox/joint_up_right", "Joint_Hintbox/joint_down_left",
                                        "Joint_Hintbox/joint_down_right"}));
    EXPECT_EQ(model.jointTransforms().size(), 5u);
    // Parents are indexes into the joint list: -1 marks Joint_Hintbox as the root, and the four 0s
    // hang the other joints on it, as their paths also say.
    EXPECT_EQ(model.jointParents(), (std::vector<int>{-1, 0, 0, 0, 0}));
    EXPECT_EQ(model.inverseBindMatrices().size(), 5u);
    EXPECT_TRUE(model.model()->mesh->isSkinned());
}
