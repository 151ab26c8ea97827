#include "host/async/TestMainLoop.hpp"
#include "host/json/Json.hpp"
#include "host/log/Log.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"
#include "host/storage/ResourceBundle.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "runner/StandInAssetLoader.hpp"
#include "runner/TableCatalogue.hpp"
#include "runner/VirtualEnvironmentManager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace runnertest {
namespace {

using runner::TableCatalogue;
using Manager = runner::VirtualTableManager;
using Theme = Manager::TableTheme;
using Variant = Manager::TableVariant;

// A loader whose table mesh is not there.
struct TableMeshNotFound final : runner::SessionAssetLoader {
    // The co_return after the throw is never reached, but it makes this function a coroutine. The
    // error is therefore carried by the task to whoever awaits it, instead of leaving the call
    // itself.
    host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition) override {
        throw platform::QFAssetLoadError(
            platform::QFAssetLoadError::fileNotFound{"/r/VirtualTableModel.glb"});
        co_return runner::SessionKlump{};
    }
};

// The stand-ins, with loads that can be made to fail and counted.
class CountingLoader final : public runner::SessionAssetLoader {
public:
    host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition definition) override {
        // Counted before the failure check, so a failed load counts as well.
        ++loads;
        if (failing)
            throw std::runtime_error("the disk is gone");
        co_return runner::StandInAssetLoader::build(definition);
    }
    int loads = 0;
    bool failing = false;
};

// The loader is shared with the manager, so a test can switch failing on or off after the manager
// exists. Root and loader are declared before the table because its creation uses both.
struct TableFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::shared_ptr<host::Entity> root = host::Entity::make("Table root");
    std::shared_ptr<Manager> table = Manager::create(root, loader);

    // Collects the models at every depth below the current table entity; with no table shown the
    // list is empty, so tests check for that before they take the front one.
    std::vector<std::shared_ptr<host::ModelEntity>> models() const {
        std::vector<std::shared_ptr<host::ModelEntity>> out;
        if (auto t = table->currentTableEntity()) {
            for (const auto& m : platform::allModelEntities(*t))
                out.push_back(m);
        }
        return out;
    }
    // Tells a dissolving model by its first material alone: a custom material means the dissolve
    // is still worn. The model must have at least one material, as front() on an empty list is
    // undefined.
    static bool dissolving(const host::ModelEntity& m) {
        return std::holds_alternative<host::CustomMaterial>(m.model()->materials.front());
    }
};

TEST_F(TableFixture, ANewManagerShowsNoTableAtItsRestingHeight) {
    EXPECT_EQ(table->currentTableTheme(), Theme::none);
    EXPECT_EQ(table->currentTableVariant(), Variant::plain);
    EXPECT_FALSE(table->currentTableEntity());
    EXPECT_FLOAT_EQ(table->currentHeight(), 0.02f);
    // 1 is the end of a height move, so a new manager has no move under way.
    EXPECT_FLOAT_EQ(table->animTime(), 1.0f);
    table->refreshTable(false); // nothing to hide
    loop.runUntilIdle();
    EXPECT_TRUE(table->attachedTableEntities().empty());
    EXPECT_TRUE(root->children().empty());
}

TEST_F(TableFixture, TheBasicTableDissolvesInAndThenWearsItsTableMaterial) {
    table->setTheme(Theme::basic, false);
    // The state changes within setTheme, before the loop has run.
    EXPECT_EQ(table->loadingState(), Manager::LoadingState::loading);
    loop.runUntilIdle();
    EXPECT_EQ(table->loadingState(), Manager::LoadingState::idle);
    ASSERT_FALSE(models().empty());
    // The load is done but the clock has not been advanced, so the dissolve material is still on.
    EXPECT_TRUE(dissolving(*models().front()));
    // The extra hundredth carries the clock past the end of the dissolve, so the check does not
    // hang on an exact boundary.
    loop.advance(Manager::dissolveDuration + 0.01);
    EXPECT_FALSE(dissolving(*models().front()));
}

