/*
 * Drives the rules engine with a capturing sender on one side and a recording delegate on the
 * other, so a test sees both what goes out and what the table is told. A mark travels in a loop:
 * `markScore` puts an update into `sent`, and the engine's real state changes once `execute` feeds
 * that update back. The engine also holds a displayed state, which catches up through landed
 * throws, queued scores and finished turns, or through a validation that copies the real one.
 * Tests that compare the call list clear it beforehand, so earlier calls don't count.
 */
#include "games/yacht/rules/YachtEngine.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using Update = YachtStateUpdateMessageData;

// Turns most callbacks into text in one shared list, so a test can check their order across
// different callbacks as well as their arguments.
struct RecordingTable final : YachtEngineDelegate {
    std::int64_t localSeat = 0;
    std::vector<std::string> calls;
    // Stays empty until the engine reports a result, which keeps "never reported" apart from
    // "reported as lost".
    std::optional<bool> wonReported;

    bool isLocalPlayerSeat(std::int64_t seat) const override { return seat == localSeat; }
    void setSeatTurn(std::int64_t seat, bool active) override {
        calls.push_back("turn " + std::to_string(seat) + (active ? " on" : " off"));
    }
    void turnStarted(bool isLocal) override { calls.push_back(isLocal ? "started local" : "started other"); }
    void turnChanged(std::int64_t seat) override { calls.push_back("turn changed " + std::to_string(seat)); }
    void setRollsLeft(std::int64_t n) override { calls.push_back("rolls " + std::to_string(n)); }
    void showNotableRoll(YachtCategory category) override {
        calls.push_back("notable " + std::string(rawValue(category)));
    }
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>&) override {
        calls.push_back("win screen");
    }
    void saveProgress() override { calls.push_back("save"); }
    void matchEnded() override { calls.push_back("match ended"); }
    void trackMatchEnd(bool won) override { wonReported = won; }
};

struct EngineFixture : ::testing::Test {
    std::vector<Update> sent;
    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    // The sender's lambda writes to `sent` through `this`, so `sent` and `table` are declared
    // above the engine: members are built in declaration order and destroyed in reverse.
    YachtEngine engine{YachtNetworkSender{[this](Update update) {
                           sent.push_back(std::move(update));
                       }},
                       table, 2};

    // What the receiver does with an executed mark.
    void execute(const Update& update) {
        // Takes marks only: `std::get` throws for an update that holds another alternative.
        const auto& mark = std::get<Update::markScore>(update.value);
        engine.queueDisplayedScoreUpdate(mark.scoreData);
        engine.setRealScores(mark.scoreData.playerId, mark.scoreData.latestCategory, mark.scoreData.scores);
        engine.applyTurn(mark.turnData);
    }
};

TEST_F(EngineFixture, MarkSendsTheSheetAndTheNextTurnWithoutApplyingIt) {
    // Entries are die id, face and lock. The faces 3 3 3 5 5 make a full house, hence the 25
    // points in the update.
    engine.setDice({{0, 3, false}, {1, 3, false}, {2, 3, false}, {3, 5, false}, {4, 5, false}});
    EXPECT_EQ(engine.markScore(engine.realDiceResults(), YachtCategory::fullHouse), MarkScoreResult::marked);
    ASSERT_EQ(sent.size(), 1u);
    const auto& mark = std::get<Update::markScore>(sent[0].value);
    EXPECT_EQ(mark.scoreData,
              (YachtGameStateData::PlayerScoreData{0, YachtCategory::fullHouse, {{"fullHouse", 25}}}));
    // In order: rounds in the match, current round, seats, current seat, throws per turn, throws
    // left. Seat 0 of two has marked in round 0, so the round stays, the turn goes to seat 1 and
    // its three throws are full again.
    EXPECT_EQ(mark.turnData, (YachtGameStateData::TurnData{12, 0, 2, 1, 3, 3}));
    // The mark exists only in the sent update so far. The sheet must stay empty until the update
    // is executed.
    EXPECT_TRUE(engine.realState.scores(0).empty());
    EXPECT_TRUE(engine.awaitingTurnUpdate);

    // Choice is still open, so the refusal comes from the wait for the first mark's turn. Without
    // it one turn could send two marks.
    EXPECT_EQ(engine.markScore(engine.realDiceResults(), YachtCategory::choice),
              MarkScoreResult::awaitingTurn);
    EXPECT_EQ(sent.size(), 1u);

    execute(sent[0]);
    EXPECT_FALSE(engine.awaitingTurnUpdate);
    EXPECT_EQ(engine.realState.scores(0).at(YachtCategory::fullHouse), 25);
    EXPECT_EQ(engine.realState.currentPlayer, 1);
}

