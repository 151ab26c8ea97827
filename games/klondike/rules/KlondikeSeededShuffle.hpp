#pragma once

#include "platform/foundation/RandomNumberGenerator.hpp"

#include <cstdint>
#include <utility>
#include <vector>

namespace klondike {

// A value in [0, bound) by multiply-high with rejection (the nearly divisionless method). Every
// device must draw exactly this way for a seed to give the same deal, so it is not the shared
// modulo draw of platform::randomBelow. bound must be positive.
template <platform::RandomNumberGenerator G> std::uint64_t boundedDraw(G& generator, std::uint64_t bound) {
    unsigned __int128 product = static_cast<unsigned __int128>(generator.next()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = (std::uint64_t{0} - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(generator.next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

// Fisher-Yates from the front with boundedDraw: the shuffle that turns a Klondike seed into an
// order of cards. Lists of fewer than two cards draw nothing.
template <platform::RandomNumberGenerator G, class T> void seededShuffle(std::vector<T>& list, G& generator) {
    const std::size_t count = list.size();
    if (count < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(boundedDraw(generator, count - i));
        if (j != i) {
            std::swap(list[i], list[j]);
        }
    }
}

} // namespace klondike
