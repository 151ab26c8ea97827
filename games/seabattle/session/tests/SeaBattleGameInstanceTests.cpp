#include "games/seabattle/session/tests/SeaBattleMatchFixture.hpp"

#include "host/json/Json.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using testing::botSeat;
using testing::localSeat;
using testing::SeaBattleMatchFixture;
constexpr std::int64_t botSeat_ = 1;
using Update = SeaBattleStateUpdateMessageData;
using State = SeaBattleGameState;

// Plays frames until the condition holds or `seconds` have passed.
template <typename Condition> bool playUntil(SeaBattleMatchFixture& f, double seconds, Condition condition) {
    return f.playUntil(condition, seconds);
}

// The local player places the fleet by the random button and confirms it.
void placeAndConfirm(SeaBattleMatchFixture& f) {
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::placingShips; }));
    f.frame();
    // Random placement takes fewer than five ships, confirm five.
    EXPECT_TRUE(f.table->shuffleEnabled);
    EXPECT_FALSE(f.table->confirmEnabled);
    f.instance->randomPlacementPressed();
    // The ships land one after another.
    ASSERT_TRUE(playUntil(
        f, 2.0, [&] { return f.instance->serializedState().gameDataNetworked.board(0).hasAllShips(); }));
    EXPECT_TRUE(f.table->confirmEnabled);
    EXPECT_FALSE(f.table->shuffleEnabled);
    f.instance->confirmPlacementPressed();
    f.loop.runUntilIdle();
    EXPECT_TRUE(f.instance->serializedState().gameDataNetworked.board(0).shipsLocked);
}

// Fires at the first cell the player may fire at.
bool fireAtFirstFreeCell(SeaBattleMatchFixture& f) {
    for (std::int64_t y = 0; y < 10; ++y) {
        for (std::int64_t x = 0; x < 10; ++x) {
            if (f.instance->mayAttack({x, y})) {
                f.instance->attackPressed({x, y});
                return true;
            }
        }
    }
    return false;
}

// "Place your ships" stands while the local fleet is being placed and goes once it is locked:
// the hint then waits for the other player or goes, and the fight brings its own.
TEST(SeaBattleGameInstance, ThePlacingHintGoesOnceTheFleetIsLocked) {
    const std::string place = platform::QFString::localized("SeaBattle.Hint.PlaceShips").description();
    for (bool botFirst : {false, true}) {
        SCOPED_TRACE(botFirst ? "the bot locks first" : "the player locks first");
        SeaBattleMatchFixture f;
        f.start(SeaBattle::newGameCreationData({}));
        ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::placingShips; }));
        EXPECT_EQ(f.table->hint, place);
        EXPECT_TRUE(f.table->hintShown);
        EXPECT_FALSE(f.table->hintHasHeader) << "placing is no turn: no \"your turn\" over it";
        if (botFirst) {
            ASSERT_TRUE(playUntil(f, 10.0, [&] {
                return f.instance->serializedState().gameDataNetworked.board(botSeat_).shipsLocked;
            }));
        }
        placeAndConfirm(f);
        EXPECT_FALSE(f.table->hintShown && f.table->hint == place) << "still asks to place a locked fleet";
        ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::fighting; }));
        EXPECT_NE(f.table->hint, place);
        EXPECT_TRUE(f.table->hintShown);
    }
}

