#pragma once

#include "games/chesswright/BoardOperation.hpp"
#include "games/chesswright/Dictionary.hpp"
#include "games/chesswright/Piece.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace chesswright {

struct Square {
    std::optional<Piece> piece;

    // Equal when both are empty or both hold a piece of the same type and colour.
    friend bool operator==(const Square& a, const Square& b) {
        if (!a.piece || !b.piece) {
            return !a.piece && !b.piece;
        }
        return a.piece->type == b.piece->type && a.piece->color == b.piece->color;
    }

    Dictionary dictionaryRepresentation() const;
    // Never fails: anything that is not a readable piece gives an empty square.
    static Square initWithDictionary(const Dictionary& dictionary);
};

// A board drawn as text. Declared for completeness: nothing builds or reads one.
struct ASCIIBoard {
    std::string artString;
    std::optional<bool> stringContainsColors;

    friend bool operator==(const ASCIIBoard&, const ASCIIBoard&) = default;
};

// A chess position. A plain value: every trial move works on a copy.
class Board {
public:
    enum class InitialState { empty, newGame };

    // The squares of one castling, in files, on the home rank yPos.
    struct CastleMove {
        int yPos = 0;
        int kingStartXPos = 4;
        int rookStartXPos = 7;
        int kingEndXPos = 6;
        int rookEndXPos = 5;

        CastleMove(Color color, CastleSide side);
    };

    std::array<Square, 64> squares{};
    // The highest tag handed out on this board.
    int lastAssignedPieceTag = 0;

    explicit Board(InitialState state = InitialState::empty);

    void setupForNewGame();

    // --- pieces on squares
    const Piece* pieceAt(BoardLocation location) const {
        const auto& piece = squares[location.index].piece;
        return piece ? &*piece : nullptr;
    }
    // The piece on that square, as a value.
    std::optional<Piece> getPiece(BoardLocation location) const { return squares[location.index].piece; }
    void setPiece(Piece piece, BoardLocation location);
    void removePiece(BoardLocation location) { squares[location.index].piece.reset(); }
    // Moves the piece on `from` with its capture and en-passant bookkeeping; the records in
    // the order they happened. Moving from an empty square is a programming error.
    std::vector<BoardOperation> movePiece(BoardLocation from, BoardLocation to);
    // The same move without building the records, for the many trial moves of the rules.
    void applyMove(BoardLocation from, BoardLocation to);
    void resetEnPassantFlags();
    // The squares, and the pieces, of one colour, in ascending square order.
    std::vector<BoardLocation> getLocationsOfColor(Color color) const;
    std::vector<Piece> getPieces(Color color) const;

    // --- movement (the piece's own rule, check not considered)
    std::vector<BoardLocation> possibleMoveLocations(BoardLocation from) const;
    bool canColorMoveAnyPieceToLocation(Color color, BoardLocation location) const;

    // --- check, checkmate, stalemate, castling, promotion
    // The square of the colour's king. Every position of a game has both; one read from outside
    // without it is told ("Couldn't find white king. Kings should always exist") and gives none.
    std::optional<BoardLocation> getKingLocation(Color color) const;
    bool isColorInCheck(Color color) const;
    std::vector<BoardLocation> checkingPieceLocations(Color color) const;
    std::vector<BoardLocation> legalMoveLocations(BoardLocation from) const;
    bool canColorMoveAnyPiece(Color color) const;
    bool isColorInCheckMate(Color color) const;
    bool isColorInStalemate(Color color) const;
    bool isEitherColorInStalemate() const;
    bool canColorCastle(Color color, CastleSide side) const;
    std::vector<BoardOperation> performCastle(Color color, CastleSide side);
    std::vector<BoardLocation> getLocationsOfPromotablePawns(Color color) const;

    // --- dictionary form
    Dictionary dictionaryRepresentation() const;
    static std::optional<Board> initWithDictionary(const Dictionary& dictionary);

    // --- printing: eight lines from rank 8 down to rank 1, '-' for an empty square. The print
    // operations write that text and one more line end to the standard output in one call.
    std::string boardColorsText() const;
    std::string boardPieceTypesText() const;
    std::string boardStateText() const;
    void printBoardColors() const;
    void printBoardPieceTypes() const;
    void printBoardState() const;

    // Equal when every square is equal by the square rule; tags and flags do not count.
    friend bool operator==(const Board& a, const Board& b) { return a.squares == b.squares; }

private:
    void applyMove(BoardLocation from, BoardLocation to, std::vector<BoardOperation>* operations);
    // Whether the colour, trying the move on a copy, would leave its king out of check.
    bool trialMoveKeepsKingSafe(BoardLocation from, BoardLocation to, Color color) const;
};

static_assert(DictionaryRepresentable<BoardLocation> && DictionaryRepresentable<Piece> &&
              DictionaryRepresentable<Square> && DictionaryRepresentable<Board>);

} // namespace chesswright
