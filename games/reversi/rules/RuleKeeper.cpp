/*
 * Works out which tiles a seat may take, which discs a placement flips and when nobody can move.
 * Everything rests on walking from a tile in eight directions across a flat array of squares. The
 * queries leave the board alone; applyMove writes to the board the keeper points to, so every
 * holder of that board sees the change.
 */
#include "games/reversi/rules/RuleKeeper.hpp"

namespace reversi {

namespace {

// The eight capture directions, always examined in this order.
struct Direction {
    // Tiles are numbered row by row, so 8 is one row and 1 is one column.
    int step;
    // Set for the steps that go one column down: +7, -1 and -9.
    bool stopsAtColumn0;
    // Set for the steps that go one column up: -7, +1 and +9.
    bool stopsAtColumn7;
};

constexpr std::array<Direction, 8> directions{{
    {-8, false, false},
    {-7, false, true},
    {+1, false, true},
    {+9, false, true},
    {+8, false, false},
    {+7, true, false},
    {-1, true, false},
    {-9, true, false},
}};

// The next square in a direction, or -1 when the step leaves the board. The column
// tests keep a line from wrapping into the neighbouring row.
constexpr int stepFrom(int tile, const Direction& direction) {
    const int column = tile % boardSide;
    if (direction.stopsAtColumn7 && column == boardSide - 1)
        return -1;
    if (direction.stopsAtColumn0 && column == 0)
        return -1;
    // Leaving by the top or bottom shows as an invalid tile: 3 with step -8 gives -5. Leaving
    // sideways does not, as 7 with step +1 gives 8, a valid tile in the next row, hence the column
    // tests above.
    const int next = tile + direction.step;
    return isValidTile(next) ? next : -1;
}

// A capture is an unbroken run of opponent discs closed by an own disc. From 19 with step +8, an
// opponent on 27 and an own disc on 35 capture; an own disc on 27, an empty square or the edge
// does not.
bool capturesInDirection(const BoardModel::Squares& squares, int tile, const Direction& direction,
                         TileDiskState own, TileDiskState opponent) {
    bool passedOpponent = false;
    for (int at = stepFrom(tile, direction); at >= 0; at = stepFrom(at, direction)) {
        const TileDiskState state = squares[static_cast<std::size_t>(at)];
        if (state == opponent) {
            passedOpponent = true;
        } else {
            return state == own && passedOpponent;
        }
    }
    return false;
}

bool isPossible(const BoardModel::Squares& squares, int tile, TileDiskState own, TileDiskState opponent) {
    if (squares[static_cast<std::size_t>(tile)] != TileDiskState::none)
        return false;
    for (const Direction& direction : directions) {
        if (capturesInDirection(squares, tile, direction, own, opponent))
            return true;
    }
    return false;
}

} // namespace

std::vector<int> RuleKeeper::possibleMoves(int seat) const {
    const auto& squares = boardModel->boardState;
    const TileDiskState own = ownColor(seat);
    const TileDiskState opponent = opponentColor(seat);
    std::vector<int> moves;
    for (int tile = 0; tile < tileCount; ++tile) {
        if (isPossible(squares, tile, own, opponent))
            moves.push_back(tile);
    }
    return moves;
}

// Same test as possibleMoves, but it stops at the first hit and builds no list.
bool RuleKeeper::hasPossibleMove(int seat) const {
    const auto& squares = boardModel->boardState;
    for (int tile = 0; tile < tileCount; ++tile) {
        if (isPossible(squares, tile, ownColor(seat), opponentColor(seat)))
            return true;
    }
    return false;
}

// Does not look at the tile itself, so it gives the same answer before and after the disc is
// placed.
std::vector<int> RuleKeeper::tilesToFlip(int tileIndex, TileDiskState ownState,
                                         TileDiskState opponentState) const {
    const auto& squares = boardModel->boardState;
    std::vector<int> result;
    for (const Direction& direction : directions) {
        const std::size_t runStart = result.size();
        bool closed = false;
        for (int at = stepFrom(tileIndex, direction); at >= 0; at = stepFrom(at, direction)) {
            const TileDiskState state = squares[static_cast<std::size_t>(at)];
            if (state == opponentState) {
                result.push_back(at);
                continue;
            }
            closed = state == ownState;
            break;
        }
        // Tiles are collected before the run is known to be closed. With 2 tiles kept and 3 more
        // from a run that ends on an empty square, the list is cut back to 2.
        if (!closed)
            result.resize(runStart);
    }
    return result;
}

// Legality is not checked, which lets opening discs be placed without a capture; the tile must be
// in range. The returned flips leave out the placed tile.
std::vector<int> RuleKeeper::applyMove(int seat, int tileIndex) {
    auto& squares = boardModel->boardState;
    const TileDiskState own = ownColor(seat);
    squares[static_cast<std::size_t>(tileIndex)] = own;
    std::vector<int> flips = tilesToFlip(tileIndex, own, opponentColor(seat));
    for (int tile : flips)
        squares[static_cast<std::size_t>(tile)] = own;
    return flips;
}

bool RuleKeeper::isMatchOver() const {
    if (boardModel->isFull())
        return true;
    return !hasPossibleMove(0) && !hasPossibleMove(1);
}

} // namespace reversi
