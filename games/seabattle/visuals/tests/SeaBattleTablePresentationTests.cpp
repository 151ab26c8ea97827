#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/SeaBattleEntityComponents.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/tests/SeaBattleFightingMatch.hpp"
#include "games/seabattle/visuals/tests/SeaBattleTableFixture.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace seabattle {
namespace {

using Type = SeaBattleShipType;
using testing::fightingMatch;

// Without models every piece is a bare entity: the table's logic is all that is tested.
using testing::TableFixture;

// While a ship is dragged, the cells it would land on light up on the player's pool; over a
// place it may not lie, off the pool or once it is let go, nothing is lit.
TEST(SeaBattleTablePresentation, ADraggedShipLightsTheCellsItWouldLandOn) {
    TableFixture f;
    const auto& cruiser = f.table->ship(Type::cruiser);
    const SeaBattlePose over{{5, 4}, SeaBattleOrientation::southNorth};
    const glm::vec3 aboveIt =
        geometry::shipCentre(true, Type::cruiser, over) + glm::vec3(0.003f, 0.03f, 0.004f);
    const auto lit = [&] {
        std::vector<GridPosition> cells;
        for (const auto& tile : f.table->dropPreview()) {
            if (tile->isEnabled())
                cells.push_back(*geometry::cellAt(true, tile->position()));
        }
        return cells;
    };
    const auto cells = shipCells(Type::cruiser, over);
    const std::vector<GridPosition> expected(cells.begin(), cells.end());
    f.table->pickedUp(*cruiser);
    struct Case {
        const char* what;
        glm::vec3 at;
        std::optional<GridPosition> blocked;
        std::vector<GridPosition> lit;
    };
    const Case cases[] = {{"over the pool", aboveIt, std::nullopt, expected},
                          {"over a taken cell", aboveIt, expected[1], {}},
                          {"off the pool", geometry::dockPosition(Type::carrier), std::nullopt, {}}};
    for (const auto& c : cases) {
        f.listener->blocked = c.blocked;
        cruiser->setPosition(c.at);
        f.play(1.0 / 60.0);
        EXPECT_EQ(lit(), c.lit) << c.what;
    }
    cruiser->setPosition(aboveIt);
    f.listener->blocked.reset();
    f.table->dropped(*cruiser);
    f.play(1.0 / 60.0);
    EXPECT_TRUE(lit().empty()) << "let go";
}

TEST(SeaBattleTablePresentation, ADroppedShipLandsOnTheCellsUnderItOrGoesBackToItsDock) {
    TableFixture f;
    const auto& destroyer = f.table->ship(Type::destroyer);
    ASSERT_TRUE(f.table->picksUp(*destroyer));
    const SeaBattlePose target{{3, 6}, SeaBattleOrientation::southNorth};
    f.table->pickedUp(*destroyer);
    destroyer->setPosition(geometry::shipCentre(true, Type::destroyer, target) +
                           glm::vec3(0.004f, 0.03f, -0.003f));
    f.table->dropped(*destroyer);
    destroyer->setPosition(geometry::dockPosition(Type::carrier) + glm::vec3(0.0f, 0.03f, 0.0f));
    f.table->dropped(*destroyer);
    ASSERT_EQ(f.listener->drops.size(), 2u);
    EXPECT_EQ(f.listener->drops[0], std::make_pair(Type::destroyer, std::optional(target)));
    EXPECT_EQ(f.listener->drops[1], std::make_pair(Type::destroyer, std::optional<SeaBattlePose>()));
    // The instance answers with where the boards have it: the dock; the hull glides there.
    f.table->moveShip(0, Type::destroyer, std::nullopt, true);
    f.play(1.0);
    EXPECT_FALSE(f.table->isMoving());
    EXPECT_NEAR(glm::distance(destroyer->position(), geometry::dockPosition(Type::destroyer)), 0.0f, 1e-5f);
    // A ship of the other seat is not shown: its place stays secret.
    f.table->moveShip(1, Type::carrier, SeaBattlePose{{0, 0}, SeaBattleOrientation::westEast}, false);
    f.play(0.5);
    EXPECT_NEAR(
        glm::distance(f.table->ship(Type::carrier)->position(), geometry::dockPosition(Type::carrier)), 0.0f,
        1e-5f);
}

// Ships moved onto the grid (a shuffle turns some of them) glide and turn onto their cells and
// then rest there: a frame later nothing of them has changed, and the table asks for no frame.
TEST(SeaBattleTablePresentation, ShipsMovedOntoTheGridComeToRestTurnedAsPlaced) {
    const SeaBattleOrientation orientations[] = {
        SeaBattleOrientation::southNorth, SeaBattleOrientation::westEast, SeaBattleOrientation::northSouth,
        SeaBattleOrientation::eastWest};
    for (const SeaBattleOrientation orientation : orientations) {
        SCOPED_TRACE(caseName(orientation));
        TableFixture f;
        std::int64_t row = 0;
        for (Type type : allShipTypes)
            f.table->moveShip(0, type, SeaBattlePose{{4, 1 + 2 * row++}, orientation}, false);
        f.play(2.0);
        EXPECT_FALSE(f.table->isMoving());
        EXPECT_EQ(f.table->secondsUntilDue(), host::notDue);
        for (Type type : allShipTypes) {
            const auto& hull = f.table->ship(type);
            const glm::vec3 position = hull->position();
            const glm::quat turn = hull->orientation();
            f.play(1.0 / 60.0);
            EXPECT_EQ(hull->position(), position) << caseName(type);
            EXPECT_EQ(hull->orientation(), turn)
                << caseName(type) << " at rest, not turning by a hair a frame";
        }
    }
}

TEST(SeaBattleTablePresentation, ShipsAndCellsAnswerOnlyWhatTheGameAllows) {
    TableFixture f;
    const auto& cruiser = f.table->ship(Type::cruiser);
    EXPECT_TRUE(f.table->hovers(*cruiser));
    f.table->pressed(*cruiser);
    EXPECT_TRUE(f.listener->turns.empty()) << "a ship in its dock has nothing to turn";
    EXPECT_EQ(cruiser->get<SeaBattleShipComponent>()->lastKnownPose,
              (SeaBattlePose{{-1, -1}, SeaBattleOrientation::southNorth}))
        << "a new ship has been seen nowhere";
    f.table->moveShip(0, Type::cruiser, SeaBattlePose{{1, 1}, SeaBattleOrientation::southNorth}, false);
    EXPECT_EQ(cruiser->get<SeaBattleShipComponent>()->lastKnownPose,
              (SeaBattlePose{{1, 1}, SeaBattleOrientation::southNorth}));
    f.table->moveShip(0, Type::cruiser, std::nullopt, false);
    EXPECT_EQ(cruiser->get<SeaBattleShipComponent>()->lastKnownPose.position, (GridPosition{1, 1}))
        << "back in its dock, it remembers where it was last seen";
    f.table->moveShip(0, Type::cruiser, SeaBattlePose{{1, 1}, SeaBattleOrientation::southNorth}, false);
    f.table->pressed(*cruiser);
    EXPECT_EQ(f.listener->turns, std::vector<Type>{Type::cruiser});
    f.listener->placing = false;
    EXPECT_FALSE(f.table->hovers(*cruiser));
    EXPECT_FALSE(f.table->picksUp(*cruiser));

    const auto& cell = f.table->cellTile({4, 5});
    f.listener->attacking = true;
    EXPECT_FALSE(f.table->hovers(*cell)) << "the grid is off until the turn begins";
    EXPECT_FALSE(cell->isEnabled());
    f.table->setAttackEnabled(true);
    EXPECT_TRUE(cell->isEnabled());
    EXPECT_TRUE(f.table->hovers(*cell));
    EXPECT_FALSE(f.table->hovers(*f.table->cellTile({0, 5}))) << "the listener refuses column 0";
    f.table->pressed(*cell);
    EXPECT_EQ(f.listener->attacks, std::vector<GridPosition>{(GridPosition{4, 5})});
}

TEST(SeaBattleTablePresentation, AMissileFliesThenLeavesAPegAndASunkShipShowsHeeledOver) {
    TableFixture f;
    auto match = fightingMatch();
    // The far fleet's destroyer (seat 1, cells (8,2) and (8,1)) has one hit; the other one sinks it.
    auto& target = match.gameDataNetworked.board(1);
    target.attackPoints = {{8, 2}, {0, 9}};
    match.gameDataNetworked.board(0).attackPoints = {{5, 5}};
    f.table->showMatch(match);
    EXPECT_EQ(f.table->pegCount(), 3u);
    target.attackPoints.push_back({8, 1});
    ASSERT_TRUE(target.isShipSunk(Type::destroyer));
    f.table->launchMissile(0, 1, {8, 1}, SeaBattleShotOutcome::sunk, match, f.animator);
    f.play(0.5);
    EXPECT_TRUE(f.table->isMoving());
    EXPECT_EQ(f.table->pegCount(), 3u) << "still in the air";
    f.play(geometry::missileSeconds);
    EXPECT_GT(f.table->particles().particleCount(), 0u) << "the hit is still burning";
    // The next turn waits until the wreck lies still: from the landing (0.8 s after the launch)
    // 0.5 s, a tenth for each of its two parts, then 1.5 s going down.
    f.play(1.5);
    EXPECT_FALSE(f.animator.isIdle()) << "the wreck is still going down";
    f.play(0.35);
    EXPECT_TRUE(f.animator.isIdle());
    EXPECT_FALSE(f.table->isMoving());
    EXPECT_EQ(f.table->pegCount(), 4u);
    const auto sunk = f.root->findEntity("SeaBattle Ship - destroyer Opponent");
    ASSERT_TRUE(sunk);
    EXPECT_TRUE(sunk->isEnabled());
    const glm::mat4 m = sunk->transform().matrix();
    for (int column = 0; column < 3; ++column)
        EXPECT_NEAR(glm::length(glm::vec3(m[column])), 1.0f, 1e-4f);
    EXPECT_LT(sunk->position().y, geometry::poolTop);
    // A restore shows the same at once.
    f.table->showMatch(match);
    EXPECT_EQ(f.table->pegCount(), 4u);
    EXPECT_FALSE(f.root->findEntity("SeaBattle Ship - carrier Opponent")->isEnabled());
}

// A ship of the far fleet sunk by the player: on the radar each of its pegs blows up and chars
// in turn (in an order of its own), then the wreck comes down onto the radar's face where a
// restored match shows it.
TEST(SeaBattleTablePresentation, TheFarShipSunkCharsItsPegsOnTheRadarOneByOneThenItsWreckSettles) {
    TableFixture f;
    auto match = fightingMatch();
    // The far fleet's destroyer (seat 1, cells (8,2) and (8,1)) has one hit; the next sinks it.
    auto& target = match.gameDataNetworked.board(1);
    target.attackPoints = {{8, 2}};
    f.table->showMatch(match);
    target.attackPoints.push_back({8, 1});
    f.table->launchMissile(0, 1, {8, 1}, SeaBattleShotOutcome::sunk, match, f.animator);
    f.play(geometry::missileSeconds + 0.05);
    const auto wreck = f.root->findEntity("SeaBattle Ship - destroyer Opponent");
    ASSERT_TRUE(wreck);
    const auto charredCells = [&] {
        std::vector<GridPosition> cells;
        for (const GridPosition cell : {GridPosition{8, 2}, GridPosition{8, 1}})
            if (f.table->isRadarPegSunk(cell))
                cells.push_back(cell);
        return cells;
    };
    ASSERT_TRUE(f.table->radarPeg({8, 1})) << "the hit is pegged on the radar";
    struct Step {
        double seconds;
        std::size_t charred; // the pegs charred so far, in an order of the sinking's own
        bool wreckShown;
    };
    // From the landing: the wait, one part, the other part, then the wreck going down. Sixty
    // steps a second add up a hair short of each phase's length, so each ends a frame or two late.
    const Step steps[] = {
        {SeaBattleShipSinker::initialWaitSeconds - 0.1, 0, false}, {0.2, 1, false}, {0.1, 2, true}};
    for (const Step& step : steps) {
        f.play(step.seconds);
        EXPECT_EQ(charredCells().size(), step.charred) << step.seconds;
        EXPECT_EQ(wreck->isEnabled(), step.wreckShown) << step.seconds;
    }
    const float comingDown = wreck->position().y;
    f.play(SeaBattleShipSinker::sinkSeconds);
    EXPECT_FALSE(f.table->isSinking());
    EXPECT_LT(wreck->position().y, comingDown - 0.005f) << "it settles onto the face";
    const glm::vec3 endsAt = wreck->position();
    f.table->showMatch(match);
    EXPECT_LT(glm::distance(wreck->position(), endsAt), 1e-5f);
    EXPECT_EQ(charredCells(), (std::vector<GridPosition>{{8, 2}, {8, 1}})) << "a restore chars them at once";
    EXPECT_FALSE(f.table->isRadarPegSunk({0, 0}));
}

// The cell the player fires at is marked: a ring shrinks and sinks onto it for 0.8 s while the
// ripples spread; the mark stays until the missile comes down there.
TEST(SeaBattleTablePresentation, TheCellFiredAtIsAimedAtUntilTheMissileLands) {
    TableFixture f;
    auto match = fightingMatch();
    f.table->showMatch(match);
    f.listener->attacking = true;
    f.table->setAttackEnabled(true);
    const auto& aim = f.table->radarAim();
    f.table->pressed(*f.table->cellTile({0, 4}));
    EXPECT_FALSE(aim.isAiming()) << "a cell the game refuses is not aimed at";
    f.table->pressed(*f.table->cellTile({4, 5}));
    ASSERT_TRUE(aim.isAiming());
    // The mark lies on the cell's tile, just off the radar's face.
    const glm::vec3 cell = aim.mark()->position();
    EXPECT_LT(glm::distance(cell, geometry::radarCellCentre({4, 5})), 0.002f);
    struct Frame {
        double seconds;
        float ringScale, ringLift;
        bool homing;
    };
    const Frame frames[] = {
        {0.2, 0.75f * SeaBattleRadarAim::ringStartScale, 0.75f * SeaBattleRadarAim::ringLift, true},
        {0.4, 0.25f * SeaBattleRadarAim::ringStartScale, 0.25f * SeaBattleRadarAim::ringLift, true},
        {0.25, 0.0f, 0.0f, false}};
    for (const Frame& frame : frames) {
        f.table->tick(frame.seconds);
        EXPECT_EQ(aim.isHoming(), frame.homing) << frame.seconds;
        EXPECT_EQ(aim.ring()->isEnabled(), frame.homing);
        if (!frame.homing)
            continue;
        EXPECT_NEAR(aim.ring()->scale().x, frame.ringScale, 1e-4f);
        EXPECT_NEAR(aim.ring()->position().y - cell.y, frame.ringLift, 1e-4f);
        EXPECT_NEAR(aim.ring()->position().x, cell.x, 1e-5f);
    }
    EXPECT_TRUE(aim.isAiming()) << "marked while the missile is on its way";
    match.gameDataNetworked.board(1).attackPoints.push_back({4, 5});
    f.table->launchMissile(0, 1, {4, 5}, SeaBattleShotOutcome::miss, match, f.animator);
    f.play(geometry::missileSeconds + 0.05);
    EXPECT_FALSE(aim.isAiming());
    EXPECT_TRUE(f.table->radarPeg({4, 5}));
}

// The far fleet is hidden from a player; a device that only watches sees it on the far pool,
// follows its placements, and loses a ship from the pool when it sinks.
TEST(SeaBattleTablePresentation, OnlyADeviceThatWatchesSeesTheFarFleet) {
    TableFixture f;
    auto match = fightingMatch();
    f.table->showMatch(match);
    const auto shown = [&] {
        std::vector<Type> types;
        for (Type type : allShipTypes)
            if (f.table->farShip(type)->isEnabled())
                types.push_back(type);
        return types;
    };
    EXPECT_TRUE(shown().empty()) << "a player never sees the other fleet";
    f.table->setSpectating(true);
    EXPECT_EQ(shown().size(), 5u);
    const auto& destroyer = f.table->farShip(Type::destroyer);
    const SeaBattlePose pose = match.gameDataNetworked.board(1).ships.at(Type::destroyer).pose;
    EXPECT_LT(glm::distance(glm::vec2(destroyer->position().x, destroyer->position().z),
                            glm::vec2(geometry::shipCentre(false, Type::destroyer, pose).x,
                                      geometry::shipCentre(false, Type::destroyer, pose).z)),
              1e-5f)
        << "on the far pool, over its cells";
    const SeaBattlePose moved{{5, 7}, SeaBattleOrientation::westEast};
    f.table->moveShip(1, Type::destroyer, moved, false);
    EXPECT_LT(glm::distance(glm::vec2(destroyer->position().x, destroyer->position().z),
                            glm::vec2(geometry::shipCentre(false, Type::destroyer, moved).x,
                                      geometry::shipCentre(false, Type::destroyer, moved).z)),
              1e-5f);
    f.table->moveShip(1, Type::destroyer, std::nullopt, false);
    EXPECT_FALSE(destroyer->isEnabled()) << "taken off the board";
    f.table->showMatch(match);
    // The destroyer (8,2)-(8,1) sinks.
    auto& target = match.gameDataNetworked.board(1);
    target.attackPoints = {{8, 2}, {8, 1}};
    f.table->launchMissile(0, 1, {8, 1}, SeaBattleShotOutcome::sunk, match, f.animator);
    f.play(geometry::missileSeconds + 0.05);
    EXPECT_FALSE(destroyer->isEnabled()) << "it blows up on the radar";
    f.play(3.0);
    f.table->showMatch(match);
    EXPECT_EQ(shown().size(), 4u);
    EXPECT_FALSE(destroyer->isEnabled());
    f.table->setSpectating(false);
    EXPECT_TRUE(shown().empty());
}

// The player's own ship sunk by the other seat: it stays afloat while its parts blow up, then
// goes down and ends where a restored match shows the wreck.
TEST(SeaBattleTablePresentation, TheOwnShipSunkBlowsUpPartByPartThenGoesDownWhereARestoreShowsIt) {
    TableFixture f;
    auto match = fightingMatch();
    // The near fleet's destroyer (seat 0, cells (8,2) and (8,1)) has one hit; the next sinks it.
    auto& own = match.gameDataNetworked.board(0);
    own.attackPoints = {{8, 2}};
    f.table->showMatch(match);
    own.attackPoints.push_back({8, 1});
    ASSERT_TRUE(own.isShipSunk(Type::destroyer));
    f.table->launchMissile(1, 0, {8, 1}, SeaBattleShotOutcome::sunk, match, f.animator);
    f.play(geometry::missileSeconds + 0.1);
    const auto& hull = f.table->ship(Type::destroyer);
    const auto wreck = f.root->findEntity("SeaBattle Ship - destroyer Sunk");
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(f.table->isSinking());
    EXPECT_TRUE(hull->isEnabled()) << "afloat while its parts blow up";
    EXPECT_FALSE(wreck->isEnabled());
    f.play(SeaBattleShipSinker::initialWaitSeconds + 2 * SeaBattleShipSinker::partSeconds + 0.1);
    EXPECT_FALSE(hull->isEnabled()) << "going down";
    EXPECT_TRUE(wreck->isEnabled());
    f.play(SeaBattleShipSinker::sinkSeconds);
    EXPECT_FALSE(f.table->isSinking());
    const glm::vec3 sunkAt = wreck->position();
    const glm::quat sunkTurn = wreck->orientation();
    f.table->showMatch(match);
    EXPECT_LT(glm::distance(wreck->position(), sunkAt), 1e-5f);
    EXPECT_GT(std::abs(glm::dot(wreck->orientation(), sunkTurn)), 0.99999f);
}

TEST(SeaBattleTablePresentation, BeforeTheFightTheFleetSettlesIntoTheWaterAndRocksWhileAWreckLiesStill) {
    std::vector<SeaBattleSound> heard;
    SeaBattleTableServices services;
    services.playSound = [&](SeaBattleSound s, host::Entity&) {
        heard.push_back(s);
    };
    auto root = host::Entity::make("Game Root");
    auto table = std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, root, services);
    auto match = fightingMatch();
    match.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
    table->showMatch(match);
    const auto& carrier = table->ship(Type::carrier);
    const float placing = carrier->position().y;
    EXPECT_FALSE(table->bobber().contains(*carrier)) << "ships stand still while placed";
    table->lowerFleets(1.5);
    EXPECT_EQ(heard, (std::vector{SeaBattleSound::lowerGrid, SeaBattleSound::lowerGrid}))
        << "each seat's grid goes down with its sound";
    // The fleet goes down whole, as it was placed, out of its ripples.
    const auto& ownCarrier = table->seatInstance(0)->ship(Type::carrier);
    const auto looksWhole = [&] {
        return ownCarrier.local->shipMergedEntity->isEnabled() &&
               !ownCarrier.local->shipSplitEntityIntact->isEnabled() &&
               !ownCarrier.local->ripplesEntity->isEnabled();
    };
    EXPECT_TRUE(looksWhole());
    const auto splashes = [&] {
        return std::count(heard.begin(), heard.end(), SeaBattleSound::softWaterSplash);
    };
    const auto& grid = *table->seatInstance(0)->waterGrid();
    // The hulls go down at a steady pace; the grids, with less far to go, are under first
    // (after 0.0345 of the hulls' 0.0413) and each lands on the water with a splash.
    for (int frame = 0; frame < 60; ++frame)
        table->tick(1.0 / 60.0);
    EXPECT_NEAR(carrier->position().y, placing - 0.0035f * (1.0f / 1.5f), 2e-4f);
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_EQ(splashes(), 0);
    for (int frame = 0; frame < 16; ++frame)
        table->tick(1.0 / 60.0);
    EXPECT_TRUE(grid.isEnabled()) << "the grid is on the water after about 1.25 s of 1.5";
    EXPECT_EQ(splashes(), 2) << "a splash for each seat's grid";
    for (int frame = 0; frame < 44; ++frame)
        table->tick(1.0 / 60.0);
    EXPECT_LT(carrier->position().y, placing - 0.003f);
    for (Type type : allShipTypes)
        EXPECT_TRUE(table->bobber().contains(*table->ship(type))) << caseName(type);
    EXPECT_EQ(splashes(), 2 + 5);
    EXPECT_FALSE(table->isMoving()) << "a rocking hull is at rest";
    EXPECT_TRUE(looksWhole()) << "until the fight begins";
    table->showFleetsFighting();
    EXPECT_FALSE(ownCarrier.local->shipMergedEntity->isEnabled());
    EXPECT_TRUE(ownCarrier.local->shipSplitEntityIntact->isEnabled()) << "in its parts in the fight";
    EXPECT_TRUE(ownCarrier.local->ripplesEntity->isEnabled()) << "in its ripples";
    // The player's carrier sinks: its wreck leaves the waves.
    auto& own = match.gameDataNetworked.board(0);
    for (const auto& cell : shipCells(Type::carrier, own.ships.at(Type::carrier).pose))
        own.attackPoints.push_back(cell);
    ASSERT_TRUE(own.isShipSunk(Type::carrier));
    match.stateSerialized.value = SeaBattleGameStateSerialized::fighting{};
    table->showMatch(match);
    EXPECT_FALSE(table->bobber().contains(*carrier));
    EXPECT_TRUE(table->bobber().contains(*table->ship(Type::destroyer)))
        << "a restored fight rocks its fleet at once";
}

