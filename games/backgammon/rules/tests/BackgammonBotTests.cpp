/*
 * Drives the machine-learning bot and the bot calculator with one-layer networks whose scores can
 * be worked out by hand, so expected values come from arithmetic rather than from trained weights.
 * The first half asks the bot directly, about batches, its table of rated positions, its
 * look-ahead and its cube surfaces. The second half asks the calculator what a seat does next,
 * first on game states and then through the contract call that rebuilds the match from creation
 * data. States are immutable values here: a roll, move or answer returns a new state, so the order
 * of the steps matters and the seeds make the rounds repeatable.
 */
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"
#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"

#include "host/json/Json.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace backgammon {
namespace {

constexpr auto L = BackgammonColor::light;
constexpr auto D = BackgammonColor::dark;

// A network whose score rises with the light pieces on point1 (unit 0): enough to tell boards apart.
std::shared_ptr<const TDGammon> pointOneNetwork() {
    // With 198 inputs this counts as the raw kind of network, so its output is read as light's
    // chance whichever side moves next. Weights and bias of zero give sigmoid(0) = 0.5 for any
    // board.
    host::DenseNetwork::Layer layer{
        198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {0.0f}};
    // One light piece on point1 sets unit 0 to 1, so such a board rates sigmoid(2), about 0.88,
    // while a board with point1 empty of light stays at 0.5.
    layer.weights[0] = 2.0f;
    // No bear-off table and no race network are passed, so even bear-off positions are rated by
    // this one layer.
    return std::make_shared<const TDGammon>(host::DenseNetwork({layer}));
}

// The remaining settings keep their defaults. Tests that offer or answer a double need this, and
// must give it to the state as well as to the calculator.
BackgammonGameConfiguration cubeConfig() {
    BackgammonGameConfiguration c;
    c.doublingCube = BackgammonDoublingCubeUse::enabled;
    return c;
}

// Items are grouped by dice. Within a roll the opponent, dark, picks the board worst for light,
// then the rolls are averaged by how often they occur.
TEST(BackgammonMLBot, OnePlyExpectationKeepsTheOpponentsBestReply) {
    BackgammonMLBot bot(pointOneNetwork(), 1);
    const auto high = testing::makeBoard({.light = {{1, 1}}});
    const auto low = testing::makeBoard({.light = {{2, 1}}});
    // Roll 1-2 leads to either board and roll 3-3 only to the high one. The trailing L makes the
    // result light's expectation, although dark is the side named in the items.
    BackgammonMLBot::Batch batch{{{high, {}, D, {1, 2}}, {low, {}, D, {1, 2}}, {high, {}, D, {3, 3}}}, L};
    const auto values = bot.evaluateBatches({batch}, BackgammonMLBot::Aggregation::onePlyExpectation);
    ASSERT_EQ(values.size(), 1u);
    const float lowScore = 0.5f; // sigmoid(0)
    const float highScore = 1.0f / (1.0f + std::exp(-2.0f));
    // Dark answers 1-2 with the low board, and that roll comes up 2 ways in 36; 3-3 comes up once.
    // That gives (2 * 0.5 + 0.881) / 36, about 0.052. The divisor stays 36 although only three of
    // the 36 outcomes are in the batch.
    EXPECT_NEAR(values[0], (2.0f * lowScore + highScore) / 36.0f, 1e-6f);
}

// Two identical items must share one table entry yet still produce two scores, one per item in
// item order. The second evaluation finds the position already stored and must return exactly the
// same floats without growing the table.
TEST(BackgammonMLBot, DuplicatesAndCacheHitsAreRatedOnce) {
    BackgammonMLBot bot(pointOneNetwork(), 1);
    const auto board = testing::makeBoard({.light = {{1, 2}}});
    BackgammonMLBot::Batch batch{{{board, {}, L, {0, 0}}, {board, {}, L, {0, 0}}}, L};
    const auto first = bot.evaluateBatches({batch}, BackgammonMLBot::Aggregation::itemScores);
    EXPECT_EQ(bot.transpositionTableSize(), 1u);
    const auto again = bot.evaluateBatches({batch}, BackgammonMLBot::Aggregation::itemScores);
    EXPECT_EQ(first, again);
    EXPECT_FLOAT_EQ(first[0], first[1]);
}

// More distinct positions than the table holds, rated in several evaluations: each one trims
// the table back to its limit, and whatever it kept or evicted, every score it hands out later
// is the network's own.
TEST(BackgammonMLBot, TheTableKeepsItsLimitAndTheScoresItHandsOut) {
    host::DenseNetwork::Layer layer{
        198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {0.0f}};
    // The weights cycle through 13 values from -0.05 to 0.07, so boards and sides to move
    // generally score differently. With equal weights, a score handed out for the wrong position
    // could go unnoticed.
    for (std::size_t i = 0; i < layer.weights.size(); ++i)
        layer.weights[i] = 0.01f * static_cast<float>(i % 13) - 0.05f;
    BackgammonMLBot bot(std::make_shared<const TDGammon>(host::DenseNetwork({layer})), 1);
    std::vector<BackgammonMLBot::Batch> chunks;
    // 276 pairs of points, 21 piece splits and two sides to move give 11592 distinct positions.
    // The split for n = 9 is (9 - 1) / 6 + 1 = 2 pieces on p1 and (9 - 1) % 6 + 1 = 3 on p2; no n
    // repeats a split.
    for (int p1 = 1; p1 <= 23; ++p1) {
        for (int p2 = p1 + 1; p2 <= 24; ++p2) {
            for (int n = 1; n <= 21; ++n) {
                // Items are added in pairs, so a chunk closes at exactly 3000: three full chunks
                // and one of 2592. Several evaluations are needed because trimming is observed
                // between them.
                if (chunks.empty() || chunks.back().items.size() >= 3000)
                    chunks.push_back({{}, L});
                const auto board =
                    testing::makeBoard({.light = {{p1, 1 + (n - 1) / 6}, {p2, 1 + (n - 1) % 6}}});
                chunks.back().items.push_back({board, {}, L, {0, 0}});
                chunks.back().items.push_back({board, {}, D, {0, 0}});
            }
        }
    }
    std::size_t positions = 0;
    for (const auto& chunk : chunks)
        positions += chunk.items.size();
    // Guards the test itself: if the limit were raised near the number of positions, nothing would
    // be evicted and the checks below would prove nothing.
    ASSERT_GT(positions, BackgammonMLBot::transpositionTableLimit + 1000);
    std::vector<std::vector<float>> first;
    for (const auto& chunk : chunks) {
        first.push_back(bot.evaluateBatches({chunk}, BackgammonMLBot::Aggregation::itemScores));
        EXPECT_LE(bot.transpositionTableSize(), BackgammonMLBot::transpositionTableLimit);
    }
    // Trimming goes down to the limit and no further, so after more positions than fit the table
    // is exactly full.
    EXPECT_EQ(bot.transpositionTableSize(), BackgammonMLBot::transpositionTableLimit);
    // Each chunk now meets a mix of kept and evicted positions. Exact equality also requires that
    // a recomputed score does not depend on which other positions are rated alongside it.
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        EXPECT_EQ(bot.evaluateBatches({chunks[c]}, BackgammonMLBot::Aggregation::itemScores), first[c])
            << "chunk " << c;
    }
    EXPECT_EQ(bot.transpositionTableSize(), BackgammonMLBot::transpositionTableLimit);
}