TEST_F(TableFixture, AnInstantBasicTableKeepsTheDissolveMaterialFullyShown) {
    table->setTheme(Theme::basic, true);
    loop.runUntilIdle();
    ASSERT_FALSE(models().empty());
    EXPECT_TRUE(dissolving(*models().front()));
    // The x component of the shader vector holds how far the dissolve has come; dissolveAmount is
    // its fully shown end. An instant table starts there and keeps the material.
    EXPECT_FLOAT_EQ(platform::getShaderVector(*models().front()).x, Manager::dissolveAmount);
}

TEST_F(TableFixture, HidingDissolvesTheTableOutAndRemovesItAfterTheDissolve) {
    table->setTheme(Theme::basic, true);
    loop.runUntilIdle();
    // Held here because the manager gives up its current entity as soon as hiding starts, while
    // the test still has to follow that entity until it leaves the root.
    auto shown = table->currentTableEntity();
    table->setTheme(Theme::none, false);
    loop.runUntilIdle();
    // Two stages: the manager reports no table at once, yet the old entity stays under the root
    // until its dissolve has run.
    EXPECT_FALSE(table->currentTableEntity());
    EXPECT_EQ(shown->parent(), root.get());
    loop.advance(Manager::dissolveDuration + 0.01);
    EXPECT_EQ(shown->parent(), nullptr);
}

TEST_F(TableFixture, TheSeaBattleHolesShowTwoModelsAndTheOccluderNeverDissolves) {
    // The theme is still none, and with it this variant consists of two models, the holes and
    // their occluder.
    table->setVariant(Variant::seaBattleHoles);
    loop.runUntilIdle();
    ASSERT_EQ(table->attachedTableEntities().size(), 2u);
    // Attached entities are keyed by model name; at() throws if the occluder is not among them.
    auto occluder = table->attachedTableEntities().at(TableCatalogue::seaBattleOccluderModel().name);
    for (const auto& m : platform::allModelEntities(*occluder))
        EXPECT_TRUE(std::holds_alternative<host::OcclusionMaterial>(m->model()->materials.front()));
}

TEST_F(TableFixture, APreloadedVariantSwapsInAtOnceAndAMissingOneLeavesAnEmptyTable) {
    table->setTheme(Theme::basic, true);
    loop.runUntilIdle();
    loop.run([this]() -> host::Task<void> { co_await table->preloadVariant(Variant::seaBattleHoles); });
    // Taken after the first preload, so the comparison below shows whether the second one reached
    // the loader.
    const int loads = loader->loads;
    loop.run([this]() -> host::Task<void> { co_await table->preloadVariant(Variant::seaBattleHoles); });
    EXPECT_EQ(loader->loads, loads); // kept: no second load
    // The loop is not run between this call and the checks: a preloaded variant is attached within
    // the call, without a new load.
    table->attachPreloadedVariant(Variant::seaBattleHoles);
    EXPECT_EQ(table->currentTableVariant(), Variant::seaBattleHoles);
    EXPECT_EQ(table->currentTableEntity()->children().size(), 1u);

    table->setTheme(Theme::none, false); // forgets the preloads
    loop.runUntilIdle();
    // Nothing is preloaded for this variant any more. The manager then shows an entity without
    // children, not a null one, so callers still have a table entity to work with.
    table->attachPreloadedVariant(Variant::plain);
    ASSERT_TRUE(table->currentTableEntity());
    EXPECT_TRUE(table->currentTableEntity()->children().empty());
}

TEST_F(TableFixture, AFailedPreloadStillLetsLaterVariantChangesThrough) {
    loader->failing = true;
    EXPECT_THROW(
        loop.run([this]() -> host::Task<void> { co_await table->preloadVariant(Variant::seaBattleHoles); }),
        std::runtime_error);
    // The count has to come down on the throwing path too, not just after a successful preload.
    EXPECT_EQ(table->preloadsInFlight(), 0);
    loader->failing = false;
    table->setVariant(Variant::seaBattleHoles);
    // Checked without running the loop: with no preload in flight the new variant is taken up at
    // once.
    EXPECT_EQ(table->currentTableVariant(), Variant::seaBattleHoles);
}

