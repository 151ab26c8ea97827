// The Klondike table as a session frames it in a window of 1280 x 800 points: how large the
// texts lying on it show.
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/storage/ResourceBundle.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "localizations/SystemLocalizer.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/VirtualTableManager.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

namespace klondike {
namespace {

// The 3D view of a session and nothing else.
struct BareView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

// The table put together as a session does: the scene with its camera, the game root on the
// table and the camera framing what the table asks for.
struct FramedTable {
    static constexpr float width = 1280.0f, height = 800.0f;
    host::TestMainLoop loop;
    BareView view;
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<platform::UiRoot> uiRoot = platform::UiRoot::make();
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(uiRoot);
    std::shared_ptr<KlondikeTablePresentation> table;

    explicit FramedTable(KlondikeGameMode mode) {
        view.rootAnchor()->addChild(gameRoot);
        view.setViewSize(width, height, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        KlondikeAssetManifest manifest;
        cards::testing::addBareCards(manifest);
        manifest.stockPilePlaceholder.entity = host::Entity::make("stock place");
        manifest.dropSpot.entity = host::Entity::make("drop spot");
        // Scored, as the daily deal is: the score lies on the table too.
        manifest.configuration.scoring = KlondikeScoringSystem::standard;
        KlondikeTableServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::klondike);
        services.undo = [] {
        };
        table = KlondikeTablePresentation::make(manifest, gameRoot, mode, services);
        view.frame(1.0 / 60.0);
    }

    // Where a point of an entity shows in the window (points, y down).
    glm::vec2 onScreen(const host::Entity& entity, glm::vec3 local = glm::vec3(0.0f)) const {
        const auto point = host::PerspectiveCamera::project(
            *view.camera(), entity.convertPositionTo(local, nullptr), {width, height});
        EXPECT_TRUE(point) << entity.name() << " lies behind the camera";
        return point.value_or(glm::vec2(-1.0f));
    }
};

// The framed table as the window shows it, over a grey backdrop; none without off-screen
// rendering.
std::optional<host::RgbaBitmap> render(FramedTable& framed) {
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures) {
        return std::nullopt;
    }
    host::SceneBackground background;
    background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
    return pictures->render(*framed.view.scene(), *framed.view.camera(), background,
                            static_cast<int>(FramedTable::width), static_cast<int>(FramedTable::height));
}

void keep(const host::RgbaBitmap& image, const std::string& name) {
    if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
        std::filesystem::create_directories(folder);
        host::writePng(image, std::string(folder) + "/" + name + ".png");
    }
}

// With PLAYDEN_PICTURES set, the framed table on a felt, as the window shows it.
void keepPicture(FramedTable& framed, const std::string& name) {
    if (!std::getenv("PLAYDEN_PICTURES")) {
        return;
    }
    host::PhysicallyBasedMaterial felt;
    felt.baseColor.tint = {0.12f, 0.36f, 0.2f, 1.0f};
    auto table =
        host::ModelEntity::make("felt", {host::MeshResource::generateBox({1.4f, 0.04f, 1.2f}), {felt}});
    table->setPosition({0.0f, -0.021f, 0.0f});
    framed.view.rootAnchor()->addChild(table);
    if (const auto image = render(framed)) {
        keep(*image, name);
    }
    table->removeFromParent();
}

// The undo plate's word reads at 11 points or more (its capitals stand about 0.7 of the font's
// size) in English and German, in either draw mode, and the plate lies whole in the window.
TEST(KlondikeTableView, TheUndoPlatesWordStandsElevenPointsTall) {
    auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    auto tables = std::make_shared<loc::StringTables>(bundle->path());
    for (const char* locale : {"en_US", "de_DE"}) {
        platform::ScopedQFStringLocalizer scoped(
            std::make_shared<loc::SystemLocalizer>(tables, [locale] { return host::Locale(locale); }));
        for (const auto mode : {KlondikeGameMode::oneCardDraw, KlondikeGameMode::threeCardDraw}) {
            SCOPED_TRACE(std::string(locale) +
                         (mode == KlondikeGameMode::oneCardDraw ? " draw 1" : " draw 3"));
            FramedTable framed(mode);
            const auto& plate = framed.table->undoPlate();
            const auto geometry = framed.table->placeholders().undoPlate();
            const glm::vec2 nearEdge = framed.onScreen(*plate.entity(), {0.0f, 0.0f, geometry.depth / 2});
            const glm::vec2 farEdge = framed.onScreen(*plate.entity(), {0.0f, 0.0f, -geometry.depth / 2});
            const double pointsPerMetre = glm::distance(nearEdge, farEdge) / geometry.depth;
            EXPECT_GE(0.7 * plate.titleSize() * pointsPerMetre, 11.0);
            keepPicture(framed, std::string("klondike-undo-") + locale +
                                    (mode == KlondikeGameMode::oneCardDraw ? "-draw1" : "-draw3"));
            for (const float side : {-1.0f, 1.0f}) {
                const glm::vec2 corner =
                    framed.onScreen(*plate.entity(), {side * geometry.width / 2, 0.0f, 0.0f});
                EXPECT_GT(corner.x, 0.0f);
                EXPECT_LT(corner.x, FramedTable::width);
                EXPECT_GT(corner.y, 0.0f);
                EXPECT_LT(corner.y, FramedTable::height);
            }
        }
    }
}

