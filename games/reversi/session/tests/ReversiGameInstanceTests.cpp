/*
 * Checks one game instance over a silent table and silent pages: starting, restarting and resuming
 * matches, refusing bad input, handing turns between a local player and bots, and closing a
 * finished match. A typical test starts a match on the fixture, acts through a press, a bot or a
 * received update, and then reads the table, the pages and the record. Running the loop delivers
 * messages, while `play` also lets time pass, so a move can be applied with its end still waiting.
 * Two helpers build legal records by playing directly on a referee.
 */
#include "games/reversi/session/tests/ReversiMatchFixture.hpp"

#include "host/json/Json.hpp"
#include "host/log/Log.hpp"
#include "localizations/QFStringKeys.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace reversi {
namespace {

using testing::botSeat;
using testing::localSeat;
using testing::ReversiMatchFixture;
using Update = ReversiStateUpdateMessageData;
using Result = platform::Analytics::Result;

// A whole match of the hard bot against itself, passes implied, as a match record.
std::vector<PlayerMoveData> finishedRecord() {
    // A new referee already stands at the opening, so the four opening entries are recorded
    // without being placed again.
    ReversiMatchReferee referee;
    std::vector<PlayerMoveData> moves(openingMoves.begin(), openingMoves.end());
    const ReversiBot bot;
    while (!referee.isMatchOver()) {
        const int seat = referee.seatToMove();
        const auto tile = bot.chooseMove(referee.ruleKeeper(), seat, ReversiBotPlan{5, false, true});
        // An empty answer means the seat has no move. The referee must still be told, or the same
        // seat would be asked forever.
        if (!tile) {
            referee.pass(seat);
            continue;
        }
        referee.place(seat, *tile);
        moves.push_back({seat, *tile});
    }
    return moves;
}

TEST(ReversiGameInstance, ANewMatchStartsFromTheOpeningWithBlackToMove) {
    ReversiMatchFixture f;
    const auto id = host::UUID::random();
    f.start({ReversiGameCreationData::newGame{id}});
    EXPECT_EQ(f.instance->currentPlayerTurnID(), 0);
    EXPECT_EQ(f.table->black, 2);
    EXPECT_EQ(f.table->white, 2);
    // Black stands on 28 and 35, white on 27 and 36, on a board eight squares wide. Each lit tile
    // encloses one white disc: 19 takes 27 against 35, 26 takes 27 against 28, 37 takes 36 against
    // 35, and 44 takes 36 against 28.
    EXPECT_EQ(f.table->enabledTiles, (std::vector<int>{19, 26, 37, 44}));
    EXPECT_TRUE(f.table->enabledForLocalPlayer);
    EXPECT_EQ(f.table->hint, platform::QFString::localized("Turn.YourTurn"));
    EXPECT_TRUE(f.table->hintShown);
    // The receiver always answers a running game, here with the four opening entries.
    const std::string expected =
        R"({"runningGame":{"data":{"moves":[{"playerID":0,"tileIndex":28},{"playerID":1,"tileIndex":27},)"
        R"({"playerID":0,"tileIndex":35},{"playerID":1,"tileIndex":36}]},"matchId":")" +
        id.uuidString() + R"("}})";
    // Compared as exact text, so the key names and their order are held fixed too.
    EXPECT_EQ(host::encodeJson(f.receiver->currentCreationData()), expected);
}

