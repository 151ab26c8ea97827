/*
 * Exercises the referee, whose functions work on the match passed to them, through requests,
 * executed updates and changes of phase. A request is checked against boards and running state, an
 * executed update against the boards alone; an accepted one changes the match and reports whether
 * to save, a refused one leaves the match as it was. The phases advance by separate calls:
 * finishPlacing once both boards are locked, then beginFight, and landMissile after each attack.
 * The small builders at the top prepare the positions that the request table starts from.
 */
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using Referee = SeaBattleMatchReferee;
using Update = SeaBattleStateUpdateMessageData;
using Type = SeaBattleShipType;
using testing::fightingMatch;
using testing::newMatch;

// A carrier here covers (5,3) to (5,7), on the board and in a column the test fleet leaves free. A
// refusal in the table thus comes from the state, the lock or the seat, not from a bad fit.
const SeaBattlePose somewhere{{5, 5}, SeaBattleOrientation::southNorth};

// One row of the request table; each row holds its own match, so rows cannot affect one another.
struct RequestCase {
    const char* what;
    SeaBattleGameSerialized match;
    Update update;
    bool allowed;
};

// Only seat 0 has its fleet; seat 1's board stays empty and the match is still placing ships.
SeaBattleGameSerialized placedAndUnlocked() {
    auto match = newMatch();
    testing::placeFleet(match.gameDataNetworked.board(0));
    return match;
}

// Seat 1 is not locked, so placing goes on and seat 0 may still unlock.
SeaBattleGameSerialized lockedSeat0() {
    auto match = placedAndUnlocked();
    match.gameDataNetworked.board(0).shipsLocked = true;
    return match;
}

SeaBattleGameSerialized ceasefire() {
    auto match = fightingMatch();
    // fightingData points into the running state, so the match must be in the fighting state here,
    // as fightingMatch makes it.
    match.stateSerialized.fightingData()->isCeasefire = true;
    return match;
}

SeaBattleGameSerialized attacked55() {
    auto match = fightingMatch();
    match.gameDataNetworked.board(1).attackPoints.push_back({5, 5});
    // Seat 1's shot in return makes the counts one to one, so it is seat 0's turn again. Without
    // it, a second attack on (5,5) would be refused for the turn and not for the repeated cell.
    match.gameDataNetworked.board(0).attackPoints.push_back({9, 9});
    return match;
}

TEST(SeaBattleReferee, RequestsAreCheckedAgainstTheWholeState) {
    // Many rows are neighbours that differ in one condition: locking is allowed with a full fleet
    // and refused with an incomplete one, and unlocking is allowed until the other seat has locked
    // too. Removing a ship that was not placed is allowed.
    const std::vector<RequestCase> cases{
        {"placing on an unlocked board",
         newMatch(),
         {Update::placeShip{0, 1, Type::carrier, somewhere}},
         true},
        {"placing on a locked board",
         lockedSeat0(),
         {Update::placeShip{0, 0, Type::carrier, somewhere}},
         false},
        {"placing while fighting",
         fightingMatch(),
         {Update::placeShip{0, 0, Type::carrier, somewhere}},
         false},
        {"placing during the intro",
         newMatch({SeaBattleGameStateSerialized::intro{}}),
         {Update::placeShip{0, 0, Type::carrier, somewhere}},
         false},
        {"placing for seat 2", newMatch(), {Update::placeShip{0, 2, Type::carrier, somewhere}}, false},
        {"placing for seat -1", newMatch(), {Update::placeShip{0, -1, Type::carrier, somewhere}}, false},
        {"removing from a locked board", lockedSeat0(), {Update::removeShip{0, 0, Type::carrier}}, false},
        {"removing a ship not placed", newMatch(), {Update::removeShip{0, 0, Type::carrier}}, true},
        {"locking a full fleet", placedAndUnlocked(), {Update::setBoardShipsLockState{0, 0, true}}, true},
        {"locking an incomplete fleet", newMatch(), {Update::setBoardShipsLockState{0, 1, true}}, false},
        {"locking twice", lockedSeat0(), {Update::setBoardShipsLockState{0, 0, true}}, false},
        {"unlocking while the other seat places",
         lockedSeat0(),
         {Update::setBoardShipsLockState{0, 0, false}},
         true},
        {"unlocking an unlocked board",
         placedAndUnlocked(),
         {Update::setBoardShipsLockState{0, 0, false}},
         false},
        {"unlocking once every board is locked",
         fightingMatch(),
         {Update::setBoardShipsLockState{0, 0, false}},
         false},
        {"attacking in turn", fightingMatch(), {Update::attackPosition{0, 0, 1, {5, 5}}}, true},
        {"attacking out of turn", fightingMatch(), {Update::attackPosition{0, 1, 0, {5, 5}}}, false},
        {"attacking oneself", fightingMatch(), {Update::attackPosition{0, 0, 0, {5, 5}}}, false},
        {"attacking during a ceasefire", ceasefire(), {Update::attackPosition{0, 0, 1, {5, 5}}}, false},
        {"attacking while placing", newMatch(), {Update::attackPosition{0, 0, 1, {5, 5}}}, false},
        {"attacking off the board", fightingMatch(), {Update::attackPosition{0, 0, 1, {10, 0}}}, false},
        {"attacking a negative cell", fightingMatch(), {Update::attackPosition{0, 0, 1, {0, -1}}}, false},
        {"attacking a cell twice", attacked55(), {Update::attackPosition{0, 0, 1, {5, 5}}}, false},
        {"attacking seat 5", fightingMatch(), {Update::attackPosition{0, 0, 5, {5, 5}}}, false},
        {"picking up a piece", newMatch(), {Update::pickupPiece{0}}, false},
    };
    // The referee answers with a reason or with nothing, so an empty answer means the request is
    // allowed.
    for (const auto& c : cases)
        EXPECT_EQ(!Referee::refusalOfRequest(c.match, c.update).has_value(), c.allowed) << c.what;
}