// Once the player has fired, the hint no longer asks for a square: until the next turn a
// press on the radar is refused, and a hint still asking for one reads as a lost click.
TEST(SeaBattleGameInstance, TheFireHintGoesAsSoonAsThePlayerFires) {
    const std::string fire = platform::QFString::localized("SeaBattle.Hint.FireMissile").description();
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    placeAndConfirm(f);
    ASSERT_TRUE(
        playUntil(f, 10.0, [&] { return f.instance->state() == State::fighting && f.table->attackEnabled; }));
    for (int turn = 0; turn < 3 && f.instance->isPlaying(); ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(f.table->hintShown);
        ASSERT_EQ(f.table->hint, fire);
        EXPECT_TRUE(f.table->hintHasHeader) << "the call to fire stands under \"your turn\"";
        ASSERT_TRUE(fireAtFirstFreeCell(f));
        EXPECT_FALSE(f.table->hintShown && f.table->hint == fire) << "still asks for a square after the shot";
        EXPECT_FALSE(fireAtFirstFreeCell(f)) << "a second shot in the same turn";
        // While the bot fires back, this device is the target: it is shown no message at all.
        ASSERT_TRUE(playUntil(f, 10.0, [&] {
            const auto state = f.instance->serializedState();
            const auto* turn = state.stateSerialized.fightingData();
            return !f.instance->isPlaying() || (turn && !turn->isCeasefire && turn->attackingSeat == 1);
        }));
        if (f.instance->isPlaying()) {
            EXPECT_FALSE(f.table->hintShown) << "the target is shown " << f.table->hint;
        }
        ASSERT_TRUE(playUntil(f, 10.0, [&] { return !f.instance->isPlaying() || f.table->attackEnabled; }));
    }
}

TEST(SeaBattleGameInstance, AMatchAgainstTheBotRunsFromTheIntroThroughPlacingAndTheFightToItsEnd) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    EXPECT_EQ(f.instance->state(), State::loading);
    f.play(0.1);
    EXPECT_EQ(f.instance->state(), State::intro);
    EXPECT_FALSE(f.instance->mayMoveShips()) << "no ship moves during the intro";
    placeAndConfirm(f);
    EXPECT_FALSE(f.table->controlsVisible);
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::fighting; }))
        << "the bot places and locks its fleet by itself";
    EXPECT_EQ(f.table->hint, platform::QFString::localized("SeaBattle.Hint.FireMissile").description());
    EXPECT_TRUE(f.table->attackEnabled);
    EXPECT_EQ(f.table->fleetsLowered, 1) << "the fleets settle into the water before the fight";
    EXPECT_EQ(f.table->openSilo, std::optional<std::int64_t>(0)) << "the attacker's silo stands open";
    int shots = 0;
    while (f.instance->isPlaying() && shots < 100) {
        if (fireAtFirstFreeCell(f)) {
            ++shots;
            EXPECT_FALSE(f.table->attackEnabled) << "one request per turn";
        }
        playUntil(f, 6.0, [&] { return !f.instance->isPlaying() || f.table->attackEnabled; });
    }
    ASSERT_EQ(f.instance->state(), State::gameOver);
    EXPECT_EQ(f.table->openSilo, std::nullopt);
    EXPECT_EQ(f.table->framings, (std::vector<State>{State::loading, State::intro, State::placingShips,
                                                     State::fightIntro, State::fighting, State::gameOver}))
        << "the camera is pointed once as each state begins";
    const auto& data = f.instance->serializedState().gameDataNetworked;
    ASSERT_TRUE(SeaBattleMatchReferee::winningSeat(data));
    EXPECT_EQ(f.pages->winsShown, 0) << "the last impact plays out before the win page";
    f.play(winPageDelaySeconds + 0.1);
    EXPECT_EQ(f.pages->winsShown, 1);
    EXPECT_EQ(f.saves->finishes, 1);
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], *SeaBattleMatchReferee::winningSeat(data) == 0
                                ? platform::Analytics::Result::win
                                : platform::Analytics::Result::lose);
    EXPECT_EQ(f.pages->lastStatistics.winnerIndex, *SeaBattleMatchReferee::winningSeat(data));
    EXPECT_EQ(static_cast<std::size_t>(f.pages->lastStatistics.missilesFiredWhite),
              data.board(1).attackPoints.size());
    // A finished match resumed elsewhere is shown, never recorded again.
    SeaBattleMatchFixture resumed;
    resumed.start({f.instance->serializedState()});
    EXPECT_EQ(resumed.instance->state(), State::gameOver);
    EXPECT_EQ(resumed.table->framings, std::vector<State>{State::gameOver});
    resumed.play(winPageDelaySeconds + 0.1);
    EXPECT_EQ(resumed.pages->winsShown, 1);
    EXPECT_EQ(resumed.saves->finishes, 0);
    EXPECT_TRUE(resumed.results.empty());
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), a whole
// match against the bot still runs: the intro, the bot's fleet, the fight's intro, the bot's shots
// after its pauses and the win page after the end; waiting for the player's shot, the table rests.
TEST(SeaBattleGameInstance, SteppedOnlyWhenDueAWholeMatchAgainstTheBotRunsToItsWinPage) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    ASSERT_EQ(f.stallPlayingOnlyWhenDue([&] { return f.instance->state() == State::placingShips; }),
              std::nullopt);
    f.instance->randomPlacementPressed();
    ASSERT_EQ(f.stallPlayingOnlyWhenDue(
                  [&] { return f.instance->serializedState().gameDataNetworked.board(0).hasAllShips(); }),
              std::nullopt);
    f.instance->confirmPlacementPressed();
    f.loop.runUntilIdle();
    ASSERT_EQ(f.stallPlayingOnlyWhenDue([&] { return f.table->attackEnabled; }), std::nullopt);
    const auto still = [&] {
        return f.instance->secondsUntilDue() == host::FrameDue(host::notDue);
    };
    EXPECT_EQ(f.stallPlayingOnlyWhenDue(still, 100), std::nullopt) << "the table rests for the player's shot";
    for (int shots = 0; f.instance->isPlaying() && shots < 100; ++shots) {
        ASSERT_TRUE(fireAtFirstFreeCell(f));
        ASSERT_EQ(
            f.stallPlayingOnlyWhenDue([&] { return !f.instance->isPlaying() || f.table->attackEnabled; }),
            std::nullopt);
    }
    EXPECT_EQ(f.stallPlayingOnlyWhenDue([&] { return f.pages->winsShown == 1; }), std::nullopt);
}