// The one-ply chooser rates every reply to each candidate it looks at, so a fresh bot's table
// counts what it looked at: the candidates it always takes, and further ones only while the
// replies gathered stay under the budget.
TEST(BackgammonMLBot, LookAheadWidensOnlyWithinItsReplyBudget) {
    BackgammonGameState s({}, {}, BackgammonMatchScore::one, {}, 4);
    // Light's pieces on 13 still have to pass dark's on 12, so there is contact. In a race the
    // automatic bear-off chooses the move and leaves the table empty, which would make the counts
    // below meaningless.
    s.board = testing::makeBoard({.light = {{13, 2}, {8, 2}, {6, 2}}, .dark = {{12, 2}, {17, 2}, {19, 2}}});
    // The turn is set before the roll is applied, so the moves worked out for 3-1 are light's.
    s.currentTurn = L;
    s = s.applyingRoll(3, 1);
    ASSERT_FALSE(s.board.isRace());
    // A new bot for each setting starts with an empty table, so its final size belongs to this one
    // choice. The size counts distinct positions, with replies shared between candidates counted
    // once.
    const auto ratedWith = [&](const BackgammonMLBot::LookAhead& lookAhead) {
        BackgammonMLBot bot(pointOneNetwork(), 1);
        bot.setLookAhead(lookAhead);
        EXPECT_FALSE(bot.chooseMoveOnePly(s, L).empty());
        return bot.transpositionTableSize();
    };
    const auto candidates = BackgammonMLBot(pointOneNetwork(), 1).rankedCandidates(s, L).size();
    // A fourth candidate must exist, or the wider setting could not look at more than the default
    // does.
    ASSERT_GT(candidates, 4u);
    // The three settings are the candidates always taken, the most that may be taken, and the
    // reply budget. Here one candidate is examined, then the default's three, then four because a
    // budget of a million is not reached.
    const auto one = ratedWith({1, 1, 0});
    const auto three = ratedWith({});
    const auto four = ratedWith({3, 4, 1'000'000});
    EXPECT_LT(one, three);
    EXPECT_LT(three, four);
    // Three candidates' replies already exceed a budget of one: no fourth is looked at.
    EXPECT_EQ(ratedWith({3, 6, 1}), three);
}

