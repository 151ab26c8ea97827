/*
 * Checks the referee that decides whether a networked update is allowed in a given match state,
 * which colour it acts for, and what text a refusal carries. Small builders lead from the opening
 * roll to a finished first turn and then to an open double, each one starting from the state
 * before it. A table of cases pairs such a state with an update made from it, and further tests
 * pin down the refusal texts and the handling of move lists. The fixed seed makes the states the
 * same on each run.
 */
#include "games/backgammon/rules/BackgammonMatchReferee.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace backgammon {
namespace {

using Update = BackgammonStateUpdateMessageData;

// The score goes into both the configuration and the state. startRound supplies the opening roll,
// so the state returned has moves due and no roll to make.
BackgammonGameState openingOf(BackgammonMatchScore score) {
    BackgammonGameConfiguration config;
    config.doublingCube = BackgammonDoublingCubeUse::enabled;
    config.matchScore = score;
    return BackgammonGameState({}, config, score, {}, 7).startRound(true);
}

BackgammonGameState opening() {
    return openingOf(BackgammonMatchScore::three);
}

// The state must have at least one legal move: both front() calls would be undefined on an empty
// list.
std::vector<BackgammonMoveAction> firstSequence(const BackgammonGameState& s) {
    return s.possibleMoves.allFinalBoardStates().front().sequences.front();
}

// The opening turn played out and ended: the next colour waits for its roll.
BackgammonGameState waitingForRoll() {
    BackgammonGameState s = opening();
    for (const auto& move : firstSequence(s))
        s = s.applying(move);
    return s.finishTurn();
}

// The offering colour stays on turn while the offer is open, so the colour that has to answer is
// the opponent of currentTurn.
BackgammonGameState doubleOffered() {
    const BackgammonGameState s = waitingForRoll();
    return s.requestDouble(s.currentTurn);
}

struct Case {
    const char* name;
    // A function rather than a state, so each case builds its own when the loop reaches it.
    std::function<BackgammonGameState()> state;
    // The update, built from the state (the colour on turn, its legal moves).
    std::function<Update(const BackgammonGameState&)> update;
    bool legal;
    // Whether the update acts for the colour on turn (else for its opponent).
    bool actsForTurn = true;
};

TEST(BackgammonMatchRefereeTests, EveryActionIsCheckedAgainstTheLogAndTheSeatThatActs) {
    // Both helpers are captured by reference in the table's lambdas, which is fine as long as the
    // table is used inside this test.
    const auto turn = [](const BackgammonGameState& s) {
        return s.currentTurn;
    };
    const auto other = [](const BackgammonGameState& s) {
        return opponent(s.currentTurn);
    };
    // Answers to a double carry the colour that offered, not the one that answers. Accepting with
    // the colour on turn is therefore legal yet acts for the opponent, while naming the opponent
    // refers to an offer nobody made.
    const std::vector<Case> cases{
        {"the legal opening moves", opening,
         [](auto& s) {
             return Update{Update::move{firstSequence(s), false}};
         },
         true},
        {"an empty move list", opening,
         [](auto&) {
             return Update{Update::move{{}, false}};
         },
         false},
        {"a list whose last move is played twice", opening,
         [](auto& s) {
             auto list = firstSequence(s);
             // The first sequence holds at least one move, so four more make at least five, beyond
             // the four that even a double allows.
             list.push_back(list.back());
             list.push_back(list.back());
             list.push_back(list.back());
             list.push_back(list.back());
             return Update{Update::move{list, false}};
         },
         false},
        {"a roll while moves are due", opening, [](auto&) { return Update{Update::rollDice{}}; }, false},
        {"a pass while moves are left", opening, [&](auto& s) { return Update{Update::pass{turn(s)}}; },
         false},
        {"a confirm while moves are left", opening, [&](auto& s) { return Update{Update::confirm{turn(s)}}; },
         false},
        {"a pass for the colour not on turn", opening,
         [&](auto& s) { return Update{Update::pass{other(s)}}; }, false, false},
        {"an offer in the middle of a turn", opening,
         [&](auto& s) { return Update{Update::requestDouble{turn(s)}}; }, false},
        {"the roll that is due", waitingForRoll, [](auto&) { return Update{Update::rollDice{}}; }, true},
        {"a pass before the roll", waitingForRoll, [&](auto& s) { return Update{Update::pass{turn(s)}}; },
         false},
        {"a confirm before the roll", waitingForRoll,
         [&](auto& s) { return Update{Update::confirm{turn(s)}}; }, false},
        {"an offer before the roll", waitingForRoll,
         [&](auto& s) { return Update{Update::requestDouble{turn(s)}}; }, true},
        {"an offer on the centred cube by the colour not on turn", waitingForRoll,
         [&](auto& s) { return Update{Update::requestDouble{other(s)}}; }, true, false},
        {"an offer by the colour not on turn on a cube it does not own",
         [] {
             auto s = waitingForRoll();
             // Owner is the only difference from the centred cube case above: once the colour on
             // turn holds the cube, the same offer by its opponent turns from legal to refused.
             s.doublingCube.owner = ownerFor(s.currentTurn);
             return s;
         },
         [&](auto& s) { return Update{Update::requestDouble{other(s)}}; }, false, false},
        {"an answer with no offer open", waitingForRoll,
         [&](auto& s) { return Update{Update::doubleAccept{turn(s)}}; }, false, false},
        {"accepting the open offer", doubleOffered,
         [&](auto& s) { return Update{Update::doubleAccept{turn(s)}}; }, true, false},
        {"rejecting the open offer", doubleOffered,
         [&](auto& s) { return Update{Update::doubleReject{turn(s)}}; }, true, false},
        {"answering an offer nobody made", doubleOffered,
         [&](auto& s) { return Update{Update::doubleAccept{other(s)}}; }, false},
        {"a roll while an offer is open", doubleOffered, [](auto&) { return Update{Update::rollDice{}}; },
         false},
        {"an undo while an offer is open", doubleOffered, [](auto&) { return Update{Update::undo{}}; },
         false},
        {"a roll after the match",
         [] {
             // In a match to one, the round lost to the refused double also decides the match, so
             // no further roll is due.
             const BackgammonGameState s = openingOf(BackgammonMatchScore::one);
             BackgammonGameState w = s;
             for (const auto& move : firstSequence(w))
                 w = w.applying(move);
             w = w.finishTurn();
             // Both calls read currentTurn from w as it was before the offer, so the rejection
             // names the colour that offered.
             return w.requestDouble(w.currentTurn).rejectDouble(w.currentTurn);
         },
         [](auto&) { return Update{Update::rollDice{}}; }, false},
    };
    for (const Case& c : cases) {
        const BackgammonGameState state = c.state();
        const Update update = c.update(state);
        // No refusal means the update is legal. The acting colour is checked for refused updates
        // too, so it must follow from the update and the state whatever the verdict.
        EXPECT_EQ(!BackgammonMatchReferee::refusalOf(state, update).has_value(), c.legal) << c.name;
        EXPECT_EQ(BackgammonMatchReferee::actingColor(state, update),
                  c.actsForTurn ? state.currentTurn : opponent(state.currentTurn))
            << c.name;
    }
}

// A refusal says what was refused in the words of the game's log: a move, undo, confirm or pass
// while a double waits names the colour that offered it.
TEST(BackgammonMatchRefereeTests, RefusalsAreWrittenInTheGamesLogWords) {
    const BackgammonGameState offered = doubleOffered();
    const std::string requester(caseName(offered.moves.back().requester));
    // Shared ending of the four texts for updates blocked by the open offer. A roll is refused
    // with its usual words even then, as the table shows.
    const std::string pending = " was not allowed because pending doubling request from " + requester;
    const BackgammonGameState roll = waitingForRoll();
    // Also supplies the move list for the case with an open offer, where no roll has been made
    // from which moves could be taken.
    const BackgammonGameState open = opening();
    const struct {
        // A reference, so the three states above have to be named locals that outlive the table; a
        // temporary would not do.
        const BackgammonGameState& state;
        Update update;
        std::string text;
    } cases[] = {
        {offered, Update{Update::move{firstSequence(open), false}}, "networked move" + pending},
        {offered, Update{Update::undo{}}, "undo" + pending},
        {offered, Update{Update::confirm{offered.currentTurn}}, "confirm" + pending},
        {offered, Update{Update::pass{offered.currentTurn}}, "pass" + pending},
        {offered, Update{Update::rollDice{}}, "not allowed to roll dice now"},
        {open, Update{Update::move{{}, false}}, "networked move was not allowed"},
        {open, Update{Update::rollDice{}}, "not allowed to roll dice now"},
        {roll, Update{Update::undo{}}, "not allowed to undo now"},
        {roll, Update{Update::confirm{roll.currentTurn}}, "not allowed to confirm now"},
        {open, Update{Update::confirm{open.currentTurn}}, "not allowed to confirm now"},
        {roll, Update{Update::pass{roll.currentTurn}}, "cant pass in this state"},
        {open, Update{Update::requestDouble{open.currentTurn}}, "not allowed to double"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackgammonMatchReferee::refusalOf(c.state, c.update), c.text) << c.text;
}

// First the complete sequence must give the same board as applying its moves one at a time. Then
// the same list with one move too many must give no state at all, rather than the position reached
// before the surplus move.
TEST(BackgammonMatchRefereeTests, AMoveListAppliesWholeOrNotAtAll) {
    const BackgammonGameState s = opening();
    auto list = firstSequence(s);
    const auto whole = BackgammonMatchReferee::applyingMoves(s, list);
    ASSERT_TRUE(whole.has_value());
    BackgammonGameState expected = s;
    for (const auto& move : list)
        expected = expected.applying(move);
    EXPECT_EQ(whole->board, expected.board);

    // The list is already a full sequence for the roll, so its legal beginning is followed by a
    // move for which no die is left.
    list.push_back(list.front());
    EXPECT_FALSE(BackgammonMatchReferee::applyingMoves(s, list).has_value());
}

} // namespace
} // namespace backgammon
