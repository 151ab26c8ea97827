/*
 * Checks what the table shows, where it lies and what stays behind as shots land, ships sink, the
 * opening plays and a whole match runs. The helpers build small box models with the node names and
 * part offsets of a ship file, and the fixture hands them to a table with seats 0 and 1. The tests
 * that look at a shot's result enter the shot in the match first, launch the missile with that
 * match, advance the clock past the landing and then inspect the scene. The last test drives a
 * session instead and compares entity counts with a baseline taken at the player's first turn.
 */
#include "games/seabattle/session/tests/SeaBattleMatchFixture.hpp"
#include "games/seabattle/visuals/SeaBattleShipSinker.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/RecordingTableListener.hpp"
#include "games/seabattle/visuals/tests/SeaBattleFightingMatch.hpp"
#include "games/seabattle/visuals/tests/SeaBattleTableFixture.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include "platform/animation/MetaRigs.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelComponent.hpp"
#include "host/scene/ModelEntity.hpp"

#include "platform/entities/EntityHelpers.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace seabattle {
namespace {

using Type = SeaBattleShipType;
using testing::fightingMatch;

std::shared_ptr<host::Entity> model(const std::string& name) {
    // The material has to be a CustomMaterial: the opening test reads the fade with
    // std::get<host::CustomMaterial>, which throws when the variant holds another kind.
    host::CustomMaterial material;
    return host::ModelEntity::make(name,
                                   host::ModelComponent{host::MeshResource::generateBox(0.01f), {material}});
}

// A ship in parts as the catalogue's file has it: under the file's root, a part a cell, stern
// (+z) to bow, each wrecked part with its explosion locator.
std::shared_ptr<host::Entity> shipInParts(Type type, bool destroyed) {
    // The order of the names is the order of the cells, since a part's index below sets its
    // offset. A type without an entry would make parts.at throw.
    const std::map<Type, std::vector<std::string>> parts{
        {Type::carrier, {"Back", "MidBack", "Mid", "MidFront", "Front"}},
        {Type::battleship, {"Back", "MidBack", "MidFront", "Front"}},
        {Type::cruiser, {"Back", "Mid", "Front"}},
        {Type::submarine, {"Back", "Mid", "Front"}},
        {Type::destroyer, {"Back", "Front"}}};
    std::string name{caseName(type)};
    // The node names start with a capital while caseName gives a lower-case first letter:
    // "carrier" becomes "Carrier". The arithmetic holds only for a first letter in 'a' to 'z'.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    auto file = host::Entity::make(name + " file");
    auto root = host::Entity::make(name + (destroyed ? "_DestroyedModel" : "_BaseModel"));
    file->addChild(root);
    // The parts sit three levels below the file's root, under the model node, "RootNode" and the
    // base node, so a lookup that expects them as direct children of the file would find none.
    auto holder = host::Entity::make("RootNode");
    root->addChild(holder);
    auto base = host::Entity::make(name + (destroyed ? "_Destroyed" : "_Base"));
    holder->addChild(base);
    const auto& names = parts.at(type);
    const float n = static_cast<float>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The intact battleship's parts carry bare names such as "Back", while its wreck and the
        // other ships use the prefixed form, such as "Carrier_Back". The lookup of parts has to
        // cope with both.
        const bool bare = type == Type::battleship && !destroyed;
        auto part = model(bare ? names[i] : name + "_" + names[i]);
        // Centres the row of parts on the ship's origin. For the carrier n is 5, so part 0 lies at
        // 2.5 - 0.5 = +2 cells and part 4 at 2.5 - 4.5 = -2; the destroyer's two parts lie at +0.5
        // and -0.5.
        part->setPosition(
            {0.0f, 0.0f, n * geometry::cellSize / 2 - (static_cast<float>(i) + 0.5f) * geometry::cellSize});
        // The locator is a child of its part, with a name such as "Carrier_MidLoc", so an
        // explosion hung from it moves with the part.
        if (destroyed)
            part->addChild(host::Entity::make(name + "_" + names[i] + "Loc"));
        base->addChild(part);
    }
    return file;
}

