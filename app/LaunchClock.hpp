#pragma once

#include <optional>

namespace app {

// Seconds since this program was launched: since the operating system started the process,
// read from the kernel's record of it (10 ms steps), so that loading the program itself counts.
// When the process ran another program first (a script that built this one and then exec'd it;
// the kernel keeps the script's start), since noteProgramStart instead. None where neither can
// be read.
std::optional<double> secondsSinceLaunch();
// Records the moment the program's own code first ran; the executable calls it before main.
void noteProgramStart();
// Processor seconds every thread of this process has used so far.
double processorSecondsUsed();

// Where the start-up's time goes: with PLAYDEN_LOG=app, logs the end of a phase of it, in
// milliseconds since launch and of processor time.
void markStartup(const char* phase);

} // namespace app