// A resumed match asks for its table's variant while the table still loads: the change is made
// once the load is done, not dropped.
TEST_F(TableFixture, AVariantAskedForDuringALoadIsMadeOnceTheLoadIsDone) {
    table->setTheme(Theme::basic, false);
    ASSERT_EQ(table->loadingState(), Manager::LoadingState::loading);
    table->setVariant(Variant::seaBattleHoles);
    loop.runUntilIdle();
    EXPECT_EQ(table->currentTableVariant(), Variant::seaBattleHoles);

    // The last wish wins.
    table->setTheme(Theme::none, false);
    table->setTheme(Theme::basic, false);
    table->setVariant(Variant::seaBattleHoles);
    // Both wishes arrive during the load. The table wore the holes before this round, so ending on
    // plain shows that the later wish replaced the earlier one.
    table->setVariant(Variant::plain);
    loop.runUntilIdle();
    EXPECT_EQ(table->currentTableVariant(), Variant::plain);
}

// A match resumed straight into its table asks for the holes before the surroundings have set the
// basic theme: the table must still end up as the one a fresh match shows, never the bare holes
// and their occluder that only a table-less surrounding wants.
TEST_F(TableFixture, ATableThemeAskedForDuringALoadIsMadeOnceTheLoadIsDone) {
    struct Case {
        const char* name;
        Theme asked;
    };
    for (const Case& c : {Case{"surroundings with a table", Theme::basic},
                          Case{"surroundings without a table", Theme::none}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own loader, root and manager, so no table or pending wish carries
        // over. The manager comes last because it is built from the other two.
        loader = std::make_shared<CountingLoader>();
        root = host::Entity::make("Table root");
        table = Manager::create(root, loader);
        // A new manager already has the theme none. Starting this case from the basic table makes
        // the later request for none a real change.
        if (c.asked == Theme::none) {
            table->setTheme(Theme::basic, true);
            loop.runUntilIdle();
        }
        table->setVariant(Variant::seaBattleHoles);
        ASSERT_EQ(table->loadingState(), Manager::LoadingState::loading);
        // Arrives while the variant's load is running, so the manager has to remember the theme
        // and apply it afterwards.
        runner::setTableTheme(*table, c.asked, false);
        loop.runUntilIdle();
        loop.advance(Manager::dissolveDuration + 0.01);

        EXPECT_EQ(table->currentTableTheme(), c.asked);
        EXPECT_EQ(table->currentTableVariant(), Variant::seaBattleHoles);
        EXPECT_EQ(table->loadingState(), Manager::LoadingState::idle);
        const auto& shown = table->attachedTableEntities();
        // The expected models come from the manager's own definitions for this theme and variant.
        // Equal counts plus every expected name present mean that the two sets are the same.
        const auto expected = *Manager::modelDefinitions(c.asked, Variant::seaBattleHoles);
        EXPECT_EQ(shown.size(), expected.size());
        for (const auto& model : expected)
            EXPECT_TRUE(shown.count(model.modelAsset.name)) << model.modelAsset.name;
        // The occluder belongs to the holes without a table: it must be there for none and absent
        // for basic.
        EXPECT_EQ(shown.count(TableCatalogue::seaBattleOccluderModel().name) > 0, c.asked == Theme::none);
        // Only the latest table stands under the root once the dissolves are over.
        EXPECT_EQ(root->children().size(), 1u);
    }
}

TEST_F(TableFixture, AHeightMoveAdvancesAtMostTwoHundredthsPerTickAndEndsOnTheFiftyFirst) {
    // The argument is the height to reach, not a distance: from 0.02 the table rises by 0.08 and
    // ends at 0.1.
    table->moveTable(0.1f);
    // A tick of 0.5 is cut down to 0.02 of animation time. Fifty of them come to about 1 but stay
    // just below it, so one more tick is needed to finish.
    for (int i = 0; i < 50; ++i)
        table->tick(0.5);
    EXPECT_LT(table->animTime(), 1.0f);
    table->tick(0.5);
    EXPECT_FLOAT_EQ(table->animTime(), 1.0f);
    EXPECT_FLOAT_EQ(table->currentHeight(), 0.02f + 0.08f);
    // A tick after the end must not carry the table beyond its target.
    table->tick(0.5);
    EXPECT_FLOAT_EQ(table->currentHeight(), 0.02f + 0.08f);
}

TEST_F(TableFixture, ATableThatCannotBeLoadedIsLoggedAndLeavesTheOldTableWithLoadingOver) {
    table->setTheme(Theme::basic, false);
    loop.runUntilIdle();
    const auto shownBefore = table->currentTableEntity();
    ASSERT_TRUE(shownBefore);

    // Capturing starts after the good load, so the log holds only what the failing one says.
    host::ScopedLogCapture capture;
    loader->failing = true;
    bool told = false;
    table->refreshTable(true);
    // Registered while the failing load is pending. The callback must run even though no new table
    // comes, or a caller waiting for the table would wait for ever.
    table->whenShown([&] { told = true; });
    loop.runUntilIdle();

    EXPECT_TRUE(capture.contains("the virtual table cannot be loaded: the disk is gone"));
    EXPECT_EQ(table->currentTableEntity(), shownBefore);
    EXPECT_EQ(table->loadingState(), Manager::LoadingState::idle);
    EXPECT_TRUE(told);

    loader->failing = false; // the next change loads again
    table->setVariant(Variant::seaBattleHoles);
    loop.runUntilIdle();
    // A different entity proves that a new load took place and that the earlier failure did not
    // block it.
    EXPECT_NE(table->currentTableEntity(), shownBefore);
}

// Without the table's mesh the game still stands on a table: a plain stand-in, told once at error
// level with the file that cannot be read, however often the table is asked for again.
TEST(VirtualTableWithoutItsMesh, ShowsAPlainStandInAndTellsTheFileOnce) {
    struct NoTableMesh final : runner::SessionAssetLoader {
        host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition) override {
            throw platform::QFAssetLoadError(platform::QFAssetLoadError::internalError{
                "/r/VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle/VirtualTables/Basic/"
                "VirtualTableModel.glb",
                "no such file"});
            co_return runner::SessionKlump{};
        }
    };
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    auto root = host::Entity::make("Table root");
    auto table = Manager::create(root, std::make_shared<NoTableMesh>());
    bool told = false;
    table->setTheme(Theme::basic, false);
    table->whenShown([&] { told = true; });
    loop.runUntilIdle();
    // Lets the dissolve finish, after which the material is expected to change from the dissolve
    // to the wood.
    loop.advance(Manager::dissolveDuration + 0.01);

    EXPECT_TRUE(told);
    ASSERT_TRUE(table->currentTableEntity());
    EXPECT_EQ(table->currentTableEntity()->parent(), root.get());
    const auto models = platform::allModelEntities(*table->currentTableEntity());
    ASSERT_FALSE(models.empty());
    EXPECT_TRUE(
        std::holds_alternative<host::PhysicallyBasedMaterial>(models.front()->model()->materials.front()))
        << "once dissolved in, the stand-in wears its wood";

    // Hiding and showing again asks for the table a second time with the same failing loader; the
    // single error counted below therefore covers both attempts.
    table->setTheme(Theme::none, true);
    loop.runUntilIdle();
    table->setTheme(Theme::basic, true);
    loop.runUntilIdle();
    std::vector<std::string> errors;
    for (const auto& record : log.sink().records()) {
        // A fault is ruled out separately because the list below collects records of level error
        // only.
        EXPECT_NE(record.level, host::LogLevel::fault) << record.message;
        if (record.level == host::LogLevel::error)
            errors.push_back(record.message);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("VirtualTables/Basic/VirtualTableModel.glb"), std::string::npos)
        << errors.front();
}