TEST(SeaBattleGameInstance, TheOpeningRunsItsStepsForSevenPointEightSecondsAfterItsFirstFrame) {
    SeaBattleMatchFixture f;
    f.frameSeconds = 0.125;
    f.start(SeaBattle::newGameCreationData({}));
    f.frame(); // loading hands over to the intro
    ASSERT_EQ(f.instance->state(), State::intro);
    // The opening starts with the intro's first frame (0.125 s on its clock): the frame that
    // brings the clock to 8.0 s ends it, every frame before is still the intro.
    for (int frame = 1; frame < 64; ++frame) {
        f.frame();
        ASSERT_EQ(f.instance->state(), State::intro) << "frame " << frame;
    }
    f.frame();
    EXPECT_EQ(f.instance->state(), State::placingShips);
}

TEST(SeaBattleGameInstance, TheBotsAvatarPacesItsMovesAndReactsToTheShotsOnIt) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::placingShips; }));
    using Mode = SeaBattleBotVisuals::Mode;
    const auto botShips = [&] {
        return f.instance->serializedState().gameDataNetworked.board(botSeat_).ships.size();
    };
    EXPECT_EQ(f.instance->avatar(botSeat_).data().mode, Mode::placingShips);
    // The bot's first ship waits out the opening's cool-down and activity (1.5 s).
    f.play(1.3);
    EXPECT_EQ(botShips(), 0u);
    ASSERT_TRUE(playUntil(f, 1.0, [&] { return botShips() > 0; }));
    ASSERT_TRUE(playUntil(f, 10.0, [&] {
        return f.instance->avatar(botSeat_).data().mode == Mode::waitingForOthersToPlaceShips;
    })) << "a locked fleet waits for the others";
    placeAndConfirm(f);
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.table->attackEnabled; }));
    EXPECT_EQ(f.instance->avatar(botSeat_).data().fightingMode, SeaBattleBotVisuals::FightingMode::isTarget);
    ASSERT_TRUE(fireAtFirstFreeCell(f));
    f.loop.runUntilIdle();
    ASSERT_TRUE(f.instance->isMissileFlying());
    EXPECT_EQ(f.instance->avatar(botSeat_).data().brainCoolDownTimer, 600.0)
        << "held while the missile flies";
    ASSERT_TRUE(playUntil(f, 5.0, [&] { return !f.instance->isMissileFlying(); }));
    EXPECT_EQ(f.instance->avatar(botSeat_).data().fightingMode,
              SeaBattleBotVisuals::FightingMode::isAttacker);
    EXPECT_EQ(f.table->openSilo, std::optional<std::int64_t>(botSeat_));
}

