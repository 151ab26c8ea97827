/*
 * Checks the backgammon rules from move tables up to whole matches, with GoogleTest cases that
 * rest on fixed seeds or hand-built boards. Most match tests start from newMatch, which yields a
 * state with its opening roll already logged, and playTurn carries such a state through one whole
 * turn. States are handled as values: each step returns a new state with a longer action log, and
 * replayOf rebuilds a state from that log, the configuration and the seed. The remaining cases pin
 * down round scoring, ending reasons, grid hashing, the text drawing and the numeric board
 * encoding by exact values.
 */
#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

namespace backgammon {
namespace {

constexpr auto L = BackgammonColor::light;
constexpr auto D = BackgammonColor::dark;
using P = BackgammonBoardPosition;

// The match score set here must agree with the one newMatch and the replay tests pass separately,
// as both take a configuration and a score.
BackgammonGameConfiguration config(bool cube = true) {
    BackgammonGameConfiguration c;
    c.doublingCube = cube ? BackgammonDoublingCubeUse::enabled : BackgammonDoublingCubeUse::disabled;
    c.matchScore = BackgammonMatchScore::three;
    return c;
}

// The seed fixes the dice, so a test that plays on from here sees the same rolls on every run. A
// test that needs a certain side on turn has to set currentTurn itself, because the opening roll
// decides who begins.
BackgammonGameState newMatch(std::int64_t seed = 42, bool cube = true) {
    return BackgammonGameState({}, config(cube), BackgammonMatchScore::three, {}, seed).startRound(true);
}

// Plays the first legal sequence of the roll and ends the turn; rolls first when needed.
BackgammonGameState playTurn(BackgammonGameState s) {
    // A round that has just started moves with its opening roll; later turns have to roll before
    // there are moves to choose from.
    if (s.canRollDice())
        s = s.rollDice();
    // Held as a copy, because the loop below replaces s while it still walks a sequence taken from
    // this list.
    const auto finals = s.possibleMoves.allFinalBoardStates();
    // A roll without a legal move gives no final boards; the turn then ends with no piece moved.
    if (!finals.empty()) {
        for (const auto& action : finals.front().sequences.front())
            s = s.applying(action);
    }
    return s.finishTurn();
}

// The board, cube and turn of s are not handed over, so whatever the result holds of them must
// come from the log and the seed. The result is empty when the log is refused, with the reason in
// error if a string was given.
std::optional<BackgammonGameState> replayOf(const BackgammonGameState& s, std::string* error = nullptr) {
    return BackgammonGameState::replay(s.matchID, s.moveCalculator.config, s.moves, s.matchScore, s.seed,
                                       error);
}

TEST(BackgammonAvailableActions, StartPositionThreeOneTables) {
    const BackgammonAvailableActions actions(
        BackgammonMoveCalculator::legalMoveTree(L, 3, 1, BackgammonBoardState::start()));
    EXPECT_EQ(actions.count(), 38);
    // The 3 can be played from 24, 13, 8 and 6, the 1 from 24, 8 and 6. The step 13 to 12 is
    // blocked by five dark pieces, which leaves 4 + 3 = 7 first moves.
    ASSERT_EQ(actions.moves().size(), 7u);
    // Stack indexes count from 0, so a move from the five pieces on point 6 takes index 4 and one
    // from the three on point 8 takes index 2. The order of the list is fixed as well.
    EXPECT_EQ(actions.moves()[0].from, BackgammonPosition::board(P::point6, 4));
    EXPECT_EQ(actions.moves()[1].from, BackgammonPosition::board(P::point8, 2));
    // Each piece in the stack is a key, not just the top one, and all five share the same targets.
    // The targets keep their duplicates, so a reader of this table must not expect each to occur
    // once. Points 5 and 3 are empty at the start, hence the landing index 0.
    for (int i = 0; i < 5; ++i) {
        const auto it = actions.possibleSingleMovePositions().find(BackgammonPosition::board(P::point6, i));
        ASSERT_NE(it, actions.possibleSingleMovePositions().end());
        EXPECT_EQ(it->second, (std::vector<BackgammonPosition>{BackgammonPosition::board(P::point5, 0),
                                                               BackgammonPosition::board(P::point5, 0),
                                                               BackgammonPosition::board(P::point3, 0),
                                                               BackgammonPosition::board(P::point3, 0)}));
    }
    // The lookup goes by point: index 0 is not the top of point 8, and index 7 does not exist on
    // the empty point 4, yet both ways are found. They are 8-7-4, playing the 1 first, and 8-5-4,
    // playing the 3 first.
    const auto sequences = actions.moveSequencesFrom(BackgammonPosition::board(P::point8, 0),
                                                     BackgammonPosition::board(P::point4, 7));
    ASSERT_EQ(sequences.size(), 2u);
    EXPECT_EQ(sequences[0][0].to.point(), P::point7);
    EXPECT_EQ(sequences[1][0].to.point(), P::point5);
    // The board 8->4 is reached first through the later first move (8->7), which the bots play.
    for (const auto& final : actions.allFinalBoardStates()) {
        // One piece on 4 and two left on 8 single out the final board in which a single piece used
        // both dice, since 3 + 1 leads to point 4 only from point 8.
        if (final.board.point(P::point4).size() == 1 && final.board.point(P::point8).size() == 2) {
            EXPECT_EQ(final.sequences.front()[0].to.point(), P::point7);
        }
    }
}

TEST(BackgammonAvailableActions, WithoutTreeEverythingIsEmpty) {
    // A default-constructed object has no move tree behind it, and its queries answer with zero or
    // empty results.
    const BackgammonAvailableActions none;
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(none.moves().empty());
    EXPECT_TRUE(none.allFinalBoardStates().empty());
    EXPECT_TRUE(none.moveSequencesFrom(BackgammonPosition::board(P::point6, 0),
                                       BackgammonPosition::board(P::point5, 0))
                    .empty());
}

TEST(BackgammonAvailableActions, HitIndexesDifferBetweenSingleAndChainTables) {
    // The pairs are point and count. Light's 3 takes a piece from 13 to 10, where a lone dark
    // piece can be hit.
    const auto board = testing::makeBoard({.light = {{13, 15}}, .dark = {{10, 1}, {1, 14}}});
    const BackgammonAvailableActions actions(BackgammonMoveCalculator::legalMoveTree(L, 3, 1, board));
    const auto hit = std::find_if(actions.moves().begin(), actions.moves().end(),
                                  [](const auto& m) { return m.to.point() == P::point10; });
    ASSERT_NE(hit, actions.moves().end());
    EXPECT_TRUE(hit->isCapture());
    // The single-move table gives the index after the hit, when the dark piece has left and the
    // light one lies at 0. The chain table checked below gives 1, the place above the dark piece.
    // An index from one table therefore cannot be compared with one from the other.
    EXPECT_EQ(hit->to.index(), 0);
    const auto& chains = actions.possibleMovePositions().at(BackgammonPosition::board(P::point13, 0));
    EXPECT_NE(std::find(chains.begin(), chains.end(), BackgammonPosition::board(P::point10, 1)),
              chains.end());
}

TEST(BackgammonGameState, NewMatchAndFirstRound) {
    // The capture has to exist before the state is built, because the constructor itself asks for
    // the ending reason of its empty log and writes the message.
    host::ScopedLogCapture capture;
    const BackgammonGameState fresh({}, config(), BackgammonMatchScore::three, {}, 7);
    EXPECT_TRUE(fresh.moves.empty());
    EXPECT_EQ(fresh.currentTurn, L);
    EXPECT_EQ(fresh.endingReason, BackgammonEndingReason::none);
    EXPECT_TRUE(capture.contains("No moves in list so there cant be an ending reason"));
    const auto round = fresh.startRound(true);
    ASSERT_EQ(round.moves.size(), 1u);
    // In the opening roll dice1 counts for light and dice2 for dark, and the higher one begins: 5
    // and 2 put light on turn, 2 and 5 dark. A tie would name nobody, so the two must differ.
    const auto roll = round.moves[0].roll;
    EXPECT_NE(roll.dice1, roll.dice2);
    EXPECT_EQ(round.currentTurn == L, roll.dice1 > roll.dice2);
    EXPECT_GT(round.possibleMoves.count(), 0);
}

TEST(BackgammonGameState, ReplayRebuildsEveryStateOfAMatch) {
    auto s = newMatch(99);
    // The loop stops at the end of the round or after 60 turns, whichever comes first. Comparing
    // after each turn shows the first turn at which the replay drifts away, not just that the
    // final states differ.
    for (int turn = 0; turn < 60 && s.endingReason == BackgammonEndingReason::none; ++turn) {
        s = playTurn(s);
        std::string error;
        const auto replayed = replayOf(s, &error);
        ASSERT_TRUE(replayed) << error;
        EXPECT_EQ(*replayed, s);
    }
}

TEST(BackgammonGameState, UndoTakesBackOneMoveAtATime) {
    auto s = newMatch(5);
    EXPECT_FALSE(s.canUndo());
    const auto sequence = s.possibleMoves.allFinalBoardStates().front().sequences.front();
    // Both entries are indexed below, so a shorter sequence has to stop the test here.
    ASSERT_GE(sequence.size(), 2u);
    const auto afterOne = s.applying(sequence[0]);
    EXPECT_TRUE(afterOne.canUndo());
    const auto afterTwo = afterOne.applying(sequence[1]);
    const auto undone = afterTwo.undo();
    EXPECT_EQ(undone.board, afterOne.board);
    // An undo is added to the log as an action of its own and removes no earlier entry, which lets
    // a replay follow it too.
    EXPECT_EQ(undone.moves.back().kind, BackgammonAction::Kind::undo);
    EXPECT_TRUE(undone.canUndo());
    EXPECT_FALSE(afterOne.undo().canUndo());
    // The log reads roll, move, move, undo. The undo cancels the second move, so the actions still
    // in force are the roll and the first move.
    EXPECT_EQ(BackgammonGameState::effectiveActions(afterTwo.undo().moves).size(), 2u);
}

TEST(BackgammonGameState, ReplayRefusesLogsThatDoNotFit) {
    // Seed 11 is given to replay again below, so each refusal comes from the changed log and not
    // from different dice.
    auto s = newMatch(11);
    for (int i = 0; i < 4; ++i)
        s = playTurn(s);
    struct Case {
        const char* name;
        std::vector<BackgammonAction> log;
    };
    auto editedRoll = s.moves;
    for (auto& a : editedRoll) {
        // The opening roll is skipped here because it has a case of its own below.
        if (&a != &editedRoll.front() && a.kind == BackgammonAction::Kind::diceroll) {
            // Turns 3 into 4 and 6 into 1: the result is still a valid die face but never the old
            // one, so the log is wrong only in not matching the dice of the seed.
            a.roll = {a.roll.dice1 % 6 + 1, a.roll.dice2};
            break;
        }
    }
    auto editedOpening = s.moves;
    editedOpening.front().roll = {editedOpening.front().roll.dice1 % 6 + 1, editedOpening.front().roll.dice2};
    auto badIndex = s.moves;
    for (auto& a : badIndex) {
        if (a.kind == BackgammonAction::Kind::move) {
            // The point stays as it was and only the index goes far beyond what a stack can hold.
            // Replay has to check it before using it to reach a piece.
            a.moveAction.from = a.moveAction.from.withIndex(1000000);
            break;
        }
    }
    auto foreignDie = s.moves;
    for (auto& a : foreignDie) {
        if (a.kind == BackgammonAction::Kind::move) {
            a.moveAction.withDie =
                colorOf(a.moveAction.withDie) == L ? BackgammonDiceId::dark1 : BackgammonDiceId::light1;
            break;
        }
    }
    auto undoPastRoll = s.moves;
    // Placed directly after the opening roll, where there is no move to take back.
    undoPastRoll.insert(undoPastRoll.begin() + 1, BackgammonAction::undo());
    auto undoBeforeAnything = s.moves;
    undoBeforeAnything.insert(undoBeforeAnything.begin(), BackgammonAction::undo());
    auto answerWithoutOffer = s.moves;
    answerWithoutOffer.push_back(BackgammonAction::doublingAccepted(s.currentTurn));
    auto offerOnAnOpenOffer = s.moves;
    // The first offer follows a finished turn and is legal by itself; the second comes from the
    // other side before the first is answered.
    offerOnAnOpenOffer.push_back(BackgammonAction::doublingRequested(s.currentTurn));
    offerOnAnOpenOffer.push_back(BackgammonAction::doublingRequested(opponent(s.currentTurn)));
    auto captureIntoNest = s.moves;
    captureIntoNest.push_back(BackgammonAction::diceroll({1, 1}));
    for (const auto& c : std::vector<Case>{{"edited roll", editedRoll},
                                           {"edited opening roll", editedOpening},
                                           {"bad stack index", badIndex},
                                           {"die of the other colour", foreignDie},
                                           {"undo past a roll", undoPastRoll},
                                           {"undo before anything", undoBeforeAnything},
                                           {"answer without offer", answerWithoutOffer},
                                           {"offer while an offer is open", offerOnAnOpenOffer},
                                           {"not starting with a roll", {BackgammonAction::pass()}}}) {
        std::string error;
        // The configuration has the cube enabled, so the two doubling logs are not refused merely
        // because doubling is switched off.
        EXPECT_FALSE(
            BackgammonGameState::replay({}, config(), c.log, BackgammonMatchScore::three, 11, &error))
            << c.name;
        // A refusal must also say why; an empty result with no text fails the case.
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(BackgammonGameState, DoublingNeedsAPassAndAnOpenOffer) {
    auto s = playTurn(newMatch(3));
    const auto onTurn = s.currentTurn;
    // Right after a pass either side may offer on a centred cube.
    EXPECT_TRUE(s.canRequestDouble(onTurn));
    EXPECT_TRUE(s.canRequestDouble(opponent(onTurn)));
    // Only the owner is changed, on a copy. A cube owned by one side may be offered by that side
    // alone, even when the other is on turn.
    auto owned = s;
    owned.doublingCube.owner = ownerFor(opponent(onTurn));
    EXPECT_FALSE(owned.canRequestDouble(onTurn));
    EXPECT_TRUE(owned.canRequestDouble(opponent(onTurn)));
    EXPECT_FALSE(s.canRespondToDouble(onTurn));
    EXPECT_FALSE(newMatch(3, false).canRequestDouble(newMatch(3, false).currentTurn));
    // The colour given to the answering calls is that of the side that offered, not of the side
    // that answers. With onTurn offering, acceptDouble(onTurn) hands the cube to the opponent and
    // rejectDouble(onTurn) gives the point to onTurn.
    const auto offered = s.requestDouble(onTurn);
    EXPECT_TRUE(offered.canRespondToDouble(onTurn));
    EXPECT_FALSE(offered.canRespondToDouble(opponent(onTurn)));
    // While an offer is open the turn is frozen: nothing can be undone or confirmed until it is
    // answered.
    EXPECT_FALSE(offered.canUndo());
    EXPECT_FALSE(offered.canConfirm(onTurn));
    const auto taken = offered.acceptDouble(onTurn);
    EXPECT_EQ(taken.doublingCube.value, BackgammonCubeValue::two);
    EXPECT_EQ(taken.doublingCube.owner, ownerFor(opponent(onTurn)));
    EXPECT_TRUE(taken.canRollDice());
    const auto dropped = offered.rejectDouble(onTurn);
    EXPECT_EQ(dropped.endingReason, onTurn == L ? BackgammonEndingReason::darkForfeitedByCube
                                                : BackgammonEndingReason::lightForfeitedByCube);
    // The cube stood at one before the offer, so the refusal is worth 1 and not the 2 that was
    // offered.
    EXPECT_EQ(dropped.rounds.total(onTurn), 1);
    EXPECT_FALSE(dropped.canRequestDouble(dropped.currentTurn));
}

// The stake at every cube value, for each way a round can end, and the cube's cap at 64.
TEST(BackgammonRounds, EachEndingScoresTheCubeTimesItsKind) {
    const std::array<int, 7> stakes{1, 2, 4, 8, 16, 32, 64};
    struct Ending {
        BackgammonEndingReason reason;
        BackgammonColor winner;
        int times;
    };
    // For the two cube endings the name tells who gave up, so the winner is the other colour. They
    // count once, like a single game.
    const std::vector<Ending> endings{
        {BackgammonEndingReason::lightSingleGame, L, 1},
        {BackgammonEndingReason::darkSingleGame, D, 1},
        {BackgammonEndingReason::lightGammon, L, 2},
        {BackgammonEndingReason::darkGammon, D, 2},
        {BackgammonEndingReason::lightBackgammon, L, 3},
        {BackgammonEndingReason::darkBackgammon, D, 3},
        {BackgammonEndingReason::lightForfeitedByCube, D, 1},
        {BackgammonEndingReason::darkForfeitedByCube, L, 1},
    };
    for (std::size_t v = 0; v < stakes.size(); ++v) {
        // Relies on the enumerators running upward without gaps from one: index 0 is stake 1,
        // index 3 is stake 8, index 6 is stake 64. A value inserted or reordered would shift the
        // whole table.
        const auto value = static_cast<BackgammonCubeValue>(v);
        EXPECT_EQ(number(value), stakes[v]);
        for (const auto& ending : endings) {
            const auto results = BackgammonRounds::resultsOfRound(ending.reason, 4, value);
            // There is an entry for each side, light first, even though the loser scores 0. The
            // index chosen for won and lost below depends on that order.
            ASSERT_EQ(results.size(), 2u);
            EXPECT_EQ(results[0].color, L);
            EXPECT_EQ(results[1].color, D);
            const auto& won = results[ending.winner == L ? 0 : 1];
            const auto& lost = results[ending.winner == L ? 1 : 0];
            EXPECT_EQ(won.score, stakes[v] * ending.times) << caseName(value);
            EXPECT_EQ(lost.score, 0);
            EXPECT_EQ(won.round, 4);
        }
    }
    EXPECT_EQ(doubled(BackgammonCubeValue::thirtytwo), BackgammonCubeValue::sixtyfour);
    EXPECT_EQ(doubled(BackgammonCubeValue::sixtyfour), BackgammonCubeValue::sixtyfour);
    // Dark's gammon at four gives 4 * 2 = 8. Dark's refusal in round 2 then gives light 2 * 1 = 2.
    // The totals list light first, hence 2 and 8.
    const auto totals = BackgammonRounds{}
                            .appendingRound(BackgammonRounds::resultsOfRound(
                                BackgammonEndingReason::darkGammon, 1, BackgammonCubeValue::four))
                            .appendingRound(BackgammonRounds::resultsOfRound(
                                BackgammonEndingReason::darkForfeitedByCube, 2, BackgammonCubeValue::two));
    EXPECT_EQ(totals.totals, (std::vector<int>{2, 8}));
}

// A taken double at 64 stays at 64 and the cube passes to the side that took it; a refusal
// scores the value the cube had before the offer and leaves the offer showing.
TEST(BackgammonGameState, TheCubeStopsAtSixtyFourAndARefusalScoresTheValueBeforeTheOffer) {
    auto s = playTurn(newMatch(3));
    const auto onTurn = s.currentTurn;
    // Writing the cube directly avoids playing six accepted doubles. The owner has to be the side
    // on turn, or the offer below would not be allowed.
    s.doublingCube = {BackgammonCubeValue::sixtyfour, ownerFor(onTurn),
                      BackgammonDoublingCube::State::idle()};
    ASSERT_TRUE(s.canRequestDouble(onTurn));
    const auto offered = s.requestDouble(onTurn);
    EXPECT_EQ(offered.doublingCube.state, BackgammonDoublingCube::State::requestedBy(onTurn));
    EXPECT_EQ(offered.doublingCube.value, BackgammonCubeValue::sixtyfour);
    const auto taken = offered.acceptDouble(onTurn);
    EXPECT_EQ(taken.doublingCube,
              (BackgammonDoublingCube{BackgammonCubeValue::sixtyfour, ownerFor(opponent(onTurn)),
                                      BackgammonDoublingCube::State::idle()}));
    EXPECT_EQ(taken.currentTurn, onTurn);

    s.doublingCube = {BackgammonCubeValue::four, ownerFor(onTurn), BackgammonDoublingCube::State::idle()};
    const auto dropped = s.requestDouble(onTurn).rejectDouble(onTurn);
    // Four times one for a refusal, not the eight that was on offer. Four points also pass the
    // match score of three, so the match is over.
    EXPECT_EQ(dropped.rounds.total(onTurn), 4);
    EXPECT_EQ(dropped.rounds.total(opponent(onTurn)), 0);
    EXPECT_EQ(dropped.doublingCube.state, BackgammonDoublingCube::State::requestedBy(onTurn));
    EXPECT_EQ(dropped.currentTurn, onTurn);
    EXPECT_TRUE(dropped.isMatchOver(dropped.endingReason));
}

// How a round ends, from the board and the log's last entry; and when the two sides can no
// longer meet.
TEST(BackgammonMoveCalculator, EndingReasonsAndRaces) {
    using R = BackgammonEndingReason;
    // Light has borne off all fifteen in each of these boards. The arguments place dark's pieces,
    // and stacks, bar and nest add up to fifteen for dark as well.
    const auto lightOff = [](std::initializer_list<std::pair<int, int>> dark, int darkBar, int darkNest) {
        return testing::makeBoard(
            {.light = {}, .dark = dark, .darkBar = darkBar, .lightNest = 15, .darkNest = darkNest});
    };
    const auto pass =
        std::vector<BackgammonAction>{BackgammonAction::diceroll({3, 1}), BackgammonAction::pass()};
    struct Case {
        BackgammonBoardState board;
        std::vector<BackgammonAction> log;
        R expected;
    };
    // The board is judged only once the last entry is a pass; the same won board with a roll at
    // the end of its log gives none. With all of light off, a dark piece on 3 makes a backgammon,
    // on 7 a gammon, and one dark piece already off reduces it to a single game. A refused double
    // ends the round from the log alone, even on the starting board.
    const std::vector<Case> cases{
        {lightOff({{3, 1}, {24, 14}}, 0, 0), pass, R::lightBackgammon},
        {lightOff({{24, 14}}, 1, 0), pass, R::lightBackgammon},
        {lightOff({{7, 1}, {24, 14}}, 0, 0), pass, R::lightGammon},
        {lightOff({{3, 1}, {24, 13}}, 0, 1), pass, R::lightSingleGame},
        {testing::makeBoard({.light = {{20, 1}, {1, 14}}, .darkNest = 15}), pass, R::darkBackgammon},
        {testing::makeBoard({.light = {{7, 15}}, .darkNest = 15}), pass, R::darkGammon},
        {testing::makeBoard({.light = {{7, 14}}, .lightNest = 1, .darkNest = 15}), pass, R::darkSingleGame},
        {BackgammonBoardState::start(), pass, R::none},
        {BackgammonBoardState::start(), {BackgammonAction::doublingRejected(D)}, R::lightForfeitedByCube},
        {BackgammonBoardState::start(), {BackgammonAction::doublingRejected(L)}, R::darkForfeitedByCube},
        {lightOff({{3, 1}, {24, 14}}, 0, 0), {BackgammonAction::diceroll({3, 1})}, R::none},
        {BackgammonBoardState::start(), {BackgammonAction::doublingAccepted(L)}, R::none},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(BackgammonMoveCalculator::getEndingReason(cases[i].board, cases[i].log), cases[i].expected)
            << i;
    host::ScopedLogCapture logs;
    EXPECT_EQ(BackgammonMoveCalculator::getEndingReason(BackgammonBoardState::start(), {}), R::none);
    EXPECT_TRUE(logs.contains("No moves in list so there cant be an ending reason"));

    // Light moves towards point 1 and dark towards point 24, so contact is over once every light
    // piece stands on a lower point than every dark one. Light on 12 and dark on 13 is a race;
    // light on 12 and dark on 11 still have to pass each other. A piece on the bar rules a race
    // out, since it must enter on the far side first.
    EXPECT_FALSE(BackgammonBoardState::start().isRace());
    EXPECT_TRUE(testing::makeBoard({.light = {{6, 10}, {1, 5}}, .dark = {{19, 10}, {24, 5}}}).isRace());
    EXPECT_FALSE(testing::makeBoard({.light = {{6, 10}, {1, 4}}, .dark = {{19, 10}, {24, 5}}, .lightBar = 1})
                     .isRace());
    EXPECT_FALSE(testing::makeBoard({.light = {{6, 15}}, .dark = {{19, 14}}, .darkBar = 1}).isRace());
    EXPECT_FALSE(testing::makeBoard({.light = {{12, 15}}, .dark = {{12 - 1, 15}}}).isRace());
    EXPECT_TRUE(testing::makeBoard({.light = {{12, 15}}, .dark = {{13, 15}}}).isRace());
    EXPECT_TRUE(testing::makeBoard({.dark = {{1, 15}}, .lightNest = 15}).isRace());
}

TEST(BackgammonGameState, BearingOffTheLastPieceScoresABackgammon) {
    auto s = newMatch(8);
    // Board and turn must be in place before applyingRoll, which works out the possible moves from
    // them. The turn is set because the opening roll may have given it to dark.
    s.board = testing::makeBoard({.light = {{1, 1}}, .dark = {{3, 1}, {24, 14}}, .lightNest = 14});
    s.currentTurn = L;
    s = s.applyingRoll(1, 2);
    const auto sequence = s.possibleMoves.allFinalBoardStates().front().sequences.front();
    for (const auto& a : sequence)
        s = s.applying(a);
    // Bearing off does not end the round by itself; finishTurn adds the pass after which the board
    // is judged. The turn still goes over to dark.
    s = s.finishTurn();
    EXPECT_EQ(s.endingReason, BackgammonEndingReason::lightBackgammon);
    // The cube is at one and a backgammon counts three times, which is exactly the match score.
    EXPECT_EQ(s.rounds.total(L), 3);
    EXPECT_EQ(s.currentTurn, D);
    EXPECT_TRUE(s.isMatchOver(s.endingReason));
}

// A backgammon needs the winner's fifteen off, none of the loser's, and a loser's piece on the
// bar or in the winner's home board (light's points 1 to 6, dark's 19 to 24).
TEST(BackgammonGameState, BackgammonNeedsALoserOnTheBarOrInTheWinnersHome) {
    struct Case {
        const char* name;
        BackgammonBoardState board;
        bool light, dark;
    };
    // The pairs 6 and 7, and 18 and 19, lie on either side of the home borders. In the bar cases
    // the other fourteen pieces stand on 12, outside both homes, so the bar alone decides.
    const std::vector<Case> cases{
        {"dark left in light's home", testing::makeBoard({.dark = {{6, 15}}, .lightNest = 15}), true, false},
        {"dark on the bar", testing::makeBoard({.dark = {{12, 14}}, .darkBar = 1, .lightNest = 15}), true,
         false},
        {"dark outside light's home: a gammon", testing::makeBoard({.dark = {{7, 15}}, .lightNest = 15}),
         false, false},
        {"dark bore one off", testing::makeBoard({.dark = {{3, 14}}, .lightNest = 15, .darkNest = 1}), false,
         false},
        {"light left in dark's home", testing::makeBoard({.light = {{19, 15}}, .darkNest = 15}), false, true},
        {"light on the bar", testing::makeBoard({.light = {{12, 14}}, .lightBar = 1, .darkNest = 15}), false,
         true},
        {"light outside dark's home: a gammon", testing::makeBoard({.light = {{18, 15}}, .darkNest = 15}),
         false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.board.isLightBackgammon(), c.light) << c.name;
        EXPECT_EQ(c.board.isDarkBackgammon(), c.dark) << c.name;
    }
}

TEST(BackgammonGameState, SpentDiceAfterOneMove) {
    auto s = newMatch(21);
    s.currentTurn = L;
    s.board = BackgammonBoardState::start();
    s = s.applyingRoll(3, 5);
    const auto first = s.possibleMoves.moves().front();
    s = s.applying(first);
    // The set names dice by identity, not by face value, so the die not yet played must be absent
    // from it.
    EXPECT_EQ(s.spentDice(), (std::set<BackgammonDiceId>{first.withDie}));
}

// A piece the board does not hold is answered with nothing, and the state stays usable.
TEST(BackgammonGameState, APieceTheBoardLacksHasNoPosition) {
    auto s = newMatch(21);
    // Only three pieces are on this board. Of the ids asked for below, piece01 and piece15 are
    // among them and piece29 is not.
    s.board = testing::makeBoard({.light = {{6, 2}}, .dark = {{19, 1}}});
    const auto held = s.positionOfPiece(BackgammonPieceId::piece01);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->piece.color, L);
    EXPECT_FALSE(s.positionOfPiece(BackgammonPieceId::piece29));
    EXPECT_TRUE(s.positionOfPiece(BackgammonPieceId::piece15));
}

// The grid hashes its points as the board does, so equal grids meet in one hash-table slot and
// the order of the pieces in a stack counts.
TEST(BackgammonBoardGrid, EqualGridsHashAlikeAndStackOrderCounts) {
    const auto start = BackgammonBoardState::start();
    // Taken by value from a second start board, so the grid outlives the temporary and equality
    // cannot come from being the same object.
    const BackgammonBoardGrid same = BackgammonBoardState::start().board();
    EXPECT_EQ(start.board(), same);
    EXPECT_EQ(std::hash<BackgammonBoardGrid>{}(start.board()), std::hash<BackgammonBoardGrid>{}(same));

    BackgammonBoardGrid reordered = same;
    // A reference, so that the edit reaches the grid itself. Moving the bottom piece to the top
    // keeps the same pieces and the same count and changes nothing but their order; with fewer
    // than two pieces it would change nothing at all.
    auto& stack = reordered.points[0];
    ASSERT_GE(stack.size(), 2);
    const auto bottom = stack.remove(0);
    stack.push(bottom);
    EXPECT_NE(reordered, same);
    EXPECT_NE(std::hash<BackgammonBoardGrid>{}(reordered), std::hash<BackgammonBoardGrid>{}(same));

    std::unordered_set<BackgammonBoardGrid> grids{same, reordered, start.board()};
    EXPECT_EQ(grids.size(), 2u);
}

TEST(BackgammonBoardText, DrawingReadsBackToTheSameStacks) {
    auto board = testing::makeBoard(
        {.light = {{6, 6}, {13, 5}, {1, 1}}, .dark = {{19, 15}}, .lightBar = 2, .lightNest = 1});
    BackgammonDoublingCube cube{BackgammonCubeValue::eight, BackgammonCubeOwner::light, {}};
    const auto text = board.asciiBoard(false, true, cube);
    // The value is padded to two digits, and a cube owned by light ends the last line, with no
    // line break after it.
    EXPECT_EQ(text.substr(text.size() - 4), "|08|");
    EXPECT_NE(text.find("B"), std::string::npos); // 15 pieces: four letters and the digit B
    std::string error;
    const auto read = BackgammonBoardState::initFromDebugString(text, &error);
    ASSERT_TRUE(read) << error;
    // The stacks are compared by size and colour, not by which numbered piece lies where.
    for (int p = 0; p < 24; ++p) {
        EXPECT_EQ(read->point(p).size(), board.point(p).size()) << p;
        EXPECT_EQ(read->point(p).color(), board.point(p).color()) << p;
    }
    EXPECT_EQ(read->lightBar().size(), 2);
    EXPECT_EQ(read->lightNest().size(), 1);
    EXPECT_FALSE(BackgammonBoardState::initFromDebugString("\nshort"));
}

// The drawing's fixed layout: 17 lines, rows of 46 characters and border lines of 43, the cube
// beside the half of its owner.
TEST(BackgammonBoardText, TheStartingLayoutIsDrawnOnItsFixedGrid) {
    const auto text = BackgammonBoardState::start().asciiBoard(false, true, BackgammonDoublingCube{});
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // Each pass cuts off the text before a line break. What follows the last break is added after
    // the loop, so 17 lines mean 16 breaks.
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    lines.push_back(text.substr(begin));
    ASSERT_EQ(lines.size(), 17u) << text;
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(43, '_'));
    EXPECT_EQ(lines[2], "|                  |   |                  |");
    EXPECT_EQ(lines[3], "|13 14 15 16 17 18 |   |19 20 21 22 23 24 |");
    // Each letter stands under the number of its point: light on 13, dark on 17 and 19, light on
    // 24.
    EXPECT_EQ(lines[4], "| L           D    |   | D              L |---");
    EXPECT_EQ(lines[9], "|                  |BAR|                  ||01|");
    EXPECT_EQ(lines[14], "| D           L    |   | L              D |---");
    EXPECT_EQ(lines[15], "|12 11 10  9  8  7 |   | 6  5  4  3  2  1 |");
    EXPECT_EQ(lines[16], "|__________________|___|__________________|");
    // Row 9 is left out because it carries the centred cube in place of the three dashes: 43 + 4 =
    // 47 characters instead of 46.
    for (int row : {4, 5, 6, 7, 8, 10, 11, 12, 13, 14})
        EXPECT_EQ(lines[static_cast<std::size_t>(row)].size(), 46u) << row;
    // The second argument set to false numbers the points from 0, so the column headed 13 above is
    // headed 12 here.
    const auto fromZero = BackgammonBoardState::start().asciiBoard(
        false, false, {BackgammonCubeValue::sixtyfour, BackgammonCubeOwner::dark, {}});
    EXPECT_NE(fromZero.find("|12 13 14 15 16 17 |   |18 19 20 21 22 23 |"), std::string::npos);
    EXPECT_NE(fromZero.find("|11 10  9  8  7  6 |   | 5  4  3  2  1  0 |"), std::string::npos);
    EXPECT_NE(fromZero.find("|                  |   |                  ||64|"), std::string::npos);
}

TEST(BackgammonPositionEncoding, StartPositionUnits) {
    const auto x = encodeBoard(BackgammonBoardState::start(), L);
    // Four units describe a point: light's begin at (point - 1) * 4, dark's at 98 plus the same.
    // Point 24 thus begins at 92, and dark's point 12 at 98 + 44 = 142. The first three units show
    // at least one, two and three pieces; the fourth is half of the pieces beyond three, so five
    // pieces give 1.
    const std::vector<std::pair<int, std::array<float, 4>>> expected{
        {92, {1, 1, 0, 0}}, {48, {1, 1, 1, 1}},  {28, {1, 1, 1, 0}},  {20, {1, 1, 1, 1}},
        {98, {1, 1, 0, 0}}, {142, {1, 1, 1, 1}}, {162, {1, 1, 1, 0}}, {170, {1, 1, 1, 1}}};
    float total = 0;
    for (float v : x)
        total += v;
    float listed = 0;
    for (const auto& [unit, values] : expected) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(x[static_cast<std::size_t>(unit + k)], values[static_cast<std::size_t>(k)])
                << unit + k;
            listed += values[static_cast<std::size_t>(k)];
        }
    }
    EXPECT_FLOAT_EQ(x[196], 1);
    EXPECT_FLOAT_EQ(x[197], 0);
    // The listed units add up to 26, and the extra 1 is unit 196, which marks light as on turn. A
    // stray value in a unit not listed would shift the sum.
    EXPECT_FLOAT_EQ(total, listed + 1);
    const auto y =
        encodeBoard(testing::makeBoard({.light = {{5, 15}}, .dark = {}, .darkBar = 1, .darkNest = 14}), D);
    // Fifteen pieces on point 5 give (15 - 3) / 2 = 6, so this unit is not limited to 1.
    EXPECT_FLOAT_EQ(y[16 + 3], 6.0f);
    // One dark piece on the bar counts as a half, and the fourteen borne off as a share of
    // fifteen. With dark on turn, unit 197 is set.
    EXPECT_FLOAT_EQ(y[194], 0.5f);
    EXPECT_FLOAT_EQ(y[195], 14.0f / 15.0f);
    EXPECT_FLOAT_EQ(y[197], 1);
}

} // namespace
} // namespace backgammon
