#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backgammon {

// Exact bear-off odds. For every way up to 15 pieces can stand on one side's six home points,
// the chance of having borne them all off after exactly n rolls, each roll played so as to need
// the fewest rolls on average. Two such sides racing home give the side on roll its chance of
// winning: the evaluator's answer for positions with every piece home, in place of the network.
//
// A side's home is counted from its 1-point (index 0) to its 6-point (index 5).
class BackgammonBearoffTable {
public:
    using Home = std::array<int, 6>;
    static constexpr int maxPieces = 15;
    // More rolls than any position needs (15 pieces on the 6-point take at most 21... well under this).
    static constexpr int maxRolls = 32;

    // The number of home boards the table holds (all counts from none to 15 pieces).
    static std::size_t positionCount();
    // The board's place in the table; the counts must be non-negative and sum to at most 15.
    static std::size_t indexOf(const Home& home);

    // Computes the whole table (a few seconds).
    static BackgammonBearoffTable generate();
    // The file's bytes (the session and the tools read the file); nothing when they are not a
    // whole table.
    static std::optional<BackgammonBearoffTable> fromBytes(const std::vector<std::uint8_t>& bytes,
                                                           std::string* error = nullptr);
    std::vector<std::uint8_t> serialize() const;

    // The chance that the side bears its last piece off with its n-th roll (n from 0, none left).
    float finishesWithRoll(const Home& home, int n) const;
    // The average number of rolls the side needs.
    float expectedRolls(const Home& home) const;
    // The chance that the side on roll, with `mover` at home, bears off before `other`.
    float moverWinChance(const Home& mover, const Home& other) const;

private:
    // Per position, the chances of rolls 0..maxRolls-1 in units of 1/65535.
    std::vector<std::uint16_t> chances_;
};

} // namespace backgammon
