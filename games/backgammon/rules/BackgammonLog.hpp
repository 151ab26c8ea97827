#pragma once

#include <source_location>
#include <string_view>

namespace backgammon {

// Debug lines of the backgammon rules and bots, written to the backgammon game log.
void logGameMessage(std::string_view message,
                    std::source_location location = std::source_location::current());

// A broken invariant that stopping would turn into a lost match: written at error level to
// the same log, and the caller goes on along its safe path.
void logGameError(std::string_view message);

// A broken invariant inside the rules: logs at fault level and stops the program.
// Only for our own programming errors, never for input from peers or saved games.
[[noreturn]] void fatalError(std::string_view message,
                             std::source_location location = std::source_location::current());

} // namespace backgammon
