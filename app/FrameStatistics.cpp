/*
 * Adds up the passes of a period, then turns the totals into one line of text and starts over.
 * pass() feeds the totals and calls summary() itself once the period has run and a report function
 * is set. summary() clears the counts, so calling it directly also cuts the running period short.
 */
#include "app/FrameStatistics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace app {

FrameStatistics::FrameStatistics(double periodSeconds, std::function<void(const std::string&)> report)
    : period_(periodSeconds), report_(std::move(report)) {}

double FrameStatistics::processorSeconds() {
    timespec time{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time) != 0)
        return 0;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void FrameStatistics::pass(double startSeconds, double endSeconds, double waitedSeconds, bool drew) {
    // A negative start marks the first pass; its wait belongs to the period, since it also counts
    // as idle.
    if (periodStart_ < 0) {
        periodStart_ = startSeconds - waitedSeconds;
        processorAtStart_ = processorSeconds();
    }
    ++passes_;
    idleSeconds_ += std::max(0.0, waitedSeconds);
    if (drew)
        frameSeconds_.push_back(std::max(0.0, endSeconds - startSeconds));
    if (endSeconds - periodStart_ >= period_ && report_)
        report_(summary(endSeconds));
}

std::string FrameStatistics::summary(double nowSeconds) {
    const double elapsed = std::max(1e-9, nowSeconds - periodStart_);
    const double processor = processorSeconds() - processorAtStart_;
    const std::size_t frames = frameSeconds_.size();
    double mean = 0, p99 = 0;
    if (frames > 0) {
        mean = std::accumulate(frameSeconds_.begin(), frameSeconds_.end(), 0.0) / static_cast<double>(frames);
        std::sort(frameSeconds_.begin(), frameSeconds_.end());
        // Nearest rank, counted from zero: 150 frames give ceil(148.5) - 1 = 148, the second
        // slowest; below 100 frames it is the slowest.
        const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(frames))) - 1;
        p99 = frameSeconds_[std::min(rank, frames - 1)];
    }
    char line[320];
    std::snprintf(
        line, sizeof line,
        "frames: %zu drawn in %.1f s (%zu passes); frame time mean %.1f ms, 99th percentile %.1f ms; "
        "processor %.1f ms a frame, %.1f%% of a core; idle %.1f s",
        frames, elapsed, passes_, mean * 1e3, p99 * 1e3,
        frames > 0 ? processor * 1e3 / static_cast<double>(frames) : 0.0, processor * 100 / elapsed,
        idleSeconds_);
    periodStart_ = nowSeconds;
    // Moves on to the reading taken above, so processor time spent formatting falls into the next
    // period.
    processorAtStart_ += processor;
    passes_ = 0;
    frameSeconds_.clear();
    idleSeconds_ = 0;
    return line;
}

} // namespace app