// The chance falls in steps as the round goes on. Both sides of each step are checked: rolls 10
// and 30 already belong to the lower band, so 9 gives 0.2 and 10 gives 0.1.
TEST(BackgammonMLBot, MistakeChanceByRollsInTheRound) {
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(9), 0.2f);
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(10), 0.1f);
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(29), 0.1f);
    EXPECT_FLOAT_EQ(BackgammonMLBot::mistakeProbability(30), 0.05f);
}

TEST(BackgammonMLBot, RaceIsPlayedByTheAutomaticBearOff) {
    BackgammonMLBot bot(pointOneNetwork(), 1);
    BackgammonGameState s({}, {}, BackgammonMatchScore::one, {}, 4);
    s.board = testing::makeBoard({.light = {{6, 5}, {5, 5}, {2, 5}}, .dark = {{24, 15}}});
    s.currentTurn = L;
    // With every light piece home, the 6 bears one off from point6, which is the first move
    // expected below.
    s = s.applyingRoll(6, 5);
    const auto move = bot.chooseMoveOnePly(s, L);
    ASSERT_FALSE(move.empty());
    EXPECT_EQ(move.front().from.point(), BackgammonBoardPosition::point6);
    EXPECT_EQ(move.front().to.kind(), BackgammonPosition::Kind::nest);
    // An empty table shows that no position was rated by the network on the way to this move.
    EXPECT_EQ(bot.transpositionTableSize(), 0u);
}

// A network that rates every position alike: light's chance is sigmoid(bias).
std::shared_ptr<const TDGammon> evenRatingEvaluator(float bias) {
    // With all weights zero only the bias reaches the sigmoid, so the board and the side to move
    // have no influence. Dark's chance is one minus the result.
    host::DenseNetwork::Layer layer{
        198, 1, host::DenseNetwork::Activation::sigmoid, std::vector<float>(198, 0.0f), {bias}};
    return std::make_shared<const TDGammon>(host::DenseNetwork({layer}));
}

