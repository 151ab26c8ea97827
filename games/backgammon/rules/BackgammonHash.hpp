#pragma once

#include <cstddef>

namespace backgammon {

// Folds one more value into a hash, so that the hashes of the rules' value types can feed their
// fields in the order their equality compares them.
inline std::size_t mixHash(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace backgammon
