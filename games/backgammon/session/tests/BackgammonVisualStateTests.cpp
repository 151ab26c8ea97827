#include "games/backgammon/session/BackgammonGameInstance.hpp"
#include "games/backgammon/session/SilentBackgammonTable.hpp"
#include "games/backgammon/session/substates/BackgammonSubstates.hpp"
#include "games/backgammon/session/substates/BackgammonVisualState.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace backgammon {
namespace {

using Kind = BackgammonVisualSubstateType;
using Case = BackgammonVisualSubstateType::Case;

BackgammonGameState freshMatch(std::int64_t seed = 5) {
    return BackgammonGameState(host::UUID::random(), {}, BackgammonMatchScore::one, {}, seed)
        .startRound(true);
}

// The state after the colour on turn plays its whole opening roll.
BackgammonGameState afterFirstTurn(const BackgammonGameState& start) {
    BackgammonGameState s = start;
    for (const auto& move : s.possibleMoves.allFinalBoardStates().front().sequences.front()) {
        s = s.applying(move);
    }
    return s;
}

// A visual state on silent furniture; `localSeats` says which colours this device plays.
struct VisualFixture {
    std::shared_ptr<SilentBackgammonTable> table = std::make_shared<SilentBackgammonTable>();
    std::shared_ptr<SilentBackgammonPages> pages = std::make_shared<SilentBackgammonPages>();
    std::shared_ptr<BackgammonVisualState> visual;

    // The seats' turn flags as the phases set them (light, dark), and how many were set.
    std::shared_ptr<std::array<std::optional<platform::TurnState>, 2>> turns =
        std::make_shared<std::array<std::optional<platform::TurnState>, 2>>();

    explicit VisualFixture(std::vector<BackgammonColor> localSeats = {BackgammonColor::light}) {
        BackgammonVisualParts parts;
        parts.table = table;
        parts.pages = pages;
        parts.isLocal = [localSeats](BackgammonColor c) {
            return std::find(localSeats.begin(), localSeats.end(), c) != localSeats.end();
        };
        parts.setTurn = [turns = turns](BackgammonColor c, platform::TurnState turn) {
            (*turns)[static_cast<std::size_t>(seatIndex(c))] = turn;
        };
        visual = BackgammonVisualState::make(std::move(parts), freshMatch());
    }
    void settle() {
        for (int frame = 0; frame < 1000 && !visual->animator().isIdle(); ++frame) {
            visual->update(0.05);
        }
    }
    Case current() const { return visual->subState().type().kind(); }
};

TEST(BackgammonVisualState, AStateRestsInThePhaseItsLogAndCubeCallFor) {
    const BackgammonGameState start = freshMatch();
    const BackgammonGameState played = afterFirstTurn(start);
    const BackgammonGameState handedOver = played.finishTurn();
    BackgammonGameState empty = start;
    empty.moves.clear();
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    const BackgammonGameState cubeMatch =
        BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::one, {}, 5)
            .startRound(true);
    const BackgammonGameState cubeHandedOver = afterFirstTurn(cubeMatch).finishTurn();
    const BackgammonGameState offered = cubeHandedOver.requestDouble(cubeHandedOver.currentTurn);
    const BackgammonGameState rejected = offered.rejectDouble(offered.currentTurn);

    const struct {
        const char* name;
        BackgammonGameState state;
        Kind expected;
    } cases[] = {
        {"an empty log opens with the first roll", empty,
         Kind::animateStartingPositions(Kind::executeFirstRoll(empty))},
        {"an opening roll with moves", start, Kind::waitForMove()},
        {"every die used: the turn is confirmed", played, Kind::waitForSubmit()},
        {"a turn handed over waits for its roll", handedOver,
         handedOver.canRollDice() ? Kind::waitForRollDice() : Kind::waitForMove()},
        {"an open double", offered, Kind::doublingRequested(offered.currentTurn)},
        {"a refused double of a one-point match ends it", rejected, Kind::showEndscreen()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BackgammonVisualState::substateType(c.state), c.expected)
            << c.name << ": " << BackgammonVisualState::substateType(c.state).debugDescription();
    }
}