// A still fight: the hulls rock at the table's own pace, a new pose every rocking step, so that
// the frame loop may sleep between; the rocking itself keeps its reach, and then the water
// calms: the hulls rest where they lay and the table asks for nothing more. Ships being placed
// do not rock, and the table then asks for nothing.
TEST(SeaBattleTablePresentation, AStillFightRocksItsHullsAStepAtATimeAndAsksForFramesOnlyForThem) {
    TableFixture placing;
    auto match = fightingMatch();
    match.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
    placing.table->showMatch(match);
    placing.play(0.5);
    EXPECT_EQ(placing.table->secondsUntilDue(), host::notDue) << "ships standing in place ask for no frame";

    TableFixture f;
    f.table->showMatch(fightingMatch());
    const auto& carrier = f.table->ship(Type::carrier);
    ASSERT_TRUE(f.table->bobber().contains(*carrier));
    const glm::vec3 place = carrier->position();
    const glm::quat heading = carrier->orientation();
    const double step = SeaBattleTablePresentation::rockingStepSeconds;
    const double frame = 1.0 / 60.0;
    double sinceChange = 0.0, shortestGap = 1e9;
    float highest = 0.0f, mostTurned = 0.0f;
    int changes = 0;
    glm::vec3 lastPosition = place;
    glm::quat lastTurn = heading;
    const double rocking = SeaBattleBigBobber::rockingSeconds + SeaBattleBigBobber::calmingSeconds;
    const int rockingFrames = static_cast<int>(std::ceil(rocking / frame));
    for (int i = 0; i < rockingFrames; ++i) {
        f.table->tick(frame);
        sinceChange += frame;
        const auto due = f.table->secondsUntilDue();
        ASSERT_TRUE(due) << "frame " << i;
        EXPECT_GE(*due, 0.0);
        EXPECT_LE(*due, step + 1e-9);
        if (carrier->position() != lastPosition || carrier->orientation() != lastTurn) {
            if (changes > 0)
                shortestGap = std::min(shortestGap, sinceChange);
            ++changes;
            sinceChange = 0.0;
            lastPosition = carrier->position();
            lastTurn = carrier->orientation();
        }
        highest = std::max(highest, std::abs(carrier->position().y - place.y));
        mostTurned = std::max(mostTurned, glm::angle(glm::inverse(heading) * carrier->orientation()));
    }
    EXPECT_GE(shortestGap, step - 0.006) << "a pose is held a whole step";
    EXPECT_GT(changes, rocking / step * 0.9) << "and a new one follows every step";
    EXPECT_GT(highest, 0.0002f);
    EXPECT_LE(highest, 0.0004f + 1e-6f);
    EXPECT_GT(mostTurned, 0.02f);
    EXPECT_LE(mostTurned, 0.11f);
    // Calm water: however long the player looks, nothing moves and no frame is asked for.
    f.play(2 * step);
    for (int i = 0; i < 60 * 60; ++i) {
        f.table->tick(frame);
        ASSERT_EQ(f.table->secondsUntilDue(), host::FrameDue(host::notDue)) << "frame " << i;
    }
    EXPECT_EQ(carrier->position(), place);
    EXPECT_EQ(carrier->orientation(), heading);
}

