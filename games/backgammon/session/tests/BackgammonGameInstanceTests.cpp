#include "games/backgammon/rules/BackgammonMatchReferee.hpp"
#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"
#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"
#include "games/backgammon/session/BackgammonNetworkSender.hpp"
#include "games/backgammon/session/SilentBackgammonTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/headless/RefusalCounter.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using Update = BackgammonStateUpdateMessageData;
using Creation = BackgammonCreateSessionMessageData;

// Counts the saves and keeps the match as the last one saved it, as a resume would read it.
struct RecordingSaveService final : platform::GameSaveService<Backgammon> {
    int saves = 0;
    std::optional<BackgammonCreateSessionMessageData> saved;
    std::weak_ptr<BackgammonGameInstance> instance;
    void save() override {
        ++saves;
        if (auto running = instance.lock()) {
            saved = running->currentCreationData();
        }
    }
    void finish() override {}
    void setInstance(const std::shared_ptr<BackgammonGameInstance>& running) override { instance = running; }
};

// One bare instance on silent furniture; executes are handed to it as the receiver would.
struct InstanceFixture {
    host::TestMainLoop loop;
    std::shared_ptr<SilentBackgammonTable> table = std::make_shared<SilentBackgammonTable>();
    std::shared_ptr<SilentBackgammonPages> pages = std::make_shared<SilentBackgammonPages>();
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::shared_ptr<BackgammonGameInstance> instance;
    std::shared_ptr<BackgammonNetworkReceiver> receiver;

    explicit InstanceFixture(const Creation& creation, BackgammonGameConfiguration configuration = {}) {
        instance = BackgammonGameInstance::create(
            {configuration, {}, {}, table, pages, saves, {}, {}, {}, {}}, creation);
        receiver = Backgammon::makeNetworkReceiver(instance);
    }
    const BackgammonGameState& state() const { return instance->gameState(); }
    // Plays what the table still has to show (the end screen follows the last move's landing).
    void settle() {
        for (int frame = 0; frame < 10000 && !instance->isIdle(); ++frame) {
            instance->tick(0.05);
        }
    }
};

Creation newGame(std::int64_t seed = 5) {
    return {Creation::newGame{host::UUID::random(), seed}};
}

std::vector<BackgammonMoveAction> firstSequence(const BackgammonGameState& s) {
    return s.possibleMoves.allFinalBoardStates().front().sequences.front();
}

// The bot's next request for the colour that acts now (the answer to an open double included).
std::optional<Update> botRequest(const BackgammonGameState& state) {
    const BackgammonShippedBotCalculator bot(state.moveCalculator.config);
    const BackgammonColor acting = BackgammonMatchReferee::isDoublePending(state)
                                       ? opponent(state.moves.back().requester)
                                       : state.currentTurn;
    const auto answer = BackgammonBotCalculator::answerFor(
        bot.computeMove(seatIndex(acting), state, BackgammonBotDifficulty::easy));
    return answer.data() ? std::optional<Update>(*answer.data()) : std::nullopt;
}

// A move request is logged with each move's places, joined by ", ".
TEST(BackgammonGameInstance, AMoveRequestIsLoggedWithItsPlaces) {
    using Position = BackgammonPosition;
    using Point = BackgammonBoardPosition;
    const std::vector<BackgammonMoveAction> moves{
        BackgammonMoveAction::move(Position::board(Point::point8, 2), Position::board(Point::point5, 1),
                                   BackgammonDiceId::light1),
        BackgammonMoveAction::moveAndCapture(Position::board(Point::point5, 1),
                                             Position::board(Point::point3, 0), BackgammonDiceId::light2)};
    EXPECT_EQ(tryMoveLogLine(moves), "try move piece  from: point8 to: point5, from: point5 to: point3");
    EXPECT_EQ(tryMoveLogLine({}), "try move piece  ");
}