TEST(SeaBattleReferee, AnExecutedAttackIsRecordedPassesTheTurnAndOnlyThenAsksForTheSave) {
    auto match = fightingMatch();
    // The cell (0,0) belongs to seat 1's carrier, so this shot is a hit, and the turn still passes
    // to the other seat.
    const auto outcome = Referee::applyExecuted(match, {Update::attackPosition{0, 0, 1, {0, 0}}});
    ASSERT_TRUE(outcome.applied);
    EXPECT_TRUE(outcome.shouldSave);
    // An attack is stored on the board of the seat it hits, not on that of the seat that fired.
    EXPECT_EQ(match.gameDataNetworked.board(1).attackPoints, (std::vector<GridPosition>{{0, 0}}));
    const auto& turn = *match.stateSerialized.fightingData();
    // The seats change over at once, but the ceasefire holds back the next shot until landMissile
    // ends it.
    EXPECT_TRUE(turn.isCeasefire);
    EXPECT_EQ(turn.attackingSeat, 1);
    EXPECT_EQ(turn.targetSeat, 0);
    // The save made now holds the attack it was asked for.
    const SeaBattleGameStatistics saved(match.gameDataNetworked.boards, 2);
    EXPECT_EQ(saved.missilesFiredWhite, 1);
    EXPECT_EQ(saved.missilesHitWhite, 1);
    // The turn follows from the boards: one shot at board 1 and none at board 0 make seat 1 the
    // next to fire.
    EXPECT_EQ(Referee::seatToAttack(match.gameDataNetworked), 1);
    EXPECT_TRUE(Referee::landMissile(match));
    EXPECT_FALSE(match.stateSerialized.fightingData()->isCeasefire);
}

TEST(SeaBattleReferee, RefusedExecutesChangeNothingAndAreLogged) {
    auto match = fightingMatch();
    // A full copy, so that the comparison below would show a change in the boards as well as in
    // the running state.
    const auto before = match;
    host::ScopedLogCapture capture;
    const auto outcome = Referee::applyExecuted(match, {Update::attackPosition{0, 1, 0, {3, 3}}});
    EXPECT_FALSE(outcome.applied);
    EXPECT_FALSE(outcome.shouldSave);
    EXPECT_EQ(match, before);
    EXPECT_TRUE(capture.contains("Refused executed update attackPosition seat 1 on seat 0 at (3,3)"));
}

TEST(SeaBattleReferee, ExecutesFollowTheBoardsNotTheRunningState) {
    // A device still in the fight intro applies the first attack all the same: its boards say
    // the fight is on, and every device must stay alike.
    auto match = fightingMatch();
    match.stateSerialized.value = SeaBattleGameStateSerialized::fightIntro{};
    // The same attack on the same match gets both answers: refused as a request, applied as an
    // executed update.
    EXPECT_TRUE(Referee::refusalOfRequest(match, {Update::attackPosition{0, 0, 1, {1, 1}}}).has_value());
    EXPECT_TRUE(Referee::applyExecuted(match, {Update::attackPosition{0, 0, 1, {1, 1}}}).applied);
}