TEST(BackgammonVisualState, KindsCompareByCaseAndPayloadAndPrintWithoutIt) {
    const BackgammonGameState s = freshMatch(1);
    const BackgammonGameState t = afterFirstTurn(s);
    EXPECT_EQ(Kind::executeFirstRoll(s), Kind::executeFirstRoll(s));
    EXPECT_NE(Kind::executeFirstRoll(s), Kind::executeFirstRoll(t));
    EXPECT_NE(Kind::executeFirstRoll(s), Kind::executeDiceRoll(s));
    EXPECT_EQ(Kind::animateStartingPositions(Kind::executeFirstRoll(s)),
              Kind::animateStartingPositions(Kind::executeFirstRoll(s)));
    EXPECT_NE(Kind::animateStartingPositions(Kind::executeFirstRoll(s)),
              Kind::animateStartingPositions(Kind::executeFirstRoll(t)));
    EXPECT_NE(Kind::doublingRequested(BackgammonColor::light),
              Kind::doublingRequested(BackgammonColor::dark));
    EXPECT_NE(Kind::doublingRequested(BackgammonColor::light),
              Kind::doublingAccepted(BackgammonColor::light));
    EXPECT_EQ(Kind::undo(s).debugDescription(), ".undo");
    EXPECT_EQ(Kind::executeMarkerMove({}, true, t).debugDescription(), ".executeMarkerMove");
    EXPECT_EQ(Kind::waitForRollDice().debugDescription(), ".waitForRollDice");
}

TEST(BackgammonVisualState, ANewMatchQueuesItsOpeningAndRestsInTheMoveOfTheLocalPlayer) {
    VisualFixture f({BackgammonColor::light, BackgammonColor::dark});
    const BackgammonGameState start = freshMatch();
    f.visual->transition(Kind::animateStartingPositions(Kind::executeFirstRoll(start)), start);
    // The phases moved on at once; the table trails them.
    EXPECT_EQ(f.current(), Case::waitForMove);
    EXPECT_EQ(f.table->statesShown, 0);
    EXPECT_TRUE(dynamic_cast<const BackgammonWaitForMoveVisualSubstate*>(&f.visual->subState()));
    f.settle();
    EXPECT_EQ(f.table->statesShown, 1);
    EXPECT_EQ(f.table->rollsPlayed, 1);
    EXPECT_EQ(f.table->turnIndicator, start.currentTurn);
}

// The move phase's listener follows the queue: not started while the opening still plays,
// started when the phase's preparation plays, stopped when the stop queued by its exit plays,
// also when the phase was left before its preparation had played. Only while it is started does
// each frame light the table afresh.
TEST(BackgammonVisualState, TheMovePhasesListenerStartsAndStopsInQueueOrderAndLightsOnlyWhileStarted) {
    VisualFixture f;
    auto refreshes = std::make_shared<int>(0);
    f.visual->parts().refreshHighlights = [refreshes] {
        ++*refreshes;
    };
    const BackgammonGameState start = freshMatch();
    ASSERT_EQ(start.currentTurn, BackgammonColor::light);
    f.visual->transition(Kind::animateStartingPositions(Kind::executeFirstRoll(start)), start);
    const auto* phase = dynamic_cast<const BackgammonWaitForMoveVisualSubstate*>(&f.visual->subState());
    ASSERT_TRUE(phase);
    const auto listener = phase->listener();
    EXPECT_EQ(listener->state(), start);
    f.visual->update(0.01);
    EXPECT_FALSE(listener->isStarted());
    EXPECT_EQ(*refreshes, 0);

    f.settle();
    EXPECT_TRUE(listener->takesInput());
    const int started = *refreshes;
    EXPECT_GE(started, 1);
    for (int frame = 0; frame < 3; ++frame) {
        f.visual->update(0.05);
    }
    EXPECT_EQ(*refreshes, started + 3);

    // Left (a reset to the same state): the stop plays in the queue, then nothing is lit again.
    f.visual->transition(Kind::resetBoard(), start);
    // The reset hands over at once to a new move phase, whose preparation has not played yet;
    // it is left at once too.
    const auto* next = dynamic_cast<const BackgammonWaitForMoveVisualSubstate*>(&f.visual->subState());
    ASSERT_TRUE(next);
    const auto early = next->listener();
    f.visual->transition(Kind::resetBoard(), start);
    f.settle();
    EXPECT_TRUE(listener->isStopped());
    EXPECT_FALSE(listener->takesInput());
    // Started again after its stop, it takes no input.
    listener->start();
    EXPECT_FALSE(listener->takesInput());
    // The early one was started, then stopped, in that order: a start after the stop would
    // have left it marked started.
    EXPECT_TRUE(early->isStopped());
    EXPECT_FALSE(early->isStarted());
    EXPECT_FALSE(early->takesInput());
}

