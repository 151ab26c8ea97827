/*
 * Exercises the referee that decides whose turn it is and which requests are allowed. The refusal
 * methods return a reason, or nullopt when the request is allowed, and place() and pass() then
 * carry it out. replayed() runs a whole record through the same rules and reports the first entry
 * that breaks them. The reasons are compared as exact text, so a change of wording or of the order
 * of the checks shows up here.
 */
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiPerft.hpp"
#include "games/reversi/rules/tests/MoveRecords.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using testing::withOpening;

TEST(ReversiMatchReferee, StartsAfterTheOpeningWithBlackToMove) {
    ReversiMatchReferee referee;
    EXPECT_EQ(referee.seatToMove(), 0);
    EXPECT_EQ(referee.board(), openingBoard());
    EXPECT_FALSE(referee.isMatchOver());
}

TEST(ReversiMatchReferee, RefusesRequestsThatAreNotTheSeatsPossibleMoves) {
    ReversiMatchReferee referee;
    struct Case {
        int seat;
        int tile;
        const char* reason;
    };
    // The order of the checks matters. Tile 20 is a possible move for white, yet seat 1 is told
    // that it is not to move, so the turn is checked before the move. An occupied square such as
    // 28 gets the same reason as one that captures nothing.
    const Case cases[] = {
        {0, 20, "tile 20 is not a possible move of seat 0"},
        {1, 20, "seat 1 is not to move"},
        {0, 64, "tile 64 out of range"},
        {0, -1, "tile -1 out of range"},
        {2, 19, "seat 2 out of range"},
        {-1, 19, "seat -1 out of range"},
        {0, 28, "tile 28 is not a possible move of seat 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(referee.refusalToPlace(c.seat, c.tile), std::optional<std::string>(c.reason))
            << c.seat << "/" << c.tile;
    }
    EXPECT_EQ(referee.refusalToPlace(0, 19), std::nullopt);
    // Passing is not a free choice: a seat with a possible move has to place.
    EXPECT_EQ(referee.refusalToPass(0), std::optional<std::string>("seat 0 has a possible move"));
    EXPECT_EQ(referee.refusalToPass(1), std::optional<std::string>("seat 1 is not to move"));
}

TEST(ReversiMatchReferee, ChecksUpdatesInTheirFullRange) {
    using Update = ReversiStateUpdateMessageData;
    ReversiMatchReferee referee;
    EXPECT_EQ(referee.refusalOf({Update::placeDisk{0, 19}}), std::nullopt);
    // 2^32 would become seat 0 and tile 19 if narrowed before the check.
    EXPECT_EQ(referee.refusalOf({Update::placeDisk{std::int64_t{1} << 32, 19}}),
              std::optional<std::string>("seat 4294967296 out of range"));
    // The low 32 bits of this tile are 19, a possible move, so the reason has to show the full
    // number, 4294967315.
    EXPECT_EQ(referee.refusalOf({Update::placeDisk{0, (std::int64_t{1} << 32) + 19}}),
              std::optional<std::string>("tile 4294967315 out of range"));
    EXPECT_EQ(referee.refusalOf({Update::pass{0}}), std::optional<std::string>("seat 0 has a possible move"));
    EXPECT_EQ(referee.refusalOf({Update::pass{-3}}), std::optional<std::string>("seat -3 out of range"));
}

TEST(ReversiMatchReferee, PlacingHandsTheTurnOver) {
    ReversiMatchReferee referee;
    // The result lists the flipped discs only; the placed disc on 19 is not among them.
    EXPECT_EQ(referee.place(0, 19), std::vector<int>{27});
    EXPECT_EQ(referee.seatToMove(), 1);
    EXPECT_EQ(referee.refusalToPlace(0, 26), std::optional<std::string>("seat 0 is not to move"));
}

TEST(ReversiMatchReferee, ReplaysALegalRecord) {
    std::string refusal;
    auto referee = ReversiMatchReferee::replayed(withOpening({{0, 19}, {1, 18}, {0, 17}}), &refusal);
    // The assert guards the dereferences below and prints the reason if the record was refused.
    ASSERT_TRUE(referee) << refusal;
    EXPECT_EQ(referee->seatToMove(), 1);
    // White's 18 turns 27 back to white, and black's 17 then turns 18. Black ends on 17, 18, 19,
    // 28 and 35.
    EXPECT_EQ(referee->board().count(TileDiskState::black), 5);
}

TEST(ReversiMatchReferee, RefusesRecordsThatDoNotReplayLegally) {
    struct Case {
        const char* name;
        std::vector<PlayerMoveData> record;
        const char* reason;
    };
    // Entries are numbered from 0 and include the opening, so the first move after it is entry 4.
    // In "wrong seat", an entry by seat 1 while black is to move is read as a pass by black, and
    // that pass is refused because black can move.
    const Case cases[] = {
        {"empty", {}, "the record does not begin with the opening placements"},
        {"short opening", {{0, 28}, {1, 27}}, "the record does not begin with the opening placements"},
        {"wrong opening",
         {{0, 27}, {1, 28}, {0, 36}, {1, 35}},
         "the record does not begin with the opening placements"},
        {"not a possible move", withOpening({{0, 20}}), "entry 4: tile 20 is not a possible move of seat 0"},
        {"wrong seat", withOpening({{1, 20}}), "entry 4: seat 0 has a possible move"},
        {"tile out of range", withOpening({{0, 99}}), "entry 4: tile 99 out of range"},
        {"seat out of range", withOpening({{7, 19}}), "entry 4: seat 7 out of range"},
        {"occupied square", withOpening({{0, 19}, {1, 19}}),
         "entry 5: tile 19 is not a possible move of seat 1"},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_FALSE(ReversiMatchReferee::replayed(c.record, &refusal)) << c.name;
        EXPECT_EQ(refusal, c.reason) << c.name;
    }
}

// After these moves black has no possible move while white has: black must pass.
const std::vector<PlayerMoveData> blackMustPass = {{0, 19}, {1, 18}, {0, 17}, {1, 9},
                                                   {0, 37}, {1, 16}, {0, 0},  {1, 2}};
// The shortest match: black takes every white disc with its ninth move.
const std::vector<PlayerMoveData> wipeOut = {{0, 19}, {1, 18}, {0, 17}, {1, 11}, {0, 4},
                                             {1, 43}, {0, 51}, {1, 20}, {0, 29}};

TEST(ReversiMatchReferee, ASeatWithoutMovesMustPassAndPassesAreImplicitInRecords) {
    auto referee = ReversiMatchReferee::replayed(withOpening(blackMustPass));
    ASSERT_TRUE(referee);
    EXPECT_EQ(referee->seatToMove(), 0);
    EXPECT_EQ(referee->refusalToPass(0), std::nullopt);
    // Any reason will do here, because black has no possible tile at all.
    EXPECT_TRUE(referee->refusalToPlace(0, 1));
    // possibleMoves is ascending, so this is white's lowest tile. front() needs a non-empty list,
    // which holds because white can move in this position.
    const int whiteReply = referee->ruleKeeper().possibleMoves(1).front();

    // The pass is played on a copy so that the original still has black to move for the check
    // below.
    auto afterPass = *referee;
    afterPass.pass(0);
    EXPECT_EQ(afterPass.refusalToPlace(1, whiteReply), std::nullopt);
    EXPECT_EQ(referee->seatToMove(), 0) << "a copy has a board and turn of its own";

    // White's move directly follows white's 2 with no entry for black's pass; the replay has to
    // supply the pass itself.
    auto record = withOpening(blackMustPass);
    record.push_back({1, whiteReply});
    std::string refusal;
    EXPECT_TRUE(ReversiMatchReferee::replayed(record, &refusal)) << refusal;
}

TEST(ReversiMatchReferee, NothingIsAcceptedAfterTheEndOfTheMatch) {
    auto referee = ReversiMatchReferee::replayed(withOpening(wipeOut));
    ASSERT_TRUE(referee);
    EXPECT_TRUE(referee->isMatchOver());
    // Once the match is over, that reason replaces those about turns and moves, for a pass as well
    // as for a placement.
    EXPECT_EQ(referee->refusalToPass(1), std::optional<std::string>("the match is over"));
    EXPECT_EQ(referee->refusalToPlace(1, 0), std::optional<std::string>("the match is over"));
    auto record = withOpening(wipeOut);
    record.push_back({1, 0});
    std::string refusal;
    EXPECT_FALSE(ReversiMatchReferee::replayed(record, &refusal));
    // Four opening entries and nine moves fill entries 0 to 12, so the extra one is entry 13. A
    // replay words this refusal differently from refusalToPlace.
    EXPECT_EQ(refusal, "entry 13: placed after the end of the match");
}

} // namespace
} // namespace reversi
