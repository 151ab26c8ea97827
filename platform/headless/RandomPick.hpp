#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace platform {

// One of `items`, which must not be empty, drawn with the match's `random`: how a headless
// player chooses where any of its options will do. One draw a call, so a seeded match replays.
template <typename Items> const auto& pickAtRandom(const Items& items, std::mt19937_64& random) {
    return items[static_cast<std::size_t>(random() % std::size(items))];
}

} // namespace platform
