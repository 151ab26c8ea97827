#include "games/checkers/session/tests/CheckersMatchFixture.hpp"

#include "games/checkers/session/CheckersHints.hpp"
#include "localizations/QFStringKeys.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace checkers {
namespace {

using testing::CheckersMatchFixture;
using testing::botSeat;
using testing::localSeat;
using Update = CheckersStateUpdateMessageData;

// The record of `count` moves, each the first legal move of its position.
std::vector<CheckersMoveData> firstMoves(int count) {
    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    for (int i = 0; i < count; ++i)
        state = state.applying(state.possibleMoves().front());
    return state.movesAsData();
}

std::vector<CheckersPosition> sorted(std::vector<CheckersPosition> squares) {
    std::sort(squares.begin(), squares.end(),
              [](const auto& a, const auto& b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    return squares;
}

Update moveUpdate(const CheckersMoveData& m) {
    return {Update::move{m.from.x, m.from.y, m.to.x, m.to.y}};
}

// The local player holds black (seat 1), who moves first; white is the bot.
struct BlackIsLocal : CheckersMatchFixture {
    BlackIsLocal() : CheckersMatchFixture({botSeat(), localSeat()}) {}
};

TEST(CheckersGame, ClickAPieceThenASquareSendsTheMoveAndItPlaysOnItsExecution) {
    BlackIsLocal f;
    f.startNewMatch();
    // Black's four front men may move; nothing is picked yet.
    const std::vector<CheckersPosition> front{{1, 2}, {3, 2}, {5, 2}, {7, 2}};
    EXPECT_EQ(sorted(f.table->highlights.pickable), front);
    EXPECT_FALSE(f.table->highlights.selected);
    EXPECT_FALSE(f.table->press({0, 1})) << "a man that cannot move is not lit";

    ASSERT_TRUE(f.table->press({3, 2}));
    EXPECT_EQ(f.table->highlights.selected, (CheckersPosition{3, 2}));
    EXPECT_EQ(sorted(f.table->highlights.destinations), (std::vector<CheckersPosition>{{2, 3}, {4, 3}}));
    EXPECT_EQ(f.table->hints[1].message,
              platform::QFString::localized("Checkers.Hintbox.SelectTileToJumpTo"));

    ASSERT_TRUE(f.table->press({4, 3}));
    EXPECT_EQ(f.table->highlights, CheckersTurnHighlights{}) << "dark until the execution comes back";
    f.loop.runUntilIdle();
    ASSERT_EQ(f.table->playedMoves.size(), 1u);
    EXPECT_EQ(f.table->playedMoves[0].to, (CheckersPosition{4, 3}));
    EXPECT_EQ(f.game().gameState().currentTurn(), CheckersColor::white);
    EXPECT_EQ(f.saves->saves, 1);
}

// A drag ends (let go, or cut short where the piece is) with no piece picked, and the piece goes
// home unless some piece may move to the square under it; the move is sent whatever the square,
// and one the rules refuse changes nothing.
TEST(CheckersGame, ADragEndsAsADropWhereThePieceIs) {
    struct Case {
        const char* name;
        CheckersPosition from;
        std::optional<CheckersPosition> over;
        bool stays;
        bool played;
    };
    const Case cases[] = {
        {"off the board", {3, 2}, std::nullopt, false, false},
        {"over its own square", {3, 2}, CheckersPosition{3, 2}, false, false},
        {"over a square only another piece reaches", {3, 2}, CheckersPosition{0, 3}, true, false},
        {"over its target", {3, 2}, CheckersPosition{4, 3}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlackIsLocal f;
        f.startNewMatch();
        auto listener = f.table->listener.lock();
        ASSERT_TRUE(listener);
        ASSERT_TRUE(listener->acceptsPickup(c.from));
        listener->piecePickedUp(c.from);
        EXPECT_EQ(f.table->highlights.selected, c.from);
        EXPECT_EQ(listener->pieceDropped(c.from, c.over), c.stays);
        f.loop.runUntilIdle();
        EXPECT_EQ(f.table->playedMoves.size(), c.played ? 1u : 0u);
        if (!c.played) {
            EXPECT_FALSE(f.table->highlights.selected);
            EXPECT_EQ(f.table->highlights.pickable.size(), 4u);
            EXPECT_TRUE(f.game().gameState().moves().empty());
        }
    }
}

// The seat to move is marked on its player's badge once its turn is shown; while the opening
// plays and after the end neither is.
TEST(CheckersGame, TheSeatToMoveHoldsTheTurn) {
    BlackIsLocal f;
    auto turns = [&] {
        return std::pair(f.slots->turnState(0), f.slots->turnState(1));
    };
    using platform::TurnState;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    EXPECT_EQ(turns(), std::pair(TurnState::notActiveTurn, TurnState::notActiveTurn)) << "the opening plays";
    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    EXPECT_EQ(turns(), std::pair(TurnState::notActiveTurn, TurnState::activeTurn)) << "black moves first";

    ASSERT_TRUE(f.table->press({3, 2}));
    ASSERT_TRUE(f.table->press({4, 3}));
    f.loop.runUntilIdle();
    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    ASSERT_EQ(f.game().gameState().moves().size(), 1u);
    EXPECT_EQ(turns(), std::pair(TurnState::activeTurn, TurnState::notActiveTurn)) << "white's bot to move";

    f.receiver->receiveStateUpdate({Update::forfeit{CheckersColor::black}});
    f.play(0.1);
    EXPECT_EQ(turns(), std::pair(TurnState::notActiveTurn, TurnState::notActiveTurn)) << "the match is over";
}

// The other side's turn is shown in order: the hints and its seat's turn first, and only then do
// its pieces follow what it carries; no piece follows while this device's player is to move.
TEST(CheckersGame, TheOtherSidesPiecesFollowOnceItsTurnIsShown) {
    BlackIsLocal f;
    struct Seen {
        CheckersHint hint;
        platform::TurnState whiteTurn;
        std::size_t moves;
    };
    std::vector<Seen> seen;
    f.table->onFollow = [&] {
        seen.push_back({f.table->hints[1], f.slots->turnState(0), f.game().gameState().moves().size()});
    };
    f.startNewMatch();
    EXPECT_TRUE(seen.empty()) << "black, this device's, moves first";
    ASSERT_TRUE(f.table->press({3, 2}));
    ASSERT_TRUE(f.table->press({4, 3}));
    f.loop.runUntilIdle();
    EXPECT_TRUE(seen.empty()) << "nothing follows while the move plays";
    ASSERT_TRUE(f.playUntil([&] { return !seen.empty(); }, 10.0));
    const Seen& first = seen.front();
    EXPECT_EQ(first.moves, 1u);
    EXPECT_EQ(first.hint.header, loc::QFString::Checkers::Hintbox::TheirTurn());
    EXPECT_EQ(first.hint.message, loc::QFString::Checkers::Hintbox::WaitingForOpponent());
    EXPECT_EQ(first.whiteTurn, platform::TurnState::activeTurn);
}

TEST(CheckersGame, ADraggedPieceMovesOnlyWhereTheRulesAllow) {
    // `stays`: the piece is left where it was let go; else it slides back to its square.
    struct Case {
        const char* name;
        CheckersPosition from;
        std::optional<CheckersPosition> to;
        bool stays;
        bool played;
    };
    const Case cases[] = {
        {"a legal square", {1, 2}, CheckersPosition{0, 3}, true, true},
        {"two rows ahead", {1, 2}, CheckersPosition{1, 4}, false, false},
        {"off the board", {1, 2}, std::nullopt, false, false},
        {"back where it was", {1, 2}, CheckersPosition{1, 2}, false, false},
        {"a piece that cannot move", {0, 1}, CheckersPosition{1, 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlackIsLocal f;
        f.startNewMatch();
        EXPECT_EQ(f.table->drag(c.from, c.to), c.stays);
        f.loop.runUntilIdle();
        EXPECT_EQ(f.game().gameState().moves().size(), c.played ? 1u : 0u);
    }
}

TEST(CheckersGame, ExecutionsAreCheckedAgainstTheMatchAsItStands) {
    const auto opening = firstMoves(1);
    struct Case {
        const char* name;
        Update update;
        CheckersForcedEndingReason ending;
        bool applied;
    };
    const Case cases[] = {
        {"a legal move", moveUpdate(opening[0]), CheckersForcedEndingReason::none, true},
        {"a legal move after the end", moveUpdate(opening[0]), CheckersForcedEndingReason::whiteForfeited,
         false},
        {"a square off the board",
         {Update::move{1, 2, 0, std::int64_t{1} << 40}},
         CheckersForcedEndingReason::none,
         false},
        {"a move of white while black is to move",
         {Update::move{0, 5, 1, 4}},
         CheckersForcedEndingReason::none,
         false},
        {"a forfeit after the end",
         {Update::forfeit{CheckersColor::black}},
         CheckersForcedEndingReason::whiteForfeited,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckersMatchFixture f({localSeat(), localSeat()});
        f.start(CheckersMatchFixture::running({}, c.ending));
        const CheckersGameState before = f.game().gameState();
        const int saves = f.saves->saves;
        EXPECT_EQ(f.receiver->refusalOfRequest(c.update).has_value(), !c.applied);
        f.receiver->receiveStateUpdate(c.update);
        f.loop.runUntilIdle();
        EXPECT_EQ(f.game().gameState() == before, !c.applied);
        EXPECT_EQ(f.game().gameState().endingReason(), before.endingReason())
            << "a late forfeit changes no result";
        EXPECT_EQ(f.saves->saves, saves + (c.applied ? 1 : 0));
    }
    // An execution that is no legal move is told in one line of its own.
    CheckersMatchFixture f({localSeat(), localSeat()});
    f.start(CheckersMatchFixture::running({}));
    host::ScopedLogCapture capture;
    f.game().performNetworkedMove(2, 5, 3, 4);
    const auto& records = capture.sink().records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const host::LogRecord& record) {
        return record.message == "move from: (2, 5) to (3, 4) is not a valid move";
    }));
}

TEST(CheckersGame, MovesActForTheSeatToMoveAndForfeitsForTheirColour) {
    CheckersMatchFixture f({localSeat(), localSeat()});
    f.start(CheckersMatchFixture::running(firstMoves(1)));
    EXPECT_EQ(f.receiver->requestingSeat({Update::move{0, 5, 1, 4}}), 0) << "white is to move";
    EXPECT_EQ(f.receiver->requestingSeat({Update::move{1, 2, 0, 3}}), 0) << "whoever's piece it names";
    EXPECT_EQ(f.receiver->requestingSeat({Update::forfeit{CheckersColor::black}}), 1);
    EXPECT_EQ(f.receiver->requestingSeat({Update::forfeit{CheckersColor::white}}), 0);
}

TEST(CheckersGame, AForfeitOnlyAsksAndTheMatchEndsWithItsExecution) {
    struct Case {
        const char* name;
        std::vector<platform::PlayerSlotState<Checkers>> seats;
        std::optional<CheckersEndingReason> ending;
    };
    const Case cases[] = {
        {"black is ours", {botSeat(), localSeat()}, CheckersEndingReason::blackForfeited},
        {"white is ours", {localSeat(), botSeat()}, CheckersEndingReason::whiteForfeited},
        {"both seats are ours", {localSeat(), localSeat()}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckersMatchFixture f(c.seats);
        f.start(CheckersMatchFixture::running(firstMoves(2)));
        f.instance->handleInGameUIEvent(CheckersInGameEvent::forfeit);
        EXPECT_TRUE(f.instance->isPlaying()) << "nothing ends before the arbitrator decides";
        f.loop.runUntilIdle();
        // The end is reported and then shown after what the table still plays.
        f.play(0.2);
        EXPECT_EQ(f.instance->isPlaying(), !c.ending);
        if (!c.ending)
            continue;
        EXPECT_EQ(f.game().gameState().endingReason(), *c.ending);
        EXPECT_EQ(f.pages->winReason, c.ending);
        // The end page names the bot's seat, the one that did not give up, and both seats.
        ASSERT_TRUE(f.pages->lastEnd);
        const auto& players = f.pages->lastEnd->players;
        ASSERT_EQ(players.size(), 2u);
        const std::size_t winner = *c.ending == CheckersEndingReason::blackForfeited ? 0 : 1;
        EXPECT_EQ(f.pages->lastEnd->winners, std::vector<platform::PlayerSlotOccupant>{players[winner]});
        EXPECT_TRUE(std::holds_alternative<platform::PlayerSlotOccupant::Ai>(players[winner].value));
        EXPECT_EQ(f.pages->lastEnd->statistics.size(), 6u);
        ASSERT_EQ(f.results.size(), 1u);
        EXPECT_EQ(f.results[0], platform::Analytics::Result::lose);
        EXPECT_GE(f.saves->saves, 1) << "the finished match is stored with its winner";
        const auto data =
            std::get<CheckersCreateSessionMessageData::runningGame>(f.receiver->currentCreationData().value);
        EXPECT_EQ(data.state.moves, firstMoves(2));
        EXPECT_EQ(data.state.endingReason, *c.ending == CheckersEndingReason::blackForfeited
                                               ? CheckersForcedEndingReason::blackForfeited
                                               : CheckersForcedEndingReason::whiteForfeited);
        f.instance->handleInGameUIEvent(CheckersInGameEvent::showStatistics);
        EXPECT_EQ(f.pages->page, SilentCheckersPages::Page::statistics);
    }
}

// The other side's forfeit ends the match here too, but only the device whose player gave up
// reports the match's end.
TEST(CheckersGame, TheOtherSidesForfeitEndsTheMatchWithoutAReportHere) {
    CheckersMatchFixture f({localSeat(), botSeat()});
    f.start(CheckersMatchFixture::running(firstMoves(2)));
    f.receiver->receiveStateUpdate({Update::forfeit{CheckersColor::black}});
    f.loop.runUntilIdle();
    EXPECT_FALSE(f.instance->isPlaying());
    EXPECT_EQ(f.pages->winReason, CheckersEndingReason::blackForfeited);
    EXPECT_TRUE(f.results.empty());
}

// A finished match that is resumed slides into place and shows its end page; the save service hears
// that it has ended, but nothing is reported or saved as a move again.
TEST(CheckersGame, AResumedMatchReplaysItsRecordAndAFinishedOneIsNotReportedAgain) {
    const host::UUID id = host::UUID::random();
    {
        CheckersMatchFixture f({localSeat(), localSeat()});
        f.start(CheckersMatchFixture::running(firstMoves(10), CheckersForcedEndingReason::none, id));
        EXPECT_EQ(f.game().gameState(),
                  *CheckersGameState::fromStateData(Checkers::defaultConfiguration(), {firstMoves(10), {}}));
        EXPECT_EQ(f.game().currentMatchID(), id);
        EXPECT_TRUE(f.instance->isPlaying());
        EXPECT_EQ(f.receiver->currentCreationData(), CheckersMatchFixture::running(firstMoves(10), {}, id));
    }
    {
        CheckersMatchFixture f;
        f.start(
            CheckersMatchFixture::running(firstMoves(10), CheckersForcedEndingReason::blackForfeited, id));
        EXPECT_FALSE(f.instance->isPlaying());
        f.play(3.0);
        EXPECT_EQ(f.pages->page, SilentCheckersPages::Page::win);
        EXPECT_EQ(f.pages->wins, 1);
        EXPECT_EQ(f.saves->saves, 0);
        EXPECT_EQ(f.saves->finishes, 1);
        EXPECT_TRUE(f.results.empty());
        EXPECT_TRUE(f.table->playedMoves.empty()) << "no bot was asked";
    }
}

// The end page of a draw names both seats as winners, black's first; a win names the winner only.
TEST(CheckersGame, TheEndPageOfADrawNamesBothSeats) {
    CheckersMatchFixture f;
    f.start(CheckersMatchFixture::running(firstMoves(4), CheckersForcedEndingReason::agreedDraw));
    f.play(0.2);
    ASSERT_EQ(f.pages->page, SilentCheckersPages::Page::win);
    ASSERT_TRUE(f.pages->lastEnd);
    const auto& players = f.pages->lastEnd->players;
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(f.pages->lastEnd->winners, (std::vector<platform::PlayerSlotOccupant>{players[1], players[0]}));
}

TEST(CheckersGame, ARecordThatDoesNotReplayIsRefusedAndTheMatchGoesOn) {
    auto broken = firstMoves(4);
    broken[2].from = {0, 0}; // an empty square
    CheckersMatchFixture f({localSeat(), localSeat()});
    const host::UUID id = host::UUID::random();
    f.start(CheckersMatchFixture::running(broken, CheckersForcedEndingReason::none, id));
    EXPECT_TRUE(f.game().gameState().moves().empty()) << "a blank match under its identifier";
    EXPECT_EQ(f.game().currentMatchID(), id);

    EXPECT_TRUE(f.receiver->refusalOfRestart(CheckersMatchFixture::running(broken)));
    EXPECT_FALSE(f.receiver->refusalOfRestart(CheckersMatchFixture::running(firstMoves(3))));
    f.receiver->restart(CheckersMatchFixture::running(firstMoves(3)),
                        platform::GamePlayerSlots<Checkers>{f.slots});
    ASSERT_EQ(f.game().gameState().moves().size(), 3u);
    f.receiver->restart(CheckersMatchFixture::running(broken), platform::GamePlayerSlots<Checkers>{f.slots});
    EXPECT_EQ(f.game().gameState().moves().size(), 3u) << "the running match is kept";

    const host::UUID next = host::UUID::random();
    f.receiver->restart({CheckersCreateSessionMessageData::restart{next}},
                        platform::GamePlayerSlots<Checkers>{f.slots});
    EXPECT_TRUE(f.game().gameState().moves().empty());
    EXPECT_EQ(f.game().currentMatchID(), next);
}

TEST(CheckersGame, TheBotOfBlackMovesFirstAndTheBotOfWhiteWaits) {
    {
        CheckersMatchFixture f({localSeat(), botSeat()});
        f.startNewMatch();
        f.play(3.0);
        EXPECT_EQ(f.game().gameState().moves().size(), 1u);
        EXPECT_EQ(f.game().gameState().currentTurn(), CheckersColor::white);
        EXPECT_EQ(f.table->hints[0].header, platform::QFString::localized("Checkers.Hintbox.YourTurn"));
    }
    {
        BlackIsLocal f;
        f.startNewMatch();
        f.play(3.0);
        EXPECT_TRUE(f.game().gameState().moves().empty());
        // A seat that becomes a bot while it is to move moves at once.
        f.slots->setState(1, botSeat());
        f.receiver->playerSlotsChanged(platform::GamePlayerSlots<Checkers>{f.slots});
        f.play(3.0);
        EXPECT_GE(f.game().gameState().moves().size(), 1u);
    }
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), the
// opening plays, the bot's move plays out after its pause, and the table then waits for the
// player without a step.
TEST(CheckersGame, SteppedOnlyWhenDueTheOpeningAndTheBotsMovePlayOut) {
    CheckersMatchFixture f;
    f.start(Checkers::newGameCreationData(f.configuration));
    const auto playersTurn = [&] {
        return f.game().isIdle() && !f.table->highlights.pickable.empty();
    };
    EXPECT_EQ(f.stallPlayingOnlyWhenDue(playersTurn), std::nullopt);
    EXPECT_EQ(f.game().gameState().moves().size(), 1u);
    EXPECT_EQ(f.instance->secondsUntilDue(), host::FrameDue(host::notDue)) << "waiting for the player";
}

TEST(CheckersGame, PlayRandomMoveSendsOnlyForTheSeatToMove) {
    CheckersMatchFixture f({localSeat(), localSeat()});
    f.startNewMatch();
    f.instance->playRandomMove(0);
    f.loop.runUntilIdle();
    EXPECT_TRUE(f.game().gameState().moves().empty());
    f.instance->playRandomMove(1);
    f.loop.runUntilIdle();
    EXPECT_EQ(f.game().gameState().moves().size(), 1u);
}

TEST(CheckersHints, EachSeatIsToldWhatToDoOrToWait) {
    using H = CheckersSeatHolder;
    const auto key = [](const char* k) {
        return std::optional(platform::QFString::localized(k));
    };
    const CheckersGameState start = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    struct Case {
        const char* name;
        H holders[2];
        int seat;
        std::optional<CheckersPosition> holding;
        CheckersHint hint;
    };
    const CheckersPosition picked = start.possibleMoves().front().from;
    const Case cases[] = {
        {"black to move, ours",
         {H::other, H::localPlayer},
         1,
         std::nullopt,
         {key("Checkers.Hintbox.YourTurn"), key("Checkers.Hintbox.SelectAPieceToMove"), std::nullopt}},
        {"black holds a piece",
         {H::other, H::localPlayer},
         1,
         picked,
         {key("Checkers.Hintbox.YourTurn"), key("Checkers.Hintbox.SelectTileToJumpTo"), std::nullopt}},
        {"white waits for the other",
         {H::localPlayer, H::other},
         0,
         std::nullopt,
         {key("Checkers.Hintbox.TheirTurn"), key("Checkers.Hintbox.WaitingForOpponent"), std::nullopt}},
        {"white waits for itself", {H::localPlayer, H::localPlayer}, 0, std::nullopt, {}},
        {"a seat of someone else", {H::other, H::other}, 1, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkersHintFor(start, c.seat, c.holders, c.holding), c.hint);
    }
    EXPECT_EQ(checkersHintFor(start.withForcedEnding(CheckersForcedEndingReason::agreedDraw), 1,
                              cases[0].holders, std::nullopt),
              CheckersHint{});
}

// A piece of the side to move whose every move captures (or, `capturing` false, none does).
std::optional<CheckersPosition> pieceThatOnly(const CheckersGameState& state, bool capturing) {
    const auto& moves = state.possibleMoves();
    for (const CheckersMove& move : moves) {
        if (std::all_of(moves.begin(), moves.end(), [&](const CheckersMove& m) {
                return m.from != move.from || m.isCapture() == capturing;
            }))
            return move.from;
    }
    return std::nullopt;
}

// The first position, reached by the moves each side may make in turn, in which the side to move
// can capture with one piece and another piece has only a plain step.
std::optional<CheckersGameState> captureBesidePlainStep(const CheckersGameState& state, int depth) {
    if (pieceThatOnly(state, true) && pieceThatOnly(state, false) && !continuesCapture(state))
        return state;
    const auto& moves = state.possibleMoves();
    if (depth == 0 || state.isOver())
        return std::nullopt;
    for (const CheckersMove& move : moves) {
        if (auto found = captureBesidePlainStep(state.applying(move), depth - 1))
            return found;
    }
    return std::nullopt;
}

// With captures optional, a player who picked a piece that can only step is asked for the
// square to move to, not told to capture; the piece that can capture asks for the square to jump
// to. Only where capturing is the rule does the hint say the player must.
TEST(CheckersHints, APickedPieceIsToldWhatItCanDo) {
    using H = CheckersSeatHolder;
    for (const auto rule : allForcedCaptures) {
        const bool must = rule == CheckersForcedCapture::mustCaptureIfPossible;
        SCOPED_TRACE(must ? "captures are the rule" : "captures are optional");
        CheckersGameConfiguration configuration = Checkers::defaultConfiguration();
        configuration.forcedCaptures = CheckersForcedCapture::mayCaptureIfPossible;
        // The position is found with captures optional, then played under the rule at hand.
        const auto found = captureBesidePlainStep(CheckersGameState::fromMoves(configuration, {}), 6);
        ASSERT_TRUE(found);
        configuration.forcedCaptures = rule;
        const CheckersGameState state = CheckersGameState::fromMoves(configuration, found->moves());
        const int toMove = seat(state.currentTurn());
        H holders[2] = {H::other, H::other};
        holders[toMove] = H::localPlayer;
        const auto capturer = pieceThatOnly(*found, true), stepper = pieceThatOnly(*found, false);
        const auto message = [&](std::optional<CheckersPosition> held) {
            return checkersHintFor(state, toMove, holders, held).message;
        };
        EXPECT_EQ(message(capturer),
                  platform::QFString::localized(
                      must ? "Checkers.Hintbox.ForcedCaptureSelectEmptyTileToJumpToToCapture"
                           : "Checkers.Hintbox.SelectEmptyTileToJumpToToCapture"));
        if (!must) {
            EXPECT_EQ(message(stepper), platform::QFString::localized("Checkers.Hintbox.SelectTileToJumpTo"));
        }
    }
}

} // namespace
} // namespace checkers
