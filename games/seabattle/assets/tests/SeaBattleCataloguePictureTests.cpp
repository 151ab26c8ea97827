#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "platform/pictures/CatalogueModels.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace seabattle {
namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;

std::shared_ptr<host::Entity> findChild(const std::shared_ptr<host::Entity>& from, const std::string& path) {
    auto at = from;
    std::size_t begin = 0;
    while (at && begin <= path.size()) {
        const auto end = std::min(path.find('/', begin), path.size());
        std::shared_ptr<host::Entity> next;
        for (const auto& child : at->children())
            if (child->name() == path.substr(begin, end - begin))
                next = child;
        at = next;
        begin = end + 1;
    }
    EXPECT_TRUE(at) << "no " << path;
    return at ? at : host::Entity::make(path);
}

std::shared_ptr<host::Entity> put(const std::shared_ptr<host::Entity>& parent,
                                  const platform::QFModelAsset& model, const glm::vec3& position,
                                  float scale = 1.0f,
                                  const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    auto entity = platform::loadCatalogueModel(model);
    entity->setPosition(position);
    entity->setScale(glm::vec3(scale));
    entity->setOrientation(orientation);
    parent->addChild(entity);
    return entity;
}

// What the picture shows where: counts of pixels by colour in a rectangle of it.
struct Tally {
    int water = 0, grey = 0, yellow = 0;
};

Tally tally(const host::RgbaBitmap& image, int top, int bottom, int left, int right) {
    Tally t;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4;
            const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
            t.water += b > r + 40 && b > g;
            t.grey += std::abs(r - g) < 14 && std::abs(g - b) < 18 && r > 110 && r < 235;
            t.yellow += r > 180 && g > 130 && b < 90;
        }
    }
    return t;
}

// The catalogue's pieces put together as the game lays them out: the table's decor at the
// origin, the water under it, and for each of two seats a clone of the locators' seat root,
// turned to its side, with its grids at a fiftieth of their size and its silo and missile; and
// the near seat's radar board and grid and its fleet at its docks.
TEST(SeaBattleCataloguePicture, TheDecorAndBothSeatsStandWhereTheGamePutsThem) {
    platform::TablePicture picture;
    picture.aim({0.0f, 0.05f, 0.05f}, {0.0f, 1.3f, 1.0f}, 1.05f);
    const auto& root = picture.gameRoot;
    put(root, Catalogue::seaBattleRadarPropsWW1RadarModel(), glm::vec3(0.0f));
    put(root, Catalogue::seaBattlePropsPropsWW1GameBoardPropsColoredModel(), glm::vec3(0.0f));
    put(root, Catalogue::seaBattlePropsSoilWW1GameBoardSoilModel(), glm::vec3(0.0f));
    put(root, Catalogue::seaBattleWaterseaWaterSurfaceModel(), {0.0f, -0.037f, 0.0f});
    const auto locators = platform::loadCatalogueModel(Catalogue::seaBattleSeaBattleLocatorsModel());
    ASSERT_FALSE(locators->children().empty());
    const std::pair<const char*, const platform::QFModelAsset*> fleet[] = {
        {"DockBattleship", &Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel()},
        {"DockCarrier", &Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel()},
        {"DockCruiser", &Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel()},
        {"DockDestroyer", &Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel()},
        {"DockSubmarine", &Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel()}};
    for (int seat = 0; seat < 2; ++seat) {
        const glm::quat turn =
            glm::angleAxis(3.1415925f * static_cast<float>(seat), glm::vec3(0.0f, -1.0f, 0.0f));
        auto seatRoot = locators->children().front()->clone(true);
        seatRoot->setPosition(turn * glm::vec3(0.0f, 0.0f, 0.2f));
        seatRoot->setOrientation(turn);
        root->addChild(seatRoot);
        const auto board = findChild(seatRoot, "BoardRoot");
        put(board, Catalogue::seaBattleTheme1910SplitHoleWW1BoardGridModel(), {0.0f, 0.01f, 0.0f}, 0.02f);
        put(board, Catalogue::seaBattleTheme1910SplitGridShadowWW1BoardGridModel(), {0.0f, -0.082f, 0.0f},
            0.02f);
        const auto siloPlace = findChild(board, "MissileSilo");
        const auto silo = put(seatRoot, Catalogue::seaBattleMissileSiloMissileSiloModel(),
                              siloPlace->position(), 1.0f, siloPlace->orientation());
        put(findChild(silo, "MissileSilo/RootNode/MissileSilo/MissilePlacement"),
            Catalogue::seaBattleMissileDefaultDefaultMissileModel(), glm::vec3(0.0f));
        // A device shows the radar of its own seat only.
        if (seat != 0)
            continue;
        const auto attack = findChild(seatRoot, "AttackUIRoot");
        put(attack, Catalogue::seaBattleTargetBoardSeaBattleTargetBackboardSeaBattleTargetBackboardModel(),
            glm::vec3(0.0f));
        put(attack, Catalogue::seaBattleTargetBoardSeaBattleTargetGridSeaBattleTargetGridModel(),
            findChild(attack, "TargetGrid")->position());
        for (const auto& [dock, model] : fleet)
            put(board, *model, findChild(board, dock)->position());
    }
    const auto image = picture.take("seabattle-catalogue-layout");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    // The near pool's grid fills the lower middle, the radar's board stands above it in the
    // middle, the fleet waits grey at the docks on the right, and the silo's yellow doors show
    // left of the near pool.
    EXPECT_GT(tally(*image, 380, 540, 540, 740).water, 25000) << "the near pool";
    EXPECT_GT(tally(*image, 170, 330, 540, 740).water, 12000) << "the radar's grid";
    EXPECT_GT(tally(*image, 400, 500, 750, 880).grey, 800) << "the fleet at its docks";
    EXPECT_GT(tally(*image, 480, 550, 470, 540).yellow, 150) << "the near silo";
}

} // namespace
} // namespace seabattle
