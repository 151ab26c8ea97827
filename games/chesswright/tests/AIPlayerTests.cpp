/*
 * Tests the computer player from choosing a move to carrying it out, together with its
 * configuration and dictionary form. Most tests build a BotMatch from a starting board or a FEN
 * position, ask the bot for a move and compare squares and rating. Those that perform a move also
 * read the resulting board and the events the observer recorded. Positions are chosen so that few
 * moves, or only one, can satisfy the expectation.
 */
#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/Game.hpp"
#include "games/chesswright/Human.hpp"
#include "games/chesswright/tests/RecordingDelegate.hpp"
#include "games/chesswright/tests/TestBoards.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace chesswright {
namespace {

using namespace testing;
using Difficulty = AIConfiguration::Difficulty;
// The rating expected of a move that gives mate.
constexpr double maxRating = std::numeric_limits<double>::max();

// A complete game between a bot and a human of the opposite colour, with a recording delegate
// attached. The starting position, the side to move and the seed are up to the test.
struct BotMatch {
    std::shared_ptr<AIPlayer> bot;
    std::shared_ptr<Human> human;
    std::shared_ptr<RecordingDelegate> observer = std::make_shared<RecordingDelegate>();
    std::shared_ptr<Game> game;

    BotMatch(Board board, Color botColor, Color toMove, std::int64_t seed = 0,
             Difficulty level = Difficulty::hard)
        : bot(std::make_shared<AIPlayer>(botColor, AIConfiguration(level))),
          human(std::make_shared<Human>(opposite(botColor))) {
        game = Game::init(bot, human, std::move(board), toMove, seed);
        game->delegate = observer;
    }
};

// Start and target index of a move by a single piece. For a castling move std::get throws, so a
// test that gets one by surprise fails here.
std::pair<int, int> squares(const Move& move) {
    const auto& single = std::get<Move::MoveType::singlePiece>(move.type.value);
    return {single.from.index, single.to.index};
}

TEST(AIPlayer, OpensFromTheBookBySeed) {
    // Seed 3 expects d2-d4 (11 to 27) and the other seeds e2-e4 (12 to 28). Each seed gets a new
    // match, so no earlier choice can influence the next.
    for (auto [seed, expected] : std::vector<std::pair<int, std::pair<int, int>>>{
             {3, {11, 27}}, {0, {12, 28}}, {1, {12, 28}}, {2, {12, 28}}, {4, {12, 28}}}) {
        BotMatch match(Board(Board::InitialState::newGame), W, W, seed);
        auto move = match.bot->calculateMove(match.game->board);
        ASSERT_TRUE(move);
        EXPECT_EQ(squares(*move), expected) << seed;
        // A move from the book carries the rating 0, which the next test uses to tell the two
        // sources apart.
        EXPECT_EQ(move->rating, 0);
    }
}

TEST(AIPlayer, RatesMovesOutsideTheBook) {
    Board board(Board::InitialState::newGame);
    // Both moves are made on the bare board before the game exists, so the match starts from this
    // position with White to move.
    board.movePiece(sq(e2), sq(e4));
    board.movePiece(sq(c7), sq(c5));
    BotMatch match(board, W, W);
    auto move = match.bot->calculateMove(match.game->board);
    ASSERT_TRUE(move);
    EXPECT_NE(move->rating, 0);
    // The chosen move must also pass the check that applies to any player.
    EXPECT_TRUE(
        match.bot->checkMove(BoardLocation(squares(*move).first), BoardLocation(squares(*move).second))
            .allowed());
}

TEST(AIPlayer, PrefersTheMateAndRatesItHighest) {
    BotMatch match(fenBoard("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"), W, W, 0, Difficulty::easy);
    auto move = match.bot->calculateMove(match.game->board);
    ASSERT_TRUE(move);
    // Ra1-a8 (0 to 56) is mate, because Black's own pawns on f7, g7 and h7 shut the king in on g8.
    EXPECT_EQ(squares(*move), std::make_pair(0, 56));
    EXPECT_EQ(move->rating, maxRating);
}

// White's only legal move is Nb3-c1, onto a square the black rook reaches: with a suicide
// weight of 0.5 its rating r becomes r - |r| / 2.
TEST(AIPlayer, SuicideWeightLowersAMoveOntoAReachableSquare) {
    // The rook on e1 checks the king on a1 along the first rank, and c1 lies between them.
    const Board board = fenBoard("7k/8/8/8/8/1N6/PP6/K3r3 w - - 0 1");
    AIConfiguration plain(Difficulty::hard);
    AIConfiguration suicidal = plain;
    suicidal.suicideMultipler = {0.5, 0.5, 1.0};
    BotMatch without(board, W, W, 0, Difficulty::hard);
    BotMatch with(board, W, W, 0, Difficulty::hard);
    // The fixture takes only a difficulty, so the bot with changed weights is made here and has to
    // be assigned to the game in place of the first one.
    with.bot = std::make_shared<AIPlayer>(W, suicidal);
    with.game->assignPlayers(with.bot, with.human, W);

    auto unpenalised = without.bot->highestRatedMove(board);
    auto penalised = with.bot->highestRatedMove(board);
    ASSERT_TRUE(unpenalised && penalised);
    EXPECT_EQ(squares(*penalised), std::make_pair(sq(b3).index, sq(c1).index));
    // With a rating of 0 the penalty would be 0 as well, and the comparison below would prove
    // nothing.
    ASSERT_NE(unpenalised->rating, 0);
    // Subtracting half the absolute value lowers the rating whatever its sign: 4 becomes 2, and -4
    // becomes -6.
    EXPECT_DOUBLE_EQ(penalised->rating, unpenalised->rating - std::fabs(unpenalised->rating) * 0.5);
}

TEST(AIPlayer, InCheckEveryCandidateEndsTheCheck) {
    // The rook on e4 checks the king on e1. Both white rooks still have their castling rights, but
    // castling out of check is illegal, so the move must be a singlePiece one.
    BotMatch match(fenBoard("4k3/8/8/8/4r3/8/8/R3K2R w KQ - 0 1"), W, W, 0, Difficulty::medium);
    auto move = match.bot->calculateMove(match.game->board);
    ASSERT_TRUE(move);
    ASSERT_TRUE(std::holds_alternative<Move::MoveType::singlePiece>(move->type.value));
    // The move is tried on a copy, as calculateMove only proposes it.
    Board after = match.game->board;
    after.applyMove(BoardLocation(squares(*move).first), BoardLocation(squares(*move).second));
    EXPECT_FALSE(after.isColorInCheck(W));
}

TEST(AIPlayer, PromotesThePawnThatMovedAndReportsMoveThenTransform) {
    BotMatch match(fenBoard("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"), W, W, 0, Difficulty::easy);
    auto move = match.bot->calculateMove(match.game->board);
    ASSERT_TRUE(move);
    EXPECT_EQ(squares(*move), std::make_pair(48, 56));
    ASSERT_TRUE(match.bot->performMove(*move));
    EXPECT_EQ(match.game->board.pieceAt(sq(a8))->type, PieceType::queen);
    // The order matters to a listener: the pawn first arrives on a8 (56) and is then changed
    // there, both between begin and end, and the turn passes last.
    EXPECT_EQ(match.observer->events,
              (std::vector<std::string>{"begin", "move:48-56", "transform:56:Q", "end", "changePlayer"}));
}

// A position from outside left a pawn unpromoted on b8: whatever the computer moves, that pawn
// is the one it promotes, both in its search and when the move is made.
TEST(AIPlayer, PromotesTheFirstPawnOnTheFarRank) {
    BotMatch match(fenBoard("1P2k3/8/8/8/8/8/8/4K3 w - - 0 1"), W, W, 0, Difficulty::easy);
    auto move = match.bot->calculateMove(match.game->board);
    ASSERT_TRUE(move);
    // The pawn on b8 has no square ahead of it, which leaves the king on e1 as the only white
    // piece able to move.
    EXPECT_EQ(squares(*move).first, sq(e1).index);
    ASSERT_TRUE(match.bot->performMove(*move));
    EXPECT_EQ(match.game->board.pieceAt(sq(b8))->type, PieceType::queen);
    // Stops the test before the third event is read from a list that may be too short.
    ASSERT_GE(match.observer->events.size(), 3u);
    EXPECT_EQ(match.observer->events[2], "transform:57:Q");
}

TEST(AIPlayer, RefusesMovesThatAreNotLegalNow) {
    host::ScopedLogCapture capture;
    BotMatch match(Board(Board::InitialState::newGame), W, W);
    // Kept so that the board can be compared once all the refusals are over.
    const Board before = match.game->board;
    // One case for each kind of refusal: a pawn step of three squares, a piece of the other
    // colour, a start square off the board, castling with pieces in the way, and castling for the
    // other side.
    for (const Move& move :
         {Move::single(sq(e2), sq(e5), 0), Move::single(sq(e7), sq(e5), 0),
          Move::single(BoardLocation(70), sq(e4), 0), Move::castling(W, CastleSide::kingSide, 0),
          Move::castling(B, CastleSide::kingSide, 0)}) {
        EXPECT_FALSE(match.bot->performMove(move));
    }
    EXPECT_EQ(match.game->board, before);
    EXPECT_TRUE(match.observer->events.empty());
    EXPECT_TRUE(capture.contains("not legal"));

    // e7-e5 is a proper move for Black in this position, so only the turn can be the reason for
    // refusing it.
    BotMatch notItsTurn(Board(Board::InitialState::newGame), B, W);
    EXPECT_FALSE(notItsTurn.bot->performMove(Move::single(sq(e7), sq(e5), 0)));
}

TEST(AIPlayer, NothingAfterTheEnd) {
    BotMatch match(Board(Board::InitialState::newGame), W, W);
    // The state is set by hand on an untouched board, where e2-e4 would otherwise be allowed, so
    // the refusals below come from the finished match alone.
    match.game->state = Game::State::won(B);
    EXPECT_FALSE(match.bot->calculateMove(match.game->board));
    EXPECT_FALSE(match.bot->performMove(Move::single(sq(e2), sq(e4), 0)));
    EXPECT_EQ(match.game->board, Board(Board::InitialState::newGame));
}

TEST(AIPlayer, DictionaryForm) {
    auto bot = AIPlayer::initWithDictionary({{"color", "Black"}, {"configuration", {{"difficulty", 2}}}});
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->color, B);
    EXPECT_EQ(bot->configuration().difficulty, Difficulty::hard);
    // Both counts are fixed here, so adding or removing an opening or a rater means changing them
    // too.
    EXPECT_EQ(bot->openingMoves.size(), 7u);
    EXPECT_EQ(bot->boardRaters().size(), 9u);
    EXPECT_EQ(bot->dictionaryRepresentation(),
              (Dictionary{{"color", "Black"}, {"configuration", {{"difficulty", 2}}}}));
    // Colour names are matched exactly, so the lower-case form yields no player.
    EXPECT_FALSE(AIPlayer::initWithDictionary({{"color", "black"}, {"configuration", {{"difficulty", 2}}}}));
    EXPECT_TRUE(bot->isEqual(AIPlayer(B, AIConfiguration(Difficulty::hard))));
    EXPECT_FALSE(bot->isEqual(AIPlayer(B, AIConfiguration(Difficulty::easy))));
}

