/*
 * Checks how the bot chooses a move from a match snapshot, from placing its fleet to firing at the
 * other board. The calculator tests cover whole decisions, including when to pass, and the logic
 * tests look at single steps: legal poses, following up a hit, and hunting by heat or at random.
 * Random choices are driven by seeds; where the draw itself does not matter, a test runs many
 * seeds and checks what must hold for each. The bot returns a move without applying it, so tests
 * change the match themselves between decisions.
 */
#include "games/seabattle/rules/SeaBattleBotCalculator.hpp"
#include "games/seabattle/rules/SeaBattleBotLogic.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <map>

namespace seabattle {
namespace {

using Logic = SeaBattleBotLogic;
using Update = SeaBattleStateUpdateMessageData;
using Type = SeaBattleShipType;
using Orientation = SeaBattleOrientation;
using platform::EmberwickAIConfiguration;

// The board has no ships, and its size can be reduced until a fleet no longer fits or few cells
// are left.
SeaBattleGameBoardNetworked board(std::int64_t width = 10, std::int64_t height = 10) {
    return SeaBattleGameBoardNetworked::make(1, width, height);
}

// A new generator is seeded on each call, so the same snapshot, level and seed give the same move.
// Differences between two calls in a test therefore come from the changed match.
SeaBattleBotCalculator::Move decide(std::int64_t seat, const SeaBattleGameSerialized& match,
                                    EmberwickAIConfiguration level = EmberwickAIConfiguration::hard(),
                                    std::int64_t seed = 1) {
    auto random = SeaBattleBotRandom::seeded(seed);
    return SeaBattleBotCalculator::decide(seat, {match}, level, random);
}

TEST(SeaBattleBotPlacement, ShipsArePlacedLargestFirstThenLockedThenPassed) {
    auto match = testing::newMatch();
    // This has to be a reference: ships written through it are what the next decision sees.
    auto& seat0 = match.gameDataNetworked.board(0);
    std::vector<Type> order;
    for (int i = 0; i < 5; ++i) {
        const auto move = decide(0, match);
        // A pass carries no data, and another kind of update makes get_if return null, so both
        // cases end at the assertion below.
        const auto* place = move.data() ? std::get_if<Update::placeShip>(&move.data()->value) : nullptr;
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->seat, 0);
        EXPECT_TRUE(seat0.canPlaceShip(place->shipType, place->pose));
        order.push_back(place->shipType);
        // Without this step the bot would see the same empty board again and offer the carrier
        // five times.
        seat0.ships[place->shipType] = {place->shipType, 0, place->pose};
    }
    EXPECT_EQ(order, (std::vector<Type>{Type::carrier, Type::battleship, Type::cruiser, Type::submarine,
                                        Type::destroyer}));
    // With all five types on the board there is nothing left to place, and the next move is the
    // lock.
    const auto lock = decide(0, match);
    ASSERT_FALSE(lock.isPass());
    EXPECT_EQ(std::get<Update::setBoardShipsLockState>(lock.data()->value).locked, true);
    seat0.shipsLocked = true;
    // Once locked, the bot has no more to do in this phase and passes.
    EXPECT_TRUE(decide(0, match).isPass());
}

TEST(SeaBattleBotPlacement, LegalPosesAreCountedPerShipAndNoneMeansNoPlacement) {
    const auto empty = board();
    // A ship of length 5 has 6 starts in each of 10 lines, so 60 poses per orientation and 6 * 10
    // * 4 = 240 in all. Opposite directions count separately although they cover the same cells.
    // The battleship gives 7 * 10 * 4 = 280, and so on.
    EXPECT_EQ(Logic::legalPoses(Type::carrier, empty).size(), 240u);
    EXPECT_EQ(Logic::legalPoses(Type::battleship, empty).size(), 280u);
    EXPECT_EQ(Logic::legalPoses(Type::cruiser, empty).size(), 320u);
    EXPECT_EQ(Logic::legalPoses(Type::destroyer, empty).size(), 360u);
    // At x = 0 the anchor needs y = 2 for the front cell to reach y = 0.
    EXPECT_EQ(Logic::legalPoses(Type::carrier, empty).front(),
              (SeaBattlePose{{0, 2}, Orientation::southNorth}));
    auto random = SeaBattleBotRandom::seeded(3);
    // The carrier comes first and needs five cells in a line, so a 3 by 3 board yields nothing,
    // even though smaller ships would fit.
    EXPECT_EQ(Logic::tryGetNextShipPlacement(0, board(3, 3), random), std::nullopt);
    auto full = board();
    testing::placeFleet(full);
    EXPECT_EQ(Logic::tryGetNextShipPlacement(0, full, random), std::nullopt);
}

TEST(SeaBattleBotPlacement, EveryLegalPoseIsChosenAboutEquallyOftenTouchingOnesIncluded) {
    auto small = board(5, 5);
    small.ships[Type::carrier] = {Type::carrier, 1, {{0, 2}, Orientation::southNorth}};
    small.ships[Type::battleship] = {Type::battleship, 1, {{2, 2}, Orientation::southNorth}};
    small.ships[Type::cruiser] = {Type::cruiser, 1, {{4, 2}, Orientation::southNorth}};
    // The submarine fits only in column 1 or 3 (touching on both sides) or in row 4... count them.
    const auto poses = Logic::legalPoses(Type::submarine, small);
    // There are 16 poses here: three anchors in column 1, three in column 3 and two in row 4, each
    // in two directions.
    ASSERT_FALSE(poses.empty());
    std::map<std::string, int> seen;
    // One generator serves the whole loop; seeding it inside would repeat a single draw.
    auto random = SeaBattleBotRandom::seeded(11);
    // This gives 200 expected draws per pose. The limits of 120 and 280 are more than five
    // standard deviations away, yet a choice that favoured some poses clearly would cross them.
    const int draws = 200 * static_cast<int>(poses.size());
    for (int i = 0; i < draws; ++i)
        ++seen[Logic::tryGetNextShipPlacement(1, small, random)->pose.debugDescription()];
    // Equal sizes mean that no legal pose was left out.
    EXPECT_EQ(seen.size(), poses.size());
    for (const auto& [pose, count] : seen) {
        EXPECT_GT(count, 120) << pose;
        EXPECT_LT(count, 280) << pose;
    }
}

TEST(SeaBattleBotFight, PassesWhenItIsNotItsTurnOrNoFightIsOn) {
    auto match = testing::fightingMatch();
    EXPECT_FALSE(decide(0, match).isPass());
    EXPECT_TRUE(decide(1, match).isPass()) << "not the attacking seat";
    // It is still seat 0's turn, so the ceasefire alone causes the pass.
    match.stateSerialized.fightingData()->isCeasefire = true;
    EXPECT_TRUE(decide(0, match).isPass()) << "a ceasefire";
    for (const SeaBattleGameStateSerialized state :
         {SeaBattleGameStateSerialized{SeaBattleGameStateSerialized::loading{}},
          SeaBattleGameStateSerialized{SeaBattleGameStateSerialized::intro{}},
          SeaBattleGameStateSerialized{SeaBattleGameStateSerialized::fightIntro{}},
          SeaBattleGameStateSerialized{SeaBattleGameStateSerialized::gameOver{}}}) {
        match.stateSerialized = state;
        EXPECT_TRUE(decide(0, match).isPass()) << caseName(state.state());
    }
}

TEST(SeaBattleBotFight, ASnapshotThatIsNoMatchGivesAPassNotAStop) {
    host::ScopedLogCapture capture;
    auto match = testing::fightingMatch();
    // Writing the pose directly makes two ships overlap, a position the placement rules would
    // refuse. The bot must treat such a snapshot as unusable rather than end the process.
    match.gameDataNetworked.board(1).ships[Type::destroyer].pose.position = {0, 1}; // onto the carrier
    EXPECT_TRUE(decide(0, match).isPass());
    // A fresh match removes the overlap, so the wrong seat count is tested on its own.
    match = testing::fightingMatch();
    match.gameDataNetworked.seatCount = 3;
    EXPECT_TRUE(decide(0, match).isPass());
    EXPECT_TRUE(capture.contains("passes on a snapshot that is no match"));
    // A board without a ship afloat: the attack has no answer.
    auto sunk = board();
    testing::placeFleet(sunk);
    for (const Type type : allShipTypes)
        testing::sinkShip(sunk, type);
    auto random = SeaBattleBotRandom::seeded(1);
    // This calls the attack step directly, because it has to cope with having no target by itself.
    EXPECT_EQ(Logic::computeAttack(0, EmberwickAIConfiguration::hard(), sunk, random), std::nullopt);
}

// This form of decide takes no generator, so the test cannot expect a particular cell and checks
// only what holds for any draw: the seats, a position on the board and a positive start time.
TEST(SeaBattleBotFight, TheComputedMoveAttacksAnUnattackedCellOfTheTarget) {
    const SeaBattleBotCalculator calculator{SeaBattleConfiguration{}};
    const auto move = calculator.decide(0, SeaBattleCreateSessionMessageData{testing::fightingMatch()},
                                        EmberwickAIConfiguration::medium());
    ASSERT_FALSE(move.isPass());
    const auto& attack = std::get<Update::attackPosition>(move.data()->value);
    EXPECT_EQ(attack.attackerSeat, 0);
    EXPECT_EQ(attack.targetSeat, 1);
    EXPECT_TRUE(testing::fightingMatch().gameDataNetworked.board(1).isInside(attack.position));
    EXPECT_GT(attack.startTime, 0);
}

TEST(SeaBattleBotTarget, CandidatesWalkOverLiveHitsAndStopAtMissesEdgesAndSunkShips) {
    auto target = board();
    target.ships[Type::battleship] = {Type::battleship, 1, {{2, 2}, Orientation::westEast}}; // (1..4, 2)
    target.attackPoints = {{1, 2}, {2, 2}, {3, 2}};
    // The newest attack point on a ship still afloat is the one to follow up.
    EXPECT_EQ(Logic::lastLiveHit(target), (GridPosition{3, 2}));
    // The walk goes east, south, west, north. To the west it steps over the hits at (2,2) and
    // (1,2) and offers (0,2); the other directions offer the direct neighbour. The order matters,
    // as the vectors are compared element by element.
    EXPECT_EQ(Logic::targetCandidates(target, {3, 2}),
              (std::vector<GridPosition>{{4, 2}, {3, 3}, {0, 2}, {3, 1}}));
    target.attackPoints.push_back({3, 3}); // a miss below blocks south
    EXPECT_EQ(Logic::targetCandidates(target, {3, 2}), (std::vector<GridPosition>{{4, 2}, {0, 2}, {3, 1}}));

    auto corner = board();
    corner.ships[Type::destroyer] = {Type::destroyer, 1, {{0, 1}, Orientation::southNorth}}; // (0,1), (0,0)
    corner.attackPoints = {{1, 0}, {0, 0}};
    EXPECT_EQ(Logic::targetCandidates(corner, {0, 0}), (std::vector<GridPosition>{{0, 1}}))
        << "the edge ends west and north, the miss at (1,0) ends east";
}

TEST(SeaBattleBotTarget, ASunkShipLeavesTheOlderLiveHitAsTarget) {
    auto target = board();
    target.ships[Type::cruiser] = {
        Type::cruiser, 1, {{5, 5}, Orientation::southNorth}}; // (5,6), (5,5), (5,4)
    target.ships[Type::destroyer] = {Type::destroyer, 1, {{8, 8}, Orientation::westEast}}; // (8,8), (9,8)
    // The two newest hits sank the destroyer, so the search has to go back past them to the
    // cruiser's hit at (5,5).
    target.attackPoints = {{5, 5}, {8, 8}, {9, 8}};
    EXPECT_EQ(Logic::lastLiveHit(target), (GridPosition{5, 5}));
    EXPECT_EQ(Logic::remainingShipTypes(target), (std::vector<Type>{Type::cruiser}));
    target.attackPoints.push_back({5, 4});
    target.attackPoints.push_back({5, 6});
    // The third hit sinks the cruiser too, and with no live hit left the bot has to hunt again.
    EXPECT_EQ(Logic::lastLiveHit(target), std::nullopt);
}

TEST(SeaBattleBotTarget, TheHardBotAlwaysFollowsUpAndHitsWhenItCannotMiss) {
    auto target = board();
    target.ships[Type::carrier] = {Type::carrier, 1, {{5, 5}, Orientation::westEast}}; // (3..7, 5)
    target.ships[Type::cruiser] = {
        Type::cruiser, 1, {{5, 3}, Orientation::southNorth}}; // (5,4), (5,3), (5,2)
    target.ships[Type::submarine] = {
        Type::submarine, 1, {{5, 7}, Orientation::northSouth}}; // (5,6), (5,7), (5,8)
    // The hit is on the middle of the carrier, and the cruiser and submarine touch it from either
    // side. All four neighbours therefore hold a ship, and even a bot that rolls a deliberate miss
    // has no empty cell to choose.
    target.attackPoints = {{5, 5}};
    const std::vector<GridPosition> around{{6, 5}, {5, 6}, {4, 5}, {5, 4}};
    host::ScopedLogCapture capture;
    // The hard bot aims to hit with a chance of 0.3, so forty seeds are ample to reach the case
    // where it wants to miss and cannot, which the log check below relies on.
    for (std::int64_t seed = 1; seed <= 40; ++seed) {
        auto random = SeaBattleBotRandom::seeded(seed);
        const auto cell = Logic::computeAttack(0, EmberwickAIConfiguration::hard(), target, random);
        ASSERT_TRUE(cell.has_value());
        EXPECT_NE(std::find(around.begin(), around.end(), *cell), around.end()) << cell->description();
    }
    EXPECT_TRUE(capture.contains("was unable to miss its target so it attacks"));
    EXPECT_TRUE(capture.contains(
        "This was based on its previous hit at (5,5), which it suspects to be against one of: "));
}

TEST(SeaBattleBotHunt, DifficultiesFollowTheirTable) {
    const auto easy = Logic::configurationParameters(EmberwickAIConfiguration::easy());
    // Exact comparison works because both sides are the same float constant, with no arithmetic in
    // between.
    EXPECT_EQ(easy.chanceToFocusOnTarget, 0.3f);
    EXPECT_EQ(easy.chanceToHuntStrategically, 0.0f) << "the easy bot never hunts by heat";
    const auto medium = Logic::configurationParameters(EmberwickAIConfiguration::medium());
    EXPECT_EQ(medium.chanceToFocusOnTarget, 0.9f);
    EXPECT_EQ(medium.chanceToHuntStrategically, 0.5f);
    const auto hard = Logic::configurationParameters(EmberwickAIConfiguration::hard());
    EXPECT_EQ(hard.chanceToFocusOnTarget, 1.0f);
    EXPECT_EQ(hard.chanceToHitTarget, 0.3f);
    EXPECT_EQ(hard.chanceToHuntStrategically, 0.8f);
    host::ScopedLogCapture capture;
    // The board is copied out of the temporary match; a reference to it would dangle after this
    // statement.
    const auto target = testing::fightingMatch().gameDataNetworked.board(1);
    for (std::int64_t seed = 1; seed <= 30; ++seed) {
        auto random = SeaBattleBotRandom::seeded(seed);
        Logic::computeAttack(0, EmberwickAIConfiguration::easy(), target, random);
    }
    // With a chance of zero the heat message must be absent for each seed, while the random one
    // has to appear at least once.
    EXPECT_FALSE(capture.contains("based on its high heat value"));
    EXPECT_TRUE(capture.contains("decides to randomly attack"));
}

TEST(SeaBattleBotHunt, TheHeatMapSkipsMissesAndSunkShipsButCountsLiveHits) {
    auto target = board();
    target.ships[Type::destroyer] = {Type::destroyer, 1, {{8, 8}, Orientation::westEast}}; // (8,8), (9,8)
    target.ships[Type::cruiser] = {
        Type::cruiser, 1, {{1, 1}, Orientation::southNorth}}; // (1,2), (1,1), (1,0)
    target.attackPoints = {{8, 8}, {9, 8}, {1, 1}, {5, 5}};
    // The destroyer is sunk, so only the cruiser is left and contributes to the heat.
    const auto heat = Logic::buildHeatMap(target, Logic::remainingShipTypes(target));
    EXPECT_EQ(heat.at({8, 8}), std::nullopt) << "a sunk ship";
    EXPECT_EQ(heat.at({5, 5}), std::nullopt) << "a miss";
    // A live hit must stay in the map, because a ship afloat can still cover it.
    EXPECT_GT(heat.at({1, 1}).value_or(0), 0) << "a live hit";
    // A cruiser (length 3) over (0,0): (0,0)-(2,0) and (0,0)-(0,2) only, each counted once per
    // orientation that yields it: westEast anchored at (1,0), eastWest at (1,0), southNorth and
    // northSouth anchored at (0,1).
    EXPECT_EQ(heat.at({0, 0}), 4);
    const std::string text = Logic::heatMapDescription(heat);
    // The text starts with (0,0), whose value of 4 is padded to two digits.
    EXPECT_EQ(text.rfind("Heat Map:\n04 ", 0), 0u);
    // Cells without a value, such as the miss at (5,5), are printed as 00.
    EXPECT_NE(text.find("00 "), std::string::npos);
    // The strategic hunt never fires at an attacked cell.
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        auto random = SeaBattleBotRandom::seeded(seed);
        auto without = target;
        // Dropping the hit at (1,1) leaves no live hit, so the bot hunts instead of following up a
        // target.
        without.attackPoints = {{8, 8}, {9, 8}, {5, 5}};
        const auto cell = Logic::computeAttack(0, EmberwickAIConfiguration::hard(), without, random);
        ASSERT_TRUE(cell.has_value());
        EXPECT_FALSE(without.isAttacked(*cell));
    }
}

TEST(SeaBattleBotHunt, NoUnattackedCellMeansNoRandomAttack) {
    auto target = board(2, 2);
    // The board has no ships, which is no obstacle: the random choice looks only at which cells
    // were attacked.
    target.attackPoints = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    auto random = SeaBattleBotRandom::seeded(1);
    EXPECT_EQ(Logic::randomUnattackedPosition(target, random), std::nullopt);
    target.attackPoints.pop_back();
    // One cell is free again, so the answer is the same for any seed.
    EXPECT_EQ(Logic::randomUnattackedPosition(target, random), (GridPosition{1, 1}));
}

} // namespace
} // namespace seabattle
