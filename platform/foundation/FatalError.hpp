#pragma once

#include <source_location>
#include <string_view>

namespace platform {

// Ends the program on a broken invariant of our own code (an asset the code itself named is
// missing, a component the code itself added is gone). Logs a fault entry with file, line and
// function in the guruMeditation category, then aborts. Never use it for outside input.
[[noreturn]] void fatalError(std::string_view message,
                             std::source_location location = std::source_location::current());

} // namespace platform
