// Yacht's assets loaded as a session loads them: through the catalogue loader from the forge's
// files, the named highlight material and the pictures the score pad's page is drawn from.
#include "games/yacht/assets/DiceAssetDatabase.hpp"
#include "games/yacht/assets/YachtCustomMaterials.hpp"
#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "platform/assets/loader/CatalogueTexture.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using LoadedManifest =
    runner::testing::CatalogueLoadedManifest<Yacht, YachtAssetManifest, YachtGameConfiguration>;

// A catalogue texture's picture; a file that cannot be read fails the test with its URL.
host::RgbaBitmap picture(const platform::QFTextureAsset& asset) {
    return platform::loadCatalogueTexture(asset, host::TextureSemantic::color)->bitmap();
}

// The lit column and row are made of the catalogue's named material, soft-edged by its opacity
// picture; the opacity picture itself is loaded too.
TEST(YachtAssetManifestLoad, TheHighlightMaterialComesFromTheCatalogue) {
    LoadedManifest loaded;
    ASSERT_TRUE(loaded.manifest.scoresheetScoreHighlightMaterial);
    const auto* highlight =
        std::get_if<host::PhysicallyBasedMaterial>(&*loaded.manifest.scoresheetScoreHighlightMaterial);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->blending.mode, host::Blending::Mode::transparent);
    ASSERT_TRUE(highlight->blending.opacityTexture);
    EXPECT_TRUE(highlight->baseColor.texture);
    ASSERT_TRUE(loaded.manifest.scoresheetScoreHighlightOpacityTexture);
    EXPECT_EQ(loaded.manifest.scoresheetScoreHighlightOpacityTexture->bitmap(),
              picture(Yacht3DAssetsSmall::highlightOpacityTexture()));
}

// The first model part's materials of a loaded model.
const std::vector<host::Material>* partMaterials(host::Entity& entity) {
    if (entity.isModelEntity()) {
        auto* model = static_cast<host::ModelEntity&>(entity).model();
        return model ? &model->materials : nullptr;
    }
    for (const auto& child : entity.children()) {
        if (const auto* materials = partMaterials(*child))
            return materials;
    }
    return nullptr;
}

// The score pad's highlight models wear one material each: the lit column and row the named
// highlight material (blended by its opacity picture), the background and the frames the page's.
TEST(YachtAssetManifestLoad, TheHighlightModelsWearOneMaterialEach) {
    LoadedManifest loaded;
    const auto& m = loaded.manifest;
    struct Case {
        const char* name;
        const platform::QFModel& model;
        bool highlight;
    };
    const Case cases[] = {
        {"background", m.scoresheetHighlightBGModel, false},
        {"column", m.scoresheetHighlightColumnModel, true},
        {"row", m.scoresheetHighlightRowModel, true},
        {"frame", m.scoresheetHighlightFrameModel, false},
        {"frame background", m.scoresheetHighlightFrameBGModel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.model.entity);
        const auto* materials = partMaterials(*c.model.entity);
        ASSERT_TRUE(materials);
        ASSERT_EQ(materials->size(), 1u);
        const auto* look = std::get_if<host::PhysicallyBasedMaterial>(&materials->front());
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->blending.mode == host::Blending::Mode::transparent, c.highlight);
    }
}

// The dice of each theme wear their own materials as the loader builds them: the free look is
// opaque, the held look glows, wears a sheen and is blended by its opacity picture. Gold dice
// are the classic model and, held, wear the classic held look.
TEST(YachtAssetManifestLoad, TheDiceOfEachThemeWearTheirMaterials) {
    for (const platform::DiceTheme theme : platform::allDiceThemes) {
        SCOPED_TRACE(platform::id(theme));
        YachtGameConfiguration configuration;
        configuration.theme = theme;
        LoadedManifest loaded(configuration);
        const auto& manifest = loaded.manifest;
        EXPECT_EQ(manifest.dice.modelDefinition.meshName,
                  DiceAssetDatabase::diceModel(theme).modelDefinition.meshName);
        const auto* unlocked = std::get_if<host::PhysicallyBasedMaterial>(&manifest.unlockedMaterial);
        const auto* locked = std::get_if<host::PhysicallyBasedMaterial>(&manifest.lockedMaterial);
        ASSERT_TRUE(unlocked && locked);
        EXPECT_TRUE(unlocked->baseColor.texture && unlocked->normal.texture && unlocked->roughness.texture &&
                    unlocked->metallic.texture);
        EXPECT_EQ(unlocked->blending.mode, host::Blending::Mode::opaque);
        EXPECT_FALSE(unlocked->sheen);
        EXPECT_TRUE(locked->emissiveColor.texture);
        EXPECT_TRUE(locked->sheen);
        EXPECT_EQ(locked->blending.mode, host::Blending::Mode::transparent);
        EXPECT_NE(unlocked->baseColor.texture, locked->baseColor.texture);
        if (theme == platform::DiceTheme::gold) {
            EXPECT_EQ(locked->baseColor.texture->resource->bitmap(),
                      picture(Yacht3DAssetsSmall::diceLockedBaseColorTexture()));
            EXPECT_EQ(unlocked->baseColor.texture->resource->bitmap(),
                      picture(Yacht3DAssetsSmall::diceGoldBaseColorTexture()));
        }
        for (const auto* sound : {&manifest.shakeAudio, &manifest.alignAudio, &manifest.throwAudio[0],
                                  &manifest.throwAudio[4], &manifest.lockAudio, &manifest.pickUpAudio})
            EXPECT_TRUE(*sound);
    }
}

// The page's five channels are the catalogue's empty page at half its size (each side halved and
// rounded down); the header frame keeps the shape of its colour picture in every channel.
TEST(YachtAssetManifestLoad, ThePageIsDrawnOnTheCatalogueEmptyPageAtHalfSize) {
    LoadedManifest loaded;
    const auto& templates = loaded.manifest.scoresheetTemplates;
    ASSERT_TRUE(templates);
    const struct {
        const host::ImageSurface& layer;
        platform::QFTextureAsset source;
    } channels[] = {
        {templates->baseColor, Yacht3DAssetsSmall::yachtScorePadBaseColorTexture()},
        {templates->metallic, Yacht3DAssetsSmall::yachtScorePadMetallicTexture()},
        {templates->normal, Yacht3DAssetsSmall::yachtScorePadNormalTexture()},
        {templates->roughness, Yacht3DAssetsSmall::yachtScorePadRoughnessTexture()},
        {templates->emissive, Yacht3DAssetsSmall::yachtScorePadEmissiveTexture()},
    };
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel.source.url);
        const auto source = picture(channel.source);
        ASSERT_TRUE(source.isValid());
        EXPECT_EQ(channel.layer.width(), source.width / 2);
        EXPECT_EQ(channel.layer.height(), source.height / 2);
    }
    const auto shape = picture(assets3d::UI3DAssetsSmall::frameBaseColorTexture());
    ASSERT_TRUE(shape.isValid());
    for (const auto* frame : {&templates->frameMetallic, &templates->frameNormal, &templates->frameRoughness,
                              &templates->frameEmissive}) {
        ASSERT_TRUE(frame->isValid());
        EXPECT_EQ(frame->width(), shape.width);
        // A corner outside the ring stays clear, as in the colour picture.
        EXPECT_EQ(frame->pixel(0, 0).a, shape.pixels[3] / 255.0f);
    }
}

} // namespace
} // namespace yacht
