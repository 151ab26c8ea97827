#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"
#include "games/seabattle/session/tests/SeaBattleMatchFixture.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace seabattle {
namespace {

using testing::botSeat;
using testing::localSeat;
using testing::SeaBattleMatchFixture;
using State = SeaBattleGameState;

const std::vector<State> allStates{State::loading,    State::intro,    State::placingShips,
                                   State::fightIntro, State::fighting, State::gameOver};

TEST(SeaBattleStateRunners, EachStateHasItsOwnRunnerThatRunsThatState) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    std::vector<const SeaBattleGameStateRunner*> seen;
    for (const State state : allStates) {
        const auto& runner = f.instance->runner(state);
        EXPECT_EQ(runner.state(), state) << caseName(state);
        EXPECT_EQ(runner.botVisualsMode(), SeaBattleBotVisuals::modeOf(state)) << caseName(state);
        for (const auto* other : seen)
            EXPECT_NE(other, &runner) << caseName(state) << " shares a runner";
        seen.push_back(&runner);
    }
    EXPECT_EQ(&f.instance->currentRunner(), &f.instance->runner(State::loading));
}

// Two bots play a whole match; every frame the current runner is the state's, and the states
// follow each other once each, in order.
TEST(SeaBattleStateRunners, ABotMatchSwitchesThroughEveryStateOnceInOrder) {
    SeaBattleMatchFixture f({botSeat(platform::EmberwickAIConfiguration::easy()),
                             botSeat(platform::EmberwickAIConfiguration::easy())});
    f.start(SeaBattle::newGameCreationData({}));
    std::vector<State> sequence{f.instance->state()};
    const bool ended = f.playUntil(
        [&] {
            EXPECT_EQ(&f.instance->currentRunner(), &f.instance->runner(f.instance->state()));
            if (sequence.back() != f.instance->state())
                sequence.push_back(f.instance->state());
            return !f.instance->isPlaying();
        },
        900.0);
    ASSERT_TRUE(ended) << "the bots finish the match";
    EXPECT_EQ(sequence, allStates);
    EXPECT_EQ(f.saves->finishes, 1) << "the end is recorded once";
    // The game over state never leaves.
    f.play(5.0);
    EXPECT_EQ(f.instance->state(), State::gameOver);
}

// The win page comes up once: a finished match restored again keeps it, a restart closes it.
TEST(SeaBattleStateRunners, ARestoredEndKeepsItsWinPageAndARestartClosesIt) {
    SeaBattleMatchFixture f({botSeat(platform::EmberwickAIConfiguration::easy()),
                             botSeat(platform::EmberwickAIConfiguration::easy())});
    f.start(SeaBattle::newGameCreationData({}));
    ASSERT_TRUE(f.playUntil([&] { return !f.instance->isPlaying(); }, 900.0));
    f.play(winPageDelaySeconds + 0.1);
    ASSERT_EQ(f.pages->winsShown, 1);
    const int closes = f.pages->closes;
    const SeaBattleGameSerialized finished = f.instance->serializedState();
    f.instance->applySerializedState(finished);
    f.play(winPageDelaySeconds + 0.1);
    EXPECT_EQ(f.pages->winsShown, 1) << "the page is up already";
    EXPECT_EQ(f.pages->closes, closes);
    f.instance->applySerializedState(SeaBattle::newGameCreationData({}).currentState);
    EXPECT_EQ(f.pages->closes, closes + 1);
    EXPECT_EQ(f.instance->state(), State::loading);
    // Finished again after the restart, the page comes up anew.
    ASSERT_TRUE(f.playUntil([&] { return !f.instance->isPlaying(); }, 900.0));
    f.play(winPageDelaySeconds + 0.1);
    EXPECT_EQ(f.pages->winsShown, 2);
}