// The cube decisions against their surfaces. Every position rates alike, so the volatility is 0
// and the thresholds are the bases: offer at 0.75, take at 0.5 (zero-ply) or 0.25 (one-ply).
TEST(BackgammonMLBot, CubeDecisionsFollowTheirSurfaces) {
    // The chance is always light's, while the three answers belong to the perspective: 0.70 seen
    // by D is a chance of 0.30, too low to take at zero-ply but enough at one-ply.
    struct Case {
        float lightChance;
        BackgammonColor perspective;
        bool offers, takesZeroPly, takesOnePly;
    };
    // The inverse of the sigmoid: used as the bias, it makes the network return p. For p = 0.9 it
    // is ln 9, about 2.197. It needs p strictly between 0 and 1.
    const auto logit = [](float p) {
        return std::log(p / (1.0f - p));
    };
    // The 0.50 row sits exactly on the zero-ply surface, since its bias is ln 1 = 0, and must
    // take: reaching the surface is enough. The 0.20 row for L falls below 0.25 and refuses even
    // at one-ply.
    const std::vector<Case> cases{
        {0.90f, L, true, true, true},   {0.90f, D, false, false, false}, {0.70f, L, false, true, true},
        {0.70f, D, false, false, true}, {0.50f, L, false, true, true},   {0.20f, L, false, false, false},
        {0.20f, D, true, true, true},
    };
    // The start of a later turn: the opening moves played and the turn ended.
    auto s = BackgammonGameState({}, cubeConfig(), BackgammonMatchScore::five, {}, 9).startRound(true);
    // Any legal opening will do, as every position rates the same; the first sequence to the first
    // final board is simply the easiest to reach.
    const auto opening = s.possibleMoves.allFinalBoardStates().front().sequences.front();
    for (const auto& action : opening)
        s = s.applying(action);
    s = s.finishTurn();
    // The cube can be offered only before the roll, so the state must stop right after the
    // previous turn has ended.
    ASSERT_TRUE(s.canRequestDouble(s.currentTurn));
    // Both colours are asked about the same state, so the perspective is not always the side on
    // turn.
    for (const auto& c : cases) {
        BackgammonMLBot bot(evenRatingEvaluator(logit(c.lightChance)), 1);
        // A new capture for each case keeps a message logged by an earlier case from satisfying
        // the checks of this one.
        host::ScopedLogCapture logs;
        const auto state = s;
        const auto [eval, volatility] = bot.evaluateWithVolatility(state, c.perspective);
        EXPECT_NEAR(eval, c.perspective == L ? c.lightChance : 1.0f - c.lightChance, 1e-5f);
        EXPECT_NEAR(volatility, 0.0f, 1e-5f);
        EXPECT_EQ(bot.shouldDoubleOnePly(state, c.perspective), c.offers) << c.lightChance;
        EXPECT_EQ(bot.shouldDoubleRespondZeroPly(state, c.perspective), c.takesZeroPly) << c.lightChance;
        EXPECT_EQ(bot.shouldDoubleRespondOnePly(state, c.perspective), c.takesOnePly) << c.lightChance;
        const std::string player(caseName(c.perspective));
        EXPECT_TRUE(
            logs.contains((c.offers ? "ASKING FOR DOUBLE Player: " : "NOT ASKING FOR DOUBLE Player: ") +
                          player + " Volatility: "));
        // The logged surface is the bare 0.75 because zero volatility leaves the base unchanged.
        EXPECT_TRUE(logs.contains(c.offers ? " >= DoubleSurface: 0.75" : " < DoubleSurface: 0.75"));
        // Both take decisions log under the same surface name, so the number, 0.5 or 0.25, shows
        // which of them wrote the line.
        EXPECT_TRUE(logs.contains(c.takesZeroPly ? " >= TakePassSurface: 0.5" : " < TakePassSurface: 0.5"));
        EXPECT_TRUE(logs.contains(c.takesOnePly ? " >= TakePassSurface: 0.25" : " < TakePassSurface: 0.25"));
    }
}

