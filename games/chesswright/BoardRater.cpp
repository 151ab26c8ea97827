/*
 * Scores a position from one colour's side, usually as a sum in which pieces of that colour count
 * plus and enemy pieces minus. Two walkers visit the pieces and the squares each piece reaches,
 * and most of the score functions differ only in what they add per visit. Reach means the movement
 * rule alone, while the threat score also plays moves on a copy to reject those that leave the
 * mover's king in check. The given board is never changed, so the scores do not depend on the
 * order they are computed in.
 */
#include "games/chesswright/BoardRater.hpp"

#include "games/chesswright/PieceMovement.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace chesswright {

int pieceValue(PieceType type) {
    switch (type) {
    case PieceType::pawn:
        return 1;
    case PieceType::knight:
    case PieceType::bishop:
        return 3;
    case PieceType::rook:
        return 5;
    case PieceType::queen:
        return 9;
    // Adds nothing to material, and makes a king the cheapest possible attacker in threatValue.
    case PieceType::king:
        return 0;
    }
    return 0;
}

// 3.5 is the midpoint of coordinates 0 to 7. For e4 (x 4, y 3) both differences are 0.5, giving
// 3.5 - 0.71 = 2.79; for a1 the result is 3.5 - 4.95 = -1.45. Edge squares come out below zero, so
// holding or reaching one lowers a side's centre score.
double centreCloseness(BoardLocation location) {
    const double dx = 3.5 - location.x();
    const double dy = 3.5 - location.y();
    return 3.5 - std::sqrt(dx * dx + dy * dy);
}

namespace {

bool reaches(const Board& board, const Piece& piece, BoardLocation from, BoardLocation to) {
    return PieceMovement::pieceMovement(piece.type).canPieceMove(from, to, board);
}

// Reaches the square and does not leave its own king in check by going there.
bool canLegallyMove(const Board& board, const Piece& piece, BoardLocation from, BoardLocation to) {
    // Tested first so that the board is copied only for moves the piece can make at all.
    if (!reaches(board, piece, from, to)) {
        return false;
    }
    Board trial = board;
    trial.applyMove(from, to);
    return !trial.isColorInCheck(piece.color);
}

// Every piece of the board with its square, in ascending square order.
template <class Visit> void forEachPiece(const Board& board, Visit visit) {
    for (BoardLocation location : BoardLocation::all()) {
        if (const Piece* piece = board.pieceAt(location)) {
            visit(*piece, location);
        }
    }
}

// Every square other than the piece's own that the piece reaches.
template <class Visit>
void forEachReach(const Board& board, const Piece& piece, BoardLocation from, Visit visit) {
    for (BoardLocation to : BoardLocation::all()) {
        if (to != from && reaches(board, piece, from, to)) {
            visit(to);
        }
    }
}

double signFor(const Piece& piece, Color color) {
    return piece.color == color ? 1.0 : -1.0;
}

// Whether a piece of `defenderColor` can legally move to `square` once the piece standing
// there is taken to be the defenders' enemy.
bool isDefended(const Board& board, BoardLocation square, PieceType type, Color defenderColor) {
    // In chess a piece cannot capture its own colour, so the occupant is swapped for an enemy of
    // the same type to let the defenders' moves onto the square succeed. Each defender must move
    // there legally, so a pinned piece does not count.
    Board probe = board;
    probe.squares[square.index].piece = Piece(type, opposite(defenderColor), std::nullopt);
    probe.squares[square.index].piece->location = square;
    for (BoardLocation from : BoardLocation::all()) {
        const Piece* piece = probe.pieceAt(from);
        if (piece != nullptr && piece->color == defenderColor &&
            canLegallyMove(probe, *piece, from, square)) {
            return true;
        }
    }
    return false;
}

// Worth of taking a defended piece, when the attacker may be lost in return. A target counts in
// full only if it is worth at least as much as the attacker: a rook gets 0 for a defended knight
// and 9 for a defended queen.
double defendedTargetValue(PieceType attacker, PieceType target) {
    const int value = pieceValue(target);
    switch (attacker) {
    case PieceType::pawn:
        return target == PieceType::king ? 0 : value;
    case PieceType::knight:
    case PieceType::bishop:
        return target == PieceType::pawn || target == PieceType::king ? 0 : value;
    case PieceType::rook:
        return target == PieceType::rook ? 5 : target == PieceType::queen ? 9 : 0;
    case PieceType::queen:
        return target == PieceType::queen ? 9 : 0;
    case PieceType::king:
        return value;
    }
    return 0;
}

double threatValue(const Board& board, const Piece& piece, BoardLocation square, Color color) {
    const Color enemy = opposite(color);
    const int ownValue = pieceValue(piece.type);

    // Kept optional because a king attacks with value 0, which must stay distinct from having no
    // attacker.
    std::optional<int> cheapestAttacker;
    forEachPiece(board, [&](const Piece& other, BoardLocation from) {
        if (other.color == enemy && canLegallyMove(board, other, from, square)) {
            const int value = pieceValue(other.type);
            cheapestAttacker = cheapestAttacker ? std::min(*cheapestAttacker, value) : value;
        }
    });
    if (cheapestAttacker) {
        if (!isDefended(board, square, piece.type, color)) {
            return -3.0 * ownValue;
        }
        // A defended piece is in danger only from something cheaper. A knight attacked by a pawn
        // scores -3 when defended and -9 when not; a defended knight attacked by a rook goes on to
        // the capture scan below.
        if (*cheapestAttacker < ownValue) {
            return -ownValue;
        }
    }

    // Not in danger: what can this piece win? Only the first capturable enemy piece counts.
    for (BoardLocation target : BoardLocation::all()) {
        // The scan returns at the first capture found in ascending square order, so changing the
        // order changes ratings.
        const Piece* victim = board.pieceAt(target);
        if (victim == nullptr || victim->color != enemy || !canLegallyMove(board, piece, square, target)) {
            continue;
        }
        if (!isDefended(board, target, victim->type, enemy)) {
            return pieceValue(victim->type);
        }
        return defendedTargetValue(piece.type, victim->type);
    }
    return 0;
}

} // namespace

