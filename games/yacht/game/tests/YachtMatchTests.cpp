#include "games/yacht/game/tests/YachtMatchFixture.hpp"

#include "games/yacht/game/YachtSessionFactory.hpp"
#include "games/yacht/visuals/DiceThrowHandler.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace yacht::testing {
namespace {

bool everySheetFull(const YachtGameState& state) {
    for (const auto& [seat, sheet] : state.playerScores) {
        if (sheet.size() != allYachtCategories.size())
            return false;
    }
    return !state.playerScores.empty();
}

// Bots on every seat, through the whole instance: throws, flights, marks and turn changes,
// until the twelfth round is marked.
TEST(YachtMatch, BotsOnEverySeatPlayTheMatchToItsEnd) {
    using AI = platform::EmberwickAIConfiguration;
    struct Case {
        const char* name;
        std::vector<platform::PlayerSlotState<Yacht>> seats;
    };
    const std::vector<Case> cases = {
        {"easy against hard", {botSeat(AI::easy()), botSeat(AI::hard(), platform::AIColor::blue)}},
        {"three medium bots",
         {botSeat(), botSeat(AI::medium(), platform::AIColor::blue),
          botSeat(AI::medium(), platform::AIColor::yellow)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YachtMatchFixture match(c.seats);
        match.start(YachtMatchFixture::newGame());
        ASSERT_TRUE(match.playUntil([&] { return !match.instance->isPlaying(); }, 60.0 * 12 * 4));
        match.play(2.0);
        EXPECT_TRUE(match.real().isGameOver());
        EXPECT_TRUE(everySheetFull(match.real()));
        EXPECT_EQ(match.game().engine().displayedState, match.real());
        EXPECT_EQ(match.saves->finishes, 1);
        ASSERT_EQ(match.results.size(), 1u);
        EXPECT_EQ(match.results.front(), platform::Analytics::Result::lose) << "no seat is held here";
    }
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), the
// bot's whole turn plays out (its throws fly, its mark is made, the turn comes over) and the
// table then settles to wait for the player without a step.
TEST(YachtMatch, SteppedOnlyWhenDueTheBotsTurnPlaysOutAndTheTableSettles) {
    YachtMatchFixture match({botSeat(), localSeat()});
    match.start(YachtMatchFixture::newGame());
    const auto playersTurnShown = [&] {
        return match.real().currentPlayer == 1 && match.game().engine().displayedState == match.real() &&
               !match.game().diceThrowHandler()->isBusy();
    };
    EXPECT_EQ(match.stallPlayingOnlyWhenDue(playersTurnShown), std::nullopt);
    EXPECT_EQ(match.real().scores(0).size(), 1u);
    const auto still = [&] {
        return match.instance->secondsUntilDue() == host::FrameDue(host::notDue);
    };
    EXPECT_EQ(match.stallPlayingOnlyWhenDue(still, 600), std::nullopt) << "the table comes to rest";
}

// The throw button: the free dice fly and land flat on the results the throw decided, showing
// them face up, and the real and shown states agree once the dice are aligned.
TEST(YachtMatch, AThrowFromTheTableLandsFlatOnItsResults) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    EXPECT_FALSE(match.game().throwDice()) << "a second throw waits for the first";
    ASSERT_TRUE(match.playUntil([&] { return !match.game().diceThrowHandler()->isBusy(); }, 5.0));
    EXPECT_EQ(match.real().currentThrowsLeft, 2);
    EXPECT_EQ(match.real().currentPlayer, 0);
    const auto* root = match.table->root.get();
    for (const auto& die : match.game().diceThrowHandler()->dice()) {
        SCOPED_TRACE(die->networkId);
        EXPECT_EQ(die->currentResult(), match.real().currentDice.at(die->networkId).result);
        const host::Vec3 up =
            die->entity->convertDirectionTo(platform::Dice::orientationForResult(die->currentResult()), root);
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "lies flat with its face up";
        EXPECT_NEAR(die->entity->position(root).y, DiceThrowHandler::halfEdge + 0.003f, 1e-3f)
            << "rests in the line";
    }
    EXPECT_EQ(match.game().engine().displayedState, match.real());
}

// After a throw the pad offers the open categories; a click on a row marks it and hands the
// turn to the next seat, whose bot then plays.
// A lock that arrives while this device still shows the throw flying is taken, and the die
// shows it once the flight has landed.
TEST(YachtMatch, ALockArrivingWhileTheDiceFlyIsAppliedOnceTheyLand) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return match.real().currentThrowsLeft == 2; }, 3.0));
    const auto& handler = *match.game().diceThrowHandler();
    ASSERT_TRUE(handler.isBusy()) << "the dice are still flying";
    host::ScopedLogCapture capture;
    const std::int64_t face = match.real().currentDice.at(2).result;
    match.sender->send({YachtStateUpdateMessageData::diceState{{{2, face, true}}}});
    ASSERT_TRUE(match.playUntil([&] { return !handler.isBusy(); }, 5.0));
    EXPECT_FALSE(capture.contains("Discarded invalid Yacht state update"));
    EXPECT_TRUE(match.real().currentDice.at(2).isLocked);
    EXPECT_TRUE(handler.dice().at(2)->isLocked());
    EXPECT_EQ(handler.dice().at(2)->currentResult(), face);
}

