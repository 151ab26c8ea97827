/*
 * Checks Board as a data structure: piece tags, text output, the operations that movePiece
 * reports, equality, and the dictionary and JSON forms. Moves are made straight on the board, and
 * the returned operations are compared with the squares afterwards. Board equality leaves out tags
 * and move flags, so tests that care about those read them from the pieces. The reading tests also
 * feed in damaged dictionaries, to fix which faults refuse the whole board and which cost one
 * piece.
 */
#include "games/chesswright/Board.hpp"
#include "games/chesswright/Coding.hpp"
#include "games/chesswright/tests/TestBoards.hpp"
#include "host/json/Codable.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace chesswright {
namespace {

using namespace testing;

// Tags run through white's back rank (1 to 8), white's pawns (9 to 16), black's back rank (17 to
// 24) and then black's pawns (25 to 32). Black's back rank comes before its pawns, although its
// squares 56 to 63 have the higher indices.
TEST(Board, NewGameTagsFollowTheSetUpOrder) {
    Board board(Board::InitialState::newGame);
    EXPECT_EQ(board.lastAssignedPieceTag, 32);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(board.pieceAt(BoardLocation(i))->tag, 1 + i);
        EXPECT_EQ(board.pieceAt(BoardLocation(8 + i))->tag, 9 + i);
        EXPECT_EQ(board.pieceAt(BoardLocation(56 + i))->tag, 17 + i);
        EXPECT_EQ(board.pieceAt(BoardLocation(48 + i))->tag, 25 + i);
    }
    EXPECT_EQ(board.pieceAt(BoardLocation(3))->type, PieceType::queen);
    EXPECT_EQ(board.pieceAt(BoardLocation(60))->type, PieceType::king);
    EXPECT_EQ(board.pieceAt(sq(e2))->location, sq(e2));

    // A default board has no pieces and has handed out no tags.
    Board empty;
    EXPECT_EQ(empty.lastAssignedPieceTag, 0);
    for (const Square& square : empty.squares) {
        EXPECT_FALSE(square.piece);
    }
}

// In these texts K is a knight and G is a king. The state text shows black in lower case; the type
// text uses capitals for both sides, hence capitals in its first row, which is rank 8.
TEST(Board, PrintsRanksFromEightDownToOne) {
    Board board(Board::InitialState::newGame);
    EXPECT_EQ(board.boardStateText(),
              "rkbqgbkr\npppppppp\n--------\n--------\n--------\n--------\nPPPPPPPP\nRKBQGBKR\n");
    EXPECT_EQ(board.boardColorsText(),
              "BBBBBBBB\nBBBBBBBB\n--------\n--------\n--------\n--------\nWWWWWWWW\nWWWWWWWW\n");
    EXPECT_EQ(board.boardPieceTypesText().substr(0, 9), "RKBQGBKR\n");
}

TEST(Board, PrintWritesTheTextAndALineEndInOneLine) {
    Board board = boardWith({{PieceType::king, Color::white, a1}, {PieceType::queen, Color::black, h8}});
    const std::string empty = "--------\n";
    const std::string middle = empty + empty + empty + empty + empty + empty;
    // The member pointer lets one loop run the three print methods. The expected output ends in
    // two line ends: one closes the last rank, the other is added by the print method. The king on
    // a1 shows at the start of the bottom row and the queen on h8 at the end of the top one.
    struct Case {
        void (Board::*print)() const;
        std::string expected;
    };
    for (const Case& c : {Case{&Board::printBoardColors, "-------B\n" + middle + "W-------\n\n"},
                          Case{&Board::printBoardPieceTypes, "-------Q\n" + middle + "G-------\n\n"},
                          Case{&Board::printBoardState, "-------q\n" + middle + "G-------\n\n"}}) {
        ::testing::internal::CaptureStdout();
        (board.*c.print)();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.expected);
    }
}

TEST(Board, PiecesOfOneColourComeInAscendingSquareOrder) {
    // The pieces are placed out of order on purpose, so the expected lists can only come from the
    // order of the squares: a7 (48) before h8 (63), b1 (1) before e1 (4).
    Board board = boardWith({{PieceType::rook, Color::black, h8},
                             {PieceType::king, Color::white, e1},
                             {PieceType::pawn, Color::black, a7},
                             {PieceType::knight, Color::white, b1}});
    EXPECT_EQ(board.getLocationsOfColor(Color::black), (std::vector<BoardLocation>{sq(a7), sq(h8)}));
    EXPECT_EQ(board.getLocationsOfColor(Color::white), (std::vector<BoardLocation>{sq(b1), sq(e1)}));
    std::vector<Piece> white = board.getPieces(Color::white);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_EQ(white[0].type, PieceType::knight);
    EXPECT_EQ(white[1].type, PieceType::king);
    EXPECT_EQ(white[1].location, sq(e1));
    EXPECT_EQ(board.getPiece(sq(e1)), white[1]);
    EXPECT_FALSE(board.getPiece(sq(e2)));
    EXPECT_TRUE(Board().getPieces(Color::black).empty());
}