TEST(AIConfiguration, WeightsAndDictionary) {
    AIConfiguration medium(Difficulty::medium);
    EXPECT_DOUBLE_EQ(medium.boardRaterPawnProgressionWeighting.value(), 0.55);
    EXPECT_DOUBLE_EQ(medium.boardRaterThreatenedPiecesWeighting.value(), 0.75);
    EXPECT_EQ(medium.suicideMultipler.value(), 0);
    // Equality goes by difficulty and ignores the weights: the changed copy still equals the
    // original, although one of its weights is now 100.
    AIConfiguration changed = medium;
    changed.boardRaterCountPiecesWeighting.easyValue = 100;
    EXPECT_TRUE(changed == medium);
    EXPECT_FALSE(medium == AIConfiguration(Difficulty::hard));
    EXPECT_EQ(AIConfiguration(Difficulty::hard).dictionaryRepresentation(), (Dictionary{{"difficulty", 2}}));
    EXPECT_EQ(AIConfiguration::initWithDictionary({{"difficulty", 1}})->difficulty, Difficulty::medium);
    // Refused are a number just above the range, one just below it, a digit given as text, and a
    // dictionary without the key.
    for (const Dictionary& bad : {Dictionary{{"difficulty", 3}}, Dictionary{{"difficulty", -1}},
                                  Dictionary{{"difficulty", "1"}}, Dictionary::object()}) {
        EXPECT_FALSE(AIConfiguration::initWithDictionary(bad)) << bad.dump();
    }
    EXPECT_EQ(AIConfiguration::difficultyFromRawValue(2), Difficulty::hard);
    EXPECT_FALSE(AIConfiguration::difficultyFromRawValue(3));
}

} // namespace
} // namespace chesswright