// At the start of its turn a seat that stands well offers the cube at medium and hard, never at
// easy; a seat that stands badly rolls; a cube the other side owns cannot be offered.
TEST(BackgammonBotCalculator, OnlyMediumAndHardSeatsOfferTheCube) {
    auto s = BackgammonGameState({}, cubeConfig(), BackgammonMatchScore::five, {}, 9).startRound(true);
    const auto opening = s.possibleMoves.allFinalBoardStates().front().sequences.front();
    for (const auto& action : opening)
        s = s.applying(action);
    s = s.finishTurn();
    const auto seat = seatIndex(s.currentTurn);
    // Gives the seat on turn a 0.9 chance whichever colour it is: when dark is on turn, light's
    // 0.1 means 0.9 for dark. The loop swaps the two for the seat that stands badly.
    const float lightChance = s.currentTurn == L ? 0.9f : 0.1f;
    using Kind = BackgammonBotDecision::Kind;
    for (const bool standsWell : {true, false}) {
        const float chance = standsWell ? lightChance : 1.0f - lightChance;
        BackgammonBotCalculator calculator(
            cubeConfig(),
            std::make_shared<BackgammonMLBot>(evenRatingEvaluator(std::log(chance / (1.0f - chance))), 2));
        const auto expected = standsWell ? Kind::requestDouble : Kind::rollDice;
        EXPECT_EQ(calculator.computeMove(seat, s, BackgammonBotDifficulty::easy).kind, Kind::rollDice);
        EXPECT_EQ(calculator.computeMove(seat, s, BackgammonBotDifficulty::medium).kind, expected);
        const auto hard = calculator.computeMove(seat, s, BackgammonBotDifficulty::hard);
        EXPECT_EQ(hard.kind, expected);
        if (standsWell) {
            EXPECT_EQ(hard.color, s.currentTurn);
        }
        auto owned = s;
        // The owner is written straight into a copy of the state, so nothing but the ownership
        // differs. Even the seat that stands well must then roll.
        owned.doublingCube.owner = ownerFor(opponent(s.currentTurn));
        EXPECT_EQ(calculator.computeMove(seat, owned, BackgammonBotDifficulty::hard).kind, Kind::rollDice);
    }
}

// Follows one match through its phases and asks the calculator at each: the opening roll to play,
// the turn to confirm, the next side's roll, a double offered, accepted and dropped. Each answer
// depends only on the state and seat given.
TEST(BackgammonBotCalculator, DecisionsFollowTheLog) {
    BackgammonBotCalculator calculator(cubeConfig(), std::make_shared<BackgammonMLBot>(pointOneNetwork(), 3));
    auto s = BackgammonGameState({}, cubeConfig(), BackgammonMatchScore::three, {}, 17).startRound(true);
    const auto onTurn = s.currentTurn;
    using Kind = BackgammonBotDecision::Kind;
    EXPECT_EQ(calculator.computeMove(seatIndex(opponent(onTurn)), s, BackgammonBotDifficulty::hard).kind,
              Kind::pass);
    const auto move = calculator.computeMove(seatIndex(onTurn), s, BackgammonBotDifficulty::hard);
    ASSERT_EQ(move.kind, Kind::move);
    for (const auto& a : move.moves)
        s = s.applying(a);
    // The chosen sequence must use up the whole roll; a seat with nothing left to move confirms
    // its turn rather than passing.
    EXPECT_EQ(s.possibleMoves.count(), 0);
    EXPECT_EQ(calculator.computeMove(seatIndex(onTurn), s, BackgammonBotDifficulty::hard).kind,
              Kind::confirm);
    s = s.finishTurn();
    const auto next = s.currentTurn;
    // Asked at easy, which does not offer the cube, so the expected roll does not depend on how
    // the position rates.
    EXPECT_EQ(calculator.computeMove(seatIndex(next), s, BackgammonBotDifficulty::easy).kind, Kind::rollDice);
    const auto offered = s.requestDouble(next);
    EXPECT_EQ(calculator.computeMove(seatIndex(next), offered, BackgammonBotDifficulty::hard).kind,
              Kind::pass);
    const auto answer =
        calculator.computeMove(seatIndex(opponent(next)), offered, BackgammonBotDifficulty::hard);
    // Which answer comes depends on the rating, so either is accepted; what matters is that the
    // other seat replies and does not pass.
    EXPECT_TRUE(answer.kind == Kind::doubleAccept || answer.kind == Kind::doubleReject);
    // The answer carries the colour of the side that offered, not of the side replying, matching
    // the argument of acceptDouble and rejectDouble.
    EXPECT_EQ(answer.color, next);
    EXPECT_EQ(
        calculator.computeMove(seatIndex(next), offered.acceptDouble(next), BackgammonBotDifficulty::hard)
            .kind,
        Kind::rollDice);
    // A dropped double ends the round, so neither seat has anything to do.
    const auto dropped = offered.rejectDouble(next);
    EXPECT_EQ(calculator.computeMove(0, dropped, BackgammonBotDifficulty::hard).kind, Kind::pass);
    EXPECT_EQ(calculator.computeMove(1, dropped, BackgammonBotDifficulty::hard).kind, Kind::pass);
    // There is no seat 7; an unknown seat gets a pass even while the match is running.
    EXPECT_EQ(calculator.computeMove(7, s, BackgammonBotDifficulty::hard).kind, Kind::pass);
}