// A bot seat whose brain is ready is asked after every reset, whether or not it has something to
// do: during the fight's opening its avatar still paces as it did while placing, and every
// request there yields a pass.
TEST(SeaBattleGameInstance, AReadyBotIsAskedAfterEveryResetEvenWithNothingToDo) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    placeAndConfirm(f);
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::fightIntro; }));
    host::ScopedLogCapture log;
    double opening = 0.0;
    while (f.instance->state() == State::fightIntro && opening < 10.0) {
        f.frame();
        opening += f.frameSeconds;
    }
    std::size_t requests = 0;
    for (const auto& record : log.sink().records())
        requests += record.message.find("starting task for seat 1") != std::string::npos;
    // One request every 0.25 s + 0.4 s of the avatar's placing pace.
    EXPECT_GE(requests, static_cast<std::size_t>(opening / 0.65) - 1) << "in " << opening << " s";
    EXPECT_GE(requests, 2u);
}

TEST(SeaBattleGameInstance, ASavedMatchResumesToTheSameStateAndAMissileInTheAirHasLanded) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    placeAndConfirm(f);
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.table->attackEnabled; }));
    ASSERT_TRUE(fireAtFirstFreeCell(f));
    f.loop.runUntilIdle();
    ASSERT_TRUE(f.instance->isMissileFlying());
    const SeaBattleGameSerialized inFlight = f.instance->serializedState();
    EXPECT_TRUE(inFlight.stateSerialized.fightingData()->isCeasefire);
    // Written and read as a save would be.
    const auto decoded = host::decodeJson<SeaBattleCreateSessionMessageData>(
        host::encodeJson(SeaBattleCreateSessionMessageData{inFlight}));
    // Resumed with nobody in the second seat, so that no bot can fire before the state is read.
    SeaBattleMatchFixture resumed({localSeat(), platform::PlayerSlotState<SeaBattle>::empty()});
    resumed.start(decoded);
    EXPECT_EQ(resumed.instance->state(), State::fighting);
    EXPECT_EQ(resumed.instance->serializedState().gameDataNetworked, inFlight.gameDataNetworked);
    const auto* turn = resumed.instance->serializedState().stateSerialized.fightingData();
    EXPECT_FALSE(turn->isCeasefire) << "the recorded attack has landed";
    EXPECT_EQ(turn->attackingSeat, 1);
    EXPECT_FALSE(resumed.instance->isMissileFlying());
    // With the bot seated it takes up its turn.
    SeaBattleMatchFixture withBot({localSeat(), botSeat()});
    withBot.start(decoded);
    ASSERT_TRUE(playUntil(withBot, 6.0, [&] { return withBot.table->attackEnabled; }))
        << "the bot fired back";
}

// A match saved while the fleets went down into the water goes down again from the start when it
// is resumed (the snapshot holds no progress of the descent), and the fight begins once it is in.
TEST(SeaBattleGameInstance, AMatchResumedWhileTheFleetsGoDownGoesDownAgainThenFights) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    placeAndConfirm(f);
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::fightIntro; }));
    const auto decoded = host::decodeJson<SeaBattleCreateSessionMessageData>(
        host::encodeJson(SeaBattleCreateSessionMessageData{f.instance->serializedState()}));
    SeaBattleMatchFixture resumed;
    resumed.start(decoded);
    EXPECT_EQ(resumed.instance->state(), State::fightIntro);
    EXPECT_EQ(resumed.table->fleetsLowered, 1) << "the fleets go down again";
    EXPECT_FALSE(playUntil(resumed, 3.4, [&] { return resumed.instance->state() != State::fightIntro; }))
        << "the whole descent plays";
    EXPECT_TRUE(playUntil(resumed, 0.5, [&] { return resumed.instance->state() == State::fighting; }));
}