SeaBattleTableModels sceneryModels() {
    SeaBattleTableModels m;
    for (Type type : allShipTypes) {
        // The enum's value is the index into the four ship arrays, so a ship's whole hull, intact
        // parts, wrecked parts and ripples must share one index.
        const auto i = static_cast<std::size_t>(type);
        m.ships[i] = model("merged");
        m.intactShips[i] = shipInParts(type, false);
        m.sunkShips[i] = shipInParts(type, true);
        m.ripples[i] = model("ripples");
    }
    m.missile = model("missile");
    m.missileRipples = model("missile ripples");
    // The braces fill the members by position, not by the box's name, so the order here has to
    // follow the order of the members; the same goes for the particles below.
    m.decor = {model("water"), model("grid"),     model("grid on water"), model("grid shadow"),
               model("props"), model("soil"),     model("cover"),         model("cover blasted"),
               model("radar"), model("backboard")};
    m.particles = {model("explosion"), model("big explosion"), model("smoke"), model("splash")};
    return m;
}

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    // Leaves the height out, because hulls, ripples and floating missiles bob or lie at other
    // heights than the cell's centre they are compared with.
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

struct Scenery : ::testing::Test, testing::TableFixture {
    // The table has its seats before a test body runs. Seat 0 is the player's side in these tests,
    // and launchMissile(1, 0, ...) is a shot by the other seat at it.
    Scenery() : TableFixture(sceneryModels()) { table->setSeats(0, 1); }
};

// The other seat's missile that falls into the player's water stays there: it floats and rocks
// at the cell with ripples around it, and a restored match shows it so.
TEST_F(Scenery, AMissOnThePlayersWaterFloatsTheMissileWithItsRipples) {
    auto match = fightingMatch();
    table->showMatch(match);
    const GridPosition cell{9, 9};
    // The board already holds the shot when the missile starts, so the match passed along is the
    // state after the shot, not before it.
    match.gameDataNetworked.board(0).attackPoints.push_back(cell);
    table->launchMissile(1, 0, cell, SeaBattleShotOutcome::miss, match, animator);
    play(geometry::missileSeconds + 0.1);
    ASSERT_EQ(table->floatingMissiles().size(), 1u);
    // Binds to the entry in the table's own container. After the second showMatch the entry is
    // looked up anew, because that call may rebuild the markers.
    const auto& [markedCell, marker] = *table->floatingMissiles().begin();
    EXPECT_EQ(markedCell, cell);
    EXPECT_EQ(marker.missile->name(), "SeaBattle Missile") << "the missile that flew";
    EXPECT_TRUE(marker.missile->isEnabledInHierarchy());
    EXPECT_TRUE(marker.ripple->isEnabledInHierarchy());
    EXPECT_EQ(marker.ripple->name(), "SeaBattle Missile Ripples");
    const glm::vec3 centre = geometry::cellCentre(true, cell);
    EXPECT_LT(flatDistance(marker.missile->position(), centre), 1e-4f);
    EXPECT_LT(flatDistance(marker.ripple->position(), centre), 1e-4f);
    EXPECT_NEAR(marker.ripple->position().y, geometry::poolTop, 0.001f) << "on the water";
    EXPECT_TRUE(table->bobber().contains(*marker.missile)) << "it rocks on the waves";
    EXPECT_EQ(root->findEntity("SeaBattle Miss Peg"), nullptr) << "no peg stands in for it";

    table->showMatch(match);
    ASSERT_EQ(table->floatingMissiles().size(), 1u);
    EXPECT_TRUE(table->floatingMissiles().begin()->second.missile->isEnabledInHierarchy());
    // Counts the root's direct children by name. A rebuild that added new ripples without removing
    // the old ones would still leave one entry in floatingMissiles, but would give 2 here.
    EXPECT_EQ(std::count_if(root->children().begin(), root->children().end(),
                            [](const auto& e) { return e->name() == "SeaBattle Missile Ripples"; }),
              1)
        << "shown anew, nothing left over";
}