TEST(ReversiGameInstance, APressTravelsAsARequestAndTheBotAnswersAfterItsPause) {
    ReversiMatchFixture f;
    f.start(Reversi::newGameCreationData({}));
    // Square 20 touches white's 27 diagonally, but 34 beyond it is empty, so nothing would be
    // captured.
    EXPECT_FALSE(f.table->press(20)) << "not a possible move";
    ASSERT_TRUE(f.table->press(19));
    EXPECT_EQ(f.instance->networkedData().moves.size(), 4u) << "nothing changes before the execution";
    EXPECT_EQ(f.table->enabledTiles, (std::vector<int>{19, 26, 37, 44}))
        << "the tiles stay lit until the execution comes back";
    f.loop.runUntilIdle();
    EXPECT_TRUE(f.table->enabledTiles.empty()) << "no tile while the move plays";
    ASSERT_EQ(f.instance->networkedData().moves.size(), 5u);
    EXPECT_EQ(f.instance->networkedData().moves.back(), (PlayerMoveData{0, 19}));
    // The placed disc and the flipped 27 take black from 2 to 4 and white from 2 to 1. The scores
    // change with the execution, before any play time has passed.
    EXPECT_EQ(f.table->black, 4);
    EXPECT_EQ(f.table->white, 1);
    EXPECT_EQ(f.instance->currentPlayerTurnID(), 1);
    f.play(0.3);
    EXPECT_EQ(f.table->markedTile, 19);
    EXPECT_EQ(f.table->hint, platform::QFString::localized("Turn.TheirTurn"));
    EXPECT_EQ(f.saves->saves, 5) << "each of the four opening entries and the finished move";
    EXPECT_EQ(f.instance->networkedData().moves.size(), 5u) << "the bot is still thinking";
    // Together with the 0.3 seconds above this makes 0.9: the bot's pause must end between the two
    // checks.
    f.play(0.6);
    ASSERT_EQ(f.instance->networkedData().moves.size(), 6u);
    // Only the seat is checked, since the tile is the bot's own choice.
    EXPECT_EQ(f.instance->networkedData().moves.back().playerID, 1);
    f.play(0.5);
    EXPECT_EQ(f.instance->currentPlayerTurnID(), 0);
    EXPECT_TRUE(f.table->enabledForLocalPlayer);
    EXPECT_FALSE(f.table->enabledTiles.empty());
}

// A table stepped only when the instance says it is due (a still table sleeps otherwise, woken
// by the main loop's timers) still plays the move, lets the bot answer after its pause and
// hands the turn back: nothing that counts frame time is left waiting.
TEST(ReversiGameInstance, SteppedOnlyWhenDueTheMoveAndTheBotsAnswerStillPlayOut) {
    ReversiMatchFixture f;
    f.start(Reversi::newGameCreationData({}));
    ASSERT_TRUE(f.table->press(19));
    // The bot decides on a worker; its answer posts back to the loop, which wakes for it.
    f.loop.runUntilSettled();
    int steps = 0;
    // The seat to move changes as soon as the bot's placement is executed, so the loop also waits
    // for the local player's tiles to be enabled again. The cap of 1000 steps keeps a turn that
    // never returns from hanging the test.
    while (!(f.instance->currentPlayerTurnID() == 0 && f.table->enabledForLocalPlayer) && steps < 1000) {
        const host::FrameDue due = f.instance->secondsUntilDue();
        ASSERT_TRUE(due.has_value()) << "every part of the silent table answers";
        // A part that is due at once answers 0; waiting at least one sixtieth of a second makes
        // the clock advance on every step.
        double wait = std::max(*due, 1.0 / 60);
        // Infinity means that no frame is wanted, so only a timer of the loop can wake the table.
        // With the clock at 2.0 and a timer due at 2.5, the wait is 0.5.
        if (std::isinf(wait)) {
            const auto timer = f.loop.loop().nextTimerDue();
            ASSERT_TRUE(timer) << "nothing is due and nothing will wake the table: it froze";
            wait = *timer - f.loop.now();
        }
        // The loop and the instance are given the same wait, so timers and animations stay on one
        // clock. Settling in between lets whatever the timers post arrive before the tick.
        f.loop.advance(wait);
        f.loop.runUntilSettled();
        f.instance->tick(wait);
        f.loop.runUntilSettled();
        ++steps;
    }
    EXPECT_EQ(f.instance->networkedData().moves.size(), 6u);
    EXPECT_EQ(f.instance->secondsUntilDue(), host::FrameDue(host::notDue)) << "waiting for the player";
}