// The stand-in spans the table it stands in for, so that what a game lays near the table's edges
// (Solitaire's score beyond the foundations, its undo plate) still lies on wood.
TEST(VirtualTableWithoutItsMesh, TheStandInCoversTheWholeTableTop) {
    const auto bundle = host::ResourceBundle::named("VirtualTables3DAssets_VirtualTables3DAssetsSmall");
    ASSERT_TRUE(bundle);
    const auto real =
        host::loadModel((bundle->path() / "VirtualTables/Basic/VirtualTableModel.glb").string());
    ASSERT_TRUE(real) << real.error;
    const auto tableTop = real.entity->visualBounds(true, real.entity.get());
    runner::SessionKlumpDefinition definition;
    definition.modelsWithHierarchy.push_back(TableCatalogue::basicTableModel());
    const auto standIn = runner::StandInAssetLoader::build(definition)
                             .modelWithHierarchy(TableCatalogue::basicTableModel())
                             .entity;
    const auto covered = standIn->visualBounds(true, standIn.get());
    EXPECT_LE(covered.min.x, tableTop.min.x + 0.01f);
    EXPECT_GE(covered.max.x, tableTop.max.x - 0.01f);
    EXPECT_LE(covered.min.z, tableTop.min.z + 0.01f);
    EXPECT_GE(covered.max.z, tableTop.max.z - 0.01f);
    EXPECT_NEAR(covered.max.y, 0.0f, 0.001f) << "its upper face where the table's is";
}