// In the fight the player's fleet shows in parts: a hit wrecks the part on the cell; the hulls
// float in ripples, and a sunk ship's ripples go with it.
TEST_F(Scenery, InTheFightShipsFloatInRipplesAndAHitWrecksThePartOnItsCell) {
    auto match = fightingMatch();
    // The match goes back to the placing state so that the fleet starts whole and dry; the fight's
    // look must then come from showFleetsFighting, not from showMatch.
    match.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
    table->showMatch(match);
    const auto& seat = *table->seatInstance(0);
    const auto& carrier = seat.ship(Type::carrier);
    EXPECT_TRUE(carrier.local->shipMergedEntity->isEnabledInHierarchy()) << "whole while placed";
    EXPECT_FALSE(carrier.local->shipSplitEntityIntact->isEnabledInHierarchy());
    EXPECT_FALSE(carrier.local->ripplesEntity->isEnabledInHierarchy());
    EXPECT_TRUE(seat.boardGrid()->isEnabledInHierarchy());
    EXPECT_FALSE(seat.waterGrid()->isEnabledInHierarchy());
    table->lowerFleets(1.0);
    // Runs a little past the one second of lowering, so the check sees the settled fleet rather
    // than a frame on the way down.
    play(1.1);
    EXPECT_TRUE(carrier.local->shipMergedEntity->isEnabledInHierarchy())
        << "settled whole, until the fight begins";
    table->showFleetsFighting();
    EXPECT_FALSE(carrier.local->shipMergedEntity->isEnabledInHierarchy());
    EXPECT_TRUE(carrier.local->shipSplitEntityIntact->isEnabledInHierarchy());
    EXPECT_TRUE(seat.waterGrid()->isEnabledInHierarchy()) << "the grid lies on the water in the fight";
    EXPECT_FALSE(seat.boardGrid()->isEnabledInHierarchy());
    for (Type type : allShipTypes) {
        const auto& ship = seat.ship(type);
        EXPECT_TRUE(ship.local->ripplesEntity->isEnabledInHierarchy()) << caseName(type);
        // The ripples are a separate entity from the hull, so their position has to be matched to
        // it; only x and z are compared.
        EXPECT_LT(flatDistance(ship.local->ripplesEntity->position(), ship.hull()->position()), 1e-4f)
            << caseName(type);
    }
    ASSERT_EQ(carrier.local->shipPartsIntact.size(), 5u);
    // The carrier lies on (0, 0) ... (0, 4); its anchor cell is (0, 2).
    const auto cells =
        shipCells(Type::carrier, match.gameDataNetworked.board(0).ships.at(Type::carrier).pose);
    // A cell beside the carrier's middle shows a reversed part order. With the middle cell, index
    // 2 of 5, stern to bow and bow to stern would wreck the same part.
    const GridPosition hitCell = cells[1];
    match.stateSerialized.value = SeaBattleGameStateSerialized::fighting{};
    match.gameDataNetworked.board(0).attackPoints.push_back(hitCell);
    table->launchMissile(1, 0, hitCell, SeaBattleShotOutcome::hit, match, animator);
    play(geometry::missileSeconds + 0.1);
    std::size_t wrecked = 0;
    for (std::size_t i = 0; i < carrier.local->shipPartsIntact.size(); ++i) {
        // Exactly one of the two versions of a part may be enabled. This reads the part's own
        // switch, not the hierarchy's, so a hidden parent cannot make both look off.
        EXPECT_NE(carrier.local->shipPartsIntact[i]->isEnabled(),
                  carrier.local->shipPartsDestroyed[i]->isEnabled());
        if (!carrier.local->shipPartsIntact[i]->isEnabled()) {
            ++wrecked;
            EXPECT_FALSE(carrier.local->explosionLocators[i]->children().empty())
                << "the hit bursts at the wrecked part's locator";
            // Measured in the root's space, as the part's own position is relative to its ship.
            // Neighbouring parts lie a whole cell apart, so a limit of half a cell rules out the
            // wrong one.
            EXPECT_LT(flatDistance(carrier.local->shipPartsIntact[i]->position(root.get()),
                                   geometry::cellCentre(true, hitCell)),
                      geometry::cellSize / 2);
        }
    }
    EXPECT_EQ(wrecked, 1u);
    EXPECT_EQ(root->findEntity("SeaBattle Hit Peg"), nullptr);

    // The hit cell goes in a second time, giving six attack points for five cells. The ship must
    // count as sunk because its cells are covered, with the duplicate doing no harm.
    for (const auto& cell : cells)
        match.gameDataNetworked.board(0).attackPoints.push_back(cell);
    table->showMatch(match);
    EXPECT_FALSE(carrier.local->ripplesEntity->isEnabledInHierarchy()) << "a sunk ship's ripples are gone";
    EXPECT_TRUE(seat.ship(Type::destroyer).local->ripplesEntity->isEnabledInHierarchy());
}

