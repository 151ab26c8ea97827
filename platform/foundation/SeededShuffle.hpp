#pragma once

// The deck shuffle every device must reproduce from one seed. Its bounded draw is the
// multiply-high method: the high 64 bits of the 128-bit product of a draw and the bound, with a
// fresh draw whenever the low 64 bits fall below (2^64 - bound) mod bound. That draw is
// unbiased and differs from platform::randomBelow (a modulo draw), so a deal made one way can
// never be replayed the other way: games that deal from a shared seed use this file.

#include "platform/foundation/RandomNumberGenerator.hpp"

#include <cstddef>
#include <cstdint>
#include <ranges>

namespace platform {

// A value in [0, bound) by multiply-high with rejection. A bound of 0 draws nothing and gives 0.
template <RandomNumberGenerator G> std::uint64_t multiplyHighDraw(G& generator, std::uint64_t bound) {
    if (bound == 0) {
        return 0;
    }
    const std::uint64_t rejectBelow = (std::uint64_t{0} - bound) % bound;
    for (;;) {
        const unsigned __int128 product = static_cast<unsigned __int128>(generator.next()) * bound;
        if (static_cast<std::uint64_t>(product) >= rejectBelow) {
            return static_cast<std::uint64_t>(product >> 64);
        }
    }
}

// Fisher-Yates from the front with multiplyHighDraw: for j = 0 .. n-2, swap element j with
// element j + multiplyHighDraw(g, n - j) when that is another element. Fewer than two elements
// draw nothing.
template <RandomNumberGenerator G, std::ranges::random_access_range R>
void seededShuffle(G& generator, R&& elements) {
    const auto count = static_cast<std::uint64_t>(std::ranges::size(elements));
    if (count < 2) {
        return;
    }
    auto first = std::ranges::begin(elements);
    for (std::uint64_t j = 0; j + 1 < count; ++j) {
        const std::uint64_t offset = multiplyHighDraw(generator, count - j);
        if (offset != 0) {
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(j),
                                   first + static_cast<std::ptrdiff_t>(j + offset));
        }
    }
}

} // namespace platform