TEST(BackgammonGameInstance, ANewMatchStartsWithTheOpeningRollAndAnExecutedMoveIsShownAndSaved) {
    InstanceFixture f(newGame());
    ASSERT_FALSE(f.state().moves.empty());
    EXPECT_EQ(f.state().moves.front().kind, BackgammonAction::Kind::diceroll);
    EXPECT_TRUE(f.instance->isPlaying());
    const auto moves = firstSequence(f.state());
    const auto before = f.state();
    f.receiver->receiveStateUpdate({Update::move{moves, false}});
    EXPECT_EQ(f.table->movesPlayed, static_cast<int>(moves.size()));
    BackgammonGameState expected = before;
    for (const auto& move : moves)
        expected = expected.applying(move);
    EXPECT_EQ(f.state().board, expected.board);
    // One save a shown list: the whole list when it is one legal sequence, else each move.
    EXPECT_EQ(f.saves->saves, before.isPossibleMoveSequence(moves) ? 1 : static_cast<int>(moves.size()));
}

// An executed list that is one legal sequence of the state is shown in one presentation (a drag
// one flight a piece, a press every step); a list of moves that are each legal in turn but are
// no one sequence is shown and saved move by move.
TEST(BackgammonGameInstance, AWholeSequenceIsShownOnceAndAnyOtherListMoveByMove) {
    for (std::int64_t seed = 1; seed < 30; ++seed) {
        InstanceFixture f(newGame(seed));
        const BackgammonGameState before = f.state();
        // A piece that plays both dice of a non-double roll alone, and a list of two pieces.
        std::optional<std::vector<BackgammonMoveAction>> alone, twoPieces;
        for (const auto& final : before.possibleMoves.allFinalBoardStates()) {
            for (const auto& sequence : final.sequences) {
                if (sequence.size() != 2) {
                    continue;
                }
                (before.isPossibleMoveSequence(sequence) ? alone : twoPieces) = sequence;
            }
        }
        if (!alone || !twoPieces) {
            continue;
        }
        const struct {
            const char* name;
            std::vector<BackgammonMoveAction> moves;
            bool isDrag;
            int presentations;
            int flights;
        } cases[] = {
            {"one piece pressed", *alone, false, 1, 2},
            {"one piece dragged", *alone, true, 1, 1},
            {"two pieces", *twoPieces, false, 2, 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            InstanceFixture g(newGame(seed));
            g.receiver->receiveStateUpdate({Update::move{c.moves, c.isDrag}});
            EXPECT_EQ(g.table->movePresentations, c.presentations);
            EXPECT_EQ(g.table->movesPlayed, c.flights);
            EXPECT_EQ(g.saves->saves, c.presentations);
            EXPECT_EQ(g.state().board, BackgammonMatchReferee::applyingMoves(before, c.moves)->board);
        }
        return;
    }
    FAIL() << "no opening roll with a lone piece's two-step move and a two-piece move";
}

// A list whose later move is not legal keeps the moves before it, each shown and saved, and
// says so in the log.
TEST(BackgammonGameInstance, AListWhoseLaterMoveIsIllegalKeepsTheMovesBeforeIt) {
    InstanceFixture f(newGame());
    const BackgammonGameState before = f.state();
    const auto legal = firstSequence(before);
    auto tooLong = legal;
    tooLong.push_back(tooLong.front());
    const auto counter = std::make_shared<platform::RefusalCounter>(
        std::vector<std::string>{"networked move was not allowed"});
    const auto previousSink = host::setLogSink(counter);
    f.receiver->receiveStateUpdate({Update::move{tooLong, false}});
    host::setLogSink(previousSink);
    EXPECT_EQ(counter->executesRefused(), 1);
    EXPECT_EQ(f.state().board, BackgammonMatchReferee::applyingMoves(before, legal)->board);
    EXPECT_EQ(f.saves->saves, static_cast<int>(legal.size()));
}

// Every checker of a stack that a first move of the rules starts from offers that move's place
// as a destination; a checker of any other stack offers none.
TEST(BackgammonGameInstance, EveryCheckerOfAStackTheRulesMoveFromMayMove) {
    for (std::int64_t seed : {1, 2, 3, 4, 5}) {
        InstanceFixture f(newGame(seed));
        const auto& s = f.state();
        for (const auto& placed : s.board.allPieces()) {
            const auto places = f.instance->destinationsOf(placed.piece.id);
            bool startsHere = false;
            for (const auto& move : s.possibleMoves.moves()) {
                if (!move.from.samePlace(placed.position)) {
                    continue;
                }
                startsHere = true;
                EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                                        [&](const auto& p) { return p.samePlace(move.to); }))
                    << "seed " << seed << ": " << placed.position.description() << " " << move.description();
            }
            if (!startsHere) {
                EXPECT_TRUE(places.empty()) << "seed " << seed << ": " << placed.position.description();
            }
        }
    }
}

