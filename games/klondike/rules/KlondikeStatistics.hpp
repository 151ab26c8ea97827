#pragma once

#include "host/json/CodableMacros.hpp"

#include <cstdint>
#include <string>

namespace klondike {

// The counters of one match. Never lowered: an undo takes back neither a move nor a deck flip.
struct KlondikeStatistics {
    std::int64_t numberOfDeckFlips = 0;
    std::int64_t numberOfMoves = 0;
    // Seconds of play: the sum of the frame times while the match runs.
    double durationTime = 0;

    // Each logs its new count on the Klondike game log.
    void incrementMoves();
    void incrementDeckFlips();

    // "KlondikeStatistics(numberOfDeckFlips: 1, numberOfMoves: 20, durationTime: 12.5)".
    std::string description() const;

    friend bool operator==(const KlondikeStatistics&, const KlondikeStatistics&) = default;
};
HOST_CODABLE(KlondikeStatistics, numberOfDeckFlips, numberOfMoves, durationTime)

// The shortest text of a double that reads back to the same value, with ".0" for whole values.
std::string shortestDoubleText(double value);

} // namespace klondike
