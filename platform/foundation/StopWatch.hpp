#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Measures the time between named checkpoints and writes a timing table to the performance
// log. Used from one thread at a time.
class StopWatch {
public:
    struct Checkpoint {
        std::string name;
        // Seconds on the absolute clock.
        double time = 0;
    };
    using Clock = std::function<double()>;

    // Starts with the checkpoint "start". The clock defaults to the system's absolute time.
    explicit StopWatch(Clock clock = {});

    void checkpoint(std::string name);
    // One line per checkpoint with the time since the previous one, then the total. An emptied
    // checkpoint list is a programming error.
    void report() const;
    // The lines report() writes.
    std::vector<std::string> reportLines() const;

    std::vector<Checkpoint> checkpoints;

private:
    Clock clock_;
};

// The shortest decimal text that reads back as the same double, always with a fraction or
// exponent ("0.0", "0.5", "1e-05").
std::string shortestDecimalText(double value);

} // namespace platform
