#pragma once

#include "games/backgammon/rules/BackgammonComputedOnce.hpp"
#include "games/backgammon/rules/BackgammonDoublingCube.hpp"
#include "games/backgammon/rules/BackgammonPiece.hpp"
#include "games/backgammon/rules/BackgammonStack.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backgammon {

// The 24 points; stack i holds the pieces of the point with raw value i.
struct BackgammonBoardGrid {
    std::array<BackgammonStack, 24> points{};
    friend bool operator==(const BackgammonBoardGrid&, const BackgammonBoardGrid&) = default;
    // The number of points, then each point's size and pieces, as the board state hashes them.
    std::size_t hashValue() const;
};

// The pieces on the points, bars and nests at one moment. A value: every edit makes a new board.
class BackgammonBoardState {
public:
    // An empty table.
    BackgammonBoardState();
    BackgammonBoardState(const std::array<BackgammonStack, 24>& points, const BackgammonStack& lightNest,
                         const BackgammonStack& darkNest, const BackgammonStack& lightBar,
                         const BackgammonStack& darkBar);

    static std::array<BackgammonStack, 24> emptyPoints() { return {}; }
    // This board with its points replaced by the starting layout; bars and nests stay.
    BackgammonBoardState startingPosition() const;
    // The usual start of a round: the starting layout on an empty table.
    static BackgammonBoardState start() { return BackgammonBoardState().startingPosition(); }

    const BackgammonBoardGrid& board() const { return board_; }
    const BackgammonStack& point(int rawValue) const {
        return board_.points[static_cast<std::size_t>(rawValue)];
    }
    const BackgammonStack& point(BackgammonBoardPosition p) const { return point(rawValue(p)); }
    const BackgammonStack& lightBar() const { return lightBar_; }
    const BackgammonStack& darkBar() const { return darkBar_; }
    const BackgammonStack& lightNest() const { return lightNest_; }
    const BackgammonStack& darkNest() const { return darkNest_; }
    const BackgammonStack& bar(BackgammonColor c) const {
        return c == BackgammonColor::light ? lightBar_ : darkBar_;
    }
    const BackgammonStack& nest(BackgammonColor c) const {
        return c == BackgammonColor::light ? lightNest_ : darkNest_;
    }
    // The stack at the place of a position (its index ignored).
    const BackgammonStack& stackAt(const BackgammonPosition& position) const;

    // Every piece on the points, point1 first, each stack bottom up. Computed once per board.
    std::span<const BackgammonPiecePosition> allBoardPieces() const;
    // allBoardPieces, then lightNest, darkNest, lightBar and darkBar.
    std::span<const BackgammonPiecePosition> allPieces() const;
    std::unordered_map<BackgammonPieceId, BackgammonPiecePosition> piecePositionsById() const;
    std::optional<BackgammonPiece> pieceAt(const BackgammonPosition& position) const;

    static std::optional<BackgammonColor> stackColor(const BackgammonStack& stack) { return stack.color(); }
    bool isBlocked(BackgammonBoardPosition point, BackgammonColor color) const;
    bool hasSingleOpposingPiece(BackgammonBoardPosition point, BackgammonColor color) const;
    bool canBearOff(BackgammonColor color) const;
    bool isLightNestFull() const;
    bool isDarkNestFull() const;
    // A backgammon for the colour: it has borne off every piece, the other none, and one of the
    // other's pieces still stands on the bar or in the colour's home board.
    bool isLightBackgammon() const { return isBackgammonFor(BackgammonColor::light); }
    bool isDarkBackgammon() const { return isBackgammonFor(BackgammonColor::dark); }
    // The points, point1 first, whose stack is not empty and holds only that colour.
    std::vector<BackgammonBoardPosition> ownedPoints(BackgammonColor color) const;
    // True when the two colours can no longer meet.
    bool isRace() const;
    // Pips a colour still has to travel.
    int pipCount(BackgammonColor color) const;

    // Piece-level edits. Each gives this board fresh piece lists.
    BackgammonPiece removePiece(const BackgammonPosition& at);
    // Puts a piece on top of the place; a lone opposing piece on a point goes to its bar first.
    void placePiece(const BackgammonPiece& piece, const BackgammonPosition& at);
    void placeOnPoint(const BackgammonPiece& piece, int rawValue);
    void hitSingleOpposingPiece(BackgammonBoardPosition point, BackgammonColor color);
    // Moves the piece at the index of the point to the bar of the colour.
    BackgammonBoardState captureToBar(BackgammonBoardPosition point, int index, BackgammonColor color) const;
    BackgammonBoardState refreshed() const;

    // The text drawing of the board.
    std::string asciiBoard(bool printToConsole, bool numberFromOne, const BackgammonDoublingCube& cube) const;
    // A board read from a text drawing. Debug games may arrive from other devices, so a text that
    // does not fit gives none and the reason in `error`, never a crash.
    static std::optional<BackgammonBoardState> initFromDebugString(std::string_view text,
                                                                   std::string* error = nullptr);

    std::size_t hashValue() const;

    friend bool operator==(const BackgammonBoardState& a, const BackgammonBoardState& b) {
        return a.board_ == b.board_ && a.lightBar_ == b.lightBar_ && a.darkBar_ == b.darkBar_ &&
               a.lightNest_ == b.lightNest_ && a.darkNest_ == b.darkNest_;
    }

private:
    struct PieceLists;
    BackgammonStack& mutableStackAt(const BackgammonPosition& position);
    void resetPieceLists();
    const PieceLists& pieceLists() const;
    bool isBackgammonFor(BackgammonColor winner) const;

    BackgammonBoardGrid board_;
    BackgammonStack lightBar_;
    BackgammonStack darkBar_;
    BackgammonStack lightNest_;
    BackgammonStack darkNest_;
    // Shared by copies of the same content; filled on first read, safely from any thread.
    std::shared_ptr<BackgammonComputedOnce<PieceLists>> pieceLists_;
};

} // namespace backgammon

template <> struct std::hash<backgammon::BackgammonBoardGrid> {
    std::size_t operator()(const backgammon::BackgammonBoardGrid& grid) const noexcept {
        return grid.hashValue();
    }
};

template <> struct std::hash<backgammon::BackgammonBoardState> {
    std::size_t operator()(const backgammon::BackgammonBoardState& board) const noexcept {
        return board.hashValue();
    }
};