// The grid the player fires at stands up between the pools, facing the player: every cell
// lies on one plane whose normal points at the player's side, its top row highest, and the
// whole face above the table.
TEST(SeaBattleTablePresentation, TheAttackGridStandsUprightFacingThePlayer) {
    TableFixture f;
    const auto world = [&](const GridPosition& cell) {
        return f.table->cellTile(cell)->position(f.root.get());
    };
    const glm::vec3 topLeft = world({0, 0}), topRight = world({9, 0}), bottomLeft = world({0, 9});
    const glm::vec3 normal = glm::normalize(glm::cross(topRight - topLeft, bottomLeft - topLeft));
    EXPECT_GT(-normal.z, 0.9f) << "the face looks towards the player (+z)";
    EXPECT_GT(topLeft.y - bottomLeft.y, 0.25f);
    EXPECT_GT(bottomLeft.y, 0.0f);
    EXPECT_NEAR(topLeft.x, -topRight.x, 1e-5f);
    // It stands between the pools: behind the player's grid, in front of the far one.
    EXPECT_LT(world({5, 9}).z, geometry::cellCentre(true, {5, 0}).z);
    EXPECT_GT(world({5, 9}).z, geometry::cellCentre(false, {5, 9}).z);
    for (std::int64_t y = 0; y < 10; ++y)
        for (std::int64_t x = 0; x < 10; ++x)
            EXPECT_NEAR(glm::dot(world({x, y}) - topLeft, normal), 0.0f, 1e-5f);
}

} // namespace
} // namespace seabattle
