/*
 * Keeps a checkers position as a value: a caller asking for a change gets an edited copy, and the
 * board it called stays as it was. The grid and the two boneyards are the real state, and the
 * piece list is derived from the grid. The private helpers edit just the grid and boneyards, so
 * each changing method rebuilds the list as its last step before returning. Positions off the
 * board, and captures or crownings on an empty square, end in a fatal error.
 */
#include "games/checkers/rules/CheckersBoardState.hpp"

#include "platform/foundation/FatalError.hpp"

namespace checkers {

CheckersBoardState::CheckersBoardState(const Squares& board, std::vector<CheckersPiece> whiteBoneyard,
                                       std::vector<CheckersPiece> blackBoneyard)
    : board_(board), whiteBoneyard_(std::move(whiteBoneyard)), blackBoneyard_(std::move(blackBoneyard)) {
    rebuildPieceList();
}

CheckersBoardState CheckersBoardState::blank() {
    return CheckersBoardState(Squares{}, {}, {});
}

// Pieces stand where x + y is odd, and rows 3 and 4 stay empty. The ids run on across both
// colours: id 0 is the black man at (1, 0), id 12 the white man at (0, 5).
CheckersBoardState CheckersBoardState::starting() {
    Squares squares{};
    int nextId = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool dark = (x + y) % 2 == 1;
            if (!dark || y == 3 || y == 4)
                continue;
            const CheckersColor color = y < 3 ? CheckersColor::black : CheckersColor::white;
            squares[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                CheckersPiece::man(pieceId(nextId++), color);
        }
    }
    return CheckersBoardState(squares, {}, {});
}

const CheckersSquareState& CheckersBoardState::square(const CheckersPosition& position) const {
    if (!position.isOnBoard())
        platform::fatalError("position " + toString(position) + " is off the board");
    return board_[static_cast<std::size_t>(position.y)][static_cast<std::size_t>(position.x)];
}

// Borrows the bounds check of square(). Dropping const is sound because this method is itself
// non-const, so the board it edits is not a const object.
CheckersSquareState& CheckersBoardState::mutableSquare(const CheckersPosition& position) {
    return const_cast<CheckersSquareState&>(square(position));
}

std::vector<std::pair<CheckersPosition, CheckersSquareState>>
CheckersBoardState::allSquaresWithPositions() const {
    std::vector<std::pair<CheckersPosition, CheckersSquareState>> squares;
    squares.reserve(64);
    for (std::int64_t y = 0; y < 8; ++y)
        for (std::int64_t x = 0; x < 8; ++x)
            squares.emplace_back(CheckersPosition{x, y}, square(x, y));
    return squares;
}

// The entry for (x, y) lands at index 8 * y + x.
std::vector<CheckersSquareState> CheckersBoardState::allSquares() const {
    std::vector<CheckersSquareState> squares;
    squares.reserve(64);
    for (const Row& row : board_)
        squares.insert(squares.end(), row.begin(), row.end());
    return squares;
}

std::vector<CheckersPiece> CheckersBoardState::allPieces() const {
    std::vector<CheckersPiece> pieces;
    for (const auto& entry : allBoardPieces_)
        pieces.push_back(entry.piece);
    pieces.insert(pieces.end(), whiteBoneyard_.begin(), whiteBoneyard_.end());
    pieces.insert(pieces.end(), blackBoneyard_.begin(), blackBoneyard_.end());
    return pieces;
}

bool CheckersBoardState::hasPiece(CheckersColor color) const {
    for (const auto& entry : allBoardPieces_) {
        if (entry.piece.color == color)
            return true;
    }
    return false;
}

// Overwrites whatever stood on the square; a piece replaced here does not enter a boneyard.
CheckersBoardState CheckersBoardState::settingSquare(std::int64_t x, std::int64_t y,
                                                     const CheckersSquareState& square) const {
    CheckersBoardState next = *this;
    next.mutableSquare({x, y}) = square;
    next.rebuildPieceList();
    return next;
}

CheckersBoardState CheckersBoardState::applying(const CheckersMove& move) const {
    CheckersBoardState next = *this;
    // The piece has to arrive first: crown() looks for it on move.to and would stop with a fatal
    // error if that square were still empty.
    next.place(move.from, move.to);
    if (move.captures)
        next.capture(*move.captures);
    if (move.crowns)
        next.crown(move.to);
    next.rebuildPieceList();
    return next;
}

CheckersBoardState CheckersBoardState::capturing(std::int64_t x, std::int64_t y) const {
    CheckersBoardState next = *this;
    next.capture({x, y});
    next.rebuildPieceList();
    return next;
}

CheckersBoardState CheckersBoardState::crowning(std::int64_t x, std::int64_t y) const {
    CheckersBoardState next = *this;
    next.crown({x, y});
    next.rebuildPieceList();
    return next;
}

// The source is cleared last, so from and to must differ or the piece would vanish.
void CheckersBoardState::place(const CheckersPosition& from, const CheckersPosition& to) {
    const CheckersSquareState moving = square(from);
    mutableSquare(to) = moving;
    mutableSquare(from).reset();
}

// The piece goes to the boneyard of its own colour, unchanged, so a captured king is kept as a
// king. The push must come before the reset, which empties the square it reads from.
void CheckersBoardState::capture(const CheckersPosition& position) {
    CheckersSquareState& target = mutableSquare(position);
    if (!target)
        platform::fatalError("cannot capture empty space");
    (target->color == CheckersColor::white ? whiteBoneyard_ : blackBoneyard_).push_back(*target);
    target.reset();
}

void CheckersBoardState::crown(const CheckersPosition& position) {
    CheckersSquareState& target = mutableSquare(position);
    if (!target)
        platform::fatalError("cannot crown. position is empty");
    if (target->isKing())
        platform::fatalError("cannot crown. position is already crowned");
    target->kind = CheckersPieceKind::king;
}

void CheckersBoardState::rebuildPieceList() {
    allBoardPieces_.clear();
    for (std::int64_t y = 0; y < 8; ++y) {
        for (std::int64_t x = 0; x < 8; ++x) {
            const CheckersSquareState& s = board_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (s)
                allBoardPieces_.push_back({*s, {x, y}});
        }
    }
}

std::uint64_t CheckersBoardState::boardStateHash() const {
    std::uint64_t key = 0;
    for (const auto& entry : allBoardPieces_) {
        // A man at (2, 1) sets bit 10, a king there bit 11. A king at (7, 7) gives 64 and adds no
        // bit, since shifting a 64-bit value by 64 is undefined.
        const std::int64_t index = entry.position.x + 8 * entry.position.y + (entry.piece.isKing() ? 1 : 0);
        if (index <= 63)
            key |= std::uint64_t{1} << index;
    }
    return key;
}

} // namespace checkers
