#pragma once

#include "games/checkers/rules/CheckersBoardState.hpp"

#include <cstdint>
#include <memory>

namespace checkers {

// The whole position as the repetition draw compares it: the colour and kind of the piece on
// each of the 32 playable squares, and the side to move. Unlike the board's occupancy key,
// two different positions never share a key.
struct CheckersPositionKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static CheckersPositionKey of(const CheckersBoardState& board, CheckersColor toMove);

    friend bool operator==(const CheckersPositionKey&, const CheckersPositionKey&) = default;
};

// The positions reached since the last capture or crowning (none before them can recur),
// shared between the states of one line of play. Immutable once made.
class CheckersRepetitionHistory {
public:
    // The history after a move that reached `key`; `irreversible` starts it afresh.
    static std::shared_ptr<const CheckersRepetitionHistory>
    after(const std::shared_ptr<const CheckersRepetitionHistory>& previous, const CheckersPositionKey& key,
          bool irreversible);

    const CheckersPositionKey& key() const { return key_; }
    // How often the latest position has occurred, this time included.
    int count() const { return count_; }
    // The highest count of any position of the match so far.
    int highestCount() const { return highestCount_; }
    // How often `key` has occurred since the last irreversible move.
    int occurrences(const CheckersPositionKey& key) const;

private:
    CheckersPositionKey key_;
    int count_ = 1;
    int highestCount_ = 1;
    std::shared_ptr<const CheckersRepetitionHistory> previous_;
};

} // namespace checkers
