/*
 * Checks the custom models and materials of the catalogue, and the bundle lookup that turns a
 * bundle name, folder, file name and extension into a file URL. The fixtures create empty bundle
 * folders, so the URLs are compared as text and the files they name needn't exist. Lookups that
 * can't find their bundle or its folder end the program, and the death tests pin down the message
 * for each.
 */
#include "platform/assets/QFCatalogueBundle.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"
#include "platform/assets/tests/TemporaryResources.hpp"

#include <gtest/gtest.h>

using namespace platform;
using Channel = QFMaterialTextureChannel;

namespace {

// The length check comes first because the subtraction is unsigned and would wrap for a text
// shorter than the suffix. An empty suffix matches any text.
bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class PlatformCustomAssets : public ::testing::Test {
protected:
    TemporaryResources resources{"UI3DAssets_UI3DAssetsSmall", "GameBoxes3DAssets_GameBoxes3DAssetsSmall"};
};

} // namespace

TEST_F(PlatformCustomAssets, FeedbackModelsPairTheFeedbackMeshWithOneCustomMaterial) {
    const struct {
        const QFModelAsset& model;
        const QFMaterialAsset& material;
        // The slashes at both ends matter: "/UI/Feedback/Cancel/" can't be met by a file in the
        // CancelHighlight folder.
        std::string_view folder;
        // The cancel and warning materials carry an opacity texture; the two highlight ones have
        // none.
        bool opacity;
    } cases[] = {
        {QFModelAsset::uiFeedbackBaseCancelModel(), QFMaterialAsset::uiFeedbackCancelMaterial0(),
         "/UI/Feedback/Cancel/", true},
        {QFModelAsset::uiFeedbackBaseWarningModel(), QFMaterialAsset::uiFeedbackWarningMaterial0(),
         "/UI/Feedback/Warning/", true},
        {QFModelAsset::uiFeedbackBaseCancelHightlightModel(),
         QFMaterialAsset::uiFeedbackCancelHighlightMaterial0(), "/UI/Feedback/CancelHighlight/", false},
        {QFModelAsset::uiFeedbackBaseNormalHightlightModel(),
         QFMaterialAsset::uiFeedbackNormalHighlightMaterial0(), "/UI/Feedback/NormalHighlight/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.name);
        EXPECT_TRUE(c.model.name.starts_with("Custom.UIFeedbackBase"));
        const auto& definition = c.model.modelDefinition;
        EXPECT_TRUE(
            endsWith(definition.meshName.url, "UI3DAssets_UI3DAssetsSmall.bundle/UI/Feedback/Base.usdc"));
        // Stops the test here when the count is wrong, since the next line reads the first
        // element.
        ASSERT_EQ(definition.materialNames.size(), 1u);
        EXPECT_EQ(definition.materialNames[0], c.material);
        EXPECT_FALSE(definition.colliderGroupName);

        const auto& textures = c.material.materialDefinition.textures;
        EXPECT_EQ(c.material.materialDefinition.entityName, "Cube");
        // Looking up a channel that isn't there throws, so a missing texture fails the test as
        // well as a wrong one.
        EXPECT_TRUE(endsWith(textures.at(Channel::baseColor).url,
                             std::string(c.folder) + "Base_Material_BaseColor.png"));
        EXPECT_TRUE(endsWith(textures.at(Channel::emissive).url,
                             std::string(c.folder) + "Base_Material_Emissive.png"));
        EXPECT_EQ(textures.contains(Channel::opacity), c.opacity);
        EXPECT_TRUE(textures.at(Channel::baseColor).url.starts_with("file://" + resources.path().string()));
    }
    // Made once: a second access is the same stored value.
    EXPECT_EQ(&QFModelAsset::uiFeedbackBaseCancelModel(), &QFModelAsset::uiFeedbackBaseCancelModel());
}

TEST_F(PlatformCustomAssets, DissolveMaterialsTakeTheSignedDistanceTexture) {
    // Pointers, because an initializer list can't hold references and a list of values would copy
    // the materials.
    for (const auto* material :
         {&QFMaterialAsset::virtualTableDissolve(), &QFMaterialAsset::virtualEnvironmentLibraryDissolve()}) {
        const auto& textures = material->materialDefinition.textures;
        // One texture in all, and it sits in the emissive channel, so the distance picture is not
        // to be looked for under base colour.
        ASSERT_EQ(textures.size(), 1u);
        EXPECT_TRUE(endsWith(textures.at(Channel::emissive).url,
                             "GameBoxes3DAssets_GameBoxes3DAssetsSmall.bundle/GameBoxes/SquareSDF.png"));
        EXPECT_FALSE(material->materialDefinition.entityName);
    }
    const auto shader = [](const QFMaterialAsset& m) {
        // Throws when the material isn't a custom one, so each comparison below also checks the
        // kind of material.
        return std::get<QFMaterialType::custom>(m.materialDefinition.type.value).shader;
    };
    EXPECT_EQ(shader(QFMaterialAsset::virtualTableDissolve()), QFShaderAsset::rhombDissolveTransparent);
    EXPECT_EQ(QFMaterialAsset::virtualTableDissolve().name, "Custom.VirtualTableDissolve");
    // This one uses the plain dissolve shader, not the transparent one of the table.
    EXPECT_EQ(shader(QFMaterialAsset::emptyRhombusShader()), QFShaderAsset::rhombDissolve);
    EXPECT_TRUE(QFMaterialAsset::debugResolution().materialDefinition.textures.empty());
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others, so this comes before
// the fixtures here have looked up any bundle. With no names given, the resource folder exists but
// holds no bundles.
TEST(CatalogueBundleDeathTest, AMissingBundleEndsTheProgramNamingIt) {
    TemporaryResources empty;
    EXPECT_DEATH(catalogueFileURL("Nowhere3DAssets_Nowhere3DAssetsSmall", "A", "b", "png"),
                 "unable to find bundle named Nowhere3DAssets_Nowhere3DAssetsSmall");
}

// Making the bundle object for a folder that doesn't exist is accepted; the program ends only when
// its URL is asked for. The message names just the part after the underscore:
// WordGame3DAssets_WordGame3DAssetsSmall is reported as WordGame3DAssetsSmall.
TEST(CatalogueBundleDeathTest, ABundleWithoutItsFolderEndsTheProgramNamingTheModule) {
    const host::ResourceBundle gone(std::filesystem::temp_directory_path() /
                                    "playden-no-such-folder/WordGame3DAssets_WordGame3DAssetsSmall.bundle");
    EXPECT_DEATH(catalogueResourceURL(gone), "failed to get bundle resource url for WordGame3DAssetsSmall");
}

TEST(CatalogueBundle, FolderPathsOfSeveralLevelsAreAppendedWhole) {
    TemporaryResources resources{"UI3DAssets_UI3DAssetsSmall"};
    const auto& bundle = catalogueBundle("UI3DAssets_UI3DAssetsSmall");
    // The folder argument keeps its inner slashes and is joined as it stands, with the file name
    // and extension after it.
    EXPECT_EQ(catalogueFileURL("UI3DAssets_UI3DAssetsSmall", "UI/OpponentsLastMove/circle", "circle", "usdc"),
              catalogueResourceURL(bundle) + "/UI/OpponentsLastMove/circle/circle.usdc");
    EXPECT_TRUE(catalogueResourceURL(bundle).starts_with("file:///"));
    // The bundle URL ends without a slash, so whoever appends a path has to bring one, as the
    // expected value above does.
    EXPECT_TRUE(endsWith(catalogueResourceURL(bundle), "/UI3DAssets_UI3DAssetsSmall.bundle"));
}
