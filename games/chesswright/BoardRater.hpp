#pragma once

#include "games/chesswright/AIConfiguration.hpp"
#include "games/chesswright/Board.hpp"

namespace chesswright {

// Judges a board from one colour's side: positive when it favours that colour. Each rater
// multiplies its raw score by its own weighting of the configuration.
class BoardRater {
public:
    explicit BoardRater(const AIConfiguration& aiConfiguration) : configuration(aiConfiguration) {}
    virtual ~BoardRater() = default;

    virtual double ratingFor(const Board& board, Color color) const = 0;

    const AIConfiguration configuration;
};

// Material: pawn 1, knight 3, bishop 3, rook 5, queen 9, king 0.
class BoardRaterCountPieces final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Own piece-to-square reaches minus the enemy's.
class BoardRaterBoardDominance final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Centre closeness of the squares the pieces stand on.
class BoardRaterCenterOwnership final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Centre closeness of each piece's square and of every square it reaches.
class BoardRaterCenterDominance final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Own pieces under attack (negative) and enemy pieces the own pieces can win (positive).
class BoardRaterThreatenedPieces final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// How far the pawns have advanced.
class BoardRaterPawnProgression final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Who holds or reaches the squares around both kings.
class BoardRaterKingSurroundingPossession final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Moves by which either side would mate the other.
class BoardRaterCheckMateOpportunity final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// Occupation of d4, e4, d5 and e5.
class BoardRaterCenterFourOccupation final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double ratingFor(const Board& board, Color color) const override;
};

// The value of a piece type for the raters.
int pieceValue(PieceType type);
// 3.5 minus the distance of the square from the middle of the board.
double centreCloseness(BoardLocation location);

} // namespace chesswright
