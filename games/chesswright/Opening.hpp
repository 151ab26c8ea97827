#pragma once

#include "games/chesswright/Board.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace chesswright {

// A book entry: in this position, play this move.
struct OpeningMove {
    Board board;
    BoardLocation fromLocation;
    BoardLocation toLocation;
};

// One of the five book openings, given by its plies from the starting position.
class Opening {
public:
    virtual ~Opening() = default;

    using Ply = std::pair<GridPosition, GridPosition>;
    virtual std::vector<Ply> moveGridPositions() const = 0;

    // The entries of this opening for one colour: white plays the even plies, black the odd.
    std::vector<OpeningMove> movesForColor(Color color) const;

    // The book of a colour: the five openings' entries in a fixed order.
    static std::vector<OpeningMove> allOpeningMoves(Color color);

    // The entries whose position equals the board (tags and flags do not matter); with n of
    // them the seed picks entry |(seed + n) % n|, so one seed always gives the same move.
    static std::optional<std::pair<BoardLocation, BoardLocation>>
    bookMove(const std::vector<OpeningMove>& entries, const Board& board, std::int64_t seed);
};

class RuyLopez final : public Opening {
public:
    std::vector<Ply> moveGridPositions() const override;
};

class ItalianGame final : public Opening {
public:
    std::vector<Ply> moveGridPositions() const override;
};

class SicilianDefense final : public Opening {
public:
    std::vector<Ply> moveGridPositions() const override;
};

class QueensGambit final : public Opening {
public:
    std::vector<Ply> moveGridPositions() const override;
};

class KingsGambit final : public Opening {
public:
    std::vector<Ply> moveGridPositions() const override;
};

} // namespace chesswright
