/*
 * Records named clock readings and formats the gaps between them as an aligned table. The
 * constructor takes the first reading, each checkpoint() appends another, and reportLines()
 * derives every duration from the stored times without reading the clock again. report() only
 * sends those lines to the log, so it can be called repeatedly and between checkpoints.
 */
#include "platform/foundation/StopWatch.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/TextHelpers.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace platform {

std::string shortestDecimalText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Only bare integers lack all of these characters: 2 becomes "2.0", while "1e-05", "inf" and
    // "nan" stay as they are.
    if (text.find_first_of(".eina") == std::string::npos) {
        text += ".0";
    }
    return text;
}

StopWatch::StopWatch(Clock clock) : clock_(std::move(clock)) {
    // The fallback must be in place before the first reading below, because calling an empty
    // std::function throws.
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    }
    checkpoints.push_back({"start", clock_()});
}

void StopWatch::checkpoint(std::string name) {
    checkpoints.push_back({std::move(name), clock_()});
}

std::vector<std::string> StopWatch::reportLines() const {
    // The list is public, so a caller can empty it; front() and back() below need at least one
    // entry.
    if (checkpoints.empty()) {
        fatalError("there should be a time here");
    }
    std::size_t width = 0;
    for (const auto& entry : checkpoints) {
        // Width counts user-perceived characters, not bytes, so accented names line up. Being the
        // maximum, it also keeps width - length below from wrapping.
        width = std::max(width, userPerceivedLength(entry.name));
    }
    std::vector<std::string> lines;
    // Starting from the first entry's own time makes the first line show 0.0s.
    double previous = checkpoints.front().time;
    for (const auto& entry : checkpoints) {
        const std::size_t length = userPerceivedLength(entry.name);
        lines.push_back(entry.name + " " + std::string(width - length, ' ') + " took " +
                        shortestDecimalText(entry.time - previous) + "s");
        previous = entry.time;
    }
    lines.push_back("total " + std::string(width, ' ') + " " +
                    shortestDecimalText(checkpoints.back().time - checkpoints.front().time));
    return lines;
}

void StopWatch::report() const {
    for (const auto& line : reportLines()) {
        logMessage(line, LogCategory::performance);
    }
}

} // namespace platform