TEST(BackgammonGameInstance, ExecutesThatTheMatchDoesNotAllowChangeNothing) {
    InstanceFixture f(newGame());
    const BackgammonGameState before = f.state();
    const BackgammonColor turn = before.currentTurn;
    // A move list whose first move is not legal (it names a die of the other colour) changes
    // nothing.
    auto misplaced = std::vector{firstSequence(before).front()};
    misplaced.front().withDie =
        turn == BackgammonColor::light ? BackgammonDiceId::dark1 : BackgammonDiceId::light1;
    const std::vector<Update> forged{
        {Update::rollDice{}},
        {Update::pass{turn}},
        {Update::confirm{turn}},
        {Update::pass{opponent(turn)}},
        {Update::move{misplaced, false}},
        {Update::doubleAccept{turn}},
        {Update::emptyAction{}},
    };
    // Each refusal is logged in the referee's words, which the headless matches count; an empty
    // action changes nothing and logs nothing.
    const auto counter = std::make_shared<platform::RefusalCounter>(
        std::vector<std::string>(std::begin(BackgammonMatchTraits::refusedExecuteTexts),
                                 std::end(BackgammonMatchTraits::refusedExecuteTexts)));
    const auto previousSink = host::setLogSink(counter);
    for (const auto& update : forged) {
        f.receiver->receiveStateUpdate(update);
        EXPECT_EQ(f.state(), before);
    }
    host::setLogSink(previousSink);
    EXPECT_EQ(f.saves->saves, 0);
    // The empty action is not told.
    EXPECT_EQ(counter->executesRefused(), static_cast<int>(forged.size()) - 1);
}

TEST(BackgammonGameInstance, ASeatIsDerivedFromTheMatchForEveryRequest) {
    InstanceFixture f(newGame());
    const int turn = seatIndex(f.state().currentTurn);
    EXPECT_EQ(f.receiver->requestingSeat({Update::move{firstSequence(f.state()), false}}), turn);
    EXPECT_EQ(f.receiver->requestingSeat({Update::rollDice{}}), turn);
    EXPECT_EQ(f.receiver->requestingSeat({Update::doubleAccept{f.state().currentTurn}}), 1 - turn);
    EXPECT_EQ(f.receiver->requestingSeat({Update::emptyAction{}}), std::nullopt);
}

TEST(BackgammonGameInstance, BotsPlayAWholeMatchThroughTheInstanceAndAResumeRebuildsIt) {
    BackgammonGameConfiguration configuration;
    configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
    InstanceFixture f(newGame(21), configuration);
    int steps = 0;
    while (f.instance->isPlaying() && steps < 2000) {
        const auto request = botRequest(f.state());
        ASSERT_TRUE(request.has_value()) << "the bot has nothing to do at step " << steps;
        ASSERT_FALSE(f.receiver->refusalOfRequest(*request).has_value()) << "a legal bot request was refused";
        f.receiver->receiveStateUpdate(*request);
        ++steps;
    }
    ASSERT_FALSE(f.instance->isPlaying());
    f.settle();
    EXPECT_EQ(f.pages->wins, 1);

    // The record resumes to the same finished match; showing it again records nothing.
    InstanceFixture resumed(f.instance->currentCreationData(), configuration);
    EXPECT_EQ(resumed.state(), f.state());
    EXPECT_FALSE(resumed.instance->isPlaying());
    EXPECT_EQ(resumed.pages->wins, 1);
    EXPECT_EQ(resumed.saves->saves, 0);
}

