#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace app {

// Counts what the frame loop does over a period and says it in one line: frames drawn, the
// mean and 99th percentile of the time a drawn frame took, the processor time the process
// used per frame and in all, and how long the loop slept.
class FrameStatistics {
public:
    // `report` receives the line every `periodSeconds` of the loop's clock.
    FrameStatistics(double periodSeconds, std::function<void(const std::string&)> report);

    // A pass of the loop that woke at `startSeconds` and finished at `endSeconds`, after
    // waiting `waitedSeconds` for it; `drew` when it showed a frame.
    void pass(double startSeconds, double endSeconds, double waitedSeconds, bool drew);

    // The line for what was counted so far (and starts a new period).
    std::string summary(double nowSeconds);

    // The processor time this process has used, in seconds (all threads).
    static double processorSeconds();

private:
    double period_;
    std::function<void(const std::string&)> report_;
    double periodStart_ = -1;
    double processorAtStart_ = 0;
    std::size_t passes_ = 0;
    std::vector<double> frameSeconds_;
    double idleSeconds_ = 0;
};

} // namespace app
