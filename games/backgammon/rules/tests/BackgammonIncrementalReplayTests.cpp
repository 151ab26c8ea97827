/*
 * Plays one seeded match through the rules, keeps its log, and checks that a bot calculator fed
 * prefixes of that log reaches the same state, or the same refusal, as a replay from the first
 * entry. playedMatch builds the match once and notes the log lengths at which something notable
 * has just happened; prefix cuts the log there. Each cut goes through the calculator and through
 * freshReplay, and expectSameMatch compares the results. The played match, the replays and the
 * calculator must share configuration, score and seed, since a logged roll is refused when the
 * seed did not draw it.
 */
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace backgammon {
namespace {

constexpr std::int64_t seed = 21;
constexpr auto score = BackgammonMatchScore::three;

BackgammonGameConfiguration cubeConfig() {
    BackgammonGameConfiguration c;
    c.doublingCube = BackgammonDoublingCubeUse::enabled;
    c.matchScore = score;
    return c;
}

// A match played by the rules with everything a log holds: undone moves, an accepted double, a
// refused one that ends the round, and the round after it. The lengths name places in its log.
struct PlayedMatch {
    host::UUID id = host::UUID::random();
    std::vector<BackgammonAction> log;
    std::size_t afterFirstUndo = 0;
    std::size_t afterAcceptedDouble = 0;
    std::size_t afterRefusedDouble = 0;
    std::size_t afterRollWithMoves = 0; // a roll whose moves are still to play
    std::size_t afterPass = 0;          // a pass the next roll follows
};

// Plays one whole turn by taking the first legal sequence, so the same seed gives the same log on
// each run. The roll is skipped when the dice are already there, as after startRound, and a roll
// without moves goes straight to finishTurn.
BackgammonGameState playTurn(BackgammonGameState s, bool undoFirstMove = false) {
    if (s.canRollDice())
        s = s.rollDice();
    const auto finals = s.possibleMoves.allFinalBoardStates();
    if (!finals.empty()) {
        // This refers into the local finals, not into s, so it stays valid while s is replaced
        // move by move below.
        const auto& sequence = finals.front().sequences.front();
        // Playing the first move and taking it back leaves both entries in the log, and the full
        // sequence is then played as if nothing had happened.
        if (undoFirstMove)
            s = s.applying(sequence.front()).undo();
        for (const auto& action : sequence)
            s = s.applying(action);
    }
    return s.finishTurn();
}

const PlayedMatch& playedMatch() {
    // Built on first use and then shared by the tests, so the lengths and the log they index
    // belong to the same match.
    static const PlayedMatch match = [] {
        PlayedMatch m;
        auto s = BackgammonGameState(m.id, cubeConfig(), score, {}, seed).startRound(true);
        // Three turns run from the inside out: the first two each undo a move, the third does not.
        // Its closing entry is the pass that afterPass counts.
        s = playTurn(playTurn(playTurn(s, true), true));
        m.afterPass = s.moves.size();
        s = s.rollDice();
        // A length of 0 means that the roll left no moves; the first test turns that into a
        // failure.
        m.afterRollWithMoves = s.possibleMoves.count() > 0 ? s.moves.size() : 0;
        s = playTurn(s);
        s = s.requestDouble(s.currentTurn);
        // The offer is the last log entry at this point, and the answer names the colour that made
        // it, not the one answering.
        s = s.acceptDouble(s.moves.back().requester);
        m.afterAcceptedDouble = s.moves.size();
        s = playTurn(playTurn(s));
        // Turns are played until the colour on turn may offer again. playTurn ends its turn, so
        // the question is put between turns, before the next roll.
        while (!s.canRequestDouble(s.currentTurn))
            s = playTurn(s);
        s = s.requestDouble(s.currentTurn);
        s = s.rejectDouble(s.moves.back().requester);
        m.afterRefusedDouble = s.moves.size();
        s = s.startRound(true);
        s = playTurn(playTurn(s, true));
        s = playTurn(s);
        m.log = s.moves;
        const auto undo = std::find(m.log.begin(), m.log.end(), BackgammonAction::undo());
        // Adding one turns the index of the undo into a length that includes it. With the opening
        // roll at 0, the first move at 1 and the undo at 2, the length is 3 and the cut at 3 - 1
        // ends with the move.
        m.afterFirstUndo = undo == m.log.end() ? 0 : static_cast<std::size_t>(undo - m.log.begin()) + 1;
        return m;
    }();
    return match;
}

// The length must not exceed the log's size, because the iterator is advanced without a check.
std::vector<BackgammonAction> prefix(std::size_t length) {
    const auto& log = playedMatch().log;
    return {log.begin(), log.begin() + static_cast<std::ptrdiff_t>(length)};
}

std::optional<BackgammonGameState> freshReplay(const host::UUID& id, const std::vector<BackgammonAction>& log,
                                               std::string* error = nullptr) {
    return BackgammonGameState::replay(id, cubeConfig(), log, score, seed, error);
}

// Fields are compared one by one besides the whole state, so a failure names the part that
// differs. Expectations, unlike assertions, let the remaining fields be reported too.
void expectSameMatch(const BackgammonGameState& incremental, const BackgammonGameState& fresh,
                     const std::string& at) {
    EXPECT_EQ(incremental, fresh) << at;
    EXPECT_EQ(incremental.matchID, fresh.matchID) << at;
    EXPECT_EQ(incremental.endingReason, fresh.endingReason) << at;
    EXPECT_EQ(incremental.doublingCube, fresh.doublingCube) << at;
    EXPECT_EQ(incremental.rounds.totals, fresh.rounds.totals) << at;
    EXPECT_EQ(incremental.rounds.rounds.size(), fresh.rounds.rounds.size()) << at;
    // The dice still to come: the controller's next rolls follow from the replayed state.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(incremental.random.drawDie(), fresh.random.drawDie()) << at << " die " << i;
}

TEST(BackgammonIncrementalReplay, PlayedMatchHasWhatTheCasesNeed) {
    const auto& m = playedMatch();
    ASSERT_GT(m.afterFirstUndo, 0u);
    // The recorded lengths count the entry they are named after, so that entry sits at length - 1
    // and the one following it at the length itself.
    EXPECT_EQ(m.log[m.afterAcceptedDouble - 1].kind, BackgammonAction::Kind::doublingAccepted);
    EXPECT_EQ(m.log[m.afterRefusedDouble - 1].kind, BackgammonAction::Kind::doublingRejected);
    EXPECT_EQ(m.log[m.afterPass - 1].kind, BackgammonAction::Kind::pass);
    ASSERT_GT(m.afterRollWithMoves, 0u);
    EXPECT_GT(m.log.size(), m.afterRefusedDouble + 6);
}

// The bot is asked again and again as a match goes on, and sometimes about a log that does not
// extend the last one: every answer is the state a replay from the start gives.
TEST(BackgammonIncrementalReplay, EveryDecisionSeesTheStateAFreshReplayGives) {
    const auto& m = playedMatch();
    // One calculator answers for the whole list, so anything it carries over from an earlier call
    // can show up as a difference in a later one.
    const BackgammonBotCalculator calculator(cubeConfig(), nullptr);
    const auto end = m.log.size();
    struct Cut {
        std::size_t length;
        const char* what;
    };
    // The order matters: the log first grows, then is repeated, then shrinks and grows again,
    // which covers extending, reusing and going back.
    const std::vector<Cut> cuts{
        {1, "the opening roll"},
        {2, "the first move"},
        {m.afterFirstUndo - 1, "the move about to be undone"},
        {m.afterFirstUndo, "the undo"},
        {m.afterFirstUndo + 1, "the move after the undo"},
        {m.afterRollWithMoves, "a roll with moves to play"},
        {m.afterRollWithMoves + 1, "one move later"},
        {m.afterAcceptedDouble - 1, "an open offer"},
        {m.afterAcceptedDouble, "the accepted double"},
        {m.afterAcceptedDouble + 1, "the roll after it"},
        {m.afterRefusedDouble, "the round lost to a refused double"},
        {m.afterRefusedDouble + 1, "the next round's opening roll"},
        {end, "the whole match"},
        {end, "the same log again"},
        {m.afterAcceptedDouble, "a shorter log"},
        {end, "the whole match after a shorter log"},
    };
    for (const auto& cut : cuts) {
        const auto log = prefix(cut.length);
        std::string error;
        const auto incremental = calculator.runningGame(m.id, log, score, seed, &error);
        ASSERT_TRUE(incremental) << cut.what << ": " << error;
        const auto fresh = freshReplay(m.id, log);
        ASSERT_TRUE(fresh) << cut.what;
        expectSameMatch(*incremental, *fresh, cut.what);
    }
    // The same log of another match is that match's own.
    const auto other = host::UUID::random();
    const auto elsewhere = calculator.runningGame(other, m.log, score, seed);
    ASSERT_TRUE(elsewhere);
    expectSameMatch(*elsewhere, *freshReplay(other, m.log), "another match");
}

// An entry that does not fit, appended to a log already replayed, is refused with the reason a
// replay from the start gives; the next good log is still read right.
TEST(BackgammonIncrementalReplay, ABadAppendedEntryIsRefusedWithItsReason) {
    host::ScopedLogCapture logs;
    const auto& m = playedMatch();
    const auto& moved = m.log[m.afterRollWithMoves];
    ASSERT_EQ(moved.kind, BackgammonAction::Kind::move);
    // Only the die's colour is changed on a copy of a legal move, so the rest of the entry still
    // fits the position.
    auto foreignDie = moved;
    foreignDie.moveAction.withDie = colorOf(moved.moveAction.withDie) == BackgammonColor::light
                                        ? BackgammonDiceId::dark1
                                        : BackgammonDiceId::light1;
    auto unseededRoll = m.log[m.afterPass];
    // The first die becomes another valid face, 3 to 4 or 6 to 1, so the roll is well formed and
    // differs from the seed's draw in that die alone.
    unseededRoll.roll = {unseededRoll.roll.dice1 % 6 + 1, unseededRoll.roll.dice2};
    struct Case {
        const char* name;
        std::size_t goodLength;
        BackgammonAction bad;
    };
    for (const auto& c : std::vector<Case>{
             {"a roll the seed did not draw", m.afterPass, unseededRoll},
             {"a roll in the middle of a turn", m.afterRollWithMoves, m.log[m.afterPass]},
             {"a move with the other colour's die", m.afterRollWithMoves, foreignDie},
             {"a turn ended with moves left", m.afterRollWithMoves, BackgammonAction::pass()},
             {"an answer to no offer", m.afterPass,
              BackgammonAction::doublingAccepted(BackgammonColor::light)},
             {"an entry after the round's end without a roll", m.afterRefusedDouble,
              BackgammonAction::pass()},
         }) {
        // A new calculator per case keeps one bad entry from affecting the next case. It first
        // reads the good prefix, so the bad entry arrives as an extension.
        const BackgammonBotCalculator calculator(cubeConfig(), nullptr);
        auto log = prefix(c.goodLength);
        ASSERT_TRUE(calculator.runningGame(m.id, log, score, seed)) << c.name;
        log.push_back(c.bad);
        std::string freshError;
        // The fresh replay must refuse the log as well, since its error text is the expected value
        // below.
        ASSERT_FALSE(freshReplay(m.id, log, &freshError)) << c.name;
        std::string error;
        EXPECT_FALSE(calculator.runningGame(m.id, log, score, seed, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(error, freshError) << c.name;
        // The full log shares the good prefix but continues differently from the bad entry, so a
        // calculator that had kept the refused entry would fail here.
        const auto recovered = calculator.runningGame(m.id, m.log, score, seed, &error);
        ASSERT_TRUE(recovered) << c.name << ": " << error;
        expectSameMatch(*recovered, *freshReplay(m.id, m.log), c.name);
    }
}

} // namespace
} // namespace backgammon
