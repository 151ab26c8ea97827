#pragma once

#include "games/checkers/rules/CheckersMove.hpp"
#include "games/checkers/rules/CheckersPiece.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace checkers {

// A checkers position: 8 rows of 8 squares and the two boneyards of captured pieces.
// A value: every change returns a new board. The list of pieces on the board is kept
// with it, so move generation never scans the 64 squares.
class CheckersBoardState {
public:
    using Row = std::array<CheckersSquareState, 8>;
    using Squares = std::array<Row, 8>;

    CheckersBoardState(const Squares& board, std::vector<CheckersPiece> whiteBoneyard,
                       std::vector<CheckersPiece> blackBoneyard);

    static CheckersBoardState blank();
    // Twelve black men on rows 0-2 and twelve white men on rows 5-7, ids in reading order.
    static CheckersBoardState starting();

    const Squares& board() const { return board_; }
    const std::vector<CheckersPiece>& whiteBoneyard() const { return whiteBoneyard_; }
    const std::vector<CheckersPiece>& blackBoneyard() const { return blackBoneyard_; }

    // The square at a position; a position off the board is a programming error.
    const CheckersSquareState& square(const CheckersPosition& position) const;
    const CheckersSquareState& square(std::int64_t x, std::int64_t y) const { return square({x, y}); }

    // Pieces on the board, row by row from y = 0, each row from x = 0.
    const std::vector<CheckersBoardPiecePosition>& allBoardPieces() const { return allBoardPieces_; }
    // Every square with its position, in the same order.
    std::vector<std::pair<CheckersPosition, CheckersSquareState>> allSquaresWithPositions() const;
    std::vector<CheckersSquareState> allSquares() const;
    // The board pieces, then the white boneyard, then the black one.
    std::vector<CheckersPiece> allPieces() const;
    bool hasPiece(CheckersColor color) const;

    CheckersBoardState settingSquare(std::int64_t x, std::int64_t y, const CheckersSquareState& square) const;
    // Moves the piece, captures and crowns as the move says; legality is the calculator's business.
    CheckersBoardState applying(const CheckersMove& move) const;
    CheckersBoardState capturing(std::int64_t x, std::int64_t y) const;
    CheckersBoardState crowning(std::int64_t x, std::int64_t y) const;

    // The board's 64-bit occupancy key: one bit per man's square, a king's bit one to the right.
    // It ignores colours, so it is not used to recognise repeated positions.
    std::uint64_t boardStateHash() const;

    friend bool operator==(const CheckersBoardState& a, const CheckersBoardState& b) {
        return a.board_ == b.board_ && a.whiteBoneyard_ == b.whiteBoneyard_ &&
               a.blackBoneyard_ == b.blackBoneyard_;
    }

private:
    CheckersSquareState& mutableSquare(const CheckersPosition& position);
    void place(const CheckersPosition& from, const CheckersPosition& to);
    void capture(const CheckersPosition& position);
    void crown(const CheckersPosition& position);
    void rebuildPieceList();

    Squares board_{};
    std::vector<CheckersPiece> whiteBoneyard_;
    std::vector<CheckersPiece> blackBoneyard_;
    std::vector<CheckersBoardPiecePosition> allBoardPieces_;
};

} // namespace checkers