TEST(SeaBattleReferee, APlacementThatDoesNotFitIsAnsweredWithARemoval) {
    auto match = newMatch();
    ASSERT_TRUE(
        Referee::applyExecuted(
            match, {Update::placeShip{0, 1, Type::cruiser, {{2, 2}, SeaBattleOrientation::southNorth}}})
            .applied);
    // Moved down by one over its own cells: accepted.
    ASSERT_TRUE(
        Referee::applyExecuted(
            match, {Update::placeShip{0, 1, Type::cruiser, {{2, 3}, SeaBattleOrientation::southNorth}}})
            .applied);
    // Placing a type again moves its ship. The cruiser went from (2,1)-(2,3) to (2,2)-(2,4), and
    // the two cells it shares with its old place do not count as an overlap.
    EXPECT_EQ(match.gameDataNetworked.board(1).ships.at(Type::cruiser).pose.position, (GridPosition{2, 3}));
    // The destroyer would cover (2,4) and (3,4), and the cruiser already stands on (2,4).
    const auto overlap = Referee::applyExecuted(
        match, {Update::placeShip{0, 1, Type::destroyer, {{2, 4}, SeaBattleOrientation::westEast}}});
    EXPECT_FALSE(overlap.applied);
    // The refusal carries a request to remove the same type for the same seat. It is checked with
    // ASSERT because the next line reads through it.
    ASSERT_TRUE(overlap.followUpRequest.has_value());
    const auto* removal = std::get_if<Update::removeShip>(&overlap.followUpRequest->value);
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->seat, 1);
    EXPECT_EQ(removal->shipType, Type::destroyer);
    EXPECT_FALSE(match.gameDataNetworked.board(1).hasShip(Type::destroyer));
    EXPECT_TRUE(Referee::applyExecuted(match, {Update::removeShip{0, 1, Type::cruiser}}).applied);
    EXPECT_TRUE(match.gameDataNetworked.board(1).ships.empty());
}

TEST(SeaBattleReferee, LockingIsSavedWhilePlacingAndEndsPlacingWhenEveryBoardIsLocked) {
    auto match = newMatch();
    // Both fleets must be complete first, since an incomplete one may not be locked.
    for (auto& board : match.gameDataNetworked.boards)
        testing::placeFleet(board);
    EXPECT_TRUE(Referee::applyExecuted(match, {Update::setBoardShipsLockState{0, 0, true}}).shouldSave);
    // With seat 1 still unlocked, finishPlacing reports false, and the phase does not change.
    EXPECT_FALSE(Referee::finishPlacing(match));
    EXPECT_TRUE(Referee::applyExecuted(match, {Update::setBoardShipsLockState{0, 1, true}}).applied);
    EXPECT_TRUE(Referee::isPlacementComplete(match.gameDataNetworked));
    EXPECT_TRUE(Referee::finishPlacing(match));
    EXPECT_EQ(match.stateSerialized.state(), SeaBattleGameState::fightIntro);
    EXPECT_TRUE(Referee::beginFight(match));
    const auto& turn = *match.stateSerialized.fightingData();
    // The values are ceasefire, attacking seat and target seat.
    EXPECT_EQ(turn, (SeaBattleFightingDataNetworked{false, 0, 1})) << "seat 0 fires first, at once";
}

TEST(SeaBattleReferee, SinkingTheLastShipEndsTheMatchWhenTheMissileLands) {
    auto match = fightingMatch();
    auto& target = match.gameDataNetworked.board(1);
    // Puts an attack on each of the fleet's 17 cells; one is taken back below, so that a single
    // shot is left to win.
    for (const Type type : allShipTypes)
        testing::sinkShip(target, type);
    auto& other = match.gameDataNetworked.board(0);
    // Taken by value, because a reference would dangle after the pop_back that follows.
    const GridPosition last = target.attackPoints.back();
    target.attackPoints.pop_back();
    // Seat 1 has fired as often as seat 0, save one: the turn is seat 0's.
    for (std::size_t i = 0; i < target.attackPoints.size(); ++i)
        other.attackPoints.push_back(
            {static_cast<std::int64_t>(i % 10), 9 - static_cast<std::int64_t>(i / 10)});
    ASSERT_EQ(Referee::seatToAttack(match.gameDataNetworked), 0);
    ASSERT_TRUE(Referee::applyExecuted(match, {Update::attackPosition{0, 0, 1, last}}).applied);
    // The boards name the winner as soon as the shot is recorded, while the running state turns to
    // gameOver only when the missile lands.
    EXPECT_EQ(Referee::winningSeat(match.gameDataNetworked), 0);
    EXPECT_EQ(Referee::defeatedSeat(match.gameDataNetworked), 1);
    EXPECT_TRUE(Referee::landMissile(match));
    EXPECT_EQ(match.stateSerialized.state(), SeaBattleGameState::gameOver);
    // Seat 1 would be next by the count of 17 to 16, and (5,5) is a fresh cell, so what refuses
    // this attack is that the match is decided.
    EXPECT_TRUE(
        Referee::refusalOfExecution(match.gameDataNetworked, {Update::attackPosition{0, 1, 0, {5, 5}}}));
}

} // namespace
} // namespace seabattle