TEST(BackgammonVisualState, TheTurnsOfBotsAndRemotePlayersAreShownWithTheRemotePhases) {
    const BackgammonGameState start = freshMatch();
    VisualFixture f({opponent(start.currentTurn)});
    f.visual->transition(Kind::waitForMove(), start);
    EXPECT_TRUE(dynamic_cast<const BackgammonWaitForRemoteMoveVisualSubstate*>(&f.visual->subState()));
    // A double this device offers to a bot waits for the bot's answer.
    f.visual->transition(Kind::doublingRequested(opponent(start.currentTurn)), start);
    EXPECT_TRUE(dynamic_cast<const BackgammonWaitForRemoteDoublingVisualSubstate*>(&f.visual->subState()));
    // A double the bot offers to this device asks this device's player.
    f.visual->transition(Kind::doublingRequested(start.currentTurn), start);
    EXPECT_TRUE(dynamic_cast<const BackgammonWaitForDoublingVisualSubstate*>(&f.visual->subState()));
    f.settle();
    EXPECT_EQ(f.pages->offers, 1);
}

// A double this device offered to a bot or another player: once the answer has come, the
// waiting page goes and what shows the answer starts a second later, not before.
// Whether this device's player offered the double or neither seat is played here, the device
// waits with the waiting page; the answer shows a second after the page went.
TEST(BackgammonVisualState, TheAnswerToADoubleOfferedElsewhereShowsASecondAfterTheWaitingPageWent) {
    const BackgammonGameState start = freshMatch();
    const BackgammonColor requester = start.currentTurn;
    for (const auto& localSeats : {std::vector<BackgammonColor>{requester}, std::vector<BackgammonColor>{}}) {
        SCOPED_TRACE(localSeats.empty() ? "a table neither seat plays" : "the requester's table");
        VisualFixture f(localSeats);
        f.visual->transition(Kind::doublingRequested(requester), start);
        EXPECT_EQ(f.current(), Case::doublingRequested);
        f.settle();
        EXPECT_EQ(f.pages->waitingPages, 1);
        f.visual->transition(Kind::waitForMove(), start);
        bool answerShown = false;
        f.visual->animator().enqueue(platform::MetaRigList{platform::metaCall([&] { answerShown = true; })});
        double waited = 0.0;
        while (!answerShown && waited < 5.0) {
            f.visual->update(0.05);
            waited += 0.05;
        }
        EXPECT_EQ(f.pages->waitingPages, 0);
        EXPECT_TRUE(answerShown);
        EXPECT_GE(waited, 1.0 - 1e-9);
        EXPECT_LT(waited, 1.2);
    }
}

TEST(BackgammonVisualState, MovesThatUseTheWholeRollWaitForTheConfirmationOnceTheyHaveLanded) {
    VisualFixture f;
    const BackgammonGameState start = freshMatch();
    const auto moves = start.possibleMoves.allFinalBoardStates().front().sequences.front();
    const BackgammonGameState played = afterFirstTurn(start);
    const auto result = BackgammonGameInstance::executeMoveSequence(start, moves);
    EXPECT_EQ(result.newState, played);
    f.visual->transition(Kind::executeMarkerMove(result.visualCommands, true, played), start);
    EXPECT_EQ(f.current(), Case::waitForSubmit);
    EXPECT_EQ(f.table->movesPlayed, static_cast<int>(moves.size()));
    EXPECT_EQ(f.table->scoresShown, 0);
    f.settle();
    EXPECT_EQ(f.table->scoresShown, 1);
    // Confirming is not moving: the strip is out.
    EXPECT_EQ(f.table->turnIndicator, std::nullopt);
}