// The win page names who sat where when the match ended: a seat that changes hands in the
// seconds before the page comes up changes nothing on it.
TEST(SeaBattleStateRunners, TheWinPageNamesTheSeatsAsTheyWereAtTheEnd) {
    auto match = testing::fightingMatch();
    for (SeaBattleShipType type : allShipTypes)
        testing::sinkShip(match.gameDataNetworked.board(1), type);
    match.stateSerialized.value = SeaBattleGameStateSerialized::gameOver{};
    SeaBattleMatchFixture f({localSeat(), botSeat()});
    f.start(SeaBattleCreateSessionMessageData{match});
    ASSERT_EQ(f.instance->state(), State::gameOver);
    const auto atTheEnd = f.slots->occupant(1);
    f.slots->setState(1, platform::PlayerSlotState<SeaBattle>::empty());
    f.instance->playerSlotsChanged(f.gameSlots());
    f.play(winPageDelaySeconds + 0.1);
    ASSERT_EQ(f.pages->winsShown, 1);
    ASSERT_EQ(f.pages->lastPlayers.size(), 2u);
    EXPECT_EQ(f.pages->lastPlayers[1], atTheEnd);
}

// Each switch logs the match as it stands in the new state, once; a frame that stays logs none.
TEST(SeaBattleStateRunners, ASwitchLogsTheNewStatesSnapshotOnce) {
    host::ScopedLogCapture capture;
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    const auto snapshots = [&] {
        std::vector<std::string> found;
        for (const auto& record : capture.sink().records()) {
            if (record.message.rfind("Serialized state: ", 0) == 0)
                found.push_back(record.message);
        }
        capture.sink().clear();
        return found;
    };
    snapshots();
    f.frame();
    ASSERT_EQ(f.instance->state(), State::intro);
    const auto logged = snapshots();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(R"("stateSerialized":{"intro":{"_0":{"accumulatedTime":0)"), std::string::npos)
        << logged[0];
    f.frame();
    EXPECT_EQ(f.instance->state(), State::intro);
    EXPECT_TRUE(snapshots().empty()) << "the intro goes on: no switch";
}

// The match it starts from is logged once it is built; the developer's switch logs the match as
// it stands on the next frame, once, and is cleared.
TEST(SeaBattleStateRunners, TheStartAndTheDumpSwitchLogTheSnapshot) {
    host::ScopedLogCapture capture;
    const auto messages = [&] {
        std::vector<std::string> found;
        for (const auto& record : capture.sink().records()) {
            if (record.message == "Dumping state" || record.message.rfind("Serialized state: ", 0) == 0)
                found.push_back(record.message.substr(0, 18));
        }
        capture.sink().clear();
        return found;
    };
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    EXPECT_EQ(messages(), std::vector<std::string>{"Serialized state: "});
    f.frame();
    ASSERT_EQ(f.instance->state(), State::intro);
    messages();
    SeaBattleGameInstance::dumpStateRequested = true;
    f.frame();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Dumping state", "Serialized state: "}));
    EXPECT_FALSE(SeaBattleGameInstance::dumpStateRequested);
    f.frame();
    EXPECT_TRUE(messages().empty()) << "cleared after one dump";
}

// Seat 1's fleet is gone: the device of seat 0's player reports a win, seat 1's a loss, and a
// device that only watches reports nothing.
TEST(SeaBattleStateRunners, TheEndIsReportedAsWinOrLossOnlyWhereASeatOfTheMatchIsPlayed) {
    auto match = testing::fightingMatch();
    for (SeaBattleShipType type : allShipTypes)
        testing::sinkShip(match.gameDataNetworked.board(1), type);
    using Result = platform::Analytics::Result;
    const struct {
        const char* device;
        std::vector<platform::PlayerSlotState<SeaBattle>> seats;
        std::optional<Result> expected;
    } cases[] = {
        {"seat 0's player", {localSeat(), botSeat()}, Result::win},
        {"seat 1's player", {botSeat(), localSeat()}, Result::lose},
        {"a spectator", {botSeat(), botSeat()}, std::nullopt},
    };
    for (const auto& c : cases) {
        SeaBattleMatchFixture f(c.seats);
        f.start(SeaBattle::newGameCreationData({}));
        EXPECT_EQ(matchResultForLocalPlayer(match.gameDataNetworked, f.gameSlots()), c.expected) << c.device;
    }
}