// A resumed match that logged only its opening roll plays its opening again, the roll thrown; one
// that logged more only slides its pieces to their places.
TEST(BackgammonGameInstance, AResumeReplaysTheOpeningOnlyWhileTheLogHoldsNoMoreThanTheOpeningRoll) {
    const auto id = host::UUID::random();
    const auto opened = BackgammonGameState(id, {}, BackgammonMatchScore::one, {}, 5).startRound(true);
    const auto moved = opened.applying(firstSequence(opened).front());
    const struct {
        const char* name;
        const BackgammonGameState& state;
        int rolls;
    } cases[] = {{"the opening roll alone", opened, 1}, {"a move after it", moved, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceFixture f({Creation::runningGame{{c.state.moves, 5, 1, BackgammonMatchScore::one, id, 0}}});
        EXPECT_EQ(f.state(), c.state);
        EXPECT_EQ(f.table->rollsPlayed, c.rolls);
        EXPECT_EQ(f.table->statesShown, 0) << "the layout or the slide is queued, not shown at once";
        f.settle();
        EXPECT_GE(f.table->statesShown, 1);
    }
}

// On a table already running, a new match follows what the table still has to show (the
// opening queued before it lays its pieces out too); a resumed match drops it, and slides the
// pieces to where they stand from the first logged action on.
TEST(BackgammonGameInstance, ANewMatchOnARunningTableKeepsWhatIsQueuedAResumeDropsIt) {
    const auto id = host::UUID::random();
    const auto opened = BackgammonGameState(id, {}, BackgammonMatchScore::one, {}, 5).startRound(true);
    const struct {
        const char* name;
        Creation restart;
        int layoutsShown;
        int rollsQueued;
    } cases[] = {
        {"a new match", newGame(7), 2, 2},
        {"a restart", {Creation::restart{host::UUID::random(), 7}}, 2, 2},
        {"a resume of the opening roll alone",
         {Creation::runningGame{{opened.moves, 5, 1, BackgammonMatchScore::one, id, 0}}},
         1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceFixture f(newGame(5));
        f.receiver->restart(c.restart, {});
        f.settle();
        EXPECT_EQ(f.table->statesShown, c.layoutsShown);
        EXPECT_EQ(f.table->rollsPlayed, c.rollsQueued);
    }
}

TEST(BackgammonGameInstance, RestartsFromPeersThatDescribeNoPlayableMatchAreRefused) {
    InstanceFixture f(newGame());
    const BackgammonGameState before = f.state();
    auto record = std::get<Creation::runningGame>(f.instance->currentCreationData().value).state;
    record.moves.front().roll = {record.moves.front().roll.dice1 % 6 + 1, record.moves.front().roll.dice2};
    EXPECT_TRUE(f.receiver->refusalOfRestart({Creation::runningGame{record}}).has_value());
    EXPECT_TRUE(f.receiver->refusalOfRestart({Creation::debugGame{host::UUID::random(), 0, "not a board", 3}})
                    .has_value());
    EXPECT_FALSE(f.receiver->refusalOfRestart(newGame()).has_value());

    // Handed to the instance anyway, the bad record is logged and the match goes on.
    f.receiver->restart({Creation::runningGame{record}}, {});
    EXPECT_EQ(f.state(), before);
}

} // namespace
} // namespace backgammon