TEST_F(EngineFixture, FilledCategoryIsRefusedAndZeroMarksIgnoreTheDice) {
    // The five sixes below would be worth 30 as choice, but a filled category is refused whatever
    // the dice give.
    engine.realState.setScore(0, YachtCategory::choice, 12);
    EXPECT_EQ(engine.markScore({6, 6, 6, 6, 6}, YachtCategory::choice), MarkScoreResult::categoryUsed);
    // A refused mark must not start the wait, or the zero mark below would be turned away as
    // `awaitingTurn`.
    EXPECT_FALSE(engine.awaitingTurnUpdate);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(engine.markZeroScore(YachtCategory::yacht), MarkScoreResult::marked);
    EXPECT_EQ(std::get<Update::markScore>(sent[0].value).scoreData.scores.at("yacht"), 0);
}

TEST_F(EngineFixture, LastMarkOfTheLastRoundEndsTheMatch) {
    // Rounds count from 0, so 11 is the last of twelve, and seat 1 is the last of two seats to
    // play it.
    engine.realState.currentRound = 11;
    engine.realState.currentPlayer = 1;
    ASSERT_EQ(engine.markScore({1, 2, 3, 4, 5}, YachtCategory::fiveInARow), MarkScoreResult::marked);
    const auto& mark = std::get<Update::markScore>(sent[0].value);
    // The seat wraps from 1 to 0, which raises the round from 11 to 12. A current round equal to
    // the number of rounds is how a finished match looks.
    EXPECT_EQ(mark.turnData.currentRound, 12);
    EXPECT_EQ(mark.turnData.currentPlayer, 0);
    execute(sent[0]);
    EXPECT_TRUE(engine.isGameOver());
    // Seat 0 is on turn again and its ones are open, yet the finished match comes first as the
    // reason for refusal.
    EXPECT_EQ(engine.markScore({1, 2, 3, 4, 5}, YachtCategory::ones), MarkScoreResult::gameOver);
}

// The first throw of a match is worth keeping: Home after it must find a game to resume.
TEST_F(EngineFixture, EveryThrowThatLandsSavesTheMatch) {
    table->calls.clear();
    engine.registerDisplayedThrow();
    EXPECT_EQ(table->calls, (std::vector<std::string>{"rolls 2", "save"}));
}

TEST_F(EngineFixture, DisplayedTurnFollowsConfirmationsAndQueuedScores) {
    table->calls.clear();
    engine.registerDisplayedThrow();
    engine.registerDisplayedThrow();
    engine.registerDisplayedThrow();
    engine.registerDisplayedThrow();
    // Four landed throws against three per turn: the count goes 2, 1, 0 and then stays at 0
    // instead of turning negative.
    EXPECT_EQ(engine.displayedState.currentThrowsLeft, 0);
    // A landed throw reports the rolls left and then saves, so the rolls entry is the one before
    // the last.
    EXPECT_EQ(table->calls.end()[-2], "rolls 0");

    // An update carries the seat's whole sheet, so the second repeats ones next to twos. They are
    // applied one per call, oldest first: the displayed sheet grows to one entry, then to two.
    engine.queueDisplayedScoreUpdate({0, YachtCategory::ones, {{"ones", 1}}});
    engine.queueDisplayedScoreUpdate({0, YachtCategory::twos, {{"ones", 1}, {"twos", 2}}});
    engine.applyQueuedDisplayedScore(1); // nothing queued for seat 1
    EXPECT_TRUE(engine.displayedState.scores(1).empty());
    engine.applyQueuedDisplayedScore(0);
    EXPECT_EQ(engine.displayedState.scores(0).size(), 1u);
    engine.applyQueuedDisplayedScore(0);
    EXPECT_EQ(engine.displayedState.scores(0).size(), 2u);
    EXPECT_TRUE(engine.queuedDisplayedScoreUpdates.empty());

    table->calls.clear();
    engine.finishDisplayedTurn();
    // The old seat is switched off before the new one is switched on, with the save in between.
    // Seat 1 is reported as "other" because the table's local seat is 0.
    EXPECT_EQ(table->calls, (std::vector<std::string>{"turn 0 off", "save", "started other", "turn changed 1",
                                                      "turn 1 on"}));
    EXPECT_EQ(engine.displayedState.currentPlayer, 1);
    EXPECT_EQ(engine.displayedState.currentThrowsLeft, 3);
}

