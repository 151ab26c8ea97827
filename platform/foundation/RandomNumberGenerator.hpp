#pragma once

// The random facilities every game draws with. They are implemented here, once, on top of
// a generator's `next()`, so that a seeded generator gives exactly the same deals, dice and
// shuffles on every device and in every game. Do not use the standard library's
// distributions or std::shuffle for seeded draws: their algorithms differ between library
// implementations.
//
// Exact algorithms (part of what makes a match reproducible; do not change them):
// - randomBelow(g, n): unbiased draw in [0, n) by rejection: t = (2^64 - n) mod n; draw
//   r = g.next() until r >= t; return r mod n. n == 0 returns 0 and draws nothing.
// - randomInRange(g, lo, hi): lo + randomBelow(g, hi - lo) for lo < hi (the difference taken
//   in unsigned arithmetic); lo >= hi returns lo and draws nothing.
// - randomInClosedRange(g, lo, hi): lo + randomBelow(g, hi - lo + 1); the full 64-bit range
//   takes one g.next() as it is; lo > hi returns lo and draws nothing.
// - randomUnitDouble(g): the top 53 bits of one g.next(), times 2^-53: a double in [0, 1).
// - randomElement(g, list): the element at randomBelow(g, size); empty lists give nothing
//   and draw nothing.
// - shuffle(g, list): Fisher-Yates from the front: for i = 0 .. size-2, swap element i with
//   element i + randomBelow(g, size - i). Lists of fewer than two elements draw nothing.

#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace platform {

// A source of uniformly distributed 64-bit values.
template <class G>
concept RandomNumberGenerator = requires(G& generator) {
    { generator.next() } -> std::same_as<std::uint64_t>;
};

template <RandomNumberGenerator G> std::uint64_t randomBelow(G& generator, std::uint64_t upperBound) {
    if (upperBound == 0) {
        return 0;
    }
    const std::uint64_t rejectBelow = (std::uint64_t{0} - upperBound) % upperBound;
    for (;;) {
        const std::uint64_t draw = generator.next();
        if (draw >= rejectBelow) {
            return draw % upperBound;
        }
    }
}

// A value in [lower, upperExclusive).
template <RandomNumberGenerator G>
std::int64_t randomInRange(G& generator, std::int64_t lower, std::int64_t upperExclusive) {
    if (lower >= upperExclusive) {
        return lower;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(upperExclusive) - static_cast<std::uint64_t>(lower);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lower) + randomBelow(generator, span));
}

// A value in [lower, upper].
template <RandomNumberGenerator G>
std::int64_t randomInClosedRange(G& generator, std::int64_t lower, std::int64_t upper) {
    if (lower > upper) {
        return lower;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(upper) - static_cast<std::uint64_t>(lower);
    const std::uint64_t offset = span == UINT64_MAX ? generator.next() : randomBelow(generator, span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lower) + offset);
}

template <RandomNumberGenerator G> double randomUnitDouble(G& generator) {
    return static_cast<double>(generator.next() >> 11) * 0x1.0p-53;
}

// A fraction in the closed interval [0, 1]: k drawn from 0 .. 2^53 inclusive, 1 when k is 2^53 and
// k * 2^-53 otherwise, so a range scaled by it reaches both of its ends.
template <RandomNumberGenerator G> double randomClosedUnitDouble(G& generator) {
    constexpr std::int64_t top = std::int64_t{1} << 53;
    const std::int64_t k = randomInClosedRange(generator, 0, top);
    return k == top ? 1.0 : static_cast<double>(k) * 0x1.0p-53;
}

template <RandomNumberGenerator G> bool randomBool(G& generator) {
    return (generator.next() >> 63) != 0;
}

template <RandomNumberGenerator G, std::ranges::random_access_range R>
std::optional<std::ranges::range_value_t<R>> randomElement(G& generator, const R& elements) {
    const auto count = static_cast<std::uint64_t>(std::ranges::size(elements));
    if (count == 0) {
        return std::nullopt;
    }
    return *(std::ranges::begin(elements) + static_cast<std::ptrdiff_t>(randomBelow(generator, count)));
}

template <RandomNumberGenerator G, std::ranges::random_access_range R>
void shuffle(G& generator, R&& elements) {
    const auto count = static_cast<std::uint64_t>(std::ranges::size(elements));
    if (count < 2) {
        return;
    }
    auto first = std::ranges::begin(elements);
    for (std::uint64_t i = 0; i + 1 < count; ++i) {
        const std::uint64_t j = i + randomBelow(generator, count - i);
        if (i != j) {
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(i),
                                   first + static_cast<std::ptrdiff_t>(j));
        }
    }
}

template <RandomNumberGenerator G, class T> std::vector<T> shuffled(G& generator, std::vector<T> elements) {
    shuffle(generator, elements);
    return elements;
}

} // namespace platform
