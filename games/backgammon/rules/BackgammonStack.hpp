#pragma once

#include "games/backgammon/rules/BackgammonPiece.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace backgammon {

// The pieces on one point, bar or nest; index 0 is the bottom, the piece that arrived first.
// Stored inline so that boards copy without allocating; 15 is every piece of one colour.
class BackgammonStack {
public:
    static constexpr int capacity = 15;

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const BackgammonPiece& operator[](int index) const { return pieces_[static_cast<std::size_t>(index)]; }
    const BackgammonPiece& back() const { return pieces_[static_cast<std::size_t>(count_ - 1)]; }
    const BackgammonPiece* begin() const { return pieces_.data(); }
    const BackgammonPiece* end() const { return pieces_.data() + count_; }

    void push(const BackgammonPiece& piece);
    // Removes the piece at the index; later pieces move down by one.
    BackgammonPiece remove(int index);

    // The colour all pieces share; none when empty or mixed.
    std::optional<BackgammonColor> color() const;
    int count(BackgammonColor color) const;

    friend bool operator==(const BackgammonStack& a, const BackgammonStack& b) {
        if (a.count_ != b.count_) {
            return false;
        }
        for (int i = 0; i < a.count_; ++i) {
            if (!(a[i] == b[i])) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<BackgammonPiece, capacity> pieces_{};
    std::uint8_t count_ = 0;
};

} // namespace backgammon
