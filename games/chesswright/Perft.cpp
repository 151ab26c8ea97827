/*
 * Counts the positions reachable in a given number of plies, a standard check of move generation,
 * and sets up test positions from FEN text. perft walks the legal moves recursively on copies of
 * the board, so the caller's board is not changed. boardFromFen supplies a board and the side to
 * move, turning castling and en passant fields into flags on the pieces.
 */
#include "games/chesswright/Perft.hpp"

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace chesswright {

std::uint64_t perft(const Board& board, Color sideToMove, int depth) {
    if (depth <= 0) {
        // Depth zero counts the position itself, which is what makes the recursive sums add up.
        return 1;
    }
    static constexpr PieceType promotions[4] = {PieceType::queen, PieceType::knight, PieceType::rook,
                                                PieceType::bishop};
    const int farRank = sideToMove == Color::white ? 7 : 0;
    std::uint64_t nodes = 0;
    for (BoardLocation from : BoardLocation::all()) {
        const Piece* piece = board.pieceAt(from);
        if (piece == nullptr || piece->color != sideToMove) {
            continue;
        }
        const bool promotes = piece->type == PieceType::pawn;
        for (BoardLocation to : board.legalMoveLocations(from)) {
            const bool promotion = promotes && to.y() == farRank;
            if (depth == 1) {
                // At the last ply moves are counted without being played. From the starting
                // position that gives 16 pawn moves and 4 knight moves, so 20.
                nodes += promotion ? 4 : 1;
                continue;
            }
            Board next = board;
            next.applyMove(from, to);
            if (!promotion) {
                nodes += perft(next, opposite(sideToMove), depth - 1);
                continue;
            }
            // The move list holds only target squares, so the four promotion choices are expanded
            // here, each on its own copy. This must agree with the 4 added at depth 1.
            for (PieceType type : promotions) {
                Board promoted = next;
                promoted.setPiece(Piece(type, sideToMove, next.pieceAt(to)->tag), to);
                nodes += perft(promoted, opposite(sideToMove), depth - 1);
            }
        }
    }
    // Castlings are counted apart from the king's moves in the loop above, through the board's own
    // castling test.
    for (CastleSide side : {CastleSide::kingSide, CastleSide::queenSide}) {
        if (!board.canColorCastle(sideToMove, side)) {
            continue;
        }
        if (depth == 1) {
            ++nodes;
            continue;
        }
        Board next = board;
        next.performCastle(sideToMove, side);
        nodes += perft(next, opposite(sideToMove), depth - 1);
    }
    return nodes;
}

std::optional<FenPosition> boardFromFen(std::string_view fen) {
    std::istringstream stream{std::string(fen)};
    std::string placement, side, castling = "-", enPassant = "-";
    if (!(stream >> placement >> side)) {
        return std::nullopt;
    }
    // Both fields are optional: if they are absent, the strings keep their "-", which grants no
    // rights and marks no pawn. Later fields are not read.
    stream >> castling >> enPassant;

    FenPosition position;
    int tag = 0;
    int x = 0;
    // FEN lists the far rank first, so y runs from 7 down to 0 while x runs from 0 up.
    int y = 7;
    for (char c : placement) {
        if (c == '/') {
            // Each rank must fill exactly eight files: "4k3" gives 4 + 1 + 3 = 8. A slash after
            // the last rank is refused.
            if (x != 8 || y == 0) {
                return std::nullopt;
            }
            x = 0;
            --y;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            x += c - '0';
            if (x > 8) {
                return std::nullopt;
            }
            continue;
        }
        if (x > 7) {
            return std::nullopt;
        }
        // The standard letters, in the order of the piece types' raw values.
        static constexpr std::string_view typeLetters = "prnbqk";
        // The index in typeLetters is the raw value: 'N' is lowered to 'n' and gives 2. An unknown
        // letter becomes -1 and is refused.
        const auto letter = typeLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        const auto type =
            pieceTypeFromRawValue(letter == std::string_view::npos ? -1 : static_cast<std::int64_t>(letter));
        if (!type) {
            return std::nullopt;
        }
        const Color color = std::isupper(static_cast<unsigned char>(c)) ? Color::white : Color::black;
        Piece piece(*type, color, ++tag);
        // Only kings and rooks named by the castling rights count as unmoved.
        piece.hasMoved = *type == PieceType::king || *type == PieceType::rook;
        position.board.setPiece(piece, BoardLocation::initWithXY(x, y));
        ++x;
    }
    if (x != 8 || y != 0 || (side != "w" && side != "b")) {
        return std::nullopt;
    }
    // Tags were handed out from 1 upwards, so the last one used equals the number of pieces
    // placed.
    position.board.lastAssignedPieceTag = tag;
    position.sideToMove = side == "w" ? Color::white : Color::black;

    auto markUnmoved = [&](int index, PieceType type, Color color) {
        auto& square = position.board.squares[index].piece;
        // A right whose king or rook is not on its home square is dropped without an error.
        if (square && square->type == type && square->color == color) {
            square->hasMoved = false;
        }
    };
    for (char c : castling) {
        const Color color = std::isupper(static_cast<unsigned char>(c)) ? Color::white : Color::black;
        // Squares are numbered rank by rank from a1, so White's king is at 0 + 4 and Black's at 56
        // + 4 = 60.
        const int base = color == Color::white ? 0 : 56;
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'k':
            markUnmoved(base + 4, PieceType::king, color);
            markUnmoved(base + 7, PieceType::rook, color);
            break;
        case 'q':
            markUnmoved(base + 4, PieceType::king, color);
            markUnmoved(base + 0, PieceType::rook, color);
            break;
        default:
            break;
        }
    }
    if (enPassant.size() == 2 && enPassant[0] >= 'a' && enPassant[0] <= 'h' &&
        (enPassant[1] == '3' || enPassant[1] == '6')) {
        const int file = enPassant[0] - 'a';
        // The field names the square that was jumped over, while the flag belongs to the pawn:
        // "e3" marks the pawn on e4 (y 3), "d6" the one on d5 (y 4).
        const int passedRank = enPassant[1] == '3' ? 3 : 4; // the pawn stands one rank beyond
        auto& pawn = position.board.squares[BoardLocation::initWithXY(file, passedRank).index].piece;
        if (pawn && pawn->type == PieceType::pawn) {
            pawn->canBeTakenByEnPassant = true;
        }
    }
    return position;
}

} // namespace chesswright
