/*
 * Turns a board into the flat row of 198 floats that a network reads, mirrors such a row, and
 * hashes it for use as a key. encodeBoard starts from zeros and hands the points to encodePoint
 * and the rest to encodeOffBoard; BackgammonSearchBoard::encoding goes through the same two
 * writers, so the layout lives in one place. Light's units start at 0 and dark's at 98, with the
 * side to move in the last two.
 */
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"

#include <cstdlib>
#include <cstring>

namespace backgammon {

BackgammonEncoding encodeBoard(const BackgammonBoardState& board, BackgammonColor turn) {
    BackgammonEncoding x{};
    for (std::size_t p = 0; p < 24; ++p) {
        const auto& stack = board.point(static_cast<int>(p));
        const auto color = stack.color();
        if (!color) {
            continue; // empty, or mixed colours, which no real board has
        }
        encodePoint(x, p, *color == BackgammonColor::light ? stack.size() : -stack.size());
    }
    encodeOffBoard(x, {board.lightBar().size(), board.darkBar().size()},
                   {board.lightNest().size(), board.darkNest().size()}, turn);
    return x;
}

void encodePoint(BackgammonEncoding& x, std::size_t point, int signedCount) {
    // Zero units are never written, so the caller must pass an encoding that is still zero at this
    // point.
    if (signedCount == 0) {
        return;
    }
    const int n = std::abs(signedCount);
    // Five dark pieces on index 3 give base 98 + 12 = 110: units 110 to 112 become 1 and unit 113
    // becomes (5 - 3) * 0.5 = 1.
    const std::size_t base = (signedCount > 0 ? 0 : 98) + 4 * point;
    x[base] = 1.0f;
    if (n >= 2)
        x[base + 1] = 1.0f;
    if (n >= 3) {
        x[base + 2] = 1.0f;
        x[base + 3] = static_cast<float>(n - 3) * 0.5f;
    }
}

void encodeOffBoard(BackgammonEncoding& x, std::array<int, 2> bar, std::array<int, 2> off,
                    BackgammonColor turn) {
    x[96] = static_cast<float>(bar[0]) * 0.5f;
    x[97] = static_cast<float>(off[0]) / 15.0f;
    x[194] = static_cast<float>(bar[1]) * 0.5f;
    x[195] = static_cast<float>(off[1]) / 15.0f;
    x[196] = turn == BackgammonColor::light ? 1.0f : 0.0f;
    x[197] = turn == BackgammonColor::light ? 0.0f : 1.0f;
}

BackgammonEncoding mirroredEncoding(const BackgammonEncoding& x) {
    BackgammonEncoding y{};
    for (std::size_t p = 0; p < 24; ++p) {
        for (std::size_t k = 0; k < 4; ++k) {
            // Both the half and the direction flip: light's index 0 is read from dark's index 23,
            // units 190 to 193.
            y[4 * p + k] = x[98 + 4 * (23 - p) + k];
            y[98 + 4 * p + k] = x[4 * (23 - p) + k];
        }
    }
    y[96] = x[194];
    y[97] = x[195];
    y[194] = x[96];
    y[195] = x[97];
    y[196] = x[197];
    y[197] = x[196];
    return y;
}

std::size_t BackgammonEncodingHash::operator()(const BackgammonEncoding& encoding) const noexcept {
    // Two values a word in four independent lanes, so the multiplications overlap; the final
    // mix carries the high bits of every lane down to the low bits buckets are picked by.
    const auto mix = [](std::uint64_t x) {
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    };
    // The loop reads whole words, so a remainder would be left out of the hash; 198 floats make
    // exactly 99 words.
    static_assert(sizeof(BackgammonEncoding) % sizeof(std::uint64_t) == 0);
    constexpr std::size_t words = sizeof(BackgammonEncoding) / sizeof(std::uint64_t);
    const auto* bytes = reinterpret_cast<const unsigned char*>(encoding.data());
    std::uint64_t lanes[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
                              0x27d4eb2f165667c5ull};
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t word = 0;
        // The hash sees bytes while equality compares floats, so a negative zero would break the
        // match between them; non-negative counts never encode to one.
        std::memcpy(&word, bytes + w * sizeof word, sizeof word);
        auto& lane = lanes[w % 4];
        lane = (lane ^ word) * 0x100000001b3ull;
        lane ^= lane >> 29;
    }
    return static_cast<std::size_t>(mix(mix(mix(mix(lanes[0]) ^ lanes[1]) ^ lanes[2]) ^ lanes[3]));
}

} // namespace backgammon
