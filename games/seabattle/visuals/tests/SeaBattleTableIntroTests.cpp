#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

namespace moments = geometry::intro;

// A table whose opening flies the fleet and the missiles on the forged locators' clip.
std::shared_ptr<SeaBattleTablePresentation>
tableWithForgedFlight(const std::shared_ptr<host::Entity>& gameRoot) {
    const auto& model = SeaBattle3DAssetsSmall::seaBattleIntroSeaBattleLocatorsModel();
    auto loaded = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    EXPECT_TRUE(loaded.entity) << loaded.error;
    SeaBattleTableModels models;
    models.introLocators = loaded.entity;
    models.introFlight = loaded.entity ? SeaBattleAnimationClips::introFlight(*loaded.entity) : nullptr;
    EXPECT_TRUE(models.introFlight);
    models.missile = host::Entity::make("Missile");
    return std::make_shared<SeaBattleTablePresentation>(models, gameRoot);
}

float distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}

// Before the flight the fleet is not seen; the flight starts at the game box, carries every
// ship high over the table and sets it down on its dock; the two missiles come down over the
// pools at the blasts and are gone with them.
TEST(SeaBattleTableIntro, TheFleetFliesOutOfTheGameBoxOnItsClipOntoItsDocksAndTheMissilesOntoThePools) {
    auto gameRoot = host::Entity::make("Game Root");
    const auto table = tableWithForgedFlight(gameRoot);
    const double length = moments::length;
    const auto carrier = table->ship(SeaBattleShipType::carrier);

    table->showIntro(moments::fleetFlies - 0.1, length);
    EXPECT_FALSE(carrier->isEnabled()) << "still in the box";

    table->showIntro(moments::fleetFlies + 0.01, length);
    EXPECT_TRUE(carrier->isEnabled());
    EXPECT_LT(distance(carrier->position(), geometry::introGameBox), 0.05f) << "it leaves from the game box";
    EXPECT_LT(carrier->scale().x, 0.5f) << "small enough to come out of it";

    table->showIntro(moments::fleetFlies + 0.4, length);
    const glm::vec3 midway = carrier->position();
    EXPECT_GT(midway.y, 0.06f) << "high over the table";
    EXPECT_EQ(carrier->scale(), glm::vec3(1.0f)) << "grown to its size on the way";
    const auto& missiles = table->introMissiles();
    ASSERT_TRUE(missiles[0] && missiles[1]);
    EXPECT_TRUE(missiles[0]->isEnabledInHierarchy() && missiles[1]->isEnabledInHierarchy());

    // The same moment shown again (a restored opening) puts everything in the same place.
    table->showIntro(moments::fleetFlies + 1.0, length);
    table->showIntro(moments::fleetFlies + 0.4, length);
    EXPECT_EQ(carrier->position(), midway);

    table->showIntro(moments::blasts - 0.01, length);
    for (bool near : {true, false}) {
        const glm::vec3 at = missiles[near ? 0 : 1]->position(gameRoot.get());
        EXPECT_LT(distance(at, geometry::poolCentre(near) + glm::vec3(0.0f, 0.06f, 0.0f)), 0.01f)
            << "a missile comes down over the " << (near ? "near" : "far") << " pool";
    }
    for (SeaBattleShipType type : allShipTypes) {
        EXPECT_LT(distance(table->ship(type)->position(), geometry::dockPosition(type)), 1e-4f)
            << caseName(type) << " set down on its dock by the clip";
    }
    table->showIntro(moments::blasts, length);
    EXPECT_FALSE(missiles[0]->isEnabledInHierarchy()) << "gone in the blast";
}

// Without the locators or their clip the opening still ends with the fleet on its docks.
TEST(SeaBattleTableIntro, WithoutItsFlightTheFleetAppearsOnItsDocks) {
    auto table =
        std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, host::Entity::make("Game Root"));
    table->showIntro(moments::fleetFlies + 0.4, moments::length);
    for (SeaBattleShipType type : allShipTypes) {
        EXPECT_TRUE(table->ship(type)->isEnabled());
        EXPECT_LT(distance(table->ship(type)->position(), geometry::dockPosition(type)), 1e-5f)
            << caseName(type);
    }
    EXPECT_FALSE(table->introMissiles()[0]);
}

} // namespace
} // namespace seabattle

namespace seabattle {
namespace {

// The table under the match: the plain one while the opening begins, the sea battle's own from
// the blasts on (also for a match shown past its opening), the plain one again when the match
// leaves the table. Each change is asked for once.
TEST(SeaBattleTableIntro, TheTableBecomesTheSeaBattlesOwnUnderTheBlastsAndPlainAgainAtTheEnd) {
    auto gameRoot = host::Entity::make("Game Root");
    std::vector<bool> asked;
    SeaBattleTableServices services;
    services.setSeaBattleTable = [&asked](bool seaBattle) {
        asked.push_back(seaBattle);
    };
    const auto table =
        std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, gameRoot, services);
    table->showIntro(0.0, moments::length);
    EXPECT_EQ(asked, std::vector<bool>{false});
    for (double t = 0.0; t < moments::tableChanges - 0.1; t += 1.0 / 30.0)
        table->tick(1.0 / 30.0);
    EXPECT_EQ(asked, std::vector<bool>{false}) << "not before the blasts have hidden the table";
    for (int i = 0; i < 10; ++i)
        table->tick(1.0 / 30.0);
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    table->tearDown();
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));

    asked.clear();
    const auto resumed =
        std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, gameRoot, services);
    SeaBattleGameSerialized match;
    match.gameDataNetworked = SeaBattleGameDataNetworked::make(2, 10, 10, host::UUID::random());
    match.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
    resumed->showMatch(match);
    EXPECT_EQ(asked, std::vector<bool>{true}) << "a match past its opening stands on the sea battle's table";
}

} // namespace
} // namespace seabattle