double boardScore::countPieces(const Board& board, Color color) {
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation) {
        sum += signFor(piece, color) * pieceValue(piece.type);
    });
    return sum;
}

double boardScore::boardDominance(const Board& board, Color color) {
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation from) {
        // Counts reaches, not distinct squares: two own pieces reaching the same square add 2.
        forEachReach(board, piece, from, [&](BoardLocation) { sum += signFor(piece, color); });
    });
    return sum;
}

double boardScore::centerOwnership(const Board& board, Color color) {
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation at) {
        sum += signFor(piece, color) * centreCloseness(at);
    });
    return sum;
}

double boardScore::centerDominance(const Board& board, Color color) {
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation from) {
        const double sign = signFor(piece, color);
        // Added separately because forEachReach leaves out the piece's own square.
        sum += sign * centreCloseness(from);
        forEachReach(board, piece, from, [&](BoardLocation to) { sum += sign * centreCloseness(to); });
    });
    return sum;
}

double boardScore::centerFourOccupation(const Board& board, Color color) {
    double sum = 0;
    // Indexes are 8 * y + x, so these are e5, e4, d4 and d5.
    for (int index : {36, 28, 27, 35}) {
        if (const Piece* piece = board.pieceAt(BoardLocation(index))) {
            sum += signFor(*piece, color);
        }
    }
    return sum;
}

double BoardRaterPawnProgression::ratingFor(const Board& board, Color color) const {
    const double pawnWeight = weight();
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation at) {
        if (piece.type != PieceType::pawn) {
            return;
        }
        double score = 0;
        if (piece.color == Color::white) {
            // The bound stops a pawn on its start rank from scoring -1. A white pawn scores 0 on
            // ranks 2 and 3, 1 on rank 4 and 4 on rank 7; black mirrors this from rank 7 down.
            score = at.index >= 16 ? at.y() - 2 : 0;
        } else {
            score = at.index <= 47 ? 5 - at.y() : 0;
        }
        sum += signFor(piece, color) * score * pawnWeight;
    });
    return sum;
}

double boardScore::threatenedPieces(const Board& board, Color color) {
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation at) {
        // Enemy pieces enter only as attackers or victims inside threatValue, so the scores of the
        // two colours need not be each other's negative.
        if (piece.color == color) {
            sum += threatValue(board, piece, at, color);
        }
    });
    return sum;
}

double boardScore::kingSurroundingPossession(const Board& board, Color color) {
    static constexpr int offsets[8][2] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                          {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    auto ownKing = board.getKingLocation(color);
    auto enemyKing = board.getKingLocation(opposite(color));
    // A position without both kings (told by the lookup) says nothing about king safety.
    if (!ownKing || !enemyKing) {
        return 0;
    }
    // Neighbouring squares that lie on the board: 8 in the middle, 5 on an edge, 3 in a corner.
    auto ring = [](BoardLocation king) {
        std::vector<BoardLocation> squares;
        for (const auto& offset : offsets) {
            const int x = king.x() + offset[0];
            const int y = king.y() + offset[1];
            if (x >= 0 && x <= 7 && y >= 0 && y <= 7) {
                squares.push_back(BoardLocation::initWithXY(x, y));
            }
        }
        return squares;
    };
    std::vector<BoardLocation> squares = ring(*ownKing);
    // Must be computed before the enemy ring is appended, as it rewards squares missing around the
    // own king only: 3 * (8 - 3) = 15 in a corner, 9 on an edge. A square in both rings is scored
    // twice below.
    double score = 3.0 * (8 - static_cast<double>(squares.size()));
    std::vector<BoardLocation> enemyRing = ring(*enemyKing);
    squares.insert(squares.end(), enemyRing.begin(), enemyRing.end());

    Board withoutKings = board;
    // With both kings off the copy, neither counts as holding or reaching a ring square.
    withoutKings.removePiece(color == Color::white ? *ownKing : *enemyKing);
    withoutKings.removePiece(color == Color::white ? *enemyKing : *ownKing);
    for (BoardLocation square : squares) {
        if (const Piece* piece = withoutKings.pieceAt(square)) {
            // An occupied square goes to its occupant whoever attacks it. On an empty one the own
            // side is asked first, so a square both sides can reach gives +1.
            score += signFor(*piece, color);
        } else if (withoutKings.canColorMoveAnyPieceToLocation(color, square)) {
            score += 1;
        } else if (withoutKings.canColorMoveAnyPieceToLocation(opposite(color), square)) {
            score -= 1;
        }
    }
    return score;
}

double boardScore::checkMateOpportunity(const Board& board, Color color) {
    double sum = 0;
    forEachPiece(board, [&](const Piece& piece, BoardLocation from) {
        forEachReach(board, piece, from, [&](BoardLocation to) {
            // Both colours' moves are tried, whoever is to move, and without testing whether the
            // mover exposes its own king.
            Board trial = board;
            trial.applyMove(from, to);
            if (trial.isColorInCheckMate(opposite(piece.color))) {
                sum += signFor(piece, color);
            }
        });
    });
    return sum;
}

} // namespace chesswright