// Two marks of one turn reach the arbitrator before the first comes back as an execute: the
// second no longer fits once the first has landed, so it is not carried out at all, rather
// than carried out and then refused by every device.
TEST(YachtMatch, ASecondMarkOfOneTurnIsNotCarriedOutWhileTheFirstIsOnItsWay) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return !match.game().diceThrowHandler()->isBusy(); }, 5.0));
    const YachtGameState& real = match.real();
    const auto markOf = [&](YachtCategory category) {
        return YachtStateUpdateMessageData{YachtStateUpdateMessageData::markScore{
            turnAfterMarking(turnData(real)), {0, category, {{std::string(rawValue(category)), 0}}}}};
    };
    host::ScopedLogCapture capture;
    match.sender->send(markOf(YachtCategory::yacht));
    match.sender->send(markOf(YachtCategory::choice));
    ASSERT_TRUE(match.playUntil([&] { return match.real().currentPlayer == 1; }, 3.0));
    match.play(0.5);
    EXPECT_TRUE(capture.contains("dropped request")) << "the second mark is judged after the first";
    EXPECT_FALSE(capture.contains("Discarded invalid Yacht state update"));
    EXPECT_EQ(match.real().scores(0), (YachtScoreSheet{{YachtCategory::yacht, 0}}));
}

// Choosing is two steps: a click on an open cell of the seat on turn selects it (a cell of
// another seat changes nothing), the confirm button marks it.
TEST(YachtMatch, ASelectedCellIsMarkedOnConfirmAndHandsTheTurnOn) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return match.game().scorePad()->data().pressable; }, 5.0));
    const auto& pad = *match.game().scorePad();
    EXPECT_EQ(pad.data().possibleScores.size(), allYachtCategories.size());
    const auto faces = match.game().engine().displayedDiceResults();
    const std::int64_t expected = score(YachtCategory::choice, faces);
    auto& padToPress = *match.game().scorePad();
    padToPress.pressedUpPressable({pad.scoreButton(1, YachtCategory::choice)});
    EXPECT_EQ(pad.selectedCategory(), std::nullopt) << "another seat's cell";
    padToPress.pressedUpPressable({pad.scoreButton(0, YachtCategory::choice)});
    EXPECT_EQ(pad.selectedCategory(), YachtCategory::choice);
    EXPECT_TRUE(pad.isConfirmButtonShowing());
    match.play(1.0);
    EXPECT_EQ(match.real().scores(0).size(), 0u) << "nothing is marked before the confirm";
    padToPress.confirmSelection();
    ASSERT_TRUE(match.playUntil([&] { return match.real().currentPlayer == 1; }, 3.0));
    EXPECT_EQ(match.real().scores(0).at(YachtCategory::choice), expected);
    EXPECT_EQ(pad.selectedCategory(), std::nullopt) << "the turn changed hands";
    EXPECT_FALSE(match.game().scorePad()->data().pressable);
    ASSERT_TRUE(match.playUntil(
        [&] { return match.real().currentPlayer == 0 && match.real().currentRound == 1; }, 30.0))
        << "the bot plays its turn and hands it back";
    EXPECT_EQ(match.real().scores(1).size(), 1u);
}

