/*
 * Raises the two match counters, logging each new count, and writes the statistics as text. The
 * counters share one checked increment, and the play time goes through a number format that keeps
 * a decimal point on whole values.
 */
#include "games/klondike/rules/KlondikeStatistics.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <charconv>
#include <cmath>

namespace klondike {

namespace {
// Stops at the largest value, because adding one to it would be signed overflow, which is
// undefined.
std::int64_t incremented(std::int64_t value) {
    if (value == INT64_MAX) {
        platform::fatalError("klondike counter does not fit in 64 bits");
    }
    return value + 1;
}
} // namespace

void KlondikeStatistics::incrementMoves() {
    numberOfMoves = incremented(numberOfMoves);
    platform::logGameMessage("increment number of moves to " + std::to_string(numberOfMoves),
                             platform::SessionType::klondike);
}

void KlondikeStatistics::incrementDeckFlips() {
    numberOfDeckFlips = incremented(numberOfDeckFlips);
    platform::logGameMessage("increment number of deck flips to " + std::to_string(numberOfDeckFlips),
                             platform::SessionType::klondike);
}

std::string shortestDoubleText(double value) {
    char buffer[64];
    // Without a precision argument, to_chars writes the shortest text that reads back exactly. It
    // adds no terminating zero, so the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // 12 is written as "12" and becomes "12.0", while 12.5 and 1e+30 already show that they are
    // floating point. Infinity and NaN get no suffix.
    if (std::isfinite(value) && text.find_first_of(".eE") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string KlondikeStatistics::description() const {
    return "KlondikeStatistics(numberOfDeckFlips: " + std::to_string(numberOfDeckFlips) +
           ", numberOfMoves: " + std::to_string(numberOfMoves) +
           ", durationTime: " + shortestDoubleText(durationTime) + ")";
}

} // namespace klondike