TEST(BackgammonBotCalculator, RollWithoutMoveIsConfirmed) {
    BackgammonBotCalculator calculator({}, std::make_shared<BackgammonMLBot>(pointOneNetwork(), 3));
    BackgammonGameState s({}, {}, BackgammonMatchScore::one, {}, 4);
    // Light must enter from the bar first: a 6 enters on 25 - 6 = 19 and a 5 on 20, and dark holds
    // both with two pieces. No move is legal, and the bot must confirm so that the turn can end.
    s.board = testing::makeBoard({.light = {{6, 14}}, .dark = {{19, 2}, {20, 2}, {1, 11}}, .lightBar = 1});
    s.currentTurn = L;
    s = s.applyingRoll(6, 5);
    EXPECT_EQ(calculator.computeMove(0, s, BackgammonBotDifficulty::medium).kind,
              BackgammonBotDecision::Kind::confirm);
}

// The bot executor's call shape: made from the configuration (the session's calculator, on the
// shipped evaluator), asked with the seat, the creation data and the shared difficulty,
// answering a state-update request or a pass.
static_assert(std::is_constructible_v<BackgammonShippedBotCalculator, const BackgammonGameConfiguration&>);
// Checked without making a call: a change to the arguments or result of decide stops the build
// here.
static_assert(std::is_same_v<decltype(std::declval<const BackgammonBotCalculator&>().decide(
                                 std::int64_t{}, std::declval<const BackgammonCreateSessionMessageData&>(),
                                 std::declval<const platform::EmberwickAIConfiguration&>())),
                             platform::EmberwickBotMove<BackgammonStateUpdateMessageData>>);

TEST(BackgammonBotCalculator, ContractCallRebuildsTheMatchFromItsCreationData) {
    using Create = BackgammonCreateSessionMessageData;
    using Update = BackgammonStateUpdateMessageData;
    const BackgammonBotCalculator calculator(cubeConfig(),
                                             std::make_shared<BackgammonMLBot>(pointOneNetwork(), 3));
    const auto id = host::UUID::random();
    const auto started =
        BackgammonGameState(id, cubeConfig(), BackgammonMatchScore::three, {}, 17).startRound(true);
    // The record repeats the seed 17 the round was started with. Rebuilding checks the logged
    // opening roll against the seed's draw, so another seed would describe no valid match.
    const BackgammonGameStateData record{started.moves, 17, 1, BackgammonMatchScore::three, id, 0};
    const Create running{Create::runningGame{record}};
    const auto onTurn = seatIndex(started.currentTurn);

    const auto answer = calculator.decide(onTurn, running, platform::EmberwickAIConfiguration::hard());
    ASSERT_FALSE(answer.isPass());
    const auto* move = std::get_if<Update::move>(&answer.data()->value);
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(move->isDrag);
    ASSERT_FALSE(move->_0.empty());
    // The bot's moves are appended to the log and the whole match is replayed from its start, so
    // the rules themselves judge whether the answer is legal.
    auto log = started.moves;
    for (const auto& m : move->_0)
        log.push_back(BackgammonAction::move(m));
    std::string error;
    EXPECT_TRUE(BackgammonGameState::replay(id, cubeConfig(), log, BackgammonMatchScore::three, 17, &error))
        << error;
    // With seats 0 and 1, subtracting from 1 gives the other seat, which must wait.
    EXPECT_TRUE(calculator.decide(1 - onTurn, running, platform::EmberwickAIConfiguration::easy()).isPass());

    // Before the first round nobody has anything to do; the seat on turn finds a log without its
    // opening roll, which the rules never write, and says so.
    for (const Create& fresh : {Create{Create::newGame{id, 5}}, Create{Create::restart{id, 6}}}) {
        host::ScopedLogCapture logs;
        EXPECT_TRUE(calculator.decide(0, fresh, platform::EmberwickAIConfiguration::medium()).isPass());
        EXPECT_TRUE(calculator.decide(1, fresh, platform::EmberwickAIConfiguration::medium()).isPass());
        EXPECT_TRUE(logs.contains("This should never happen"));
    }

    // A debug board starts a round at once: one of the seats plays.
    const auto text =
        testing::makeBoard({.light = {{6, 15}}, .dark = {{19, 15}}}).asciiBoard(false, false, {});
    const Create debug{Create::debugGame{id, 4, text, 3}};
    // The test does not fix which side begins, so the rebuilt state is asked whose turn it is.
    const auto debugState = calculator.stateFor(debug);
    ASSERT_TRUE(debugState);
    EXPECT_FALSE(
        calculator
            .decide(seatIndex(debugState->currentTurn), debug, platform::EmberwickAIConfiguration::hard())
            .isPass());
}

