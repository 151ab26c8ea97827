#pragma once

#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"
#include "tools/klondikesolver/KlondikeAction.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace klondike::solver {

struct SolverResult {
    bool solved = false;
    // True when the node budget ran out: the deal may still be winnable.
    bool budgetExhausted = false;
    // Positions expanded before the first win was found (or before giving up): the search effort.
    std::uint64_t nodes = 0;
    // The winning requests, draws included, up to the point where the game completes itself
    // (stock and waste empty, every tableau card face up).
    std::vector<KlondikeAction> actions;
};

// A depth-first search with a transposition table over the game's own moves: draws from the
// stock (one or three cards, unlimited deck flips), waste to tableau or foundation, tableau runs
// between piles, tableau to foundation and foundation back to tableau. It knows the face-down
// cards, so "solved" means winnable by a player who plays perfectly. Cards whose foundation move
// can never be needed back are played up at once, and runs are only split to free a card for
// its foundation. One solver per thread.
class KlondikeSolver {
public:
    struct Options {
        std::uint64_t nodeBudget = 100000;
        // Also split tableau runs that do not free a foundation card (slower, finds more).
        bool splitRunsFreely = false;
        // Three-card draw: also drag the stock's top card alone onto the waste, as the rules
        // allow. Off, the solver plays strict three-card draw.
        bool dragSingleStockCards = false;
    };

    KlondikeSolver(KlondikeGameMode gameMode, std::uint64_t nodeBudget);
    KlondikeSolver(KlondikeGameMode gameMode, Options options);
    ~KlondikeSolver();
    KlondikeSolver(const KlondikeSolver&) = delete;
    KlondikeSolver& operator=(const KlondikeSolver&) = delete;

    // A freshly dealt table (KlondikeDeal::dealtTable) of this solver's draw mode.
    SolverResult solve(const std::vector<KlondikeCodableCard>& dealtTable);

private:
    struct Search;
    KlondikeGameMode gameMode_;
    Options options_;
    std::unique_ptr<Search> search_;
};

} // namespace klondike::solver
