#include "app/LaunchClock.hpp"

#include "host/log/Log.hpp"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace app {

namespace {

// CLOCK_BOOTTIME in seconds; nothing where it cannot be read.
std::optional<double> bootSeconds() {
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return std::nullopt;
    return static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9;
}

// When the program's own first code ran (see noteProgramStart); nothing until then.
std::optional<double>& programStart() {
    static std::optional<double> start;
    return start;
}

// Seconds since the kernel made this process, from its record of the process (10 ms steps).
// A process that ran another program first (a shell that built, then exec'd this one) counts
// from that program's start.
std::optional<double> secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    // The command name in parentheses may hold spaces: count fields after its closing one.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // After the name, the state is field 3; the start time is field 22.
    for (int index = 3; index < 22; ++index) {
        if (!(fields >> field))
            return std::nullopt;
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks))
        return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const auto now = bootSeconds();
    if (ticksPerSecond <= 0 || !now)
        return std::nullopt;
    return *now - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

} // namespace

void noteProgramStart() {
    if (!programStart())
        programStart() = bootSeconds();
}

std::optional<double> secondsSinceLaunch() {
    const auto sinceProcess = secondsSinceProcessStart();
    const auto now = bootSeconds();
    if (!programStart() || !now)
        return sinceProcess;
    const double sinceProgram = *now - *programStart();
    // Loading the libraries before the program's first code takes a fraction of a second: a
    // process older than that by more ran something else before it became this program.
    constexpr double longestLoadSeconds = 1.5;
    if (!sinceProcess || *sinceProcess - sinceProgram > longestLoadSeconds)
        return sinceProgram;
    return sinceProcess;
}

double processorSecondsUsed() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void markStartup(const char* phase) {
    static const host::Logger logger("com.playden.app", "app");
    if (!logger.isEnabled(host::LogLevel::debug))
        return;
    const auto milliseconds = [](double value) {
        return std::to_string(static_cast<int>(value * 1000 + 0.5));
    };
    logger.debug(std::string("start-up: ") + phase + " at " + milliseconds(secondsSinceLaunch().value_or(0)) +
                 " ms (" + milliseconds(processorSecondsUsed()) + " ms of processor time)");
}

} // namespace app