TEST(ReversiGameInstance, ExecutionsOutOfRangeOrIllegalAreRefusedAndTheMatchGoesOn) {
    host::ScopedLogCapture log;
    ReversiMatchFixture f;
    f.start(Reversi::newGameCreationData({}));
    const Update refused[] = {
        {Update::placeDisk{0, 64}},
        {Update::placeDisk{0, -1}},
        {Update::placeDisk{0, INT64_MIN}},
        {Update::placeDisk{2, 19}},
        {Update::placeDisk{-1, 19}},
        {Update::placeDisk{1, 20}}, // white is not to move
        {Update::placeDisk{0, 27}}, // occupied
        {Update::placeDisk{0, 0}},  // captures nothing
        {Update::pass{0}},          // black has moves
        {Update::pass{5}},
    };
    // Each update is tried on both paths: as an execution, which must leave the match untouched,
    // and as a request, for which the arbitrator must get a reason.
    for (const auto& update : refused) {
        f.receiver->receiveStateUpdate(update);
        EXPECT_TRUE(f.receiver->refusalOfRequest(update).has_value()) << host::encodeJson(update);
    }
    EXPECT_EQ(f.instance->networkedData().moves.size(), 4u);
    EXPECT_EQ(f.instance->board(), ReversiMatchReferee().board());
    EXPECT_TRUE(log.contains("[REVERSI] - refused an executed update: tile 64 out of range"));
    // A legal placement straight after the ten refusals shows that black is still to move.
    f.receiver->receiveStateUpdate({Update::placeDisk{0, 19}});
    EXPECT_EQ(f.instance->networkedData().moves.size(), 5u);
}

TEST(ReversiGameInstance, TheArbitratorCarriesOutOnlyLegalRequests) {
    host::ScopedLogCapture log;
    ReversiMatchFixture f({botSeat(), localSeat()});
    f.start(Reversi::newGameCreationData({}));
    // The local player holds white; black is the bot, thinking now.
    ReversiNetworkSender<Reversi>{f.sender}.placeDisk(1, 20);
    // Seat 1 is not to move here either, yet the log expected below names the tile: the range is
    // checked before the turn.
    ReversiNetworkSender<Reversi>{f.sender}.placeDisk(1, 99);
    f.loop.runUntilIdle();
    EXPECT_EQ(f.instance->networkedData().moves.size(), 4u);
    EXPECT_TRUE(log.contains("seat 1 is not to move"));
    EXPECT_TRUE(log.contains("tile 99 out of range"));
    f.play(0.7);
    EXPECT_EQ(f.instance->networkedData().moves.size(), 5u) << "the bot's own request went through";
}

TEST(ReversiGameInstance, ARunningMatchResumesToTheSameStateSavingEachEntry) {
    const auto full = finishedRecord();
    // Twenty entries are the four opening discs and sixteen placements. The full record must be at
    // least that long for this range to be valid.
    const std::vector<PlayerMoveData> partial(full.begin(), full.begin() + 20);
    // Dereferencing relies on the record being legal, which holds for the beginning of a legal
    // match.
    ReversiMatchReferee expected = *ReversiMatchReferee::replayed(partial);

    ReversiMatchFixture f;
    const auto id = host::UUID::random();
    f.start(ReversiMatchFixture::running(partial, id));
    EXPECT_EQ(f.instance->board(), expected.board());
    EXPECT_EQ(f.instance->networkedData().moves, partial);
    EXPECT_EQ(f.instance->currentMatchID(), id);
    EXPECT_EQ(f.instance->currentPlayerTurnID(), expected.seatToMove());
    EXPECT_EQ(f.table->markedTile, partial.back().tileIndex);
    // Replaying saves once per entry, so twenty entries give twenty saves.
    EXPECT_EQ(f.saves->saves, static_cast<int>(partial.size()));
    EXPECT_EQ(f.saves->finishes, 0);
    EXPECT_EQ(f.receiver->currentCreationData(), ReversiMatchFixture::running(partial, id));
}

// Stored as ended (its resume slot goes), but its result is not reported a second time.
TEST(ReversiGameInstance, AFinishedMatchResumedShowsItsWinPageWithoutReportingItAgain) {
    const auto full = finishedRecord();
    ReversiMatchFixture f;
    f.start(ReversiMatchFixture::running(full));
    EXPECT_FALSE(f.instance->isPlaying());
    EXPECT_EQ(f.pages->page, SilentReversiPages::Page::win);
    EXPECT_EQ(f.saves->finishes, 1);
    // A finished record is replayed with a save per entry like a running one; the single finish
    // comes on top of these.
    EXPECT_EQ(f.saves->saves, static_cast<int>(full.size()));
    EXPECT_TRUE(f.results.empty());
    EXPECT_FALSE(f.table->hintShown);
}

