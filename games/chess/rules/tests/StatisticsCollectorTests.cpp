/*
 * Checks how a StatisticsCollector turns the calls made during a match into figures. The tests
 * drive it by hand: clock updates, moves, captures and promotions go in through its methods, while
 * checks and the result are written straight into its fields. The derived figures are then read
 * back from the clocks, moveCount() or chessStatistics(). The order of calls matters, because a
 * time step or a move is judged against what was recorded before it. The last test covers the JSON
 * form and its way back.
 */
#include "games/chess/rules/StatisticsCollector.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace chess {
namespace {

using chesswright::BoardLocation;
using chesswright::Piece;
using chesswright::PieceType;
constexpr auto W = ChessPieceColor::white;
constexpr auto B = ChessPieceColor::black;

host::Date at(double seconds) {
    return host::Date{seconds};
}

// The colour passed to updateClock is the side that has just moved, so the time since the last
// counted update goes to that side.
TEST(StatisticsCollector, EachMoveAddsItsTimeToTheMoverOnly) {
    StatisticsCollector collector;
    collector.startClock(W, at(100));
    collector.updateClock(W, at(110)); // white thought 10 s
    collector.updateClock(B, at(140)); // black thought 30 s
    collector.updateClock(W, at(145)); // white thought 5 s
    EXPECT_DOUBLE_EQ(collector.whiteDurationClock.duration, 15);
    EXPECT_DOUBLE_EQ(collector.blackDurationClock.duration, 30);
    // A promotion answered as a batch of its own does not move time to the other side.
    collector.updateClock(W, at(150));
    // White's second update in a row, at 150, is skipped whole: it adds nothing and leaves the
    // reference time at 145. Black therefore gets 160 - 145 = 15 s on top of 30, which makes 45.
    collector.updateClock(B, at(160));
    EXPECT_DOUBLE_EQ(collector.whiteDurationClock.duration, 15);
    EXPECT_DOUBLE_EQ(collector.blackDurationClock.duration, 45);
    // A clock that went backwards adds nothing.
    collector.updateClock(W, at(50));
    EXPECT_DOUBLE_EQ(collector.whiteDurationClock.duration, 15);
}

TEST(StatisticsCollector, DerivedFigures) {
    // A collector that has recorded nothing must give the same value as default-made statistics.
    EXPECT_EQ(StatisticsCollector{}.chessStatistics(), ChessStatistics{});

    StatisticsCollector collector;
    chesswright::Board board(chesswright::Board::InitialState::newGame);
    // The piece handed over is the captured one, so a white pawn counts as a capture, and here an
    // en passant, for black.
    collector.recordCapture(Piece(PieceType::pawn, chesswright::Color::white, 12), true);
    collector.recordMove(Piece(PieceType::pawn, chesswright::Color::white, 9), BoardLocation(56), board);
    collector.recordPromotion(Piece(PieceType::queen, chesswright::Color::white, 9), BoardLocation(56));
    // The colour stored is the side in check: black here, which gives white one check given and
    // black one received.
    collector.checkOccurrences.push_back(B);
    // The colour inside the result is the winner, not the side that gave up, so forfeit{W} must
    // come out as winner 0.
    collector.gameResult = ChessEndType{ChessEndType::forfeit{W}};
    ChessStatistics s = collector.chessStatistics();
    EXPECT_EQ(s.blackEnPassants, 1);
    EXPECT_EQ(s.blackCapturesCount, 1);
    EXPECT_EQ(s.whiteCapturesCount, 0);
    EXPECT_EQ(s.whiteMoveCount, 1) << "the promoting step is one move";
    EXPECT_EQ(s.whitePromotionCount, 1);
    EXPECT_EQ(s.whiteChecksGiven, 1);
    EXPECT_EQ(s.blackChecksReceived, 1);
    EXPECT_TRUE(s.matchComplete);
    EXPECT_EQ(s.matchResult, "forfeit");
    EXPECT_EQ(s.winner, 0);

    // Figures are derived afresh at each call, so replacing the result is enough; a stalemate has
    // no winner and leaves the optional empty.
    collector.gameResult = ChessEndType{ChessEndType::staleMate{}};
    EXPECT_FALSE(collector.chessStatistics().winner);
    EXPECT_EQ(collector.chessStatistics().matchResult, "staleMate");
}

// The engine reports a castling as two piece movements (king, then rook) and a promotion as
// the pawn's step and the new piece: each is one move on the win screen and in the statistics.
TEST(StatisticsCollector, CastlingAndPromotionAreOneMoveEach) {
    StatisticsCollector collector;
    chesswright::Board board(chesswright::Board::InitialState::newGame);
    const auto white = chesswright::Color::white;
    const auto black = chesswright::Color::black;
    collector.recordMove(Piece(PieceType::pawn, white, 12), BoardLocation(28), board);
    collector.recordMove(Piece(PieceType::pawn, black, 52), BoardLocation(36), board);
    collector.recordMove(Piece(PieceType::king, white, 4), BoardLocation(6), board); // castling: king ...
    collector.recordMove(Piece(PieceType::rook, white, 7), BoardLocation(5), board); // ... and rook
    collector.recordMove(Piece(PieceType::king, black, 60), BoardLocation(62), board);
    collector.recordMove(Piece(PieceType::rook, black, 63), BoardLocation(61), board);
    collector.recordMove(Piece(PieceType::pawn, white, 50), BoardLocation(58), board);
    collector.recordPromotion(Piece(PieceType::queen, white, 50), BoardLocation(58));
    // Seven recordMove calls and one promotion make five moves: white's pawn step, castling and
    // promoting step, and black's pawn step and castling.
    EXPECT_EQ(collector.moveCount(), 5);
    EXPECT_EQ(collector.moveCount(W), 3);
    EXPECT_EQ(collector.moveCount(B), 2);
    const ChessStatistics s = collector.chessStatistics();
    EXPECT_EQ(s.whiteMoveCount, 3);
    EXPECT_EQ(s.blackMoveCount, 2);
}

TEST(StatisticsCollector, JsonForm) {
    StatisticsCollector collector;
    collector.gameResult = ChessEndType{ChessEndType::checkMate{B}};
    collector.capturedPieces.push_back({W, ChessPieceType::rook, false});
    // Comparing parsed documents rather than text keeps the test independent of key order and
    // spacing.
    auto document = nlohmann::json::parse(host::encodeJson(collector));
    EXPECT_EQ(document["gameResult"], nlohmann::json::parse(R"({"checkMate":{"winner":1}})"));
    EXPECT_EQ(document["capturedPieces"][0],
              nlohmann::json::parse(
                  R"({"chessPieceColor":0,"chessPieceType":{"rook":{}},"isEnPassantCapture":false})"));
    // An unset optional is left out of the document instead of being written as null.
    EXPECT_FALSE(document["whiteDurationClock"].contains("latestUpdate"));
    EXPECT_EQ(host::decodeJson<StatisticsCollector>(document.dump()), collector);
    // A document without the key must still decode, with the result empty.
    document.erase("gameResult");
    EXPECT_FALSE(host::decodeJson<StatisticsCollector>(document.dump()).gameResult);
}

} // namespace
} // namespace chess