// The opening lays the table's scenery: the frames and the soil fade in with the pools
// covered, the blasts open the covers onto the water, and the radar's frame grows with it.
// A sunk ship of the player's bursts at each of its wrecked parts' explosion locators as it goes
// down: the explosions hang from the locators and follow the wreck.
TEST_F(Scenery, ASunkShipBurstsAtEachOfItsPartsLocators) {
    auto match = fightingMatch();
    // The player's destroyer lies on (8,2) and (8,1); the second hit sinks it.
    match.gameDataNetworked.board(0).attackPoints = {{8, 2}};
    table->showMatch(match);
    match.gameDataNetworked.board(0).attackPoints.push_back({8, 1});
    table->launchMissile(1, 0, {8, 1}, SeaBattleShotOutcome::sunk, match, animator);
    const auto& destroyer = table->seatInstance(0)->ship(Type::destroyer);
    ASSERT_EQ(destroyer.wreckLocators.size(), 2u);
    // The first hit was already on the board when the match was shown, so empty locators here
    // prove that the explosions found later come from the sinking shot.
    for (const auto& locator : destroyer.wreckLocators)
        EXPECT_TRUE(locator->children().empty());
    // Three stretches add up: the missile's flight, the sinker's wait before it starts, and 0.3
    // seconds of the sinking itself, while the explosions are still hanging there.
    play(geometry::missileSeconds + SeaBattleShipSinker::initialWaitSeconds + 0.3);
    for (const auto& locator : destroyer.wreckLocators) {
        ASSERT_FALSE(locator->children().empty()) << locator->name();
        EXPECT_TRUE(destroyer.wreck->isEnabled());
        // Being somewhere below the wreck is what makes the explosions go down with it; an
        // explosion at a fixed place in the scene would stay behind on the water.
        EXPECT_TRUE(platform::isDescendant(*locator, *destroyer.wreck));
    }
}

TEST_F(Scenery, TheOpeningPlacesThePropsAndBlastsTheCovers) {
    const auto& decor = table->decor();
    ASSERT_TRUE(decor.props && decor.soil && decor.poolCoverFadeIn && decor.poolCoverExplode &&
                decor.radarFrame && decor.radarBackboard);
    EXPECT_EQ(decor.radarBackboard->parent(), table->radar().get()) << "behind the radar's face";
    // Reads the fade from the x of the first material's custom value, where 0.5 is half faded in
    // and 1 is fully shown. The entity needs a model with at least one material.
    const auto fade = [](const std::shared_ptr<host::Entity>& e) {
        return std::get<host::CustomMaterial>(e->get<host::ModelComponent>()->materials.front())
            .custom.value.x;
    };
    const auto& pool = table->seatInstance(0)->pool();
    table->showIntro(0.0, geometry::intro::length);
    play(1.0);
    EXPECT_FALSE(decor.props->isEnabledInHierarchy()) << "the plain table first";
    EXPECT_FALSE(decor.poolCoverFadeIn->isEnabledInHierarchy());
    // play advances by a span, so the time already played is subtracted: 1.0 second has passed,
    // and this call ends 1.5 seconds after poolsGrow. The later calls subtract their predecessor's
    // end in the same way.
    play(geometry::intro::poolsGrow + 1.5 - 1.0);
    EXPECT_TRUE(decor.props->isEnabledInHierarchy());
    EXPECT_TRUE(decor.soil->isEnabledInHierarchy());
    EXPECT_TRUE(decor.poolCoverFadeIn->isEnabledInHierarchy()) << "the pools are covered";
    EXPECT_FALSE(pool->isEnabledInHierarchy()) << "no water yet";
    EXPECT_NEAR(fade(decor.soil), 0.5f, 0.05f) << "half faded in";
    // Checked before the blasts as well as after, so the two big explosions below must have
    // started in between.
    EXPECT_EQ(table->particles().effectCount<VFXExplosionBig>(), 0u);
    play(geometry::intro::blasts + 0.1 - (geometry::intro::poolsGrow + 1.5));
    EXPECT_EQ(table->particles().effectCount<VFXExplosionBig>(), 2u) << "a blast over each pool";
    play(geometry::intro::tableChanges + 0.1 - (geometry::intro::blasts + 0.1));
    EXPECT_FALSE(decor.poolCoverFadeIn->isEnabledInHierarchy()) << "blasted open";
    EXPECT_FALSE(decor.poolCoverExplode->isEnabledInHierarchy());
    EXPECT_TRUE(pool->isEnabledInHierarchy()) << "onto the water";
    EXPECT_TRUE(table->seatInstance(0)->boardGrid()->isEnabledInHierarchy());
    EXPECT_TRUE(decor.radarFrame->isEnabledInHierarchy());
    EXPECT_FLOAT_EQ(fade(decor.props), 1.0f);
}