TEST(ReversiGameInstance, ARecordThatDoesNotReplayIsRefused) {
    host::ScopedLogCapture log;
    const auto full = finishedRecord();
    std::vector<PlayerMoveData> illegal(full.begin(), full.begin() + 10);
    // The seat is the one that did not move last, so a wrong turn is not the obvious reason for
    // refusal: square 27 has been taken since the opening.
    illegal.push_back({illegal.back().playerID == 0 ? 1 : 0, 27}); // an occupied square
    // In order: no opening at all, an opening cut short after one disc, the occupied square, and a
    // whole opening followed by a tile just off the board.
    const std::vector<std::vector<PlayerMoveData>> refused = {
        {}, {{0, 28}}, illegal, {{0, 28}, {1, 27}, {0, 35}, {1, 36}, {0, 64}}};
    for (const auto& record : refused) {
        // Without a match, the instance starts a new one under the identifier.
        ReversiMatchFixture f;
        const auto id = host::UUID::random();
        f.start(ReversiMatchFixture::running(record, id));
        EXPECT_EQ(f.instance->networkedData().moves.size(), 4u);
        EXPECT_EQ(f.instance->currentMatchID(), id);
        // With a match in progress, the match goes on as it was.
        ASSERT_TRUE(f.table->press(19));
        f.loop.runUntilIdle();
        f.receiver->restart(ReversiMatchFixture::running(record),
                            platform::GamePlayerSlots<Reversi>{f.slots});
        EXPECT_EQ(f.instance->networkedData().moves.size(), 5u);
        EXPECT_EQ(f.instance->currentMatchID(), id);
    }
    EXPECT_TRUE(log.contains("[REVERSI] - refused a running game that does not replay"));
}

TEST(ReversiGameInstance, ANewGameOnAMatchInProgressResetsTheBoardFirst) {
    ReversiMatchFixture f;
    f.start(Reversi::newGameCreationData({}));
    ASSERT_TRUE(f.table->press(19));
    // Only the loop runs and no play time passes, so the placement is applied while the end of the
    // move still waits on the animator. The restart below has to drop it.
    f.loop.runUntilIdle();
    const auto id = host::UUID::random();
    f.receiver->restart({ReversiGameCreationData::newGame{id}}, platform::GamePlayerSlots<Reversi>{f.slots});
    EXPECT_EQ(f.table->resets, f.table->setUps) << "every set-up follows a reset";
    EXPECT_EQ(f.instance->networkedData().moves.size(), 4u);
    EXPECT_EQ(f.instance->currentMatchID(), id);
    f.receiver->restart({ReversiGameCreationData::restartGame{id}},
                        platform::GamePlayerSlots<Reversi>{f.slots});
    EXPECT_EQ(f.table->resets, f.table->setUps);
    EXPECT_TRUE(f.instance->isIdle()) << "the interrupted move's end was dropped";
}

TEST(ReversiGameInstance, APassHandsTheTurnOnInTheSeatTable) {
    ReversiMatchFixture f({localSeat(), botSeat()});
    f.start(Reversi::newGameCreationData({}));
    f.loop.runUntilIdle();
    // Applied directly, past the receiver's check, to see the turn bookkeeping alone.
    f.instance->didPass(0);
    f.loop.runUntilIdle();
    EXPECT_EQ(f.instance->currentPlayerTurnID(), 1);
    // One entry per seat, black first: the seat that passed gives up the turn and the other takes
    // it.
    ASSERT_EQ(f.turns->last.size(), 2u);
    EXPECT_EQ(f.turns->last[0].second, platform::TurnState::notActiveTurn);
    EXPECT_EQ(f.turns->last[1].second, platform::TurnState::activeTurn);
    EXPECT_EQ(f.instance->networkedData().moves.size(), 4u) << "a pass is not recorded";
}

