/*
 * Picks a move by looking up to two rolls ahead, with light's chance of winning as the one scale
 * for both colours. choose narrows a best-first list with onePly and settles the survivors with
 * twoPly, which itself calls onePly for the best replies to each roll. Both rate boards through
 * zeroPly, which sends the undecided ones to the cache, and the cache asks the evaluator for
 * scores it lacks.
 */
#include "games/backgammon/rules/BackgammonLookAheadSearch.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

namespace backgammon {

namespace {

// The value of a finished game, 1 when light has won and 0 when dark has; nothing while it goes on.
std::optional<float> finishedValue(const BackgammonSearchBoard& board) {
    if (board.hasWon(BackgammonColor::light))
        return 1.0f;
    if (board.hasWon(BackgammonColor::dark))
        return 0.0f;
    return std::nullopt;
}

struct WeightedRoll {
    int die1;
    int die2;
    float weight; // of 36
};

// The order matters: finalsOfEveryRoll walks this table, so list r of its result belongs to entry
// r here, and the searches take the weight by that index. The six doubles add 6 and the fifteen
// others 30, which makes the 36 the sums are divided by.
constexpr std::array<WeightedRoll, 21> lookAheadRolls = [] {
    std::array<WeightedRoll, 21> rolls{};
    std::size_t n = 0;
    for (int i = 1; i <= 6; ++i) {
        for (int j = i; j <= 6; ++j)
            rolls[n++] = {i, j, i == j ? 1.0f : 2.0f};
    }
    return rolls;
}();

// How good light's chance is for the side: the side picks the largest.
float preference(float lightChance, BackgammonColor side) {
    // Negating keeps distances as they are, so the same margins serve both colours. For dark,
    // chances 0.30 and 0.36 become -0.30 and -0.36: the first is preferred, by 0.06.
    return side == BackgammonColor::light ? lightChance : -lightChance;
}

// The indexes of the values, best first for the side (a stable order: earlier first among equals).
std::vector<std::size_t> bestFirst(const std::vector<float>& values, BackgammonColor side) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return preference(values[a], side) > preference(values[b], side);
    });
    return order;
}

} // namespace

std::vector<float> BackgammonSearchCache::scores(const std::vector<Key>& keys, const TDGammon& evaluator) {
    std::vector<float> result(keys.size(), 0.0f);
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto found = scores_.find(keys[i]);
        if (found != scores_.end())
            result[i] = found->second;
        else
            missing.push_back(i);
    }
    if (missing.empty())
        return result;
    std::vector<BackgammonEncoding> encodings;
    encodings.reserve(missing.size());
    for (const auto i : missing)
        encodings.push_back(keys[i].board.encoding(keys[i].sideToMove));
    const auto fresh = evaluator.evaluate(encodings);
    // Hits were already copied into the result, so emptying the map here loses nothing this call
    // returns. The new scores are added afterwards even if they alone exceed the limit.
    if (scores_.size() + missing.size() > limit_)
        scores_.clear();
    for (std::size_t k = 0; k < missing.size(); ++k) {
        result[missing[k]] = fresh[k];
        scores_.emplace(keys[missing[k]], fresh[k]);
    }
    return result;
}

std::size_t BackgammonSearchCache::size() const {
    return scores_.size();
}

// The evaluator is held by reference and must outlive the search.
BackgammonLookAheadSearch::BackgammonLookAheadSearch(const TDGammon& evaluator, Filter filter)
    : evaluator_(evaluator), filter_(filter) {}

std::vector<std::vector<BackgammonSearchBoard>>
BackgammonLookAheadSearch::finalsOfEveryRoll(const BackgammonSearchBoard& board, BackgammonColor roller) {
    std::vector<std::vector<BackgammonSearchBoard>> finals;
    finals.reserve(lookAheadRolls.size());
    for (const auto& roll : lookAheadRolls) {
        auto boards = finalSearchBoards(board, roller, roll.die1, roll.die2);
        // Keeps each list non-empty: onePly reads the first value of each roll, and twoPly the
        // front of its order, without checking.
        if (boards.empty())
            boards.push_back(board);
        finals.push_back(std::move(boards));
    }
    return finals;
}