// The turn strip tells this device's player to move their pieces: it is lit in that phase
// alone, never for a bot's or another player's turn (bots on both seats leave it out), nor
// while a roll or a confirmation is awaited.
TEST(BackgammonVisualState, TheTurnStripLightsOnlyWhileThisDevicesPlayerMovesPieces) {
    const BackgammonGameState start = freshMatch();
    const BackgammonGameState played = afterFirstTurn(start);
    const BackgammonGameState handedOver = played.finishTurn();
    const BackgammonColor mover = start.currentTurn;
    const struct {
        const char* name;
        std::vector<BackgammonColor> localSeats;
        Kind phase;
        BackgammonGameState state;
        std::optional<BackgammonColor> lit;
    } cases[] = {
        {"this device moves", {mover}, Kind::waitForMove(), start, mover},
        {"this device plays both colours", {mover, opponent(mover)}, Kind::waitForMove(), start, mover},
        {"the other seat moves", {opponent(mover)}, Kind::waitForMove(), start, std::nullopt},
        {"bots on both seats", {}, Kind::waitForMove(), start, std::nullopt},
        {"this device confirms", {mover}, Kind::waitForSubmit(), played, std::nullopt},
        // Another seat's confirmation changes nothing (the move before it put the strip out).
        {"a bot confirms", {}, Kind::waitForSubmit(), played, played.currentTurn},
        {"this device rolls", {handedOver.currentTurn}, Kind::waitForRollDice(), handedOver, std::nullopt},
        {"a bot rolls", {}, Kind::waitForRollDice(), handedOver, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VisualFixture f(c.localSeats);
        // Lit by an earlier phase, so that putting it out shows.
        f.table->turnIndicator = c.state.currentTurn;
        f.visual->transition(c.phase, c.state);
        f.settle();
        EXPECT_EQ(f.table->turnIndicator, c.lit);
    }
}

// The seat table hears whose turn it is from the phase that presents it: the seat on turn while a
// roll, a move or a confirmation waits (whoever plays it), neither while the board is reset.
TEST(BackgammonVisualState, EachWaitingPhaseGivesTheTurnToTheSeatOnTurnAndAResetToNeither) {
    using platform::TurnState;
    const BackgammonGameState start = freshMatch();
    const BackgammonGameState played = afterFirstTurn(start);
    const BackgammonGameState handedOver = played.finishTurn();
    const auto flags = [](BackgammonColor onTurn) {
        std::array<std::optional<TurnState>, 2> expected;
        expected[static_cast<std::size_t>(seatIndex(onTurn))] = TurnState::activeTurn;
        expected[static_cast<std::size_t>(seatIndex(opponent(onTurn)))] = TurnState::notActiveTurn;
        return expected;
    };
    const std::array<std::optional<TurnState>, 2> neither{TurnState::notActiveTurn, TurnState::notActiveTurn};
    const BackgammonColor mover = start.currentTurn;
    const struct {
        const char* name;
        std::vector<BackgammonColor> localSeats;
        Kind phase;
        BackgammonGameState state;
        std::array<std::optional<TurnState>, 2> expected;
    } cases[] = {
        {"this device moves", {mover}, Kind::waitForMove(), start, flags(mover)},
        {"a bot moves", {}, Kind::waitForMove(), start, flags(mover)},
        {"this device rolls",
         {handedOver.currentTurn},
         Kind::waitForRollDice(),
         handedOver,
         flags(handedOver.currentTurn)},
        {"a bot rolls", {}, Kind::waitForRollDice(), handedOver, flags(handedOver.currentTurn)},
        {"this device confirms", {mover}, Kind::waitForSubmit(), played, flags(mover)},
        // Another seat's confirmation changes nothing.
        {"a bot confirms", {}, Kind::waitForSubmit(), played, {}},
        // The reset hands over to the roll, which gives the turn again.
        {"a reset to a turn waiting for its roll",
         {mover},
         Kind::resetBoard(),
         handedOver,
         flags(handedOver.currentTurn)},
        {"a pass ends the turn of the colour that played",
         {mover},
         Kind::executePass(handedOver),
         played,
         flags(handedOver.currentTurn)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VisualFixture f(c.localSeats);
        f.visual->transition(c.phase, c.state);
        f.settle();
        EXPECT_EQ(*f.turns, c.expected);
    }

    // The opening: neither seat while the dice fly, the winner of the toss once they have landed.
    VisualFixture opening({mover});
    opening.visual->transition(Kind::animateStartingPositions(Kind::executeFirstRoll(start)), start);
    opening.visual->update(0.05);
    EXPECT_EQ(*opening.turns, neither);
    opening.settle();
    EXPECT_EQ(*opening.turns, flags(mover));
}

// Another seat's roll: the dice follow the transforms the roller's device relays once they stand,
// and stop as soon as the phase is left.
TEST(BackgammonVisualState, TheDiceFollowARemoteRollOnlyWhileItIsAwaited) {
    const BackgammonGameState handedOver = afterFirstTurn(freshMatch()).finishTurn();
    VisualFixture f({opponent(handedOver.currentTurn)});
    f.visual->transition(Kind::waitForRollDice(), handedOver);
    EXPECT_TRUE(dynamic_cast<const BackgammonWaitForRemoteRollDiceVisualSubstate*>(&f.visual->subState()));
    EXPECT_FALSE(f.table->diceFollowRemote) << "not before the dice stand";
    f.settle();
    EXPECT_TRUE(f.table->diceFollowRemote);
    f.visual->transition(Kind::executeDiceRoll(handedOver), handedOver);
    EXPECT_FALSE(f.table->diceFollowRemote) << "at once as the phase is left";

    // Left before its turn in the queue came: the dice never start following.
    VisualFixture early({opponent(handedOver.currentTurn)});
    early.visual->transition(Kind::waitForRollDice(), handedOver);
    early.visual->transition(Kind::executeDiceRoll(handedOver), handedOver);
    early.settle();
    EXPECT_FALSE(early.table->diceFollowRemote);
}

// The end screen records the finished match (the save service's end) once, as it shows.
TEST(BackgammonVisualState, TheEndScreenFollowsWhatWasQueuedBeforeItAndShowsOnce) {
    VisualFixture f;
    int recorded = 0;
    f.visual->parts().matchEnded = [&] {
        ++recorded;
    };
    const BackgammonGameState start = freshMatch();
    f.visual->animator().enqueue(platform::MetaRigList{platform::metaDelay(1.0)});
    f.visual->transition(Kind::endGame(), start);
    f.visual->update(0.5);
    EXPECT_EQ(f.pages->wins, 0) << "the last landing has not ended yet";
    f.settle();
    EXPECT_EQ(f.pages->wins, 1);
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(f.current(), Case::showEndscreen);
    f.visual->transition(Kind::showEndscreen(), start);
    EXPECT_EQ(f.pages->wins, 1);
    EXPECT_EQ(recorded, 1);
}

TEST(BackgammonVisualState, TheMatchsEndIsReportedForThisDevicesPlayerOnceItsLastLandingHasPlayed) {
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    const BackgammonGameState cubeMatch =
        BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::one, {}, 5)
            .startRound(true);
    const BackgammonGameState handedOver = afterFirstTurn(cubeMatch).finishTurn();
    const BackgammonColor offerer = handedOver.currentTurn;
    // The side offered the double gives the match up, so the side that offered it wins.
    const BackgammonGameState refused = handedOver.requestDouble(offerer).rejectDouble(offerer);
    ASSERT_NE(refused.endingReason, BackgammonEndingReason::none);
    using Result = platform::Analytics::Result;
    const struct {
        const char* name;
        std::vector<BackgammonColor> localSeats;
        BackgammonGameState state;
        std::vector<Result> reported;
    } cases[] = {
        {"this device's player won", {offerer}, refused, {Result::win}},
        {"this device's player lost", {opponent(offerer)}, refused, {Result::lose}},
        {"a watching device plays no seat and reports a loss", {}, refused, {Result::lose}},
        {"a match that has not ended reports nothing", {offerer}, handedOver, {}},
    };
    for (const auto& c : cases) {
        VisualFixture f(c.localSeats);
        std::vector<Result> reported;
        // The parts are shared: the fixture's visual state reads them when its end call runs.
        f.visual->parts().trackMatchEnd = [&reported](Result r) {
            reported.push_back(r);
        };
        f.visual->animator().enqueue(platform::MetaRigList{platform::metaDelay(1.0)});
        f.visual->transition(Kind::endGame(), c.state);
        f.visual->update(0.5);
        EXPECT_TRUE(reported.empty()) << c.name << ": reported before the last landing ended";
        f.settle();
        EXPECT_EQ(reported, c.reported) << c.name;
        EXPECT_EQ(f.current(), Case::showEndscreen) << c.name;
    }
}

TEST(BackgammonVisualState, APhaseWhoseVisualStateIsGoneAsksForNothingButItsWorkStillPlays) {
    auto table = std::make_shared<SilentBackgammonTable>();
    auto parts = std::make_shared<BackgammonVisualParts>();
    parts->table = table;
    const BackgammonGameState start = freshMatch();
    BackgammonResetBoardVisualSubstate orphan(parts, parts->animator, table, {}, start, table, table, table,
                                              0.0, table, table, table, table, nullptr, table, nullptr,
                                              Kind::waitForMove());
    orphan.enter();
    EXPECT_EQ(orphan.type().kind(), Case::resetBoard);
    for (int frame = 0; frame < 10 && !parts->animator.isIdle(); ++frame) {
        parts->animator.update(0.1 * frame);
    }
    EXPECT_EQ(table->statesShown, 1);
}

} // namespace
} // namespace backgammon