TEST(SeaBattleGameInstance, SnapshotsThatAreNoMatchOfOursAreRefusedAndTheMatchGoesOn) {
    host::ScopedLogCapture log;
    SeaBattleMatchFixture f;
    auto threeSeats = SeaBattle::newGameCreationData({});
    threeSeats.currentState.gameDataNetworked =
        SeaBattleGameDataNetworked::make(3, 10, 10, threeSeats.currentState.gameDataNetworked.matchId);
    f.start(threeSeats);
    EXPECT_EQ(f.instance->serializedState().gameDataNetworked.seatCount, 2) << "a new match began instead";
    EXPECT_TRUE(log.contains("a match has 2 seats, not 3"));
    placeAndConfirm(f);
    const auto before = f.instance->serializedState();
    f.receiver->restart(threeSeats, f.gameSlots());
    f.instance->applySerializedState(threeSeats.currentState);
    EXPECT_EQ(f.instance->serializedState(), before);
}

TEST(SeaBattleGameInstance, ADropTheRulesRefuseGoesBackAndOnlyTheSeatsHolderTakesAnUnfitPlacementOff) {
    SeaBattleMatchFixture f;
    f.start(SeaBattle::newGameCreationData({}));
    f.play(0.1);
    // During the intro nothing may be placed: the ship goes back to its dock at once.
    f.instance->shipDropped(SeaBattleShipType::carrier,
                            SeaBattlePose{{2, 2}, SeaBattleOrientation::southNorth});
    f.loop.runUntilIdle();
    EXPECT_EQ(f.table->refusedDrops, 1);
    EXPECT_FALSE(
        f.instance->serializedState().gameDataNetworked.board(0).hasShip(SeaBattleShipType::carrier));
    EXPECT_TRUE(f.receiver->refusalOfRequest(Update{
        Update::placeShip{0, 0, SeaBattleShipType::carrier, {{2, 2}, SeaBattleOrientation::southNorth}}}));
    ASSERT_TRUE(playUntil(f, 10.0, [&] { return f.instance->state() == State::placingShips; }));
    f.instance->shipDropped(SeaBattleShipType::carrier,
                            SeaBattlePose{{2, 2}, SeaBattleOrientation::southNorth});
    f.loop.runUntilIdle();
    const auto& board = f.instance->serializedState().gameDataNetworked.board(0);
    ASSERT_TRUE(board.hasShip(SeaBattleShipType::carrier));
    // A destroyer dropped across the carrier does not fit: back, with the game's feedback.
    f.instance->shipDropped(SeaBattleShipType::destroyer,
                            SeaBattlePose{{2, 3}, SeaBattleOrientation::southNorth});
    f.loop.runUntilIdle();
    EXPECT_EQ(f.table->refusedDrops, 2);
    EXPECT_FALSE(board.hasShip(SeaBattleShipType::destroyer));
    // An executed placement that does not fit this board: the device holding the seat asks to
    // take the ship off again, which comes back executed.
    f.receiver->receiveStateUpdate(Update{
        Update::placeShip{0, 0, SeaBattleShipType::destroyer, {{2, 3}, SeaBattleOrientation::southNorth}}});
    f.loop.runUntilIdle();
    EXPECT_FALSE(board.hasShip(SeaBattleShipType::destroyer));
    EXPECT_EQ(f.table->refusedDrops, 3);
    f.instance->shipDropped(SeaBattleShipType::carrier, std::nullopt);
    f.loop.runUntilIdle();
    EXPECT_FALSE(board.hasShip(SeaBattleShipType::carrier)) << "dropped off the pool: back to the dock";
}

// A device that holds no seat only watches: its table shows every fleet.
TEST(SeaBattleGameInstance, ADeviceThatHoldsNoSeatWatches) {
    SeaBattleMatchFixture watching({botSeat(), botSeat()});
    watching.start(SeaBattle::newGameCreationData({}));
    EXPECT_TRUE(watching.table->spectating);
    SeaBattleMatchFixture playing;
    playing.start(SeaBattle::newGameCreationData({}));
    EXPECT_FALSE(playing.table->spectating);
}

} // namespace
} // namespace seabattle
