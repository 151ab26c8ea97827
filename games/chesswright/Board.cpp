/*
 * Keeps the 64 squares, plays moves on them and converts the board to and from its dictionary and
 * text forms. A square's index is its file plus eight times its rank, both counted from 0 at a1.
 * Playing a move does not ask whether it is legal, which is left to the caller. Two things are
 * kept in step along the way: a piece's stored location matches its square, and the en passant
 * flag lasts for one reply only.
 */
#include "games/chesswright/Board.hpp"

#include "host/log/Log.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <string>

namespace chesswright {

const std::array<BoardLocation, 64>& BoardLocation::all() {
    // Built on the first call and shared from then on, in ascending index order; the loops that go
    // through it inherit that order.
    static const std::array<BoardLocation, 64> locations = [] {
        std::array<BoardLocation, 64> list{};
        for (int i = 0; i < 64; ++i) {
            list[i] = BoardLocation(i);
        }
        return list;
    }();
    return locations;
}

Board::Board(InitialState state) {
    if (state == InitialState::newGame) {
        setupForNewGame();
    }
}

void Board::setupForNewGame() {
    static constexpr PieceType backRank[8] = {PieceType::rook,   PieceType::knight, PieceType::bishop,
                                              PieceType::queen,  PieceType::king,   PieceType::bishop,
                                              PieceType::knight, PieceType::rook};
    // Tags continue from the last one assigned. Starting from 0, white gets 1 to 16 and black 17
    // to 32, so the black king (x = 4) has tag 21 on index 60.
    const int first = lastAssignedPieceTag;
    auto place = [&](PieceType type, Color color, int tagOffset, int index) {
        setPiece(Piece(type, color, first + tagOffset), BoardLocation(index));
    };
    for (int x = 0; x < 8; ++x) {
        place(backRank[x], Color::white, 1 + x, x);
    }
    for (int x = 0; x < 8; ++x) {
        place(PieceType::pawn, Color::white, 9 + x, 8 + x);
    }
    for (int x = 0; x < 8; ++x) {
        place(backRank[x], Color::black, 17 + x, 56 + x);
    }
    for (int x = 0; x < 8; ++x) {
        place(PieceType::pawn, Color::black, 25 + x, 48 + x);
    }
    lastAssignedPieceTag = first + 32;
}

// The piece is taken by value so that its location can be set to the square it is put on. Whatever
// stood there is replaced.
void Board::setPiece(Piece piece, BoardLocation location) {
    piece.location = location;
    squares[location.index].piece = piece;
}

std::vector<BoardOperation> Board::movePiece(BoardLocation from, BoardLocation to) {
    std::vector<BoardOperation> operations;
    applyMove(from, to, &operations);
    return operations;
}

// Plays the move without recording operations, which suits trial boards such as those of AIPlayer.
void Board::applyMove(BoardLocation from, BoardLocation to) {
    applyMove(from, to, nullptr);
}

void Board::applyMove(BoardLocation from, BoardLocation to, std::vector<BoardOperation>* operations) {
    // A move onto its own square changes nothing and records nothing, even when the square is
    // empty.
    if (from == to) {
        return;
    }
    auto& source = squares[from.index].piece;
    if (!source) {
        platform::fatalError("There is no piece on at (" + std::to_string(from.x()) + "," +
                             std::to_string(from.y()) + ")");
    }
    // A copy, because the source square is emptied before the piece is put down.
    Piece mover = *source;
    if (operations != nullptr) {
        // Recorded while the piece still has its old location, and the captured piece is read
        // before the target square is overwritten.
        operations->push_back(BoardOperation::move(mover, to));
        if (const auto& captured = squares[to.index].piece) {
            operations->push_back(
                BoardOperation::remove(*captured, to, BoardOperation::RemoveReason::capture));
        }
    }
    mover.location = to;
    mover.hasMoved = true;
    source.reset();
    squares[to.index].piece = mover;

    // Any move by another piece ends the chance to take en passant, so the flags are cleared here
    // as well.
    if (mover.type != PieceType::pawn) {
        resetEnPassantFlags();
        return;
    }
    // The file of the target and the rank of the start: for e5 to d6 this is d5, where the passed
    // pawn stands. On a straight step it is the start square itself, already emptied above, so
    // nothing is taken.
    BoardLocation passed = BoardLocation::initWithXY(to.x(), from.y());
    if (auto& passedPawn = squares[passed.index].piece;
        passedPawn && passedPawn->canBeTakenByEnPassant && passedPawn->color != mover.color) {
        if (operations != nullptr) {
            operations->push_back(
                BoardOperation::remove(*passedPawn, passed, BoardOperation::RemoveReason::enPassantCapture));
        }
        passedPawn.reset();
    }
    // Comes after the en passant test, which needs the old flags, and before the new flag is set,
    // which it would wipe out.
    resetEnPassantFlags();
    // Ranks count from 0, so e2 to e4 goes from y = 1 to y = 3, and e7 to e5 from 6 to 4.
    const bool whiteDoubleStep = mover.color == Color::white && to.y() == 3 && from.y() == 1;
    const bool blackDoubleStep = mover.color == Color::black && to.y() == 4 && from.y() == 6;
    if (whiteDoubleStep || blackDoubleStep) {
        squares[to.index].piece->canBeTakenByEnPassant = true;
    }
}

void Board::resetEnPassantFlags() {
    for (Square& square : squares) {
        if (square.piece) {
            square.piece->canBeTakenByEnPassant = false;
        }
    }
}

std::vector<BoardLocation> Board::getLocationsOfPromotablePawns(Color color) const {
    std::vector<BoardLocation> locations;
    // The far rank is 56 to 63 for white and 0 to 7 for black. The list runs from the a-file up,
    // which decides the pawn AIPlayer promotes first.
    const int firstIndex = color == Color::white ? 56 : 0;
    for (int index = firstIndex; index < firstIndex + 8; ++index) {
        const Piece* piece = pieceAt(BoardLocation(index));
        if (piece != nullptr && piece->type == PieceType::pawn && piece->color == color) {
            locations.push_back(BoardLocation(index));
        }
    }
    return locations;
}

// --- dictionary form

Dictionary Square::dictionaryRepresentation() const {
    Dictionary dictionary = Dictionary::object();
    // An empty square becomes an empty object rather than being left out, so the position in the
    // list can serve as the square's index.
    if (piece) {
        dictionary["piece"] = piece->dictionaryRepresentation();
    }
    return dictionary;
}

Square Square::initWithDictionary(const Dictionary& dictionary) {
    const Dictionary* piece = dictionary::object(dictionary, "piece");
    if (piece == nullptr) {
        return {};
    }
    return Square{Piece::initWithDictionary(*piece)};
}

Dictionary Board::dictionaryRepresentation() const {
    Dictionary list = Dictionary::array();
    for (const Square& square : squares) {
        list.push_back(square.dictionaryRepresentation());
    }
    return Dictionary{{"squares", std::move(list)}};
}

std::optional<Board> Board::initWithDictionary(const Dictionary& dictionary) {
    const Dictionary* list = dictionary::find(dictionary, "squares");
    // The size is checked up front because the loop below indexes all 64 elements.
    if (list == nullptr || !list->is_array() || list->size() != 64) {
        return std::nullopt;
    }
    // One element that is not an object rejects the whole board, whereas an object without a piece
    // is simply an empty square.
    if (!std::all_of(list->begin(), list->end(),
                     [](const Dictionary& element) { return element.is_object(); })) {
        return std::nullopt;
    }
    Board board;
    for (std::size_t i = 0; i < 64; ++i) {
        Square square = Square::initWithDictionary((*list)[i]);
        // A piece always stands where its square says; the stored location is not trusted.
        if (square.piece) {
            square.piece->location = BoardLocation(static_cast<int>(i));
            if (square.piece->tag) {
                // Ends at the highest tag read, so tags handed out later do not repeat one in use:
                // after reading 3, 32 and 7 it is at least 32.
                board.lastAssignedPieceTag = std::max(board.lastAssignedPieceTag, *square.piece->tag);
            }
        }
        board.squares[i] = square;
    }
    return board;
}

std::vector<BoardLocation> Board::getLocationsOfColor(Color color) const {
    std::vector<BoardLocation> locations;
    for (BoardLocation location : BoardLocation::all()) {
        const Piece* piece = pieceAt(location);
        if (piece != nullptr && piece->color == color) {
            locations.push_back(location);
        }
    }
    return locations;
}

std::vector<Piece> Board::getPieces(Color color) const {
    std::vector<Piece> pieces;
    for (BoardLocation location : getLocationsOfColor(color)) {
        // Copies the pieces, so changing the result leaves the board alone.
        pieces.push_back(*pieceAt(location));
    }
    return pieces;
}

// --- printing

namespace {

template <class Letter> std::string boardText(const Board& board, Letter letter) {
    std::string text;
    // Eight rows of eight letters and a line break make 72 characters.
    text.reserve(72);
    // Starts at the top rank, so the text shows the board from white's side with a1 at the bottom
    // left.
    for (int y = 7; y >= 0; --y) {
        for (int x = 0; x < 8; ++x) {
            const Piece* piece = board.pieceAt(BoardLocation::initWithXY(x, y));
            text.push_back(piece == nullptr ? '-' : letter(*piece));
        }
        text.push_back('\n');
    }
    return text;
}

} // namespace

std::string Board::boardColorsText() const {
    return boardText(*this, [](const Piece& piece) { return piece.color == Color::white ? 'W' : 'B'; });
}

std::string Board::boardPieceTypesText() const {
    return boardText(*this, [](const Piece& piece) { return typeLetter(piece.type); });
}

std::string Board::boardStateText() const {
    return boardText(*this, [](const Piece& piece) { return piece.boardCharacter(); });
}

namespace {

void printLine(const std::string& text) {
    // The board texts already end in a line break, so this one leaves a blank line after each
    // printed board.
    host::writeToStandardOutput(text + "\n");
}

} // namespace

void Board::printBoardColors() const {
    printLine(boardColorsText());
}

void Board::printBoardPieceTypes() const {
    printLine(boardPieceTypesText());
}

void Board::printBoardState() const {
    printLine(boardStateText());
}

} // namespace chesswright
