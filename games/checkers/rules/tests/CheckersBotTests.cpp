/*
 * Tests the computer player at three levels: choosing among rated moves, rating moves by search,
 * and turning a session message into a move or a pass. Ratings are seen from white's side
 * throughout, so the best move is the highest for white and the lowest for black. The choice tests
 * use invented ratings, the search tests rate real positions, and the calculator tests go through
 * decide with a seat, a session and a difficulty. Seat 1 plays black, which opens a new match, and
 * seat 0 plays white.
 */
#include "games/checkers/rules/CheckersBotCalculator.hpp"
#include "games/checkers/rules/tests/BoardText.hpp"

#include "host/log/Log.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

namespace checkers {
namespace {

using platform::EmberwickAIConfiguration;
using Move = CheckersBotCalculator::Move;
using Update = CheckersStateUpdateMessageData;
using testing::boardFromText;
using testing::stateAfterStep;

constexpr double infinity = std::numeric_limits<double>::infinity();
const host::UUID matchId = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

CheckersCreateSessionMessageData running(std::vector<CheckersMoveData> moves) {
    return {CheckersCreateSessionMessageData::runningGame{
        {std::move(moves), CheckersForcedEndingReason::none}, matchId}};
}

// Only the landing column and the rating matter to these tests, so toX serves as the move's label;
// the squares need not form a legal move.
CheckersRatedMove rated(std::int64_t toX, double rating) {
    return {{{0, 0}, {toX, 1}, std::nullopt, false}, rating};
}

TEST(CheckersBotChoice, DifficultiesPickWorstMostEvenOrBest) {
    const std::vector<CheckersRatedMove> moves{rated(1, -3), rated(3, 1), rated(5, 4)};
    auto pickedX = [&](CheckersColor color, CheckersBotChoice choice) {
        const auto candidates = candidateMoves(moves, color, choice);
        EXPECT_EQ(candidates.size(), 1u);
        return candidates.front().move.to.x;
    };
    EXPECT_EQ(pickedX(CheckersColor::white, CheckersBotChoice::bestForBot), 5);
    EXPECT_EQ(pickedX(CheckersColor::black, CheckersBotChoice::bestForBot), 1);
    EXPECT_EQ(pickedX(CheckersColor::white, CheckersBotChoice::worstForBot), 1);
    EXPECT_EQ(pickedX(CheckersColor::black, CheckersBotChoice::worstForBot), 5);
    EXPECT_EQ(pickedX(CheckersColor::white, CheckersBotChoice::mostEven), 3);
    // -2 and 2 are equally far from zero, so both stay candidates and the final pick is left to
    // chance.
    EXPECT_EQ(
        candidateMoves({rated(1, -2), rated(3, 2)}, CheckersColor::black, CheckersBotChoice::mostEven).size(),
        2u);
    EXPECT_TRUE(candidateMoves({}, CheckersColor::white, CheckersBotChoice::bestForBot).empty());
}

TEST(CheckersBotChoice, TiedMovesArePickedUniformly) {
    platform::SeededRandomNumberGenerator random(42);
    const std::vector<CheckersRatedMove> moves{rated(1, 7), rated(3, 7), rated(5, 2)};
    // With two tied moves, 400 draws give the first one about 200 times. The fixed seed makes the
    // count the same on each run.
    int first = 0;
    for (int i = 0; i < 400; ++i) {
        const auto move = chooseMove(moves, CheckersColor::white, CheckersBotChoice::bestForBot, random);
        ASSERT_TRUE(move);
        ASSERT_NE(move->to.x, 5);
        first += move->to.x == 1;
    }
    EXPECT_GT(first, 150);
    EXPECT_LT(first, 250);
}

TEST(CheckersBotSearch, WinningCapturesRateInfinite) {
    // White to move can take black's last piece.
    const auto board = boardFromText("........"
                                     "........"
                                     "........"
                                     "....b..."
                                     ".....w.."
                                     "........"
                                     "........"
                                     "w.......");
    // Naming the black man's arrival on (4, 3) as the last move puts white on turn. The white man
    // on (5, 4) can then jump it and land on (3, 2).
    const CheckersGameState state = stateAfterStep(board, {3, 2}, {4, 3});
    ASSERT_EQ(state.currentTurn(), CheckersColor::white);
    const CheckersBotSearch search(state.moveCalculator().config);
    const auto ratings = search.rateRoot(state, {});
    const auto capture =
        std::find_if(ratings.begin(), ratings.end(), [](const auto& r) { return r.move.isCapture(); });
    ASSERT_NE(capture, ratings.end());
    // Black has no piece left after this jump, so the rating is a win for white and not a sum of
    // piece values.
    EXPECT_EQ(capture->rating, infinity);
    EXPECT_EQ(candidateMoves(ratings, CheckersColor::white, CheckersBotChoice::bestForBot).front().move,
              capture->move);
    // Capturing is optional under the default rules, so quiet moves such as (0, 7) to (1, 6) are
    // there for the worst choice.
    EXPECT_NE(candidateMoves(ratings, CheckersColor::white, CheckersBotChoice::worstForBot).front().move,
              capture->move);
}

TEST(CheckersBotSearch, StaticEvaluationOfPieces) {
    // A white man at (2, 5): 5 + advance 2 + centre 8 - (1 + 1).
    const CheckersPiecePosition man{
        CheckersPiecePosition::Board{CheckersPiece::man(pieceId(12), CheckersColor::white), {2, 5}}};
    EXPECT_EQ(CheckersBotSearch::pieceValue(man, {man}), 13.0);
    const CheckersPiecePosition home{
        CheckersPiecePosition::Board{CheckersPiece::man(pieceId(20), CheckersColor::white), {0, 7}}};
    // On (0, 7) the man has not advanced, stands 3 + 3 squares from the centre square (3, 4), and
    // gets 10 more on its own back row.
    EXPECT_EQ(CheckersBotSearch::pieceValue(home, {home}), 5 + 0 + (8 - 6) + 10);
    // A king at (3, 4) with one opponent two steps away: 7 + (14 - 2) + 8.
    const CheckersPiecePosition king{
        CheckersPiecePosition::Board{CheckersPiece::king(pieceId(0), CheckersColor::black), {3, 4}}};
    EXPECT_EQ(CheckersBotSearch::pieceValue(king, {king, man}), 7 + 12 + 8);
    // The position's rating is white's values minus black's.
    const auto board = boardFromText("........"
                                     "........"
                                     "........"
                                     "........"
                                     "...B...."
                                     "..w.....");
    const CheckersGameState state = stateAfterStep(board, {4, 3}, {3, 4});
    EXPECT_EQ(CheckersBotSearch::evaluate(state), 13.0 - 27.0);
    // With no opponent on the list the distance term drops to 0 instead of 14.
    EXPECT_EQ(CheckersBotSearch::pieceValue(king, {king}), 7 + 0 + 8);
    const CheckersPiecePosition captured{
        CheckersPiecePosition::Boneyard{CheckersPiece::king(pieceId(1), CheckersColor::black), 0}};
    EXPECT_EQ(CheckersBotSearch::pieceValue(captured, {captured}), 0.0);
}

TEST(CheckersBotSearch, CaptureRulesSetTheDepth) {
    CheckersGameConfiguration must;
    must.forcedCaptures = CheckersForcedCapture::mustCaptureIfPossible;
    EXPECT_EQ(CheckersBotSearch(must).depthLimit(), 4);
    EXPECT_EQ(CheckersBotSearch(CheckersGameConfiguration{}).depthLimit(), 3);
}

TEST(CheckersBotSearch, AStoppedSearchStillRatesEveryRootMove) {
    const auto state = CheckersGameState::fromMoves({}, {});
    const CheckersBotSearch search(CheckersGameConfiguration{});
    // The stop check answers true from its first call, so each root move keeps the plain
    // evaluation of the position it leads to. Black's men on row 2 have 2 + 2 + 2 + 1 = 7 steps,
    // the man on (7, 2) having only one.
    const auto ratings = search.rateRoot(state, [] { return true; });
    ASSERT_EQ(ratings.size(), 7u);
    for (const auto& r : ratings)
        EXPECT_EQ(r.rating, CheckersBotSearch::evaluate(state.applying(r.move)));
}

class CheckersBotCalculatorTest : public ::testing::Test {
protected:
    Move compute(const CheckersBotCalculator& bot, std::int64_t seat,
                 const CheckersCreateSessionMessageData& data, EmberwickAIConfiguration difficulty) {
        return bot.decide(seat, data, difficulty);
    }
};

TEST_F(CheckersBotCalculatorTest, OpensWithOneOfBlacksMovesAfterAtLeastASecond) {
    const CheckersBotCalculator bot{CheckersGameConfiguration{}};
    const auto opening = CheckersGameState::fromMoves({}, {}).possibleMoves();
    EXPECT_EQ(bot.thinkingTime(), platform::BotThinkingTime::atLeast(1.0));
    for (const auto& difficulty : EmberwickAIConfiguration::allCases()) {
        const Move move = compute(bot, 1, {CheckersCreateSessionMessageData::newGame{matchId}}, difficulty);
        ASSERT_FALSE(move.isPass());
        const auto& step = std::get<Update::move>(move.data()->value);
        // The message carries only the two squares, so the legal move is matched on those and not
        // on captures or crowning.
        EXPECT_TRUE(std::any_of(opening.begin(), opening.end(), [&](const CheckersMove& m) {
            return m.from == CheckersPosition{step.fromX, step.fromY} &&
                   m.to == CheckersPosition{step.toX, step.toY};
        })) << difficulty.identifier();
    }
}

// Whoever makes the bot decides how the children of a node run (here one after another, last
// first): the map is asked once for every expanded node below the root moves, with that node's
// moves, and never for the root, whose moves are rated one after the other.
TEST_F(CheckersBotCalculatorTest, RatesTheChildrenOfEveryExpandedNodeThroughTheMapItWasGiven) {
    std::size_t calls = 0, children = 0;
    const CheckersBotCalculator bot{CheckersGameConfiguration{},
                                    [&](std::size_t count, const std::function<void(std::size_t)>& body) {
                                        ++calls;
                                        children += count;
                                        // Comparing before decrementing runs from count - 1 down
                                        // to 0 without the unsigned index wrapping inside the
                                        // body.
                                        for (std::size_t i = count; i-- > 0;)
                                            body(i);
                                    }};
    const Move move = compute(bot, 1, {CheckersCreateSessionMessageData::newGame{matchId}},
                              EmberwickAIConfiguration::hard());
    ASSERT_FALSE(move.isPass());
    // Counted another way: every state above the depth limit that is not over is expanded.
    const int limit = CheckersBotSearch(CheckersGameConfiguration{}).depthLimit();
    std::size_t expanded = 0, moves = 0;
    // A std::function rather than auto, because the lambda calls itself by name. Depth 0 is the
    // position after a root move, so the root itself is not counted.
    std::function<void(const CheckersGameState&, int)> walk = [&](const CheckersGameState& state, int depth) {
        if (state.isOver() || depth >= limit)
            return;
        ++expanded;
        moves += state.possibleMoves().size();
        for (const CheckersMove& next : state.possibleMoves())
            walk(state.applying(next), depth + 1);
    };
    const auto root = CheckersGameState::fromMoves({}, {});
    for (const CheckersMove& first : root.possibleMoves())
        walk(root.applying(first), 0);
    EXPECT_EQ(calls, expanded);
    EXPECT_EQ(children, moves);
}

TEST_F(CheckersBotCalculatorTest, PassesAtOnceWhenNotToMove) {
    const CheckersBotCalculator bot{CheckersGameConfiguration{}};
    // Black opens a restarted match and seat 0 is white, so there is nothing to play.
    EXPECT_TRUE(compute(bot, 0, {CheckersCreateSessionMessageData::restart{matchId}},
                        EmberwickAIConfiguration::hard())
                    .isPass());
}

TEST_F(CheckersBotCalculatorTest, ContinuesAForcedSequence) {
    // White has captured once and must jump again with the same man: the one legal move.
    const CheckersBotCalculator bot{CheckersGameConfiguration{}};
    // The last entry jumps from (4, 5) over (5, 4) to (6, 3). Black's man on (5, 2) is next to it,
    // and (4, 1) was emptied by the third move, so the jump to (4, 1) remains.
    const std::vector<CheckersMoveData> line = {{{5, 2}, {6, 3}}, {{6, 5}, {7, 4}}, {{4, 1}, {5, 2}},
                                                {{5, 6}, {6, 5}}, {{6, 3}, {5, 4}}, {{4, 5}, {6, 3}}};
    const Move move = compute(bot, 0, running(line), EmberwickAIConfiguration::easy());
    ASSERT_FALSE(move.isPass());
    EXPECT_EQ(std::get<Update::move>(move.data()->value), (Update::move{6, 3, 4, 1}));
}

TEST_F(CheckersBotCalculatorTest, RefusesDataThatDoesNotReplay) {
    const CheckersBotCalculator bot{CheckersGameConfiguration{}};
    host::ScopedLogCapture capture;
    // (2, 5) holds a white man and black moves first, so replaying this list fails at its first
    // move.
    EXPECT_TRUE(compute(bot, 0, running({{{2, 5}, {3, 4}}}), EmberwickAIConfiguration::hard()).isPass());
    EXPECT_TRUE(capture.contains("running game does not replay"));
}

TEST_F(CheckersBotCalculatorTest, ACutSearchLogsOnceAndStillMoves) {
    CheckersBotCalculator bot{CheckersGameConfiguration{}};
    // A limit of zero is used up at once, so the search is cut while root moves are still to be
    // rated.
    bot.searchTimeLimit = 0;
    host::ScopedLogCapture capture;
    const Move move = compute(bot, 1, {CheckersCreateSessionMessageData::newGame{matchId}},
                              EmberwickAIConfiguration::hard());
    EXPECT_FALSE(move.isPass());
    int lines = 0;
    // Counting the records instead of using contains catches a message repeated for several root
    // moves.
    for (const auto& record : capture.sink().records())
        lines += record.message == "bot reached max computation time. Cancel it";
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace checkers