// A turn played for the seat on turn crosses one of its open rows out with 0 after a throw, and
// hands the turn on; a seat that is not on turn is left alone.
TEST(YachtMatch, ATurnPlayedForTheSeatCrossesOutOneOpenRowAndHandsTheTurnOn) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return match.game().scorePad()->data().pressable; }, 5.0));
    match.instance->autoPlayTurn(1);
    match.play(1.0);
    EXPECT_EQ(match.real().currentPlayer, 0) << "seat 1 is not on turn";
    EXPECT_TRUE(match.real().scores(0).empty());

    match.instance->autoPlayTurn(0);
    ASSERT_TRUE(match.playUntil([&] { return match.real().currentPlayer == 1; }, 3.0));
    const auto& sheet = match.real().scores(0);
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet.begin()->second, 0);
}

// The pad is picked up for the camera by a click on the pad outside an open cell (another click
// puts it down); it never comes up by itself, not even after the last throw, when it would hide
// the dice just thrown; marking a row puts it down and the camera goes back to the table.
TEST(YachtMatch, ThePadComesUpForTheCameraAndGoesDownAfterAMark) {
    using Focus = runner::PointOfInterest::Focus;
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    auto& game = match.game();
    const auto& pad = *game.scorePad();
    const auto& camera = *game.pointOfInterestController();
    const auto framesThePad = [&] {
        return std::holds_alternative<Focus::Average>(camera.lastPointOfInterest()->focus.value);
    };
    ASSERT_FALSE(camera.isPadPickedUp());
    ASSERT_FALSE(framesThePad());
    game.scorePad()->pressedUpPressable({pad.pickUpRegion()});
    EXPECT_TRUE(camera.isPadPickedUp());
    EXPECT_TRUE(framesThePad());
    game.scorePad()->pressedUpPressable({pad.pickUpRegion()});
    EXPECT_FALSE(camera.isPadPickedUp());
    EXPECT_FALSE(framesThePad());

    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(match.playUntil([&] { return game.throwDice(); }, 10.0)) << n;
        // The dice fly (the pad offers nothing), then land and show what they score.
        ASSERT_TRUE(match.playUntil([&] { return !pad.data().pressable; }, 10.0)) << n;
        ASSERT_TRUE(match.playUntil([&] { return pad.data().pressable; }, 10.0)) << n;
        EXPECT_FALSE(camera.isPadPickedUp()) << n;
        EXPECT_FALSE(framesThePad()) << n;
    }
    // Picked up and closed again with no throw left, it stays down (it used to come straight
    // back up, so its close button seemed to do nothing).
    game.scorePad()->pressedUpPressable({pad.pickUpRegion()});
    ASSERT_TRUE(camera.isPadPickedUp());
    game.scorePad()->closeButtonPressed();
    match.play(1.0);
    EXPECT_FALSE(camera.isPadPickedUp());
    game.scorePad()->pressedUpPressable({pad.pickUpRegion()});
    EXPECT_TRUE(framesThePad());
    game.scorePad()->pressedUpPressable({pad.scoreButton(0, YachtCategory::choice)});
    game.scorePad()->confirmSelection();
    ASSERT_TRUE(match.playUntil([&] { return match.real().currentPlayer == 1; }, 3.0));
    // The pad goes down once the table has shown the mark.
    EXPECT_TRUE(match.playUntil([&] { return !camera.isPadPickedUp(); }, 3.0));
    EXPECT_FALSE(framesThePad());
}

// A match saved mid-way resumes to the same state; a finished one resumes without being
// recorded or reported again.
TEST(YachtMatch, ASavedMatchResumesToTheSameStateAndAFinishedOneIsNotRecordedTwice) {
    const std::vector<platform::PlayerSlotState<Yacht>> seats = {
        botSeat(), botSeat(platform::EmberwickAIConfiguration::hard(), platform::AIColor::blue)};
    YachtCreateSessionMessageData midway, finished;
    {
        YachtMatchFixture match(seats);
        match.start(YachtMatchFixture::newGame());
        ASSERT_TRUE(match.playUntil([&] { return match.real().currentRound >= 4; }, 600.0));
        midway = match.receiver->currentCreationData();
        ASSERT_TRUE(match.playUntil([&] { return !match.instance->isPlaying(); }, 600.0));
        match.play(2.0);
        finished = match.receiver->currentCreationData();
    }
    {
        YachtMatchFixture resumed(seats);
        resumed.start(midway);
        const auto& saved = std::get<YachtCreateSessionMessageData::runningGame>(midway.value).state;
        EXPECT_EQ(resumed.real(), saved.toState());
        ASSERT_TRUE(resumed.playUntil([&] { return !resumed.instance->isPlaying(); }, 600.0));
        EXPECT_TRUE(everySheetFull(resumed.real()));
    }
    {
        YachtMatchFixture resumed(seats);
        resumed.start(finished);
        resumed.play(3.0);
        EXPECT_FALSE(resumed.instance->isPlaying());
        EXPECT_EQ(resumed.saves->finishes, 0);
        EXPECT_TRUE(resumed.results.empty());
    }
}