std::vector<float> BackgammonLookAheadSearch::zeroPly(const std::vector<BackgammonSearchBoard>& boards,
                                                      BackgammonColor sideToMove) {
    std::vector<float> values(boards.size(), 0.0f);
    std::vector<BackgammonSearchCache::Key> keys;
    // Decided boards take no place in keys, so score k belongs to board open[k], not to board k.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (const auto finished = finishedValue(boards[i]))
            values[i] = *finished;
        else {
            keys.push_back({boards[i], sideToMove});
            open.push_back(i);
        }
    }
    const auto scores = cache_.scores(keys, evaluator_);
    for (std::size_t k = 0; k < open.size(); ++k)
        values[open[k]] = scores[k];
    return values;
}

float BackgammonLookAheadSearch::onePly(const BackgammonSearchBoard& board, BackgammonColor roller) {
    if (const auto finished = finishedValue(board))
        return *finished;
    const auto finals = finalsOfEveryRoll(board, roller);
    // The boards of the 21 rolls are rated in one call, and `at` then walks the flat values. Lists
    // of 2, 1 and 3 boards start at 0, 2 and 3.
    std::vector<BackgammonSearchBoard> all;
    for (const auto& boards : finals)
        all.insert(all.end(), boards.begin(), boards.end());
    const auto values = zeroPly(all, opponent(roller));
    float sum = 0.0f;
    std::size_t at = 0;
    for (std::size_t r = 0; r < finals.size(); ++r) {
        float best = values[at];
        for (std::size_t i = 1; i < finals[r].size(); ++i) {
            if (preference(values[at + i], roller) > preference(best, roller))
                best = values[at + i];
        }
        at += finals[r].size();
        sum += lookAheadRolls[r].weight * best;
    }
    return sum / 36.0f;
}

float BackgammonLookAheadSearch::twoPly(const BackgammonSearchBoard& board, BackgammonColor roller) {
    if (const auto finished = finishedValue(board))
        return *finished;
    const auto finals = finalsOfEveryRoll(board, roller);
    float sum = 0.0f;
    for (std::size_t r = 0; r < finals.size(); ++r) {
        const auto& boards = finals[r];
        const auto values = zeroPly(boards, opponent(roller));
        const auto order = bestFirst(values, roller);
        const float bestZeroPly = preference(values[order.front()], roller);
        float best = 0.0f;
        for (std::size_t k = 0; k < order.size() && k < std::max<std::size_t>(1, filter_.replyCandidates);
             ++k) {
            // The order is best first, so the first reply beyond the margin ends the loop. With a
            // margin of 0.04 and a best of 0.60 for light, a reply at 0.55 is dropped.
            if (k > 0 && bestZeroPly - preference(values[order[k]], roller) > filter_.replyMargin)
                break;
            const float value = onePly(boards[order[k]], opponent(roller));
            // The first value is taken unconditionally: the starting 0.0 would beat each positive
            // chance in dark's view, where preferences are negative.
            if (k == 0 || preference(value, roller) > preference(best, roller))
                best = value;
        }
        sum += lookAheadRolls[r].weight * best;
    }
    return sum / 36.0f;
}

std::size_t BackgammonLookAheadSearch::choose(const std::vector<BackgammonSearchBoard>& candidates,
                                              BackgammonColor mover) {
    if (candidates.size() <= 1)
        return 0;
    // Takes a prefix, so the incoming order decides which candidates are seen at all, and index c
    // means the same candidate in onePlyValues and in candidates.
    const std::size_t considered =
        std::min(candidates.size(), std::max<std::size_t>(1, filter_.onePlyCandidates));
    std::vector<float> onePlyValues;
    for (std::size_t c = 0; c < considered; ++c)
        onePlyValues.push_back(onePly(candidates[c], opponent(mover)));
    const auto order = bestFirst(onePlyValues, mover);
    const float bestOnePly = preference(onePlyValues[order.front()], mover);
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < order.size() && k < std::max<std::size_t>(1, filter_.twoPlyCandidates); ++k) {
        if (k > 0 && bestOnePly - preference(onePlyValues[order[k]], mover) > filter_.twoPlyMargin)
            break;
        kept.push_back(order[k]);
    }
    if (kept.size() == 1)
        return kept.front();
    std::size_t chosen = kept.front();
    float best = 0.0f;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const float value = twoPly(candidates[kept[k]], opponent(mover));
        // The strict comparison leaves a tie with the candidate that ranked higher at one ply.
        if (k == 0 || preference(value, mover) > preference(best, mover)) {
            best = value;
            chosen = kept[k];
        }
    }
    return chosen;
}

} // namespace backgammon