// The score lying beyond the foundations reads at 11 points or more too, in either draw mode, as
// the player's language writes it.
TEST(KlondikeTableView, TheScoreStandsElevenPointsTall) {
    auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    platform::ScopedQFStringLocalizer scoped(std::make_shared<loc::SystemLocalizer>(
        std::make_shared<loc::StringTables>(bundle->path()), [] { return host::Locale("en_US"); }));
    for (const auto mode : {KlondikeGameMode::oneCardDraw, KlondikeGameMode::threeCardDraw}) {
        SCOPED_TRACE(mode == KlondikeGameMode::oneCardDraw ? "draw 1" : "draw 3");
        FramedTable framed(mode);
        const auto& plate = framed.table->scorePlate();
        ASSERT_TRUE(plate.showsScore());
        const auto& label = plate.scoreLabel();
        // The label's text stands in its own x-y plane, turned to lie flat: its row runs along y.
        const float depth = label.size().y;
        const glm::vec2 nearEdge = framed.onScreen(*label.entity(), {0.0f, -depth / 2, 0.0f});
        const glm::vec2 farEdge = framed.onScreen(*label.entity(), {0.0f, depth / 2, 0.0f});
        const double pointsPerMetre = glm::distance(nearEdge, farEdge) / depth;
        const double row = label.styledStrings().front().style.rowHeightInMm / 1000.0;
        EXPECT_GE(0.5 * row * pointsPerMetre, 11.0);
        EXPECT_GT(nearEdge.y, 0.0f) << "inside the window";
        EXPECT_GT(farEdge.y, 0.0f) << "inside the window";
    }
}

// Without the table's mesh the session stands on a plain stand-in table, shown at once as the
// surroundings ask for it. The undo plate and the score lie on its top, and the picture shows
// them there as on the real table: their dark ground fills their place, not the stand-in's wood.
TEST(KlondikeTableView, WithoutTheTablesMeshTheUndoPlateAndTheScoreShowOnTheStandIn) {
    struct NoTableMesh final : runner::SessionAssetLoader {
        host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition) override {
            throw platform::QFAssetLoadError(platform::QFAssetLoadError::fileNotFound{
                "/r/VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle/VirtualTables/Basic/"
                "VirtualTableModel.glb"});
            co_return runner::SessionKlump{};
        }
    };
    host::ScopedLogCapture log;
    FramedTable framed(KlondikeGameMode::oneCardDraw);
    const auto standIn =
        runner::VirtualTableManager::create(framed.view.rootAnchor(), std::make_shared<NoTableMesh>());
    standIn->setTheme(runner::VirtualTableManager::TableTheme::basic, true);
    framed.loop.runUntilIdle();
    framed.view.frame(1.0 / 60.0);
    ASSERT_TRUE(standIn->currentTableEntity()) << "a stand-in table";
    const host::BoundingBox top = standIn->currentTableEntity()->visualBounds(true, nullptr);

    const std::pair<const char*, const host::ModelEntity*> plates[] = {
        {"undo", framed.table->undoPlate().entity().get()},
        {"score", framed.table->scorePlate().scoreGround().get()}};
    const auto image = render(framed);
    if (image) {
        keep(*image, "klondike-stand-in-table");
    }
    // The stand-in's wood in front of the player, where nothing lies.
    const platform::PixelColor wood =
        image ? platform::pixelAt(*image, image->width / 2, image->height - 40) : platform::PixelColor{};
    EXPECT_GT(wood.r, wood.b + 40) << "brown wood, not the grey backdrop";
    for (const auto& [name, plate] : plates) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(plate->isEnabledInHierarchy());
        const glm::vec3 at = plate->position(nullptr);
        EXPECT_GT(at.y, top.max.y) << "above the stand-in's top";
        EXPECT_LT(at.y, top.max.y + 0.005f) << "lying on it";
        EXPECT_GT(at.x, top.min.x);
        EXPECT_LT(at.x, top.max.x);
        EXPECT_GT(at.z, top.min.z);
        EXPECT_LT(at.z, top.max.z);
        if (!image) {
            continue;
        }
        // The plate's middle half on the screen: its dark ground with its light letters over it,
        // and nowhere the table's wood showing through.
        const glm::vec3 half = plate->model()->mesh->bounds().extents() * 0.25f;
        const glm::vec2 a = framed.onScreen(*plate, {-half.x, 0.0f, -half.z});
        const glm::vec2 b = framed.onScreen(*plate, {half.x, 0.0f, half.z});
        const platform::PixelRegion region{
            static_cast<int>(std::min(a.y, b.y)), static_cast<int>(std::max(a.y, b.y)),
            static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::max(a.x, b.x))};
        int pixels = 0, woodShown = 0, ground = 0, letters = 0;
        platform::forEachPixel(
            *image,
            [&](platform::PixelColor p) {
                ++pixels;
                woodShown +=
                    std::abs(p.r - wood.r) < 30 && std::abs(p.g - wood.g) < 30 && std::abs(p.b - wood.b) < 30;
                ground += 3 * p.r < 2 * wood.r && 3 * p.g < 2 * wood.g && 3 * p.b < 2 * wood.b;
                letters += p.r > 200 && p.g > 190 && p.b > 170;
            },
            region);
        ASSERT_GT(pixels, 100);
        EXPECT_LT(woodShown, pixels / 20) << woodShown << " of " << pixels << " show the table's wood";
        EXPECT_GT(ground, pixels / 4) << "the plate's dark ground: " << ground << " of " << pixels;
        EXPECT_GT(letters, 0) << "its words";
    }
    if (!image) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
}

} // namespace
} // namespace klondike
