/*
 * Packs a position into two words for exact comparison and counts repeats by walking a linked
 * chain of earlier positions. Each entry shares its predecessor, and an irreversible move cuts the
 * link, which bounds the walk.
 */
#include "games/checkers/rules/CheckersPositionKey.hpp"

#include <algorithm>

namespace checkers {

CheckersPositionKey CheckersPositionKey::of(const CheckersBoardState& board, CheckersColor toMove) {
    // Three bits per playable square: 0 empty, 1/2 black man/king, 3/4 white man/king.
    // Squares 0-20 fill the low word (63 bits), squares 21-31 the high word.
    CheckersPositionKey key;
    for (const auto& entry : board.allBoardPieces()) {
        // Halving gives one index for the one playable square of each column pair: (1, 0) gives 0,
        // (0, 1) gives 4 and (6, 7) gives 31.
        const auto playable = static_cast<unsigned>((entry.position.y * 8 + entry.position.x) / 2);
        const std::uint64_t code =
            (entry.piece.color == CheckersColor::black ? 1u : 3u) + (entry.piece.isKing() ? 1u : 0u);
        if (playable < 21) {
            key.low |= code << (playable * 3);
        } else {
            key.high |= code << ((playable - 21) * 3);
        }
    }
    // Squares 21 to 31 use bits 0 to 32 here, so bit 40 is free.
    if (toMove == CheckersColor::white)
        key.high |= std::uint64_t{1} << 40;
    return key;
}

std::shared_ptr<const CheckersRepetitionHistory>
CheckersRepetitionHistory::after(const std::shared_ptr<const CheckersRepetitionHistory>& previous,
                                 const CheckersPositionKey& key, bool irreversible) {
    auto entry = std::make_shared<CheckersRepetitionHistory>();
    entry->key_ = key;
    const int earlierHighest = previous ? previous->highestCount_ : 0;
    if (!irreversible && previous) {
        entry->previous_ = previous;
        entry->count_ = previous->occurrences(key) + 1;
    }
    // The maximum outlives an irreversible move, although the count restarts at 1.
    entry->highestCount_ = std::max(earlierHighest, entry->count_);
    return entry;
}

int CheckersRepetitionHistory::occurrences(const CheckersPositionKey& key) const {
    int found = 0;
    for (const CheckersRepetitionHistory* entry = this; entry; entry = entry->previous_.get()) {
        if (entry->key_ == key)
            ++found;
    }
    return found;
}

} // namespace checkers
