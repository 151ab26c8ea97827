/*
 * Keeps up to 15 pieces in arrival order in a fixed array, of which the first count_ slots are
 * valid.
 */
#include "games/backgammon/rules/BackgammonStack.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

namespace backgammon {

void BackgammonStack::push(const BackgammonPiece& piece) {
    if (count_ >= capacity) {
        fatalError("a stack cannot hold more than 15 pieces");
    }
    pieces_[count_] = piece;
    ++count_;
}

BackgammonPiece BackgammonStack::remove(int index) {
    if (index < 0 || index >= count_) {
        fatalError("no piece at index " + std::to_string(index) + " of a stack of " + std::to_string(count_));
    }
    const auto piece = pieces_[static_cast<std::size_t>(index)];
    // Shifting instead of swapping in the last piece preserves arrival order. The vacated slot
    // keeps its old value, which equality and iteration ignore because they stop at count_.
    for (int i = index; i + 1 < count_; ++i) {
        pieces_[static_cast<std::size_t>(i)] = pieces_[static_cast<std::size_t>(i + 1)];
    }
    --count_;
    return piece;
}

std::optional<BackgammonColor> BackgammonStack::color() const {
    if (count_ == 0) {
        return std::nullopt;
    }
    const auto first = pieces_[0].color;
    for (int i = 1; i < count_; ++i) {
        if (pieces_[static_cast<std::size_t>(i)].color != first) {
            return std::nullopt;
        }
    }
    return first;
}

// Also works on a mixed stack, where color() gives none.
int BackgammonStack::count(BackgammonColor color) const {
    int n = 0;
    for (const auto& piece : *this) {
        n += piece.color == color ? 1 : 0;
    }
    return n;
}

} // namespace backgammon
