#pragma once

#include "games/reversi/rules/PlayerMoveData.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"
#include "games/reversi/rules/RuleKeeper.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reversi {

// Keeps the turn of a match and judges what a seat asks to do. Everything that arrives
// from outside (a peer's request, a received execution, a saved or received match record)
// is checked here before it touches a board; a refusal comes back as a reason to log.
class ReversiMatchReferee {
public:
    // The position after the opening, black (seat 0) to move.
    ReversiMatchReferee();
    // Copies get a board of their own, never a shared one.
    ReversiMatchReferee(const ReversiMatchReferee& other);
    ReversiMatchReferee& operator=(const ReversiMatchReferee& other);
    ReversiMatchReferee(ReversiMatchReferee&&) noexcept = default;
    ReversiMatchReferee& operator=(ReversiMatchReferee&&) noexcept = default;

    // Replays a match record from the opening, checking every entry: the record must begin
    // with the four opening placements, and every later entry must be a possible move of the
    // seat to move (a seat without a possible move passes implicitly, as passes are not
    // recorded). Returns the refusal reason when the record does not replay legally.
    static std::optional<std::string> replay(const std::vector<PlayerMoveData>& moves,
                                             ReversiMatchReferee& into);
    // Convenience form: the referee after the record, or nothing when it is refused.
    static std::optional<ReversiMatchReferee> replayed(const std::vector<PlayerMoveData>& moves,
                                                       std::string* refusal = nullptr);

    // Why `seat` may not place on `tileIndex` now, or nothing when it may.
    std::optional<std::string> refusalToPlace(int seat, int tileIndex) const;
    // Why `seat` may not pass now, or nothing when it must (it has no possible move).
    std::optional<std::string> refusalToPass(int seat) const;

    // Why a requested or executed update may not be applied now, or nothing when it may.
    // Seats and tiles from a peer are checked in their full 64-bit range before use.
    std::optional<std::string> refusalOf(const ReversiStateUpdateMessageData& update) const;

    // Carry out a move already judged legal; returns the flipped tiles.
    std::vector<int> place(int seat, int tileIndex);
    void pass(int seat);

    int seatToMove() const { return seatToMove_; }
    bool isMatchOver() const { return ruleKeeper_.isMatchOver(); }
    const BoardModel& board() const { return *ruleKeeper_.boardModel; }
    const RuleKeeper& ruleKeeper() const { return ruleKeeper_; }

private:
    // Why a seat in range may not act now: the match is over or another seat is to move.
    std::optional<std::string> turnRefusal(int seat) const;

    RuleKeeper ruleKeeper_;
    int seatToMove_ = 0;
};

} // namespace reversi
