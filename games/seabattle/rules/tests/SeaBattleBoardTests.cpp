/*
 * Checks the rules a single board enforces: where ships may lie, how attack points turn into hits,
 * misses and sunk ships, and how boards are printed and coded as JSON. Most tests start from an
 * empty 10 by 10 board and write ships and attack points straight into its fields, which bypasses
 * the placement check, so each test must choose poses that make sense. Log captures stand in for
 * return values where a refusal is explained only in the log.
 */
#include "games/seabattle/rules/SeaBattleGameDataNetworked.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace seabattle {
namespace {

using testing::placeFleet;
using testing::sinkShip;
using Type = SeaBattleShipType;
using Orientation = SeaBattleOrientation;

SeaBattleGameBoardNetworked emptyBoard(std::int64_t seat = 1) {
    return SeaBattleGameBoardNetworked::make(seat, 10, 10);
}

// A record counts once however often the text occurs in it, so the result is a number of messages.
std::size_t countRecords(const host::ScopedLogCapture& capture, std::string_view text) {
    std::size_t count = 0;
    for (const auto& record : const_cast<host::ScopedLogCapture&>(capture).sink().records())
        count += record.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The fourth argument turns on the log output that these checks read; the third names a ship to
// ignore, here none.
TEST(SeaBattleBoard, PlacementChecksBoundsAndLogsEveryBlockedCell) {
    const auto board = emptyBoard();
    {
        host::ScopedLogCapture capture;
        EXPECT_FALSE(
            board.canPlaceShip(Type::carrier, {{5, 1}, Orientation::southNorth}, std::nullopt, true));
        // The carrier reaches two cells to either side of its anchor, so from y = 1 it covers y =
        // 3 to -1 and just one cell is off the board.
        EXPECT_EQ(countRecords(capture, "There is a block at "), 1u);
        EXPECT_TRUE(capture.contains("There is a block at GridPosition(5, -1)"));
        EXPECT_TRUE(
            capture.contains("Checking if ship carrier can be placed in pose [southNorth at (5,1)]:"));
        EXPECT_TRUE(capture.contains(R"x(Ship tiles: ["(5,3)", "(5,2)", "(5,1)", "(5,0)", "(5,-1)"])x"));
    }
    // One step further from the edge the front cell lands on y = 0, which is still inside.
    EXPECT_TRUE(board.canPlaceShip(Type::carrier, {{5, 2}, Orientation::southNorth}));
    // A new capture starts here, after the first has gone out of scope, so the blocked cells of
    // the carrier are not counted again.
    host::ScopedLogCapture capture;
    // Pointing westEast from x = 9, the battleship covers x = 8 to 11, and both 10 and 11 lie
    // outside.
    EXPECT_FALSE(board.canPlaceShip(Type::battleship, {{9, 5}, Orientation::westEast}, std::nullopt, true));
    EXPECT_EQ(countRecords(capture, "There is a block at "), 2u) << "every blocked cell, not only the first";
    EXPECT_TRUE(capture.contains("There is a block at GridPosition(11, 5)"));
}

TEST(SeaBattleBoard, ShipsMayTouchButNotOverlapAndAMovedShipDoesNotBlockItself) {
    auto board = emptyBoard();
    board.ships[Type::destroyer] = {Type::destroyer, 1, {{5, 5}, Orientation::southNorth}}; // (5,5), (5,4)
    EXPECT_TRUE(board.canPlaceShip(Type::cruiser, {{6, 5}, Orientation::southNorth}));      // side by side
    EXPECT_TRUE(board.canPlaceShip(Type::cruiser, {{6, 7}, Orientation::southNorth}));  // corner (6,6)/(5,5)
    EXPECT_FALSE(board.canPlaceShip(Type::cruiser, {{4, 5}, Orientation::westEast}));   // shares (5,5)
    board.ships[Type::cruiser] = {Type::cruiser, 1, {{2, 2}, Orientation::southNorth}}; // (2,3), (2,2), (2,1)
    // The new pose covers (2,4), (2,3) and (2,2), two of which the cruiser already holds. Naming
    // it as the ship to ignore makes the move legal; the next line shows the refusal without that.
    EXPECT_TRUE(board.canPlaceShip(Type::cruiser, {{2, 3}, Orientation::southNorth}, Type::cruiser));
    EXPECT_FALSE(board.canPlaceShip(Type::cruiser, {{2, 3}, Orientation::southNorth}));
    EXPECT_TRUE(board.isPositionBlocked({2, 2}));
    EXPECT_FALSE(board.isPositionBlocked({2, 2}, Type::cruiser));
    // Ignoring a ship lifts only its own cells, not the edge of the board.
    EXPECT_TRUE(board.isPositionBlocked({-1, 0}, Type::cruiser));
}

// Adding a ship's offsets to an anchor near the limits of int64 would overflow, which is undefined
// for signed integers. The pose has to be refused before its cells are worked out, and the missing
// tile list in the log is the evidence for that order.
TEST(SeaBattleBoard, PosesFarOffTheBoardAreRefusedWithoutComputingTheirCells) {
    const auto board = emptyBoard();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    host::ScopedLogCapture capture;
    EXPECT_FALSE(board.canPlaceShip(Type::carrier, {{max, 3}, Orientation::westEast}, std::nullopt, true));
    EXPECT_FALSE(board.canPlaceShip(Type::carrier, {{3, min}, Orientation::southNorth}, std::nullopt, true));
    EXPECT_FALSE(capture.contains("Ship tiles"));
    EXPECT_TRUE(capture.contains("lies far outside the board"));
}

TEST(SeaBattleBoard, EveryAttackPointIsEitherAHitOrAMiss) {
    auto board = emptyBoard();
    board.ships[Type::destroyer] = {Type::destroyer, 1, {{3, 3}, Orientation::southNorth}};
    // A repeated point and one beyond the edge are deliberate: the repeat stays in the list of
    // hits, and the outside point counts as a miss.
    board.attackPoints = {{3, 3}, {12, 0}, {3, 3}};
    EXPECT_EQ(board.shipHitPositions(), (std::vector<GridPosition>{{3, 3}, {3, 3}}));
    EXPECT_EQ(board.missedPositions(), (std::vector<GridPosition>{{12, 0}}));
    EXPECT_FALSE(board.isShipSunk(Type::destroyer));
    EXPECT_TRUE(board.isShipAfloat({3, 2}));
    board.attackPoints.push_back({3, 2});
    // The destroyer covers (3,3) and (3,2). Two hits on the same cell did not sink it; the first
    // hit on its other cell does.
    EXPECT_TRUE(board.isShipSunk({3, 2}));
    EXPECT_FALSE(board.isShipAfloat({3, 2}));
    EXPECT_FALSE(board.isShipSunk({4, 4}));
    // Index 1 is the front cell, since cells are numbered from the back end.
    EXPECT_EQ(board.descriptiveShip({3, 2}), (SeaBattleDescriptiveShipAt{Type::destroyer, 1}));
    EXPECT_EQ(board.descriptiveShip({13, 2}), std::nullopt);
}

TEST(SeaBattleBoard, AFleetIsDestroyedOnlyWhenItExistsAndEveryShipIsSunk) {
    auto board = emptyBoard();
    board.attackPoints = {{1, 1}};
    // Without this rule a board that has no ships yet would count as destroyed, as none of its
    // ships is afloat.
    EXPECT_FALSE(board.areAllShipsSunk());
    placeFleet(board);
    // The answer must stay false after each of the first four ships, so a single survivor is
    // enough to keep the fleet alive.
    for (const Type type : {Type::carrier, Type::battleship, Type::cruiser, Type::submarine}) {
        sinkShip(board, type);
        EXPECT_FALSE(board.areAllShipsSunk());
    }
    sinkShip(board, Type::destroyer);
    EXPECT_TRUE(board.areAllShipsSunk());
}

TEST(SeaBattleBoard, CouldHoldShipRulesOutMissesAndSunkShipsButNotLiveHits) {
    auto board = emptyBoard();
    board.ships[Type::battleship] = {Type::battleship, 1, {{2, 2}, Orientation::westEast}}; // (1..4, 2)
    board.ships[Type::destroyer] = {Type::destroyer, 1, {{8, 8}, Orientation::westEast}};   // (8,8), (9,8)
    // This leaves a live hit on the battleship at (2,2) and sinks the destroyer with two hits.
    board.attackPoints = {{2, 2}, {8, 8}, {9, 8}};
    EXPECT_TRUE(board.couldHoldShip({{2, 2}, {2, 3}}));
    // An empty list of cells has nothing to rule it out.
    EXPECT_TRUE(board.couldHoldShip({}));
    EXPECT_FALSE(board.couldHoldShip({{8, 8}, {8, 7}})) << "a sunk ship";
    EXPECT_FALSE(board.couldHoldShip({{9, 9}, {10, 9}})) << "off the board";
    // The battleship lies along y = 2, so this shot hits water and spoils a placement that was
    // possible above.
    board.attackPoints.push_back({2, 3});
    EXPECT_FALSE(board.couldHoldShip({{2, 2}, {2, 3}})) << "(2,3) is a known miss";
}

TEST(SeaBattleBoard, LayoutShowsTheLettersOfEveryShip) {
    auto board = emptyBoard();
    placeFleet(board);
    const std::string layout = board.layoutText();
    // The heading with its newline takes 14 characters, so a search from 15 skips that newline and
    // finds the end of the first row. Cutting there also cannot split the two-byte dot.
    EXPECT_EQ(layout.substr(0, layout.find('\n', 15) + 1),
              "Board Layout:\nC \u00B7 B \u00B7 R \u00B7 S \u00B7 D \u00B7 \n");
    EXPECT_NE(layout.find("C \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \n"),
              std::string::npos)
        << "row 4 holds only the carrier's back";
    host::ScopedLogCapture log;
    board.printLayout();
    const auto records = log.sink().records();
    ASSERT_EQ(records.size(), 1u) << "one message";
    EXPECT_NE(records.front().message.find(layout), std::string::npos);
}

// The ship table is an array in which each type is followed by its ship, rather than an object.
// The expected text also pins the order of the fields.
TEST(SeaBattleBoard, CodedWithAFlatShipTable) {
    auto board = emptyBoard(1);
    board.ships[Type::cruiser] = {Type::cruiser, 1, {{2, 2}, Orientation::southNorth}};
    board.attackPoints = {{3, 4}};
    const std::string json = host::encodeJson(board);
    EXPECT_EQ(
        json,
        R"({"seat":1,"width":10,"height":10,"ships":[{"cruiser":{}},{"shipType":{"cruiser":{}},"seat":1,)"
        R"("pose":{"position":[2,2],"orientation":{"southNorth":{}}}}],"shipsLocked":false,)"
        R"("attackPoints":[[3,4]]})");
    EXPECT_EQ(host::decodeJson<SeaBattleGameBoardNetworked>(json), board);
    // The cruiser key has no ship after it, so the pairs do not come out even.
    EXPECT_THROW(
        host::decodeJson<SeaBattleGameBoardNetworked>(
            R"({"seat":1,"width":10,"height":10,"ships":[{"cruiser":{}}],"shipsLocked":false,"attackPoints":[]})"),
        host::DecodingError)
        << "an odd ship table";
    EXPECT_THROW(host::decodeJson<SeaBattleGameBoardNetworked>(
                     R"({"seat":1,"width":10,"height":10,"ships":[],"attackPoints":[]})"),
                 host::DecodingError)
        << "shipsLocked is required";
}

TEST(SeaBattleBoard, DataHasOneBoardPerSeatAndFindsTheLastForASeat) {
    auto data = SeaBattleGameDataNetworked::make(2, 10, 10, testing::matchId);
    ASSERT_EQ(data.boards.size(), 2u);
    EXPECT_EQ(data.boards[1].seat, 1);
    EXPECT_EQ(data.currentSeat, 0);
    EXPECT_EQ(data.boardForSeat(2), nullptr);
    // Both boards now claim seat 1 and only the first is locked, so an unlocked result shows that
    // the second was found.
    data.boards[0].seat = 1;
    data.boards[0].shipsLocked = true;
    EXPECT_FALSE(data.board(1).shipsLocked) << "the last board claiming the seat wins";
    const std::string json = host::encodeJson(data);
    EXPECT_NE(json.find(R"("matchId":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F")"), std::string::npos);
    // The doubled seat must survive the round trip, as coding keeps the boards as they are.
    EXPECT_EQ(host::decodeJson<SeaBattleGameDataNetworked>(json), data);
}

// A seat without a board gives null from boardForSeat but ends the process in board. Asking by
// type about an absent ship ends it as well, whereas asking by position gives false. Each death
// check runs its statement in a child process.
TEST(SeaBattleBoardDeathTest, AskingForABoardOurCodeNeverMadeStops) {
    const auto data = SeaBattleGameDataNetworked::make(2, 10, 10, testing::matchId);
    EXPECT_DEATH((void)data.board(5), "No board for seat 5");
    const auto board = emptyBoard();
    EXPECT_DEATH((void)board.isShipSunk(Type::carrier), "Ship of type carrier didn't exist in board");
}

} // namespace
} // namespace seabattle