TEST_F(EngineFixture, TieIncludingTheLocalSeatIsAWin) {
    // Both seats total 50, so local seat 0 shares the top score, and a shared top score is
    // reported as won.
    engine.realState.setScore(0, YachtCategory::yacht, 50);
    engine.realState.setScore(1, YachtCategory::yacht, 50);
    // Last seat of the last round on the display: finishing this turn moves the display to round
    // 12, which brings the win screen instead of another turn.
    engine.displayedState.currentRound = 11;
    engine.displayedState.currentPlayer = 1;
    engine.finishDisplayedTurn();
    EXPECT_EQ(table->wonReported, true);
    EXPECT_EQ(table->calls.back(), "win screen");
    EXPECT_EQ(winningSeats(engine.realState.playerScores), (std::vector<std::int64_t>{0, 1}));
    // With no sheets there is no highest total to compare with, so the answer is an empty list.
    EXPECT_TRUE(winningSeats({}).empty());
}

TEST_F(EngineFixture, NotableRollsOnlyForOpenCategories) {
    table->calls.clear();
    // 2 3 4 5 6 also holds four in a row, but a single effect is shown, for the higher category.
    engine.showNotableRollEffect({2, 3, 4, 5, 6}, 0);
    EXPECT_EQ(table->calls, (std::vector<std::string>{"notable fiveInARow"}));
    // A score of 0 fills a category just as points do; what counts is that the entry exists.
    engine.displayedState.setScore(0, YachtCategory::yacht, 0);
    table->calls.clear();
    engine.showNotableRollEffect({4, 4, 4, 4, 4}, 0); // yacht filled: nothing, no lower category tried
    engine.showNotableRollEffect({1, 1, 2, 3, 6}, 0);
    EXPECT_TRUE(table->calls.empty());
}

TEST_F(EngineFixture, ValidationCopiesTheRealStateAndSnapshotsAreChecked) {
    // Has to exist before the validation runs, since the checks below read the log lines it
    // collects.
    host::ScopedLogCapture capture;
    // Puts the real state ahead in both turn and scores, so that both mismatch messages appear.
    engine.realState.currentPlayer = 1;
    engine.realState.setScore(1, YachtCategory::ones, 1);
    table->calls.clear();
    // False means the display was behind and has been corrected in the same call, which is why the
    // second call below returns true.
    EXPECT_FALSE(engine.validateDisplayedGameState());
    EXPECT_EQ(table->calls, (std::vector<std::string>{"turn changed 1"}));
    EXPECT_TRUE(capture.sink().contains("WARNING: Displayed game state was out of date!"));
    EXPECT_TRUE(capture.sink().contains("(Displayed turn state (round 0, player 0, throw 3) did not match "
                                        "real (round 0, player 1, throw 3))"));
    EXPECT_TRUE(capture.sink().contains("(Displayed scores did not match real)"));
    EXPECT_TRUE(engine.validateDisplayedGameState());
    EXPECT_EQ(table->calls.size(), 1u) << "an up-to-date display changes no turn";

    auto bad = YachtGameStateData::initial(2);
    // "bonus" names no category. One such key rejects the whole snapshot, and the real state must
    // come out of it unchanged.
    bad.playerScoreData[0].scores["bonus"] = 35;
    const auto before = engine.realState;
    EXPECT_FALSE(engine.applyGameStateData(bad));
    EXPECT_EQ(engine.realState, before);
    EXPECT_FALSE(engine.setRealScores(0, std::nullopt, {{"bonus", 35}}));
    // A two-seat match has no seat 4. The engine answers false here, whereas the state's own
    // setters end the program for such a seat.
    EXPECT_FALSE(engine.setRealScores(4, std::nullopt, {}));

    // An accepted snapshot may change the number of seats, here from two to three, and replaces
    // the displayed state along with the real one.
    auto good = YachtGameStateData::initial(3);
    good.turnData.currentPlayer = 2;
    EXPECT_TRUE(engine.applyGameStateData(good));
    EXPECT_EQ(engine.realState.numberOfPlayers, 3);
    EXPECT_EQ(engine.displayedState, engine.realState);
}

TEST(YachtEngineZeroSeats, MarkingWithoutSeatsNeverDivides) {
    auto table = std::make_shared<RecordingTable>();
    YachtEngine engine{YachtNetworkSender{}, table, 0};
    engine.finishDisplayedTurn();
    EXPECT_EQ(engine.displayedState.currentPlayer, 0);
    // With no seats there is no next seat to work out: the seat stays 0 and a mark moves straight
    // on to the next round, from 0 to 1.
    EXPECT_EQ(turnAfterMarking({12, 0, 0, 0, 3, 3}).currentRound, 1);
}

} // namespace
} // namespace yacht