// The hints the player here was shown, last one last (none: the hint box went away).
struct RecordingPages final : YachtPages {
    std::vector<std::optional<platform::QFString>> hints;
    void showHint(std::optional<platform::QFString> hint) override { hints.push_back(std::move(hint)); }
};

// A new match is saved before anything is thrown, so that it can be taken up again at once.
TEST(YachtMatch, ANewMatchIsSavedBeforeItsFirstThrow) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    EXPECT_GE(match.saves->saves, 1);
    EXPECT_TRUE(match.instance->isPlaying());
    EXPECT_EQ(match.real().currentThrowsLeft, match.real().numberOfThrows) << "nothing thrown yet";
}

// A match saved after the player's first throw of a turn resumes counting that turn's throws
// left rather than asking for the first throw again.
TEST(YachtMatch, ATurnResumedAfterAThrowHintsTheThrowsLeft) {
    YachtCreateSessionMessageData midTurn;
    {
        YachtMatchFixture match;
        match.start(YachtMatchFixture::newGame());
        match.play(1.0);
        ASSERT_TRUE(match.game().throwDice());
        ASSERT_TRUE(match.playUntil([&] { return !match.game().diceThrowHandler()->isBusy(); }, 5.0));
        ASSERT_EQ(match.real().currentPlayer, 0);
        ASSERT_EQ(match.real().currentThrowsLeft, match.real().numberOfThrows - 1);
        midTurn = match.receiver->currentCreationData();
    }
    YachtMatchFixture resumed;
    auto pages = std::make_shared<RecordingPages>();
    resumed.pagesView = pages;
    resumed.start(midTurn);
    resumed.play(1.0);
    ASSERT_FALSE(pages->hints.empty());
    const auto& last = pages->hints.back();
    ASSERT_TRUE(last.has_value()) << "the player here is on turn";
    EXPECT_EQ(last->key, "Yacht.Hint.RollsLeft");
    EXPECT_EQ(last->arguments, std::vector<platform::QFStringArgument>{
                                   static_cast<std::int64_t>(resumed.real().numberOfThrows - 1)});
}

// A snapshot for another number of seats comes from outside (a peer, a save): it is refused
// and the match goes on unchanged.
TEST(YachtMatch, AStateForAnotherSeatCountIsRefusedAndTheMatchGoesOn) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(0.5);
    const YachtGameState before = match.real();
    match.instance->game()->applyGameState(YachtGameStateData::initial(3));
    EXPECT_EQ(match.real(), before);
    EXPECT_EQ(match.real().numberOfPlayers, 2);
    EXPECT_TRUE(match.game().throwDice());
}

// The result box turns its front to the seat that threw, whatever way the pivot has turned.
TEST(YachtMatch, TheResultBoxFacesTheThrowersSeat) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    auto& game = match.game();
    const host::Quat turns[] = {host::identityQuat(), glm::angleAxis(2.0f, host::Vec3(0.0f, 1.0f, 0.0f))};
    for (const auto& turn : turns) {
        game.pivot()->setOrientation(turn);
        for (std::int64_t seat = 0; seat < 2; ++seat) {
            game.pointResultBox(game.seatPlace(seat));
            const host::Vec3 front =
                game.resultBoxHolder()->orientation(match.table->root.get()) * host::Vec3(0.0f, 0.0f, 1.0f);
            const host::Vec3 towards = glm::normalize(game.seatPlace(seat));
            EXPECT_GT(glm::dot(front, towards), 0.999f) << "seat " << seat;
            EXPECT_NEAR(front.y, 0.0f, 1e-5f);
        }
    }
}

