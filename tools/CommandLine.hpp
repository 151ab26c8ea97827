#pragma once

// Numbers and options of the command-line tools: a value that is not a whole number in range is a
// usage error (exit code 2 with the tool's usage line), never an abort or a silent default.

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The whole text as a number of type T within [min, max]; nothing for anything else.
template <typename T> std::optional<T> parseNumber(std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Prints the problem and the usage line to stderr and ends the tool with exit code 2.
[[noreturn]] inline void usageError(std::string_view problem, std::string_view usage) {
    std::cerr << problem << "\nusage: " << usage << "\n";
    std::exit(2);
}

// The number of option `flag`, or a usage error naming it.
template <typename T>
T numberOption(std::string_view flag, std::string_view text, T min, T max, std::string_view usage) {
    const auto value = parseNumber<T>(text, min, max);
    if (!value)
        usageError(std::string(flag) + " needs a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not \"" + std::string(text) + "\"",
                   usage);
    return *value;
}

// Hands each "--flag value" pair of the command line to `handle(flag, value)`, in order; a flag
// without its value is a usage error.
template <typename Handle>
void forEachOption(int argc, char** argv, std::string_view usage, Handle&& handle) {
    if (argc % 2 == 0)
        usageError("every option takes a value", usage);
    for (int i = 1; i + 1 < argc; i += 2)
        handle(std::string(argv[i]), std::string(argv[i + 1]));
}

} // namespace tools
