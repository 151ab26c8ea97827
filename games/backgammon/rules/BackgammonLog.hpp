#pragma once

#include <source_location>
#include <string_view>

namespace backgammon {

// Debug lines of the backgammon rules and bots, written to the backgammon game log.
void logGameMessage(std::string_view message,
                    std::source_location location = std::source_location::current());

// A broken invariant inside the rules: logs at fault level and stops the program.
// Only for our own programming errors, never for input from peers or saved games.
[[noreturn]] void fatalError(std::string_view message,
                             std::source_location location = std::source_location::current());

} // namespace backgammon