// The random placement keeps the ships the player placed by hand and lands the others one after
// another, a fifth of a second apart.
TEST(SeaBattleStateRunners, RandomPlacementKeepsThePlacedShipsAndLandsTheRestOneByOne) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    const auto board = [&] {
        return f.instance->serializedState().gameDataNetworked.board(0);
    };
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::placingShips; }, 10.0));
    const SeaBattlePose byHand{{9, 2}, SeaBattleOrientation::southNorth};
    f.instance->shipDropped(SeaBattleShipType::carrier, byHand);
    f.loop.runUntilIdle();
    ASSERT_EQ(board().ships.size(), 1u);
    f.instance->randomPlacementPressed();
    std::vector<double> landedAt;
    double time = 0.0;
    while (time < 3.0 && !board().hasAllShips()) {
        const std::size_t before = board().ships.size();
        f.frame();
        time += f.frameSeconds;
        ASSERT_LE(board().ships.size(), before + 1) << "two ships landed in one frame";
        if (board().ships.size() > before)
            landedAt.push_back(time);
    }
    ASSERT_TRUE(board().hasAllShips());
    EXPECT_EQ(board().ships.at(SeaBattleShipType::carrier).pose, byHand) << "the ship placed by hand stays";
    ASSERT_EQ(landedAt.size(), 4u);
    for (std::size_t i = 1; i < landedAt.size(); ++i)
        EXPECT_NEAR(landedAt[i] - landedAt[i - 1], 0.2, 0.05) << i;
    EXPECT_FALSE(board().shipsLocked) << "the player confirms the fleet";
}

// A tap turns a placed ship a quarter turn about its anchor cell; a turn that would leave the
// board is refused with the game's feedback, and no other turn is tried in its place.
TEST(SeaBattleStateRunners, ATapTurnsAShipAQuarterTurnOrNotAtAll) {
    using O = SeaBattleOrientation;
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    const auto pose = [&] {
        return f.instance->serializedState()
            .gameDataNetworked.board(0)
            .ships.at(SeaBattleShipType::destroyer)
            .pose;
    };
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::placingShips; }, 10.0));
    f.instance->shipDropped(SeaBattleShipType::destroyer, SeaBattlePose{{4, 1}, O::southNorth});
    f.loop.runUntilIdle();
    f.instance->shipTurned(SeaBattleShipType::destroyer);
    f.loop.runUntilIdle();
    EXPECT_EQ(pose(), (SeaBattlePose{{4, 1}, O::westEast}));
    // At the right edge the next quarter turn would leave the board.
    f.instance->shipDropped(SeaBattleShipType::destroyer, SeaBattlePose{{9, 1}, O::southNorth});
    f.loop.runUntilIdle();
    const int refusedBefore = f.table->refusedDrops;
    f.instance->shipTurned(SeaBattleShipType::destroyer);
    f.loop.runUntilIdle();
    EXPECT_EQ(pose(), (SeaBattlePose{{9, 1}, O::southNorth})) << "no other turn is tried";
    EXPECT_EQ(f.table->refusedDrops, refusedBefore + 1);
}

// A new match begins with the loading; a restart is a new match (another id) that plays the
// opening again from its start, and goes on to the placing.
TEST(SeaBattleStateRunners, ARestartIsANewMatchThatBeginsWithTheOpening) {
    const auto fresh = SeaBattle::newGameCreationData({}).currentState;
    const auto restart = SeaBattle::restartCreationData({}).currentState;
    EXPECT_EQ(fresh.stateSerialized.state(), State::loading);
    ASSERT_EQ(restart.stateSerialized.state(), State::intro);
    EXPECT_EQ(std::get<SeaBattleGameStateSerialized::intro>(restart.stateSerialized.value)._0,
              SeaBattleIntroDataNetworked{});
    EXPECT_NE(restart.gameDataNetworked.matchId, fresh.gameDataNetworked.matchId);
    EXPECT_EQ(restart.gameDataNetworked.boards.size(), 2u);
    SeaBattleMatchFixture f;
    f.start(SeaBattle::restartCreationData({}));
    EXPECT_EQ(f.instance->state(), State::intro);
    EXPECT_TRUE(f.playUntil([&] { return f.instance->state() == State::placingShips; }, 10.0));
}