// Moves from the opening, random but repeatable, up to a position where black is to move and
// has no move while the match goes on.
std::vector<PlayerMoveData> recordWhereBlackMustPass() {
    // The engine yields the same numbers for a seed on every standard library, and the plain
    // remainder used below keeps the picks equal as well, which a library distribution would not
    // promise.
    for (unsigned seed = 1; seed < 5000; ++seed) {
        std::mt19937 random(seed);
        ReversiMatchReferee referee;
        std::vector<PlayerMoveData> moves(openingMoves.begin(), openingMoves.end());
        while (!referee.isMatchOver()) {
            const int seat = referee.seatToMove();
            const auto possible = referee.ruleKeeper().possibleMoves(seat);
            // The match is not over, so an empty list means that only the other side can move. For
            // black that is the wanted position; white passes without leaving an entry, and the
            // search goes on.
            if (possible.empty()) {
                if (seat == 0)
                    return moves;
                referee.pass(seat);
                continue;
            }
            const int tile = possible[random() % possible.size()];
            referee.place(seat, tile);
            moves.push_back({seat, tile});
        }
    }
    // An empty record means that no seed led to such a position; the test that uses it stops on
    // that.
    return {};
}

// A local player without a move gets the pass page, the hint still saying whose turn it is;
// the pass hands the turn on.
TEST(ReversiGameInstance, APlayerWhoMustPassGetsThePassPage) {
    const auto moves = recordWhereBlackMustPass();
    ASSERT_FALSE(moves.empty());
    ReversiMatchFixture f({localSeat(), botSeat()});
    f.start(ReversiMatchFixture::running(moves));
    f.loop.runUntilIdle();
    EXPECT_EQ(f.pages->page, SilentReversiPages::Page::pass);
    EXPECT_EQ(f.table->hint, loc::QFString::Turn::YourTurn());
    EXPECT_TRUE(f.table->hintShown);
    ASSERT_TRUE(f.pages->passAction);
    f.pages->passAction();
    // Half a second has to be enough for the hint to change, yet too short for the bot to answer,
    // which could move the turn on again.
    f.play(0.5);
    EXPECT_EQ(f.instance->currentPlayerTurnID(), 1);
    EXPECT_EQ(f.table->hint, loc::QFString::Turn::TheirTurn()) << "the hint moves on after the pass";
}

TEST(ReversiGameInstance, BothBotsPlayAMatchToItsEndWhichIsReportedOnce) {
    ReversiMatchFixture f({botSeat(platform::EmberwickAIConfiguration::easy()), botSeat()});
    f.start(Reversi::newGameCreationData({}));
    // The cap of 300 seconds of play ends the test with a failure if the match never finishes.
    for (int second = 0; second < 300 && f.instance->isPlaying(); ++second)
        f.play(1.0);
    ASSERT_FALSE(f.instance->isPlaying());
    // Another second of play after the end gives a second report or a second win page the chance
    // to show up.
    f.play(1.0);
    EXPECT_EQ(f.saves->finishes, 1);
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], Result::lose) << "no seat is held here";
    EXPECT_EQ(f.pages->wins, 1);
    ASSERT_TRUE(f.pages->winStats.has_value());
    // The sum is compared with the discs on the board and not with 64, because a match can end
    // with squares still empty when neither side can move.
    EXPECT_EQ(f.pages->winStats->scoreBlack + f.pages->winStats->scoreWhite,
              f.instance->board().count(TileDiskState::black) +
                  f.instance->board().count(TileDiskState::white));
    // The record leaves passes out, so replaying it to a finished match shows that they can be
    // worked out again from the placements.
    EXPECT_TRUE(ReversiMatchReferee::replayed(f.instance->networkedData().moves)->isMatchOver());
}

TEST(ReversiGameInstance, TheResultIsSeenFromTheLocalSeat) {
    struct Case {
        int black, white;
        bool blackLocal, whiteLocal;
        Result expected;
    };
    // Each row is a score with the seats held here. At 33 to 31 the same match is a win for a
    // local black and a loss for a local white. The last two rows hold neither seat and lose
    // whichever colour won. Their counts add up to 60, since only the comparison matters and not a
    // full board.
    const Case cases[] = {
        {33, 31, true, false, Result::win},   {33, 31, false, true, Result::lose},
        {31, 33, false, true, Result::win},   {32, 32, true, false, Result::draw},
        {40, 20, false, false, Result::lose}, {20, 40, false, false, Result::lose},
    };
    for (const auto& c : cases) {
        ReversiGameStatistics stats;
        stats.scoreBlack = c.black;
        stats.scoreWhite = c.white;
        EXPECT_EQ(matchResultForLocalPlayer(stats, c.blackLocal, c.whiteLocal), c.expected)
            << c.black << ":" << c.white;
    }
}

} // namespace
} // namespace reversi