// Shown at once, as a session's surroundings ask for it, the stand-in keeps the dissolve fully
// shown as the real table does, and that dissolve is the opaque one the asset loader's factory
// makes: a see-through table would be drawn over the plates and labels games lay on it.
TEST(VirtualTableWithoutItsMesh, TheStandInShownAtOnceIsDrawnUnderWhatLiesOnIt) {
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    auto root = host::Entity::make("Table root");
    auto table = Manager::create(root, std::make_shared<TableMeshNotFound>());
    table->setTheme(Theme::basic, true);
    loop.runUntilIdle();
    // Time passes although the table was shown at once: the dissolve material must still be worn
    // afterwards, not swapped for another.
    loop.advance(Manager::dissolveDuration + 0.01);
    ASSERT_TRUE(table->currentTableEntity());

    // A reference made by the factory; only its shader and lighting model are compared, while
    // blending is checked against opaque directly.
    const host::CustomMaterial loaded = platform::QFMaterialFactoryMetal().makeShaderMaterial(
        platform::QFShaderAsset::rhombDissolveTransparent);
    const auto models = platform::allModelEntities(*table->currentTableEntity());
    ASSERT_FALSE(models.empty());
    for (const auto& model : models) {
        for (const auto& material : model->model()->materials) {
            const auto* dissolve = std::get_if<host::CustomMaterial>(&material);
            // Fatal, because the pointer is null for a different kind of material and is
            // dereferenced right below.
            ASSERT_TRUE(dissolve) << model->name() << " wears the dissolve, fully shown";
            EXPECT_EQ(dissolve->surfaceShader, loaded.surfaceShader) << model->name();
            EXPECT_EQ(dissolve->lightingModel, loaded.lightingModel) << model->name();
            EXPECT_EQ(dissolve->blending.mode, host::Blending::Mode::opaque) << model->name();
        }
    }
}

