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
    // The weighting of this rater at the configuration's difficulty.
    virtual double weight() const = 0;

    const AIConfiguration configuration;
};

// A rater whose rating is its raw score times its weight. Raw scores are finite, so a rater of
// weight 0 always rates 0.
template <AIConfiguration::ConfigurationValue AIConfiguration::*Weighting,
          double (*Score)(const Board&, Color)>
class WeightedBoardRater final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double weight() const override { return (configuration.*Weighting).value(); }
    double ratingFor(const Board& board, Color color) const override {
        return Score(board, color) * weight();
    }
};

// The raw scores of the raters, from `color`'s side.
namespace boardScore {
// Material: pawn 1, knight 3, bishop 3, rook 5, queen 9, king 0.
double countPieces(const Board& board, Color color);
// Own piece-to-square reaches minus the enemy's.
double boardDominance(const Board& board, Color color);
// Centre closeness of the squares the pieces stand on.
double centerOwnership(const Board& board, Color color);
// Centre closeness of each piece's square and of every square it reaches.
double centerDominance(const Board& board, Color color);
// Own pieces under attack (negative) and enemy pieces the own pieces can win (positive).
double threatenedPieces(const Board& board, Color color);
// Who holds or reaches the squares around both kings.
double kingSurroundingPossession(const Board& board, Color color);
// Moves by which either side would mate the other.
double checkMateOpportunity(const Board& board, Color color);
// Occupation of d4, e4, d5 and e5.
double centerFourOccupation(const Board& board, Color color);
} // namespace boardScore

using BoardRaterCountPieces =
    WeightedBoardRater<&AIConfiguration::boardRaterCountPiecesWeighting, boardScore::countPieces>;
using BoardRaterBoardDominance =
    WeightedBoardRater<&AIConfiguration::boardRaterBoardDominanceWeighting, boardScore::boardDominance>;
using BoardRaterCenterOwnership =
    WeightedBoardRater<&AIConfiguration::boardRaterCenterOwnershipWeighting, boardScore::centerOwnership>;
using BoardRaterCenterDominance =
    WeightedBoardRater<&AIConfiguration::boardRaterCenterDominanceWeighting, boardScore::centerDominance>;
using BoardRaterThreatenedPieces =
    WeightedBoardRater<&AIConfiguration::boardRaterThreatenedPiecesWeighting, boardScore::threatenedPieces>;
using BoardRaterKingSurroundingPossession =
    WeightedBoardRater<&AIConfiguration::boardRaterKingSurroundingPossessionWeighting,
                       boardScore::kingSurroundingPossession>;
using BoardRaterCheckMateOpportunity =
    WeightedBoardRater<&AIConfiguration::boardRaterCheckMateOpportunityWeighting,
                       boardScore::checkMateOpportunity>;
using BoardRaterCenterFourOccupation =
    WeightedBoardRater<&AIConfiguration::boardRaterCenterFourOccupationWeighting,
                       boardScore::centerFourOccupation>;

// How far the pawns have advanced. Unlike the others it weights each pawn before summing, which
// rounds differently from weighting the sum, so it keeps its own rating.
class BoardRaterPawnProgression final : public BoardRater {
public:
    using BoardRater::BoardRater;
    double weight() const override { return configuration.boardRaterPawnProgressionWeighting.value(); }
    double ratingFor(const Board& board, Color color) const override;
};

// The value of a piece type for the raters.
int pieceValue(PieceType type);
// 3.5 minus the distance of the square from the middle of the board.
double centreCloseness(BoardLocation location);

} // namespace chesswright