namespace backgammon {
namespace {

// A bot built with the cube out of use is asked to answer a double of a match that uses it:
// its own settings cannot replay the offer, but the log shows the cube in play, and the bot
// answers instead of leaving the match waiting. A log that no settings replay (its dice are not
// those of its seed) still gets no answer, and nothing breaks.
// A match to three points with the cube, where doubles may be asked.
BackgammonGameConfiguration cubeMatchOfThree() {
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    withCube.matchScore = BackgammonMatchScore::three;
    return withCube;
}

// The bots play on until the side on turn may offer a double.
void playUntilADoubleMayBeAsked(InstanceFixture& f) {
    for (int step = 0; step < 40 && !f.state().canRequestDouble(f.state().currentTurn); ++step) {
        const auto request = botRequest(f.state());
        ASSERT_TRUE(request);
        f.receiver->receiveStateUpdate(*request);
    }
}

// An accepted double is shown as the cube's throw to the side that took it; a declined one
// throws nothing.
TEST(BackgammonGameInstance, AnAcceptedDoubleThrowsTheCubeToTheAcceptor) {
    InstanceFixture f(newGame(9), cubeMatchOfThree());
    playUntilADoubleMayBeAsked(f);
    const BackgammonColor requester = f.state().currentTurn;
    ASSERT_TRUE(f.state().canRequestDouble(requester));
    f.receiver->receiveStateUpdate({Update::requestDouble{requester}});
    f.settle();
    EXPECT_EQ(f.table->cubeThrows, 0);
    f.receiver->receiveStateUpdate({Update::doubleAccept{requester}});
    EXPECT_EQ(f.table->cubeThrows, 1);
    EXPECT_EQ(f.table->cubeOwner, ownerFor(opponent(requester)));
}

// A double, and the answer that ends its round, are saved as they happen: a match resumed from
// the last save asks for the answer again, and after a declined double it goes on with the
// round's point in the next round. Leaving saves the match as it stands.
TEST(BackgammonGameInstance, AResumeAfterADeclinedDoubleKeepsTheRoundsPoint) {
    InstanceFixture f(newGame(9), cubeMatchOfThree());
    playUntilADoubleMayBeAsked(f);
    const BackgammonColor requester = f.state().currentTurn;
    ASSERT_TRUE(f.state().canRequestDouble(requester));
    f.receiver->receiveStateUpdate({Update::requestDouble{requester}});
    ASSERT_TRUE(f.saves->saved);
    {
        InstanceFixture resumed(*f.saves->saved, cubeMatchOfThree());
        EXPECT_TRUE(BackgammonMatchReferee::isDoublePending(resumed.state()));
    }

    f.receiver->receiveStateUpdate({Update::doubleReject{requester}});
    ASSERT_TRUE(f.instance->isPlaying()) << "a round of a three-point match";
    ASSERT_EQ(f.state().rounds.total(requester), 1);
    InstanceFixture resumed(*f.saves->saved, cubeMatchOfThree());
    EXPECT_EQ(resumed.state(), f.state());
    EXPECT_EQ(resumed.state().rounds.total(requester), 1);
    EXPECT_EQ(resumed.state().rounds.total(opponent(requester)), 0);

    // Leaving takes only the presentation down: the match stays as it was saved.
    const int saves = resumed.saves->saves;
    resumed.instance->tearDown();
    EXPECT_EQ(resumed.saves->saves, saves);
    EXPECT_EQ(resumed.state(), f.state());
    InstanceFixture again(*f.saves->saved, cubeMatchOfThree());
    EXPECT_EQ(again.state(), f.state());
}

TEST(BackgammonBotCalculator, ABotAnswersADoubleEvenWhenBuiltWithoutTheCube) {
    InstanceFixture f(newGame(9), cubeMatchOfThree());
    playUntilADoubleMayBeAsked(f);
    const BackgammonColor requester = f.state().currentTurn;
    ASSERT_TRUE(f.state().canRequestDouble(requester));
    f.receiver->receiveStateUpdate({Update::requestDouble{requester}});
    ASSERT_TRUE(BackgammonMatchReferee::isDoublePending(f.state()));

    const Creation offered = f.instance->currentCreationData();
    Creation unreadable = offered;
    std::get<Creation::runningGame>(unreadable.value).state.seed += 1;
    const struct {
        const char* name;
        Creation data;
        bool answers;
    } cases[] = {
        {"the match with the open double", offered, true},
        {"a log whose dice are not its seed's", unreadable, false},
    };
    const BackgammonShippedBotCalculator withoutCube(BackgammonGameConfiguration{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = withoutCube.decide(seatIndex(opponent(requester)), c.data,
                                               platform::EmberwickAIConfiguration::easy());
        ASSERT_EQ(answer.data() != nullptr, c.answers);
        if (c.answers) {
            const auto& value = answer.data()->value;
            EXPECT_TRUE(std::holds_alternative<Update::doubleAccept>(value) ||
                        std::holds_alternative<Update::doubleReject>(value));
            EXPECT_FALSE(f.instance->refusalOf(*answer.data())) << "the answer is one the match takes";
        }
    }
}

} // namespace
} // namespace backgammon