// The stand-in as a person sees it (PLAYDEN_PICTURES names a folder for the PNG): wood under the
// middle of the view, where the game's pieces stand.
TEST(VirtualTableWithoutItsMesh, TheStandInIsWoodUnderTheMiddleOfTheView) {
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    host::Scene scene;
    auto root = host::Entity::make("Table root");
    // The renderer draws what is in the scene, so the root has to be anchored there for the table
    // to appear.
    scene.addAnchor(root);
    auto table = Manager::create(root, std::make_shared<TableMeshNotFound>());
    table->setTheme(Theme::basic, false);
    loop.runUntilIdle();
    // Stops halfway, so the first picture is drawn while the dissolve is still running.
    loop.advance(Manager::dissolveDuration / 2);
    ASSERT_TRUE(table->currentTableEntity());

    auto camera = host::PerspectiveCamera::makeEntity();
    // Looks at the origin from above and in front, which puts the origin of the table in the
    // middle of the picture, where the pixel is read.
    camera->look({0, 0, 0}, {0, 0.85f, 0.75f}, {0, 1, 0}, nullptr);
    root->addChild(camera);
    host::SceneBackground background;
    background.kind = host::SceneBackground::SolidColor{{0.16f, 0.17f, 0.19f, 1}};
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here: " << error);
    // Dissolving in, the stand-in wears the dissolve the renderer knows.
    (void)pictures->render(scene, *camera, background, 640, 400);
    // Half a duration has passed already, so this brings the total to one and a half and the
    // second picture shows the finished table.
    loop.advance(Manager::dissolveDuration);
    const auto image = pictures->render(scene, *camera, background, 640, 400);
    std::vector<std::string> errors;
    std::string said;
    // Gathers the errors of the load and of both draws. An error logged by the renderer, for
    // instance over a material it cannot draw, would raise the count above the one expected.
    for (const auto& record : log.sink().records())
        if (record.level >= host::LogLevel::error) {
            errors.push_back(record.message);
            said += record.message + "\n";
        }
    ASSERT_EQ(errors.size(), 1u) << "only the file that cannot be read:\n" << said;
    EXPECT_NE(errors.front().find("VirtualTableModel.glb"), std::string::npos) << errors.front();
    // Written before the pixel is checked, so a picture with the wrong colour can still be looked
    // at.
    if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
        std::filesystem::create_directories(folder);
        host::writePng(image, std::string(folder) + "/table-stand-in.png");
    }
    // Row 200 of 400 and column 320 of 640, with four bytes to a pixel: (200 * 640 + 320) * 4 =
    // 513280.
    const std::size_t middle = (200u * 640u + 320u) * 4u;
    const int r = image.pixels[middle], g = image.pixels[middle + 1], b = image.pixels[middle + 2];
    // The backdrop has slightly more blue (0.19) than red (0.16), so it cannot pass this test;
    // wood needs red to lead blue by more than 20 of 255.
    EXPECT_GT(r, b + 20) << "brown wood, not the grey backdrop: " << r << " " << g << " " << b;
}

// A table theme or variant stored or sent is one case key over an empty container; anything but
// exactly one known key is refused with the coder's words.
TEST(VirtualTableCoding, ThemesAndVariantsAreOneCaseKey) {
    // Encodes and decodes every listed theme, so one added to the list is covered without a change
    // here.
    for (const Theme theme : Manager::allTableThemes) {
        const std::string text = host::encodeJson(theme);
        EXPECT_EQ(host::decodeJson<Theme>(text), theme) << text;
    }
    for (const Variant variant : Manager::allTableVariants) {
        const std::string text = host::encodeJson(variant);
        EXPECT_EQ(host::decodeJson<Variant>(text), variant) << text;
    }
    EXPECT_EQ(host::decodeJson<Variant>(R"({"seaBattleHoles": {}})"), Variant::seaBattleHoles);
    for (const char* bad : {R"({})", R"({"none": {}, "basic": {}})"}) {
        try {
            host::decodeJson<Theme>(bad);
            ADD_FAILURE() << bad << " decoded";
        } catch (const host::DecodingError& e) {
            // Only a DecodingError is caught: an exception of another type leaves the loop and
            // fails the test.
            EXPECT_EQ(e.debugDescription(), "Invalid number of keys found, expected one.") << bad;
        }
    }
    EXPECT_NE(Manager::id(Theme::none), Manager::id(Theme::basic));
}

} // namespace
} // namespace runnertest