// An empty operation list tells the caller that nothing happened. Index 12 is e2.
TEST(Board, MoveOntoItsOwnSquareChangesNothing) {
    Board board(Board::InitialState::newGame);
    Board before = board;
    EXPECT_TRUE(board.movePiece(sq(e2), sq(e2)).empty());
    EXPECT_EQ(board.squares[12].piece, before.squares[12].piece);
}

// Operations carry the piece as it was before the move, still on a1 and not yet moved, while the
// board already holds the updated one on a5. The move comes first and the removal second, both
// naming a5 as their location.
TEST(Board, CaptureReportsMoveThenRemoveWithTheOldPiece) {
    Board board = boardWith({{PieceType::rook, Color::white, a1}, {PieceType::knight, Color::black, a5}});
    auto operations = board.movePiece(sq(a1), sq(a5));
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0].type->kind, BoardOperation::Kind::movePiece);
    EXPECT_EQ(operations[0].piece->location, sq(a1));
    EXPECT_FALSE(operations[0].piece->hasMoved);
    EXPECT_EQ(operations[0].location, sq(a5));
    EXPECT_EQ(operations[1].type->kind, BoardOperation::Kind::removePiece);
    EXPECT_EQ(operations[1].type->removeReason, BoardOperation::RemoveReason::capture);
    EXPECT_EQ(operations[1].piece->type, PieceType::knight);
    EXPECT_EQ(operations[1].location, sq(a5));
    EXPECT_TRUE(board.pieceAt(sq(a5))->hasMoved);
    EXPECT_EQ(board.pieceAt(sq(a5))->location, sq(a5));
}

// The flag lives for exactly one following move, whichever piece makes it: here black's knight
// move clears the flag on e4.
TEST(Board, DoubleStepFlagsThePawnUntilTheNextMove) {
    Board board(Board::InitialState::newGame);
    board.movePiece(sq(e2), sq(e4));
    EXPECT_TRUE(board.pieceAt(sq(e4))->canBeTakenByEnPassant);
    board.movePiece(sq(g8), sq(f6));
    for (const Square& square : board.squares) {
        EXPECT_FALSE(square.piece && square.piece->canBeTakenByEnPassant);
    }
    // Only a step from the start rank flags a pawn.
    Board direct = boardWith({{PieceType::pawn, Color::white, e3}});
    // movePiece carries out this two-rank step from e3 although no pawn may make it; judging the
    // move is left to the caller.
    direct.movePiece(sq(e3), sq(e5));
    EXPECT_FALSE(direct.pieceAt(sq(e5))->canBeTakenByEnPassant);
}

// The double step has to be played on the board, since it sets the flag that makes the capture
// possible. The capturing pawn lands on d6 while the removed one stood on d5, so the two
// operations name different squares. The reported piece is a copy from before the removal and
// still has its flag.
TEST(Board, EnPassantCaptureRemovesThePassedPawn) {
    Board board = boardWith({{PieceType::pawn, Color::white, e5}, {PieceType::pawn, Color::black, d7}});
    board.movePiece(sq(d7), sq(d5));
    auto operations = board.movePiece(sq(e5), sq(d6));
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[1].type->removeReason, BoardOperation::RemoveReason::enPassantCapture);
    EXPECT_EQ(operations[1].location, sq(d5));
    EXPECT_TRUE(operations[1].piece->canBeTakenByEnPassant);
    EXPECT_FALSE(board.pieceAt(sq(d5)));
}

// Two boards are equal when the same kinds and colours stand on the same squares. Anything that
// depends on tags, hasMoved or the tag counter must be compared separately, as the round-trip test
// does for the en passant flag.
TEST(Board, EqualityIgnoresTagsFlagsAndTagCounter) {
    Board a(Board::InitialState::newGame);
    Board b(Board::InitialState::newGame);
    b.squares[12].piece->tag = 99;
    b.squares[12].piece->hasMoved = true;
    b.lastAssignedPieceTag = 7;
    EXPECT_EQ(a, b);
    b.squares[12].piece->color = Color::black;
    EXPECT_NE(a, b);
}