TEST(SeaBattleStateRunners, ActingAutomaticallyPlacesTheSeatsFleetAndFiresItsShot) {
    SeaBattleMatchFixture f({localSeat(), botSeat()});
    f.start(SeaBattle::newGameCreationData({}));
    const auto board = [&](std::int64_t seat) {
        return f.instance->serializedState().gameDataNetworked.board(seat);
    };
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::intro; }, 1.0));
    f.instance->actAutomatically(0);
    f.loop.runUntilIdle();
    EXPECT_TRUE(board(0).ships.empty()) << "the intro places nothing";
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::placingShips; }, 10.0));
    f.instance->actAutomatically(0);
    ASSERT_TRUE(f.playUntil([&] { return board(0).shipsLocked; }, 2.0)) << "placed, then confirmed";
    EXPECT_TRUE(board(0).hasAllShips());
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::fighting; }, 20.0));
    ASSERT_EQ(f.instance->serializedState().stateSerialized.fightingData()->attackingSeat, 0);
    f.instance->actAutomatically(0);
    f.loop.runUntilIdle();
    EXPECT_EQ(board(1).attackPoints.size(), 1u);
    f.instance->actAutomatically(0);
    f.loop.runUntilIdle();
    EXPECT_EQ(board(1).attackPoints.size(), 1u) << "one shot a turn";
}

// A snapshot of a fight after both fleets were placed, at seat 1's turn though no missile was
// fired yet.
void fightAtTheSecondSeatsTurn(SeaBattleGameSerialized& snapshot) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::placingShips; }, 10.0));
    f.instance->randomPlacementPressed();
    ASSERT_TRUE(f.playUntil(
        [&] { return f.instance->serializedState().gameDataNetworked.board(0).hasAllShips(); }, 2.0));
    f.instance->confirmPlacementPressed();
    f.loop.runUntilIdle();
    ASSERT_TRUE(f.playUntil([&] { return f.instance->state() == State::fighting; }, 20.0));
    snapshot = f.instance->serializedState();
    *snapshot.stateSerialized.fightingData() = {false, 1, 0};
    snapshot.gameDataNetworked.board(1).attackPoints.push_back({0, 0});
}

TEST(SeaBattleStateRunners, ARestoredFightEntersWithTheSnapshotsTurnNotAFreshOne) {
    SeaBattleGameSerialized snapshot;
    ASSERT_NO_FATAL_FAILURE(fightAtTheSecondSeatsTurn(snapshot));
    SeaBattleMatchFixture resumed;
    resumed.start({snapshot});
    ASSERT_EQ(resumed.instance->state(), State::fighting);
    EXPECT_EQ(resumed.instance->serializedState().stateSerialized.fightingData()->attackingSeat, 1);
    EXPECT_FALSE(resumed.table->attackEnabled) << "the bot's turn";
    EXPECT_FALSE(resumed.table->hintShown) << "only the seat that fires is shown a message";
}

// A player who comes back at the second seat in the middle of the fight takes that seat's side
// of the table, and fires when the snapshot says it is its turn.
TEST(SeaBattleStateRunners, APlayerRestoredAtTheSecondSeatFacesItsOwnFleetAndFiresInItsTurn) {
    SeaBattleGameSerialized snapshot;
    ASSERT_NO_FATAL_FAILURE(fightAtTheSecondSeatsTurn(snapshot));
    SeaBattleMatchFixture resumed({botSeat(), localSeat()});
    resumed.start({snapshot});
    ASSERT_EQ(resumed.instance->state(), State::fighting);
    EXPECT_EQ(resumed.table->nearSeat, 1);
    EXPECT_EQ(resumed.table->farSeat, 0);
    EXPECT_GE(resumed.table->matchesShown, 1) << "the restored boards are on the table";
    EXPECT_TRUE(resumed.table->attackEnabled) << "the returning player's turn";
}

} // namespace
} // namespace seabattle