// The player's turn begins as the other seat's missile lands: a click on the radar right
// after the splash fires, it is not lost in a pause after it.
TEST_F(Scenery, TheNextTurnBeginsAsTheMissileLands) {
    auto match = fightingMatch();
    table->showMatch(match);
    for (const auto outcome : {SeaBattleShotOutcome::miss, SeaBattleShotOutcome::hit}) {
        const double launched = time;
        table->launchMissile(1, 0, {9, 9}, outcome, match, animator);
        std::optional<double> turnBegan;
        // The call is queued behind whatever the launch put into the animator, so the moment it
        // runs is the moment the missile releases the queue to the next turn.
        animator.enqueue(platform::MetaRigList{platform::metaCall([&] { turnBegan = time; })});
        play(geometry::missileSeconds + 0.2);
        ASSERT_TRUE(turnBegan);
        // The clock plays 0.2 seconds past the landing but the call must come within 0.05. A short
        // pause after the splash therefore still records a time and fails here with its length.
        EXPECT_LT(*turnBegan - launched, geometry::missileSeconds + 0.05);
    }
}

std::size_t entityCount(const host::Entity& entity) {
    // Counts the entity itself, so a leaf gives 1, and goes through disabled children too: hidden
    // leftovers count as growth.
    std::size_t n = 1;
    for (const auto& child : entity.children())
        n += entityCount(*child);
    return n;
}

// A whole match on the table: what its shots leave (floating missiles, fires on the radar) is
// bounded by the cells; every effect's particles leave the scene, and their clones are reused.
TEST(SeaBattleTableMatch, ALongMatchKeepsTheSceneBounded) {
    testing::SeaBattleMatchFixture f;
    auto gameRoot = host::Entity::make("Game Root");
    auto table = std::make_shared<SeaBattleTablePresentation>(sceneryModels(), gameRoot);
    // The presentation is set before start, so the session drives this table from its first state
    // on.
    f.presentation = table;
    f.start(SeaBattle::newGameCreationData({}));
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == SeaBattleGameState::placingShips; }, 10.0));
    f.instance->randomPlacementPressed();
    ASSERT_TRUE(f.playUntil(
        [&] { return f.instance->serializedState().gameDataNetworked.board(0).hasAllShips(); }, 2.0));
    f.instance->confirmPlacementPressed();
    f.loop.runUntilIdle();
    // The player may shoot if at least one of the 100 cells can be attacked, so scanning the board
    // doubles as the test for whose turn it is.
    const auto myTurn = [&] {
        for (std::int64_t y = 0; y < 10; ++y) {
            for (std::int64_t x = 0; x < 10; ++x) {
                if (f.instance->mayAttack({x, y}))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(f.playUntil(myTurn, 20.0));
    // Taken once the fleets are placed and the player may shoot, so ships, boards and radar belong
    // to the baseline and not to the growth.
    const std::size_t atTheStart = entityCount(*gameRoot);
    std::size_t most = atTheStart;
    int shots = 0;
    // A board has 100 cells, so 100 shots are enough to hit all of them and end the match, even
    // with this plain row-by-row aim.
    while (f.instance->isPlaying() && shots < 100) {
        bool fired = false;
        for (std::int64_t y = 0; y < 10 && !fired; ++y) {
            for (std::int64_t x = 0; x < 10 && !fired; ++x) {
                if (f.instance->mayAttack({x, y})) {
                    f.instance->attackPressed({x, y});
                    fired = true;
                }
            }
        }
        // Adds 1 for a shot and 0 for a pass that found nothing to attack, so waiting does not use
        // up the limit.
        shots += fired;
        f.playUntil([&] { return !f.instance->isPlaying() || myTurn(); }, 8.0);
        most = std::max(most, entityCount(*gameRoot));
    }
    ASSERT_FALSE(f.instance->isPlaying());
    // Lets the last shot's effects run out; the checks below expect no particles and no effect
    // groups at all.
    f.play(5.0);
    EXPECT_EQ(table->particles().particleCount(), 0u);
    // The floating missiles (a missile and its ripples) and the radar's fires, at most one per
    // cell, and the effects of a few shots at once.
    EXPECT_LE(most, atTheStart + 2 * 100 + 100 + 60);
    // The limit drops from 360 above the start to 300, because the 60 entities allowed for running
    // effects must be gone by now.
    EXPECT_LE(entityCount(*gameRoot), atTheStart + 2 * 100 + 100);
    EXPECT_TRUE(table->particles().particleGroups.empty()) << "every effect has played out and gone";
}

} // namespace
} // namespace seabattle