// Lining the dice up turns each die the alignment names to its result and straightens every
// other one to the face it shows, keeping the way it was turned about the vertical.
TEST(YachtMatch, AnAlignmentShowsTheNamedResultsAndStraightensTheRest) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    auto& handler = *match.game().diceThrowHandler();
    const auto* root = match.table->root.get();
    const auto& dice = handler.dice();
    ASSERT_GE(dice.size(), 2u);
    const host::Quat heading = glm::angleAxis(0.6f, host::Vec3(0.0f, 1.0f, 0.0f));
    const host::Quat tilt = glm::angleAxis(0.15f, host::Vec3(1.0f, 0.0f, 0.0f));
    for (const auto& die : dice)
        die->entity->setOrientation(heading * tilt, root);
    const std::int64_t shownBefore = dice[1]->currentResult();
    const std::int64_t named = dice[0]->currentResult() == 5 ? 2 : 5;
    DiceActionType align{
        DiceActionType::alignDiceToResult{{{dice[0]->networkId, named, false}}, {0, 0, 0.35f}}, 0.3};
    handler.queueDiceAction(align);
    ASSERT_TRUE(match.playUntil([&] { return !handler.isBusy(); }, 2.0));
    EXPECT_EQ(dice[0]->currentResult(), named);
    EXPECT_EQ(dice[1]->currentResult(), shownBefore);
    for (std::size_t i = 0; i < 2; ++i) {
        const host::Vec3 up = dice[i]->entity->convertDirectionTo(
            platform::Dice::orientationForResult(dice[i]->currentResult()), root);
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "die " << i << " lies flat";
    }
    // Straightening undoes the tilt alone: the die keeps its heading.
    EXPECT_GT(std::abs(glm::dot(dice[1]->entity->orientation(root), heading)), 0.9999f);
}

// The last throw of a turn locks every die where it lands, so that the table shows no throw is
// left, though no die was clicked; the earlier throws lock nothing, and the mark frees them all.
TEST(YachtMatch, OnlyTheLastThrowOfATurnShowsEveryDieLocked) {
    YachtMatchFixture match;
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    auto& game = match.game();
    const auto lockedDice = [&] {
        const auto& dice = game.diceThrowHandler()->dice();
        return std::count_if(dice.begin(), dice.end(), [](const auto& die) { return die->isLocked(); });
    };
    for (long expected : {0L, 0L, 5L}) {
        ASSERT_TRUE(match.playUntil([&] { return game.throwDice(); }, 10.0));
        ASSERT_TRUE(match.playUntil([&] { return !game.scorePad()->data().pressable; }, 10.0));
        ASSERT_TRUE(match.playUntil([&] { return game.scorePad()->data().pressable; }, 10.0));
        EXPECT_EQ(lockedDice(), expected) << "throws left " << match.real().currentThrowsLeft;
    }
    game.scorePad()->pressedUpPressable({game.scorePad()->scoreButton(0, YachtCategory::choice)});
    game.scorePad()->confirmSelection();
    ASSERT_TRUE(match.playUntil(
        [&] { return match.real().currentPlayer == 1 && !game.diceThrowHandler()->isBusy(); }, 5.0));
    EXPECT_EQ(lockedDice(), 0L);
}

} // namespace
// A seat's symbol stands out from its disc: white on a strong colour, ink on a pale one, where
// the lone player's white symbol on grey showed an empty disc.
TEST(YachtSeatPicture, ASymbolReadsOnItsSeatsColour) {
    const std::pair<platform::PlayerSlotOccupant, bool> cases[] = {
        {platform::PlayerSlotOccupant::localPlayer({platform::PlayerColor::singlePlayerGray, {}, {}}), true},
        {platform::PlayerSlotOccupant::localPlayer({platform::PlayerColor::yellow, {}, {}}), true},
        {platform::PlayerSlotOccupant::remotePlayer({platform::PlayerColor::blue, {}, {}}), false},
    };
    for (const auto& [occupant, inkWanted] : cases) {
        SCOPED_TRACE(inkWanted ? "pale seat" : "strong seat");
        const auto picture = seatPicture(occupant);
        ASSERT_TRUE(picture);
        int strokes = 0, dark = 0;
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                const host::Rgba p = picture->pixel(x, y);
                if (p.a < 0.8f)
                    continue;
                ++strokes;
                dark += (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) < 0.3f;
            }
        }
        ASSERT_GT(strokes, 100) << "the symbol is drawn";
        EXPECT_EQ(dark > strokes / 2, inkWanted) << dark << " dark of " << strokes;
    }
}

} // namespace yacht::testing
