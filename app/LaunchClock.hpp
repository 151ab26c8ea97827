#pragma once

#include <optional>

namespace app {

// Seconds since the operating system started this process, read from the kernel's record of
// the process (10 ms steps), so that loading the program itself counts; none where it cannot be
// read.
std::optional<double> secondsSinceLaunch();
// Processor seconds every thread of this process has used so far.
double processorSecondsUsed();

// Where the start-up's time goes: with PLAYDEN_LOG=app, logs the end of a phase of it, in
// milliseconds since launch and of processor time.
void markStartup(const char* phase);

} // namespace app
