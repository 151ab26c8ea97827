/*
 * Checks that the places read from a locator model match the table's own geometry, which also
 * stands in for whatever the model lacks. One test loads the real model and compares each place
 * with its geometry constant; the other builds small entity trees by hand to reach the fallbacks.
 */
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTableLocators.hpp"

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

std::shared_ptr<host::Entity> forgedLocators() {
    const auto& model = SeaBattle3DAssetsSmall::seaBattleSeaBattleLocatorsModel();
    auto loaded = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    // A failed load is only recorded here, since a fatal assertion cannot be used in a function
    // that returns a value; the caller must check for null.
    EXPECT_TRUE(loaded.entity) << loaded.error;
    return loaded.entity;
}

// The bound is on the length of the whole difference, not on each axis.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 1e-5f) << what;
}

// The forged locators put each side's pool where the table's grid geometry has it (ships and
// cells are placed by that geometry), and the silos, faces and box at their places.
TEST(SeaBattleTableLocators, TheForgedModelAgreesWithTheTablesGeometry) {
    const auto entity = forgedLocators();
    ASSERT_TRUE(entity);
    const SeaBattleTableLocators locators(entity);
    for (bool near : {true, false}) {
        // A missing place falls back to the geometry, so the comparisons below could pass without
        // the model; finding the board root first shows that this side was really read.
        ASSERT_TRUE(locators.locator(near, "BoardRoot"));
        expectNear(locators.pool(near), geometry::poolCentre(near), "pool");
        expectNear(locators.silo(near), geometry::siloPosition(near), "silo");
        expectNear(locators.face(near), geometry::facePosition(near), "face");
    }
    expectNear(locators.gameBox(), geometry::introGameBox, "game box");
    for (SeaBattleShipType type : allShipTypes)
        expectNear(locators.dock(type), geometry::dockPosition(type), caseName(type).data());
    EXPECT_TRUE(entity->findEntity("Cube")) << "the cube that holds the file's material";
}

TEST(SeaBattleTableLocators, AMissingModelOrPlaceTakesTheTablesOwnGeometry) {
    const SeaBattleTableLocators none;
    expectNear(none.silo(false), geometry::siloPosition(false), "no model");
    auto partial = host::Entity::make("Locators");
    auto seat = host::Entity::make("Seat1Root");
    // The seat's offset must add to the silo's own: (0, 0, -0.1) and (0.5, 0, 0) give (0.5, 0,
    // -0.1).
    seat->setPosition({0.0f, 0.0f, -0.1f});
    auto silo = host::Entity::make("MissileSilo");
    silo->setPosition({0.5f, 0.0f, 0.0f});
    seat->addChild(silo);
    partial->addChild(seat);
    const SeaBattleTableLocators some(partial);
    expectNear(some.silo(false), {0.5f, 0.0f, -0.1f}, "a place under a moved seat root");
    // The fallback works place by place: this seat has a silo but no face, so only the face comes
    // from the geometry.
    expectNear(some.face(false), geometry::facePosition(false), "a place the model lacks");
    expectNear(some.silo(true), geometry::siloPosition(true), "a side the model lacks");
    expectNear(some.dock(SeaBattleShipType::cruiser), geometry::dockPosition(SeaBattleShipType::cruiser),
               "no docks");
}

} // namespace
} // namespace seabattle
