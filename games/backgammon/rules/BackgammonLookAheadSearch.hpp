#pragma once

#include "games/backgammon/rules/BackgammonSearchBoard.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace backgammon {

// The evaluator's scores of the search boards one decision has rated: the same positions are
// met again under other candidates, replies and rolls. Belongs to one search (one thread). When
// it outgrows its limit it starts again empty (the search re-rates what it needs).
class BackgammonSearchCache {
public:
    static constexpr std::size_t defaultLimit = 250'000;
    explicit BackgammonSearchCache(std::size_t limit = defaultLimit) : limit_(limit) {}

    struct Key {
        BackgammonSearchBoard board;
        BackgammonColor sideToMove = BackgammonColor::light;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return BackgammonSearchBoardHash{}(key.board) ^
                   (key.sideToMove == BackgammonColor::light ? 0 : 0x5bd1e995u);
        }
    };

    // Light's chances for the keys, rated by the evaluator where not yet known.
    std::vector<float> scores(const std::vector<Key>& keys, const TDGammon& evaluator);
    std::size_t size() const;

private:
    std::size_t limit_;
    std::unordered_map<Key, float, KeyHash> scores_;
};

// How much the look-ahead search looks at: the move filters at each step.
struct BackgammonLookAheadFilter {
    // The best zero-ply candidates that the one-ply look-ahead re-ranks.
    std::size_t onePlyCandidates = 6;
    // The best of those by the one-ply look-ahead that are looked at two plies ahead,
    // dropping those further behind the best one-ply value than the margin.
    std::size_t twoPlyCandidates = 3;
    float twoPlyMargin = 0.06f;
    // Per roll two plies ahead, the opponent's best zero-ply replies rated a ply deeper to
    // find its best one (within the margin of its best zero-ply reply). With its best zero-ply
    // reply alone the search would expect every reply that looks best at once but leaves a
    // shot the next roll hits, where an opponent looking a ply ahead plays safe.
    std::size_t replyCandidates = 2;
    float replyMargin = 0.04f;
};

// A look-ahead of up to two plies over search boards. Every value is light's chance of winning;
// the side to roll on a board picks, after each roll, the final board best for itself. Rolls are
// the 21 distinct ones, doubles weighing 1 of 36 and the others 2. A board on which a side has
// borne everything off is decided: the evaluator is not asked and nothing is looked at beyond it.
class BackgammonLookAheadSearch {
public:
    using Filter = BackgammonLookAheadFilter;

    explicit BackgammonLookAheadSearch(const TDGammon& evaluator, Filter filter = {});

    // The zero-ply values of the boards with the side to move named.
    std::vector<float> zeroPly(const std::vector<BackgammonSearchBoard>& boards, BackgammonColor sideToMove);
    // The value of the board with `roller` about to roll: its best final board after each roll.
    float onePly(const BackgammonSearchBoard& board, BackgammonColor roller);
    // The same, each final board valued by the one-ply look-ahead of the other side's rolls.
    float twoPly(const BackgammonSearchBoard& board, BackgammonColor roller);

    // The candidate the mover plays: `candidates` are the boards its roll can leave, best first
    // by the zero-ply value; the filter narrows them by the one-ply value, the rest are valued
    // two plies ahead. Gives the index of the chosen candidate.
    std::size_t choose(const std::vector<BackgammonSearchBoard>& candidates, BackgammonColor mover);
    // The scores rated so far.
    const BackgammonSearchCache& cache() const { return cache_; }

private:
    // The final boards of each of the 21 rolls; a roll without a move keeps the board.
    static std::vector<std::vector<BackgammonSearchBoard>>
    finalsOfEveryRoll(const BackgammonSearchBoard& board, BackgammonColor roller);

    const TDGammon& evaluator_;
    Filter filter_;
    BackgammonSearchCache cache_;
};

} // namespace backgammon
