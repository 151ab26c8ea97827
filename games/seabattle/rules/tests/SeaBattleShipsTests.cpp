/*
 * Fixes the rules of single ships: the cells a type covers from a pose, the names, letters and
 * codes of the types, and the JSON form of types, orientations and poses. Expected values are
 * written out in tables, so a change to an offset or a code shows up as a failed row. Whether a
 * ship fits a board is not asked here; cells may lie outside it.
 */
#include "games/seabattle/rules/SeaBattleGameState.hpp"
#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace seabattle {
namespace {

using Cells = std::vector<GridPosition>;

struct CellsCase {
    SeaBattleShipType type;
    SeaBattlePose pose;
    // The order counts: the ship's rear cell comes first and its foremost cell last.
    Cells cells;
};

TEST(SeaBattleShips, CellsFollowTheOffsetsInEachOrientationBackToFront) {
    // The position is an anchor inside the ship, not its end. A battleship has one cell behind it
    // and two ahead, so southNorth at (4,4) gives y = 5, 4, 3, 2; north is towards smaller y. The
    // destroyer at (0,0) keeps its cell (0,-1), as cells are not cut off at the edge.
    const std::vector<CellsCase> cases{
        {SeaBattleShipType::battleship,
         {{4, 4}, SeaBattleOrientation::southNorth},
         {{4, 5}, {4, 4}, {4, 3}, {4, 2}}},
        {SeaBattleShipType::battleship,
         {{4, 4}, SeaBattleOrientation::westEast},
         {{3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        {SeaBattleShipType::battleship,
         {{4, 4}, SeaBattleOrientation::northSouth},
         {{4, 3}, {4, 4}, {4, 5}, {4, 6}}},
        {SeaBattleShipType::battleship,
         {{4, 4}, SeaBattleOrientation::eastWest},
         {{5, 4}, {4, 4}, {3, 4}, {2, 4}}},
        {SeaBattleShipType::destroyer, {{0, 0}, SeaBattleOrientation::southNorth}, {{0, 0}, {0, -1}}},
        {SeaBattleShipType::carrier,
         {{2, 7}, SeaBattleOrientation::eastWest},
         {{4, 7}, {3, 7}, {2, 7}, {1, 7}, {0, 7}}},
        {SeaBattleShipType::cruiser, {{1, 1}, SeaBattleOrientation::southNorth}, {{1, 2}, {1, 1}, {1, 0}}},
        {SeaBattleShipType::submarine, {{1, 1}, SeaBattleOrientation::westEast}, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shipCells(c.type, c.pose).toVector(), c.cells)
            << caseName(c.type) << " " << c.pose.debugDescription();
}

TEST(SeaBattleShips, FleetSizesAndSynchronisedIds) {
    std::int64_t cells = 0;
    for (const SeaBattleShipType type : allShipTypes)
        cells += cellCount(type);
    // 5 + 4 + 3 + 3 + 2 cells.
    EXPECT_EQ(cells, 17);
    // Seat 1 contributes 100 and the submarine's code 5; seat 0 adds nothing, which leaves the
    // battleship's code 1.
    EXPECT_EQ(synchronizedShipId(1, SeaBattleShipType::submarine), 105);
    EXPECT_EQ(synchronizedShipId(0, SeaBattleShipType::battleship), 1);
    // Turning on from eastWest comes round to southNorth again.
    EXPECT_EQ(nextOrientation(SeaBattleOrientation::eastWest), SeaBattleOrientation::southNorth);
}

// The name, the debug layout's letter and the synchronised code of each type.
TEST(SeaBattleShips, EachTypeHasItsNameLetterAndCode) {
    struct Case {
        SeaBattleShipType type;
        std::string_view name;
        // The cruiser has 'R' because 'C' already stands for the carrier.
        char letter;
        // The codes follow neither the order of this table nor the ship sizes, and the
        // synchronised ids are built on them, so a new order of types must not change them.
        std::int64_t code;
    };
    const std::vector<Case> cases{
        {SeaBattleShipType::carrier, "carrier", 'C', 2},
        {SeaBattleShipType::battleship, "battleship", 'B', 1},
        {SeaBattleShipType::cruiser, "cruiser", 'R', 3},
        {SeaBattleShipType::submarine, "submarine", 'S', 5},
        {SeaBattleShipType::destroyer, "destroyer", 'D', 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(caseName(c.type), c.name);
        EXPECT_EQ(layoutLetter(c.type), c.letter) << c.name;
        EXPECT_EQ(synchronizedCode(c.type), c.code) << c.name;
    }
    EXPECT_EQ(caseName(SeaBattleOrientation::northSouth), "northSouth");
    EXPECT_EQ(caseName(SeaBattleGameState::fightIntro), "fightIntro");
}

TEST(SeaBattleShips, CoordinatesAtTheLimitsNeverOverflow) {
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const auto cells = shipCells(SeaBattleShipType::carrier, {{max, max}, SeaBattleOrientation::southNorth});
    // The rear cell would lie at max + 2, and signed overflow is undefined in C++. The coordinate
    // is held at max instead, while the front cell, max - 2, is exact.
    EXPECT_EQ(cells[0], (GridPosition{max, max}));
    EXPECT_EQ(cells[4], (GridPosition{max, max - 2}));
    // offsetBy does not hold the value at the limit but returns nothing when the sum does not fit.
    EXPECT_FALSE((GridPosition{max, 0}).offsetBy(1, 0).has_value());
}

TEST(SeaBattleShips, DebugTextsNameCasesAndCells) {
    EXPECT_EQ((SeaBattlePose{{3, 4}, SeaBattleOrientation::westEast}).debugDescription(),
              "[westEast at (3,4)]");
    EXPECT_EQ((SeaBattlePose{{0, -1}, SeaBattleOrientation::northSouth}).debugDescription(),
              "[northSouth at (0,-1)]");
}

TEST(SeaBattleShips, CodedAsCaseObjectsAndCellArrays) {
    EXPECT_EQ(host::encodeJson(SeaBattleShipType::carrier), R"({"carrier":{}})");
    EXPECT_EQ(host::encodeJson(SeaBattleOrientation::westEast), R"({"westEast":{}})");
    const SeaBattlePose pose{{3, 4}, SeaBattleOrientation::westEast};
    EXPECT_EQ(host::encodeJson(pose), R"({"position":[3,4],"orientation":{"westEast":{}}})");
    EXPECT_EQ(host::decodeJson<SeaBattlePose>(host::encodeJson(pose)), pose);
    // What stands inside the case object is ignored, and so is an unknown key beside it, as the
    // next check shows.
    EXPECT_EQ(host::decodeJson<SeaBattleShipType>(R"({"carrier":{"ignored":1}})"),
              SeaBattleShipType::carrier);
    EXPECT_EQ(host::decodeJson<SeaBattleShipType>(R"({"extra":1,"cruiser":{}})"), SeaBattleShipType::cruiser);
}

TEST(SeaBattleShips, MalformedCodedValuesFailWithTheirErrors) {
    // "tanker" is no known case and is not counted, so it fails with the same error as the empty
    // object.
    for (const char* text : {R"({"carrier":{},"cruiser":{}})", "{}", R"({"tanker":{}})"}) {
        EXPECT_EQ(host::testing::decodeError<SeaBattleShipType>(text),
                  "Invalid number of keys found, expected one.")
            << text;
    }
    // The key is right, but its value must be an object.
    EXPECT_THROW(host::decodeJson<SeaBattleShipType>(R"({"carrier":1})"), host::DecodingError);
    EXPECT_THROW(host::decodeJson<SeaBattlePose>(R"({"position":[3,4]})"), host::DecodingError);
    EXPECT_THROW(host::decodeJson<SeaBattlePose>(R"({"position":[3],"orientation":{"westEast":{}}})"),
                 host::DecodingError);
}

} // namespace
} // namespace seabattle
