#pragma once

#include "games/reversi/rules/RuleKeeper.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace reversi {

// How one bot computation plays: the length of the greedy reply chain, whether the
// score is turned around (the weak bots pick the worst move), and corner scoring.
struct ReversiBotPlan {
    int depth = 0;
    bool invert = false;
    bool useCorners = true;
};

// The reversi bot's search: one ply scored by flips (plus corner bonuses and penalties),
// corrected by a chain of greedy replies. It works only on scratch copies of the board it
// is given. Every setting comes with the call, so concurrent computations share nothing.
class ReversiBot {
public:
    using Log = std::function<void(std::string_view)>;

    explicit ReversiBot(Log log = {}) : log_(std::move(log)) {}

    // The score of every possible move of `seat`, in ascending tile order.
    std::vector<std::pair<int, int>> scoreMoves(const RuleKeeper& keeper, int seat,
                                                const ReversiBotPlan& plan) const;
    // The best-scored move; the lowest tile wins ties. Nothing when the seat cannot move.
    std::optional<int> chooseMove(const RuleKeeper& keeper, int seat, const ReversiBotPlan& plan) const;

    // Plays the seat's greedy best move on the keeper's board and returns its score, never
    // below 0 when the seat has a move; 5000 for a won full board, -75 when it cannot move.
    int minimaxForOneTurn(int seat, RuleKeeper& keeper, bool useCorners) const;

    // The heuristic value of placing the seat's disc on `tileIndex` before it is placed.
    static int moveScore(int seat, int tileIndex, const RuleKeeper& keeper, bool useCorners);

private:
    void log(std::string_view message) const {
        if (log_)
            log_(message);
    }
    Log log_;
};

} // namespace reversi