TEST(Board, DictionaryRoundTripAndRefusals) {
    Board board(Board::InitialState::newGame);
    board.movePiece(sq(e2), sq(e4));
    Dictionary dictionary = board.dictionaryRepresentation();
    EXPECT_EQ(dictionary["squares"].size(), 64u);
    EXPECT_TRUE(dictionary["squares"][0]["piece"].contains("tag"));
    // Index 20 is e3, empty after the pawn passed it. An empty square is written as an empty
    // object, so the array keeps its 64 entries and a position in it still names a square.
    EXPECT_EQ(dictionary["squares"][20], Dictionary::object());
    auto read = Board::initWithDictionary(dictionary);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, board);
    EXPECT_TRUE(read->pieceAt(sq(e4))->canBeTakenByEnPassant);
    EXPECT_EQ(read->lastAssignedPieceTag, 32);

    // One square too few or too many refuses the whole board, unlike an unreadable piece.
    for (std::size_t count : {63u, 65u}) {
        Dictionary wrong = dictionary;
        wrong["squares"] = Dictionary::array();
        for (std::size_t i = 0; i < count; ++i) {
            wrong["squares"].push_back(Dictionary::object());
        }
        EXPECT_FALSE(Board::initWithDictionary(wrong)) << count;
    }
    // An unreadable piece leaves its square empty; tags with gaps give the highest one.
    Dictionary gaps = dictionary;
    // Dropping the piece on a1 leaves 31 pieces, yet the counter becomes 77: it follows the
    // highest tag found, not the number of pieces.
    gaps["squares"][0]["piece"]["type"] = 6;
    gaps["squares"][63]["piece"]["tag"] = 77;
    auto partial = Board::initWithDictionary(gaps);
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->pieceAt(sq(a1)));
    EXPECT_EQ(partial->lastAssignedPieceTag, 77);
}

// A tag is optional on reading, and its absence is kept on writing rather than filled in. The
// colour text is case-sensitive: "Black" is read, "black" refuses the piece.
TEST(Board, PieceWithoutTagReadsAndWritesWithoutIt) {
    Dictionary dictionary = {{"type", 4},
                             {"color", "Black"},
                             {"hasMoved", true},
                             {"canBeTakenByEnPassant", false},
                             {"location", {{"index", 59}}}};
    auto piece = Piece::initWithDictionary(dictionary);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->tag);
    EXPECT_EQ(piece->type, PieceType::queen);
    EXPECT_FALSE(piece->dictionaryRepresentation().contains("tag"));
    dictionary["color"] = "black";
    EXPECT_FALSE(Piece::initWithDictionary(dictionary));
}

// The place in the squares array decides where a piece stands. The index of 9000 inside the piece
// is ignored, so it can neither move the piece nor refuse the board.
TEST(Board, LocationFromAPeerDoesNotOverrideTheSquare) {
    Board board(Board::InitialState::newGame);
    Dictionary dictionary = board.dictionaryRepresentation();
    dictionary["squares"][0]["piece"]["location"]["index"] = 9000;
    auto read = Board::initWithDictionary(dictionary);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pieceAt(sq(a1))->location, sq(a1));
}

// A side is written as an object whose one key names the case. Unknown keys beside it are skipped,
// while no case key and two case keys fail with the same message.
TEST(Board, CastleSideCaseForm) {
    EXPECT_EQ(host::decodeJson<CastleSide>(R"({"kingSide":{}})"), CastleSide::kingSide);
    EXPECT_EQ(host::encodeJson(CastleSide::queenSide), R"({"queenSide":{}})");
    // Only the case keys count, and a case's value must be an object, whatever it holds.
    EXPECT_EQ(host::decodeJson<CastleSide>(R"({"queenSide":{"x":1},"other":2})"), CastleSide::queenSide);
    EXPECT_NE(host::testing::decodeError<CastleSide>(R"({"kingSide":3})"), "decoded");
    for (const char* text : {"{}", R"({"kingSide":{},"queenSide":{}})"}) {
        EXPECT_EQ(host::testing::decodeError<CastleSide>(text), "Invalid number of keys found, expected one.")
            << text;
    }
}

// The index is rank times 8 plus file, so (7, 7) gives 63. Building a location from 64 succeeds,
// which is why code that takes squares from outside has to ask isInBounds first.
TEST(Board, LocationGeometry) {
    EXPECT_EQ(BoardLocation::initWithXY(7, 7).index, 63);
    EXPECT_TRUE(sq(a1).isDarkSquare());
    EXPECT_FALSE(sq(b1).isDarkSquare());
    EXPECT_FALSE(BoardLocation(64).isInBounds());
    EXPECT_EQ(sq(e4).gridPosition(), e4);
    EXPECT_EQ(BoardLocation::all()[42].index, 42);
}

TEST(Board, LocationDictionaryForm) {
    EXPECT_EQ(sq(e4).dictionaryRepresentation(), (Dictionary{{"index", 28}}));
    EXPECT_EQ(BoardLocation::initWithDictionary({{"index", 28}}), sq(e4));
    // The board's range is the caller's to check; a value that is not an int index is refused.
    EXPECT_EQ(BoardLocation::initWithDictionary({{"index", 70}}), BoardLocation(70));
    // The refused values are a missing index, a text, a fraction and a number too large for a
    // 32-bit int, which must not be cut down to some valid square.
    for (const Dictionary& bad : {Dictionary::object(), Dictionary{{"index", "28"}},
                                  Dictionary{{"index", 2.5}}, Dictionary{{"index", 1LL << 40}}}) {
        EXPECT_FALSE(BoardLocation::initWithDictionary(bad)) << bad.dump();
    }
}

} // namespace
} // namespace chesswright