TEST(BackgammonBotCalculator, ContractCallPassesOnDataThatDescribesNoMatch) {
    using Create = BackgammonCreateSessionMessageData;
    host::ScopedLogCapture logs;
    const BackgammonBotCalculator calculator({}, std::make_shared<BackgammonMLBot>(pointOneNetwork(), 3));
    const auto id = host::UUID::random();
    // A log whose opening roll is not the one the seed draws.
    const BackgammonGameStateData record{{BackgammonAction::pass()}, 17, 0, BackgammonMatchScore::one, id, 0};
    const auto hard = platform::EmberwickAIConfiguration::hard();
    EXPECT_TRUE(calculator.decide(0, Create{Create::runningGame{record}}, hard).isPass());
    EXPECT_TRUE(logs.contains("bot cannot rebuild the match"));
    // The text is too short to be a board, so there is no state to play from, and the answer is a
    // pass.
    EXPECT_TRUE(calculator.decide(0, Create{Create::debugGame{id, 0, "\nshort", 1}}, hard).isPass());
    // Seats outside 0 and 1, on either side of the range, are answered with a pass.
    EXPECT_TRUE(calculator.decide(2, Create{Create::newGame{id, 1}}, hard).isPass());
    EXPECT_TRUE(calculator.decide(-1, Create{Create::newGame{id, 1}}, hard).isPass());
}

TEST(BackgammonBotCalculator, SharedDifficultiesAndDecisionsMapOneToOne) {
    using Update = BackgammonStateUpdateMessageData;
    using Kind = BackgammonBotDecision::Kind;
    EXPECT_EQ(BackgammonBotCalculator::difficultyFor(platform::EmberwickAIConfiguration::easy()),
              BackgammonBotDifficulty::easy);
    EXPECT_EQ(BackgammonBotCalculator::difficultyFor(platform::EmberwickAIConfiguration::medium()),
              BackgammonBotDifficulty::medium);
    EXPECT_EQ(BackgammonBotCalculator::difficultyFor(platform::EmberwickAIConfiguration::hard()),
              BackgammonBotDifficulty::hard);

    const auto hop = BackgammonMoveAction::move(
        BackgammonPosition::board(BackgammonBoardPosition::point13, 4),
        BackgammonPosition::board(BackgammonBoardPosition::point8, 3), BackgammonDiceId::light1);
    // Rows pair a decision with the message it must become. The colour is carried over except for
    // a move and a roll, whose messages hold none. A pass is missing here because it produces no
    // message.
    const std::vector<std::pair<BackgammonBotDecision, Update>> table{
        {{Kind::move, {hop}, L}, {Update::move{{hop}, false}}},
        {{Kind::confirm, {}, D}, {Update::confirm{D}}},
        {{Kind::doubleAccept, {}, L}, {Update::doubleAccept{L}}},
        {{Kind::doubleReject, {}, D}, {Update::doubleReject{D}}},
        {{Kind::requestDouble, {}, L}, {Update::requestDouble{L}}},
        {{Kind::rollDice, {}, D}, {Update::rollDice{}}},
    };
    for (const auto& [decision, update] : table) {
        const auto answer = BackgammonBotCalculator::answerFor(decision);
        ASSERT_FALSE(answer.isPass());
        EXPECT_EQ(*answer.data(), update) << host::encodeJson(update);
    }
    // A default-made decision is a pass, so a decision nobody filled in sends nothing.
    EXPECT_TRUE(BackgammonBotCalculator::answerFor({}).isPass());
}

} // namespace
} // namespace backgammon
